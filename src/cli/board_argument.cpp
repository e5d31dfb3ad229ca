#include "board_argument.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "message_text.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const BoardDefinition* BuiltInBoard(const std::string& text) {
    const BoardList& boards = BuiltInBoards();
    if (!text.empty() && std::all_of(text.begin(), text.end(), IsDigit)) {
        int index = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (error == std::errc() && index < boards.Size()) return &boards[index];
        return nullptr;
    }
    for (const BoardDefinition& board : boards)
        if (board.Name == text) return &board;
    return nullptr;
}

// Whether the last part of the path has a name and then an extension of
// letters and digits, at least one of them a letter: "my.board" and "b.txt",
// but not "1.5" or "Diamond shape.".
bool HasFileExtension(const std::string& text) {
    const std::string name = text.substr(text.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return false;
    const std::string extension = name.substr(dot + 1);
    return std::all_of(extension.begin(), extension.end(), [](char c) { return IsLetter(c) || IsDigit(c); }) &&
           std::any_of(extension.begin(), extension.end(), IsLetter);
}

bool LooksLikeFile(const std::string& text) {
    std::error_code ignored;
    return text.find('/') != std::string::npos || HasFileExtension(text) ||
           (!text.empty() && std::filesystem::exists(text, ignored));
}

}  // namespace

BoardDefinition ResolveBoard(const std::string& text) {
    if (const BoardDefinition* board = BuiltInBoard(text)) return *board;
    if (LooksLikeFile(text)) return ReadBoardArgument(text);
    throw UsageError("unknown board " + Quoted(text) + " (\"tessalune-cli boards\" lists them)");
}

std::vector<std::string> BoardFileComments(const std::string& text) {
    if (BuiltInBoard(text) != nullptr || !LooksLikeFile(text)) return {};
    try {
        return ReadBoardFile(text).Comments;
    } catch (const BoardFileError& error) {
        throw UsageError(OneLine(BoardFileMessage(text, error)));
    }
}

BoardDefinition ReadBoardArgument(const std::string& path) {
    try {
        return BoardFromFile(ReadBoardFile(path));
    } catch (const BoardFileError& error) {
        // The path and the quoted parts of the file may hold anything.
        throw UsageError(OneLine(BoardFileMessage(path, error)));
    }
}

}  // namespace tessalune::cli
