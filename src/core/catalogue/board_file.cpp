#include "catalogue/board_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace tessalune {

namespace {

constexpr std::string_view FirstLine = "tessalune board 1";
constexpr std::string_view FormatPrefix = "tessalune board ";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at text[at], or 0 when it is not valid
// UTF-8 (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at, char32_t* codePoint = nullptr) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        if (codePoint != nullptr) *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        value = value << 6 | (byte(at + i) & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    if (codePoint != nullptr) *codePoint = value;
    return length;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string ParseName(std::string_view value, int line) {
    if (value.empty()) throw BoardFileError(line, "the name is empty");
    int characters = 0;
    for (std::size_t at = 0; at < value.size();) {
        char32_t c = 0;
        const std::size_t length = Utf8SequenceLength(value, at, &c);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            throw BoardFileError(line, "the name holds a control character");
        at += length;
        ++characters;
    }
    if (characters > MaxBoardNameLength)
        throw BoardFileError(line, "the name is longer than " + std::to_string(MaxBoardNameLength) + " characters");
    return std::string(value);
}

PieceSet ParsePieces(std::string_view value, int line) {
    PieceSet pieces = 0;
    for (std::size_t at = 0; at < value.size();) {
        const char c = value[at];
        if (c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        if (c < 'A' || c > 'A' + PieceCount - 1) {
            const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(value, at), 1);
            throw BoardFileError(line, Quoted(value.substr(at, length)) + " is not a piece letter (A to L)");
        }
        const PieceSet bit = 1u << (c - 'A');
        if ((pieces & bit) != 0) throw BoardFileError(line, std::string("piece ") + c + " is named twice");
        pieces |= bit;
        ++at;
    }
    if (pieces == 0) throw BoardFileError(line, "no pieces are named");
    return pieces;
}

int ParseSyms(std::string_view value, int line) {
    const bool digits = !value.empty() && value.size() <= 2 &&
                        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int syms = digits ? std::stoi(std::string(value)) : 0;
    if (syms < 1 || syms > MaxOrientations)
        throw BoardFileError(line, "syms must be a whole number from 1 to 12, not " + Quoted(value));
    return syms;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

BoardFileContents ParseBoardFile(std::string_view text) {
    if (text.size() > MaxBoardFileBytes)
        throw BoardFileError(1, "the file is larger than " + std::to_string(MaxBoardFileBytes / 1024) + " KiB");
    int lineOfByte = 1;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) throw BoardFileError(lineOfByte, "the file is not UTF-8 text");
        if (text[at] == '\n') ++lineOfByte;
        at += length;
    }
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());

    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty() || lines[0] != FirstLine) {
        if (!lines.empty() && lines[0].substr(0, FormatPrefix.size()) == FormatPrefix)
            throw BoardFileError(1, "board file version " + Quoted(lines[0].substr(FormatPrefix.size())) +
                                        " is not supported (this program reads version 1)");
        throw BoardFileError(1, "not a board file: the first line must be \"tessalune board 1\"");
    }

    BoardFileContents contents;
    std::map<std::string, int, std::less<>> keyLines;
    std::size_t next = 1;
    int boardLine = 0;
    for (; next < lines.size(); ++next) {
        const int line = static_cast<int>(next) + 1;
        const std::string_view trimmed = Trimmed(lines[next]);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::size_t colon = trimmed.find(':');
        if (colon == std::string_view::npos)
            throw BoardFileError(line, "expected \"key: value\", a comment or \"board:\"");
        const std::string_view key = Trimmed(trimmed.substr(0, colon));
        const std::string_view value = Trimmed(trimmed.substr(colon + 1));
        if (key == "board") {
            if (!value.empty()) throw BoardFileError(line, "the drawing starts on the line after \"board:\"");
            boardLine = line;
            ++next;
            break;
        }
        if (key != "name" && key != "pieces" && key != "syms") throw BoardFileError(line, "unknown key " + Quoted(key));
        if (const auto seen = keyLines.find(key); seen != keyLines.end())
            throw BoardFileError(line, "the key " + Quoted(key) + " is given twice (first on line " +
                                           std::to_string(seen->second) + ")");
        keyLines.emplace(std::string(key), line);
        if (key == "name")
            contents.Name = ParseName(value, line);
        else if (key == "pieces")
            contents.Pieces = ParsePieces(value, line);
        else
            contents.Syms = ParseSyms(value, line);
    }
    const int lastLine = std::max(static_cast<int>(lines.size()), 1);
    if (boardLine == 0) throw BoardFileError(lastLine, "the drawing is missing: no line \"board:\"");
    if (!keyLines.contains("name")) throw BoardFileError(boardLine, "the name is missing: no line \"name: ...\"");

    std::size_t end = lines.size();
    while (end > next && Trimmed(lines[end - 1]).empty()) --end;
    int cells = 0;
    for (std::size_t i = next; i < end; ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::string_view drawn = lines[i];
        if (static_cast<int>(i - next) == MaxDrawingLines)
            throw BoardFileError(line, "the drawing is longer than " + std::to_string(MaxDrawingLines) + " lines");
        std::string row;
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            const char c = drawn[at];
            if (c != 'X' && c != '.' && c != ' ') {
                const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(drawn, at), 1);
                throw BoardFileError(line, Quoted(drawn.substr(at, length)) + " in column " + std::to_string(at + 1) +
                                               " of the drawing: use X for a cell and . or a space for none");
            }
            if (c == 'X') ++cells;
            row += c == 'X' ? 'X' : '.';
        }
        const std::size_t lastCell = row.find_last_of('X');
        row.resize(lastCell == std::string::npos ? 0 : lastCell + 1);
        if (static_cast<int>(row.size()) > MaxDrawingColumns)
            throw BoardFileError(line, "the drawing is wider than " + std::to_string(MaxDrawingColumns) + " columns");
        contents.Drawing.push_back(row);
    }
    if (cells == 0) throw BoardFileError(boardLine, "the drawing has no cells");
    if (cells > MaxBoardCells)
        throw BoardFileError(boardLine, "the drawing has " + std::to_string(cells) + " cells, more than " +
                                            std::to_string(MaxBoardCells));
    const int pieces = PieceCountOf(contents.Pieces);
    if (cells != PieceCells * pieces)
        throw BoardFileError(boardLine, "the drawing has " + std::to_string(cells) + " cells, but " +
                                            std::to_string(pieces) + (pieces == 1 ? " piece covers " : " pieces cover ") +
                                            std::to_string(PieceCells * pieces));
    return contents;
}

BoardFileContents ReadBoardFile(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw BoardFileError(0, "cannot read it: it is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BoardFileError(0, std::string("cannot read it: ") + std::strerror(errno));
    std::string text(MaxBoardFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw BoardFileError(0, std::string("cannot read it: ") + std::strerror(errno));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseBoardFile(text);
}

std::string BoardFileMessage(const std::string& path, const BoardFileError& error) {
    if (error.Line() == 0) return path + ": " + error.Problem();
    return path + ":" + std::to_string(error.Line()) + ": " + error.Problem();
}

std::string BoardFileText(const BoardFileContents& contents) {
    std::string text = std::string(FirstLine) + "\nname: " + contents.Name + "\npieces: " + PieceLetters(contents.Pieces) + "\n";
    if (contents.Syms) text += "syms: " + std::to_string(*contents.Syms) + "\n";
    text += "board:\n";
    for (const std::string& row : contents.Drawing) text += row + "\n";
    return text;
}

}  // namespace tessalune
