#pragma once

// The user's own boards: board files in a folder of the user's data folder,
// kept across runs, and the boards added from elsewhere for one run.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune {

struct UserBoard {
    BoardDefinition Board;
    QString Path;       // the board file, absolute
    bool Kept = false;  // the file lies in the folder of the user's boards
    bool Drawn = false;  // the editor's board as drawn, saved or not (no Path)
};

// <the user's data folder>/boards.
QString DefaultBoardFolder();

// A file name for a board of this name: the name, with the characters that
// file names should not hold replaced by "_", and ".board".
QString BoardFileName(const std::string& name);

// A path in the folder for a new file of the board: its BoardFileName, with
// " 2", " 3"... before the extension while that is taken.
QString FreeBoardPath(const QString& folder, const std::string& name);

// The board file at the path, or the problem with it as BoardFileMessage
// gives it.
struct ReadResult {
    std::optional<BoardDefinition> Board;
    QString Problem;  // when there is no board
};
ReadResult ReadUserBoard(const QString& path);

// Every "*.board" file of the folder in the order of their file names;
// those that cannot be read are left out and reported, one line each.
struct FolderContents {
    std::vector<UserBoard> Boards;
    QStringList Problems;
};
FolderContents ReadBoardFolder(const QString& folder);

// Writes the file whole or not at all: an existing file is replaced only
// once all the text is written. On failure, false and why in *problem.
bool WriteFileWhole(const QString& path, const QByteArray& text, QString* problem);

// Whether two paths name the same file (or, for files that do not exist,
// the same path).
bool SameFile(const QString& a, const QString& b);

}  // namespace tessalune
