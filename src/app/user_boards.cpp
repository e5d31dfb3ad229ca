/*
 * Turns board names into file names, and reads, writes and compares board files on disk. Reading a
 * folder runs in three passes: collect the matching names, sort them, then pass each to
 * ReadUserBoard, so the result doesn't depend on the order the system lists them in. A file that
 * can't be read becomes a line of text beside the boards that could, so one bad file doesn't hide
 * the rest. Nothing is shared between calls.
 */
#include "user_boards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "catalogue/board_file.h"
#include "text/one_line_text.h"

namespace tessalune {

QString DefaultBoardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/boards");
}

QString BoardFileName(const std::string& name) {
    QString base = QString::fromStdString(name).trimmed();
    // Separators and control characters become "_" one for one, so "a/b: c" gives "a_b_ c.board".
    for (QChar& c : base)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'_';
    // ReadBoardFolder passes over names that start with a dot, so a board saved under one would
    // not be listed again.
    if (base.startsWith(u'.')) base[0] = u'_';  // no hidden files
    if (base.isEmpty()) base = QStringLiteral("board");
    return base + QStringLiteral(".board");
}

QString FreeBoardPath(const QString& folder, const std::string& name) {
    const QString fileName = BoardFileName(name);
    const QString stem = fileName.chopped(static_cast<qsizetype>(QStringLiteral(".board").size()));
    const QDir dir(folder);
    QString path = dir.filePath(fileName);
    // With "Star.board" and "Star 2.board" present, the result is "Star 3.board". The path is only
    // found free, not reserved.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 %2.board").arg(stem).arg(n));
    return path;
}

ReadResult ReadUserBoard(const QString& path) {
    ReadResult result;
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    try {
        result.Board = BoardFromFile(ReadBoardFile(QFile::encodeName(path).toStdString()));
    } catch (const BoardFileError& error) {
        result.Problem = QString::fromStdString(BoardFileMessage(shownPath, error));
    }
    return result;
}

FolderContents ReadBoardFolder(const QString& folder) {
    FolderContents contents;
    // The names as the system gives them: one that is not UTF-8 has no
    // QString that opens the file again, so it is reported rather than read.
    struct Entry {
        QString Name;
        std::string Bytes;
    };
    std::vector<Entry> entries;
    std::error_code error;
    const std::filesystem::path dir(QFile::encodeName(folder).toStdString());
    // The error_code forms don't throw. A folder that can't be opened ends the loop at once and
    // gives empty contents with no problem reported.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // "*.board", hidden files left out.
        if (!name.ends_with(".board") || name.starts_with('.')) continue;
        // Braced values are evaluated left to right, so Name is converted before Bytes takes the
        // string over.
        entries.push_back({QString::fromUtf8(name), std::move(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = a.Name.compare(b.Name, Qt::CaseInsensitive);
        // Names that differ only in case compare equal, so their bytes decide: "Star.board" comes
        // before "star.board".
        return order != 0 ? order < 0 : a.Bytes < b.Bytes;
    });
    const QDir folderDir(folder);
    for (const Entry& entry : entries) {
        if (!IsUtf8(entry.Bytes)) {
            contents.Problems.append(QDir::toNativeSeparators(folderDir.absolutePath()) + QDir::separator() +
                                     QString::fromStdString(OneLine(entry.Bytes) +
                                                            ": the file's name is not UTF-8 text; rename it to "
                                                            "read the board"));
            continue;
        }
        const QString path = folderDir.absoluteFilePath(entry.Name);
        ReadResult read = ReadUserBoard(path);
        if (read.Board)
            contents.Boards.push_back({std::move(*read.Board), path, true});
        else
            contents.Problems.append(read.Problem);
    }
    return contents;
}

bool WriteFileWhole(const QString& path, const QByteArray& text, QString* problem) {
    // QSaveFile writes to a temporary file and commit() renames it to the path. Returning before
    // that drops the temporary and leaves an existing file as it was.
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
    // canonicalFilePath resolves links but is empty for a file that doesn't exist; if either is
    // empty, the absolute paths decide.
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) return canonicalA == canonicalB;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace tessalune
