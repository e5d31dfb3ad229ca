#include "user_boards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "catalogue/board_file.h"

namespace tessalune {

QString DefaultBoardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/boards");
}

QString BoardFileName(const std::string& name) {
    QString base = QString::fromStdString(name).trimmed();
    for (QChar& c : base)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'_';
    if (base.startsWith(u'.')) base[0] = u'_';  // no hidden files
    if (base.isEmpty()) base = QStringLiteral("board");
    return base + QStringLiteral(".board");
}

QString FreeBoardPath(const QString& folder, const std::string& name) {
    const QString fileName = BoardFileName(name);
    const QString stem = fileName.chopped(static_cast<qsizetype>(QStringLiteral(".board").size()));
    const QDir dir(folder);
    QString path = dir.filePath(fileName);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 %2.board").arg(stem).arg(n));
    return path;
}

ReadResult ReadUserBoard(const QString& path) {
    ReadResult result;
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    try {
        BoardDefinition board = BoardFromFile(ReadBoardFile(QFile::encodeName(path).toStdString()));
        if (HasPieceKinds(board))
            result.Problem = QString::fromStdString(shownPath + ": " + VersionTwoInWindowProblem);
        else
            result.Board = std::move(board);
    } catch (const BoardFileError& error) {
        result.Problem = QString::fromStdString(BoardFileMessage(shownPath, error));
    }
    return result;
}

FolderContents ReadBoardFolder(const QString& folder) {
    FolderContents contents;
    const QDir dir(folder);
    // Regular files only (a FIFO would never end its text).
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.board")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        ReadResult read = ReadUserBoard(file.absoluteFilePath());
        if (read.Board)
            contents.Boards.push_back({std::move(*read.Board), file.absoluteFilePath(), true});
        else
            contents.Problems.append(read.Problem);
    }
    return contents;
}

bool WriteFileWhole(const QString& path, const QByteArray& text, QString* problem) {
    QSaveFile file(path);
    // A write that fails shows only when the buffer is flushed, which
    // commit() alone does not check.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() && file.commit())
        return true;
    *problem = file.errorString();
    return false;
}

bool SameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath(), canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) return canonicalA == canonicalB;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace tessalune
