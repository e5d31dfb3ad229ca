#include "catalogue/board_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "catalogue/board_definition.h"
#include "catalogue/board_shape.h"
#include "catalogue/index_at.h"
#include "catalogue/orbit_reduction.h"

namespace tessalune {

namespace {

// The space at the end belongs to the prefix: what follows it must be the version and nothing
// else. BoardFileText writes the first line with the same prefix.
constexpr std::string_view FormatPrefix = "tessalune board ";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at text[at], or 0 when it is not valid
// UTF-8 (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at, char32_t* codePoint = nullptr) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // pass the test for ASCII.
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
        // A continuation byte cannot start a sequence; 0xC0 and 0xC1 would start only overlong
        // forms, and 0xF5 and up only values above U+10FFFF.
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is
        // 0xE9.
        value = value << 6 | (byte(at + i) & 0x3F);
    }
    // lowest is the smallest value that needs this length, which catches overlong forms the lead
    // byte lets through: E0 80 80 decodes to 0, below 0x800.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    if (codePoint != nullptr) *codePoint = value;
    return length;
}

// Strips spaces and tabs only. The result is a view into the same text, and empty when there is
// nothing else in it.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// Characters that change the direction of the text around them: a name
// holding one can show as another name.
bool IsBidirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Spaces of every width and characters that show nothing.
bool IsInvisible(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0xAD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x1680 ||
           c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || c == 0xFEFF || c == 0xFFA0;
}

std::string ParseName(std::string_view value, int line) {
    if (value.empty()) throw BoardFileError(line, "the name is empty");
    int characters = 0;
    bool visible = false;
    for (std::size_t at = 0; at < value.size();) {
        // ParseBoardFile has checked the text already. Should a broken sequence come in all the
        // same, c stays 0 and the next test refuses it, so the loop cannot stand still on a length
        // of 0.
        char32_t c = 0;
        const std::size_t length = Utf8SequenceLength(value, at, &c);
        // A tab inside the name is refused here too; tabs around it were trimmed off before.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            throw BoardFileError(line, "the name holds a control character");
        if (IsBidirectionalControl(c))
            throw BoardFileError(line, "the name holds a character that changes the direction of the text");
        visible = visible || !IsInvisible(c);
        at += length;
        ++characters;
    }
    if (!visible) throw BoardFileError(line, "the name has no visible character");
    // The limit counts code points, not bytes, so a name in a script of three-byte characters may
    // be as long as one in ASCII.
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
            // A word of its own (a family, a copy count) is quoted whole;
            // anything else, and a character after piece letters ("AMB"),
            // by its one character.
            const auto inWord = [&](std::size_t i) {
                const auto w = static_cast<unsigned char>(value[i]);
                return std::isalnum(w) != 0 || w == '-' || w == '_';
            };
            std::size_t length = std::max<std::size_t>(Utf8SequenceLength(value, at), 1);
            if (inWord(at) && (at == 0 || !inWord(at - 1)))
                for (length = 1; at + length < value.size() && inWord(at + length);) ++length;
            throw BoardFileError(line, Quoted(value.substr(at, length)) +
                                           " is not a piece letter (A to L; families, copies and other pieces "
                                           "need a version-2 file, \"tessalune board 2\")");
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
    // Two digits at most, so std::stoi can neither fail nor overflow. Anything else becomes 0 and
    // meets the range error below; "07" is taken as 7, "007" is refused.
    const bool digits = !value.empty() && value.size() <= 2 &&
                        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int syms = digits ? std::stoi(std::string(value)) : 0;
    if (syms < 1 || syms > MaxOrientations)
        throw BoardFileError(line, "syms must be a whole number from 1 to 12, not " + Quoted(value));
    return syms;
}

// The version the first line names.
int VersionOf(const std::vector<std::string_view>& lines) {
    // Lines splits at line feeds and drops one carriage return before each, so one still inside
    // the first line points to a file without line feeds. This has to be tested first, or the rest
    // of the file would be reported as part of the version.
    if (!lines.empty() && lines[0].find('\r') != std::string_view::npos)
        throw BoardFileError(1, "the lines end in a carriage return alone: save the file with line feeds at their "
                                "ends (LF or CRLF)");
    if (!lines.empty() && lines[0].substr(0, FormatPrefix.size()) == FormatPrefix) {
        const std::string_view version = lines[0].substr(FormatPrefix.size());
        if (version == "1") return 1;
        if (version == "2") return 2;
        // Spaces at the end of a line do not show in an editor, so this case gets a message of its
        // own instead of "not supported".
        if (Trimmed(version) == "1" || Trimmed(version) == "2")
            throw BoardFileError(1, "the first line has spaces or tabs around its version: it must be exactly "
                                    "\"tessalune board " + std::string(Trimmed(version)) + "\"");
        throw BoardFileError(1, "board file version " + Quoted(version) +
                                    " is not supported (this program reads versions 1 and 2)");
    }
    throw BoardFileError(1, "not a board file: the first line must be \"tessalune board 1\" or \"tessalune board 2\"");
}

bool IsPlacedLetter(char c) { return c >= 'a' && c <= 'z'; }

// A line of a drawing as 'X' and '.' (and where letters are taken, the
// letters a to z of placed pieces), cut after its last cell.
std::string DrawingRow(std::string_view drawn, int line, int maxColumns, bool letters = false) {
    std::string row;
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const char c = drawn[at];
        if (letters && IsPlacedLetter(c)) {
            row += c;
            continue;
        }
        if (c != 'X' && c != '.' && c != ' ') {
            const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(drawn, at), 1);
            throw BoardFileError(line, Quoted(drawn.substr(at, length)) + " in column " + std::to_string(at + 1) +
                                           (letters ? " of the drawing: use X for a cell, a to z for a cell of a "
                                                      "placed piece and . or a space for none"
                                                    : " of the drawing: use X for a cell and . or a space for none"));
        }
        // A space becomes a dot rather than being dropped, so that the cells after it keep their
        // columns.
        row += c == 'X' ? 'X' : '.';
    }
    // The width is measured after the cut: "X.X.." counts as three columns, and dots or spaces
    // after the last cell never make a drawing too wide. A placed letter counts as a cell here.
    const std::size_t lastCell = row.find_last_not_of('.');
    row.resize(lastCell == std::string::npos ? 0 : lastCell + 1);
    if (static_cast<int>(row.size()) > maxColumns)
        throw BoardFileError(line, "the drawing is wider than " + std::to_string(maxColumns) + " columns");
    return row;
}

bool ParseMirror(std::string_view value, int line) {
    if (value == "yes") return true;
    if (value == "no") return false;
    throw BoardFileError(line, "mirror must be \"yes\" or \"no\", not " + Quoted(value));
}

constexpr std::string_view PieceKeyPrefix = "piece ";
constexpr std::string_view OneSidedWord = "one-sided";

// A piece drawn in the file.
struct DrawnPiece {
    std::string Name;
    Shape Form;
    // The line of "piece NAME:", for the message when the name is drawn again.
    int Line = 0;
};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// "x" and a number: copies.
bool LooksLikeCopies(std::string_view word) {
    // Takes any number, "x0" and "x999" too: the range is checked in ParsePieceItems, so that a
    // wrong count is reported as such and not as an unknown piece.
    return word.size() >= 2 && word[0] == 'x' &&
           std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads the block "piece NAME:" that starts at lines[at]: the drawing on the
// lines after it, up to a line that holds a ":", is blank or is a comment.
// Returns the line after the block.
std::size_t ReadDrawnPiece(const std::vector<std::string_view>& lines, std::size_t at, std::string_view name,
                           std::string_view value, std::vector<DrawnPiece>& drawn) {
    const int line = static_cast<int>(at) + 1;
    name = Trimmed(name);
    if (std::optional<std::string> problem = DrawnPieceNameProblem(name)) throw BoardFileError(line, *problem);
    if (!value.empty()) throw BoardFileError(line, "the piece's drawing starts on the line after \"piece NAME:\"");
    for (const DrawnPiece& known : drawn)
        if (known.Name == name)
            throw BoardFileError(line, "piece " + Quoted(name) + " is drawn twice (first on line " +
                                           std::to_string(known.Line) + ")");
    std::vector<GridPosition> cells;
    std::size_t next = at + 1;
    for (; next < lines.size(); ++next) {
        const std::string_view trimmed = Trimmed(lines[next]);
        if (trimmed.empty() || trimmed.front() == '#' || trimmed.find(':') != std::string_view::npos) break;
        const int row = static_cast<int>(next - at - 1);
        if (row == Version2Limits.Lines)
            throw BoardFileError(static_cast<int>(next) + 1, "the piece's drawing is longer than " +
                                                                 std::to_string(Version2Limits.Lines) + " lines");
        const std::string drawnRow = DrawingRow(lines[next], static_cast<int>(next) + 1, Version2Limits.Columns);
        for (std::size_t column = 0; column < drawnRow.size(); ++column)
            if (drawnRow[column] == 'X') cells.push_back({row, static_cast<int>(column)});
    }
    if (std::optional<std::string> problem = DrawnPieceShapeProblem(name, cells)) throw BoardFileError(line, *problem);
    drawn.push_back({std::string(name), NormalizedShape(cells), line});
    return next;
}

// One item of "pieces:": a family or a piece by its name, one-sided or not,
// with its copies.
struct PieceItem {
    std::string Name;
    bool OneSided = false;
    int Copies = 1;
    bool CopiesGiven = false;
};

// Splits the value into words at spaces, tabs and commas, then reads them from left to right:
// "one-sided A x2, B" gives A one-sided with 2 copies and B with 1 copy that is not one-sided.
std::vector<PieceItem> ParsePieceItems(std::string_view value, int line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t end = value.find_first_of(" \t,", at);
        const std::size_t stop = end == std::string_view::npos ? value.size() : end;
        // Two separators in a row, such as a comma and a space, leave an empty word between them,
        // which is skipped.
        if (stop > at) words.push_back(value.substr(at, stop - at));
        at = stop + 1;
    }
    std::vector<PieceItem> items;
    bool oneSided = false;
    for (const std::string_view word : words) {
        if (LooksLikeCopies(word)) {
            // After "one-sided" a piece must come first, so "one-sided x2" is refused even when an
            // item stands before it.
            if (items.empty() || oneSided) throw BoardFileError(line, Quoted(word) + " must follow a piece or a family");
            if (items.back().CopiesGiven) throw BoardFileError(line, Quoted(word) + " follows copies already given");
            // At most two digits reach std::stoi; a longer number becomes 0 and fails the range
            // test, as "x0" does.
            const int copies = word.size() <= 3 ? std::stoi(std::string(word.substr(1))) : 0;
            if (copies < 1 || copies > MaxKindCopies)
                throw BoardFileError(line, "copies must be x1 to x" + std::to_string(MaxKindCopies) + ", not " +
                                               Quoted(word));
            items.back().Copies = copies;
            items.back().CopiesGiven = true;
            continue;
        }
        if (word == OneSidedWord) {
            if (oneSided) throw BoardFileError(line, "\"one-sided\" is given twice in a row");
            oneSided = true;
            continue;
        }
        for (std::size_t at = 0; at < word.size(); ++at)
            if (!IsNameCharacter(word[at])) {
                const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(word, at), 1);
                throw BoardFileError(line, Quoted(word.substr(at, length)) + " cannot be part of a piece's name");
            }
        items.push_back({std::string(word), oneSided, 1, false});
        // The word holds for the next item only.
        oneSided = false;
    }
    if (oneSided) throw BoardFileError(line, "\"one-sided\" must come before a piece or a family");
    if (items.empty()) throw BoardFileError(line, "no pieces are named");
    return items;
}

// The kinds the items give, in their order, copies of one kind merged.
std::vector<PieceKind> ResolvePieceItems(const std::vector<PieceItem>& items, const std::vector<DrawnPiece>& drawn,
                                         bool mirror, int line) {
    // ParsePieceItems refuses an empty list, so no items means that the file has no "pieces:"
    // line; it then gets the twelve hexiamonds. This return also comes before line is used, which
    // is 0 in that case.
    if (items.empty()) return HexiamondKinds();
    std::vector<PieceKind> kinds;
    int total = 0;
    for (const PieceItem& item : items) {
        std::vector<PieceKind> named;
        // Families are looked up first, then their pieces, then the drawn ones. The order hides no
        // drawn piece, because DrawnPieceNameProblem refuses a name that a family or a piece has.
        if (const PolyiamondFamily* family = FamilyNamed(item.Name)) {
            for (const NamedPiece& piece : item.OneSided ? OneSidedPieces(*family) : family->Pieces)
                named.push_back({piece.Name, piece.Form, item.Copies, item.OneSided, false});
        } else if (const NamedPiece* piece = PieceNamed(item.Name)) {
            named.push_back({piece->Name, piece->Form, item.Copies, item.OneSided, false});
        } else {
            const auto found = std::find_if(drawn.begin(), drawn.end(),
                                            [&](const DrawnPiece& d) { return d.Name == item.Name; });
            if (found == drawn.end())
                throw BoardFileError(line, Quoted(item.Name) +
                                               " is no family, no piece of one (\"tessalune-cli pieces\" lists them) "
                                               "and no piece drawn in this file");
            // The last value marks the kind as drawn, which makes BoardFileText write its drawing
            // out again.
            named.push_back({found->Name, found->Form, item.Copies, item.OneSided, true});
        }
        for (const PieceKind& kind : named) {
            // The sum runs over all items, and a family counts with each of its pieces: a family
            // of four pieces with x2 adds 8.
            total += kind.Copies;
            if (total > MaxPiecesOnBoard)
                throw BoardFileError(line, "more than " + std::to_string(MaxPiecesOnBoard) +
                                               " pieces, counting copies");
            AddKind(kinds, kind, mirror);
        }
    }
    return kinds;
}

// A line feed ends a line rather than separating two, so a text that ends in one has no empty line
// after it; blank lines in between are kept, which keeps index + 1 equal to the line number.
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

// The cells of one letter of a drawing, and the line (1 = the file's
// first) where it first appears.
struct LetterCells {
    int Line = 0;
    std::vector<GridPosition> Cells;  // line and column of the drawing
};

// The pieces the letters place, each letter in turn from a: one copy of the
// first kind whose orientations hold its shape and that has a copy left.
std::vector<PlacedPiece> PlacedPieces(const std::map<char, LetterCells>& letters, const std::vector<PieceKind>& kinds,
                                      bool mirror) {
    std::vector<PlacedPiece> placed;
    // For each kind, how many copies the letters so far have taken.
    std::vector<int> used(kinds.size(), 0);
    const int pieces = PieceTotal(kinds);
    for (const auto& [letter, found] : letters) {
        const std::string name = Quoted(std::string(1, letter));
        // Tested before the shape, so a letter too many is reported as that even when its shape
        // fits no kind.
        if (static_cast<int>(placed.size()) == pieces)
            throw BoardFileError(found.Line, name + " places one piece more than the set has (" +
                                                 std::to_string(pieces) + (pieces == 1 ? " piece)" : " pieces)"));
        if (!IsConnected(found.Cells))
            throw BoardFileError(found.Line, "the cells of " + name + " are not joined edge to edge");
        const Shape shape = NormalizedShape(found.Cells);
        // fits is the first kind that has the shape at all, free the first that also has a copy
        // left. Keeping both tells a shape foreign to the set from one whose copies are used up.
        std::optional<std::size_t> fits;
        std::optional<std::size_t> free;
        for (std::size_t kind = 0; kind < kinds.size() && !free; ++kind) {
            const std::vector<Shape> orientations = KindOrientations(kinds[kind], mirror);
            if (std::find(orientations.begin(), orientations.end(), shape) == orientations.end()) continue;
            if (!fits) fits = kind;
            if (used[kind] < kinds[kind].Copies) free = kind;
        }
        if (!fits)
            throw BoardFileError(found.Line, "the cells of " + name + " (" + std::to_string(found.Cells.size()) +
                                                 (found.Cells.size() == 1 ? " triangle" : " triangles") +
                                                 ") are no piece of the set in an orientation it allows");
        if (!free) {
            const PieceKind& kind = kinds[*fits];
            throw BoardFileError(found.Line, name + " is piece " + kind.Name + ", but " +
                                                 (kind.Copies == 1 ? "its one copy is placed by another letter already"
                                                                   : "its " + std::to_string(kind.Copies) +
                                                                         " copies are placed by other letters already"));
        }
        ++used[*free];
        // The cells are sorted but keep their line and column of the drawing; BoardFromFile moves
        // them to the board's own places.
        std::vector<GridPosition> cells = found.Cells;
        std::sort(cells.begin(), cells.end(), SearchOrderLess);
        placed.push_back({letter, static_cast<int>(*free), std::move(cells)});
    }
    return placed;
}

// syms limits piece J to its first orientations; a value that leaves some
// covering out with all its images under the board's symmetries is refused.
void CheckSymsLosesNothing(const BoardFileContents& contents, int symsLine) {
    // Without a value, or without the piece it limits, nothing can be left out. Pieces count from
    // 1 and bits from 0, hence the - 1.
    if (!contents.Syms || (contents.Pieces >> (SymmetryPiece - 1) & 1) == 0) return;
    const int least = LeastLosslessSyms(Symmetries(BoardFromFile(contents).Cells));
    if (*contents.Syms >= least) return;
    const std::string allowed = least == MaxOrientations ? "only 12" : std::to_string(least) + " to 12";
    throw BoardFileError(symsLine, "syms: " + std::to_string(*contents.Syms) +
                                       " would leave out coverings: this board's symmetries allow " + allowed +
                                       " (or no syms: every orientation)");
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
    BoardFileContents contents;
    contents.Version = VersionOf(lines);
    const bool second = contents.Version == 2;

    std::map<std::string, int, std::less<>> keyLines;
    std::vector<DrawnPiece> drawn;
    std::vector<PieceItem> items;
    int piecesLine = 0;
    std::size_t next = 1;
    int boardLine = 0;
    while (next < lines.size()) {
        const int line = static_cast<int>(next) + 1;
        const std::string_view trimmed = Trimmed(lines[next]);
        if (trimmed.empty() || trimmed.front() == '#') {
            if (!trimmed.empty()) contents.Comments.emplace_back(trimmed);
            ++next;
            continue;
        }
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
        if (second && (key == "piece" || key.substr(0, PieceKeyPrefix.size()) == PieceKeyPrefix)) {
            next = ReadDrawnPiece(lines, next, key.substr(std::min(key.size(), PieceKeyPrefix.size())), value, drawn);
            continue;
        }
        const bool known = key == "name" || key == "pieces" || (second ? key == "mirror" : key == "syms");
        if (!known) {
            if (second && key == "syms") throw BoardFileError(line, "the key \"syms\" is for version 1 only");
            throw BoardFileError(line, "unknown key " + Quoted(key));
        }
        if (const auto seen = keyLines.find(key); seen != keyLines.end())
            throw BoardFileError(line, "the key " + Quoted(key) + " is given twice (first on line " +
                                           std::to_string(seen->second) + ")");
        keyLines.emplace(std::string(key), line);
        if (key == "name") {
            contents.Name = ParseName(value, line);
        } else if (key == "pieces" && second) {
            items = ParsePieceItems(value, line);
            piecesLine = line;
        } else if (key == "pieces") {
            contents.Pieces = ParsePieces(value, line);
        } else if (key == "mirror") {
            contents.Mirror = ParseMirror(value, line);
        } else {
            contents.Syms = ParseSyms(value, line);
        }
        ++next;
    }
    const int lastLine = std::max(static_cast<int>(lines.size()), 1);
    if (boardLine == 0) throw BoardFileError(lastLine, "the drawing is missing: no line \"board:\"");
    if (!keyLines.contains("name")) throw BoardFileError(boardLine, "the name is missing: no line \"name: ...\"");
    if (second) {
        contents.Kinds = ResolvePieceItems(items, drawn, contents.Mirror, piecesLine);
        for (const DrawnPiece& piece : drawn)
            if (std::none_of(contents.Kinds.begin(), contents.Kinds.end(),
                             [&](const PieceKind& kind) { return kind.Drawn && kind.Name == piece.Name; }))
                contents.SpareDrawn.push_back({piece.Name, piece.Form, 1, false, true});
    }

    const DrawingLimits limits = second ? Version2Limits : Version1Limits;
    std::size_t end = lines.size();
    while (end > next && Trimmed(lines[end - 1]).empty()) --end;
    // A blank first line would move the drawing down a line, which turns
    // every triangle over.
    if (next < end && Trimmed(lines[next]).empty())
        throw BoardFileError(static_cast<int>(next) + 1,
                             "the drawing starts with a blank line, which would turn every triangle over: start "
                             "it on the line after \"board:\" (a line of dots keeps a line free)");
    int cells = 0;
    std::map<char, LetterCells> letters;
    for (std::size_t i = next; i < end; ++i) {
        const int line = static_cast<int>(i) + 1;
        if (static_cast<int>(i - next) == limits.Lines)
            throw BoardFileError(line, "the drawing is longer than " + std::to_string(limits.Lines) + " lines");
        std::string row = DrawingRow(lines[i], line, limits.Columns, second);
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (!IsPlacedLetter(row[column])) continue;
            LetterCells& found = letters[row[column]];
            if (found.Cells.empty()) found.Line = line;
            found.Cells.push_back({static_cast<int>(i - next), static_cast<int>(column)});
            row[column] = 'X';
        }
        cells += static_cast<int>(std::count(row.begin(), row.end(), 'X'));
        contents.Drawing.push_back(std::move(row));
    }
    if (!letters.empty()) contents.Placed = PlacedPieces(letters, contents.Kinds, contents.Mirror);
    if (cells == 0) throw BoardFileError(boardLine, "the drawing has no cells");
    if (cells > limits.Cells)
        throw BoardFileError(boardLine, "the drawing has " + std::to_string(cells) + " cells, more than " +
                                            std::to_string(limits.Cells));
    if (second) {
        const int triangles = TriangleTotal(contents.Kinds);
        if (cells != triangles)
            throw BoardFileError(boardLine, "the drawing has " + std::to_string(cells) +
                                                (cells == 1 ? " cell" : " cells") + ", but the pieces have " +
                                                std::to_string(triangles) + (triangles == 1 ? " triangle" : " triangles"));
        return contents;
    }
    const int pieces = PieceCountOf(contents.Pieces);
    if (cells != PieceCells * pieces)
        throw BoardFileError(boardLine, "the drawing has " + std::to_string(cells) + " cells, but " +
                                            std::to_string(pieces) + (pieces == 1 ? " piece covers " : " pieces cover ") +
                                            std::to_string(PieceCells * pieces));
    CheckSymsLosesNothing(contents, keyLines["syms"]);
    return contents;
}

BoardFileContents ReadBoardFile(const std::string& path) {
    // Regular files only (links followed): a FIFO or a device might never end.
    std::error_code ignored;
    // With an error code given, a missing path does not throw here; it passes both tests below and
    // fails at the opening, where errno gives the reason.
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    if (std::filesystem::is_directory(status)) throw BoardFileError(0, "cannot read it: it is a directory");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw BoardFileError(0, "cannot read it: it is no regular file (a FIFO, a device or a socket)");
    // Binary mode leaves the bytes as they are, so line ends and encoding are judged by
    // ParseBoardFile alone.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BoardFileError(0, std::string("cannot read it: ") + std::strerror(errno));
    // One byte more than allowed: a file that is too large fills it and is refused by the size
    // test in ParseBoardFile, without being read to its end.
    std::string text(MaxBoardFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the fail and end bits, which is the normal case; only
    // bad() stands for a read error.
    if (in.bad()) throw BoardFileError(0, std::string("cannot read it: ") + std::strerror(errno));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseBoardFile(text);
}

std::string BoardFileMessage(const std::string& path, const BoardFileError& error) {
    if (error.Line() == 0) return path + ": " + error.Problem();
    return path + ":" + std::to_string(error.Line()) + ": " + error.Problem();
}

std::optional<std::string> DrawnPieceNameProblem(std::string_view name) {
    if (name.empty()) return "a drawn piece needs a name: \"piece NAME:\"";
    if (std::ssize(name) > MaxPieceNameLength || !std::all_of(name.begin(), name.end(), IsNameCharacter))
        return "the piece name " + Quoted(name) + " must be 1 to " + std::to_string(MaxPieceNameLength) +
               " letters, digits, \"-\" or \"_\"";
    if (PieceNamed(name) != nullptr || FamilyNamed(name) != nullptr)
        return "the piece name " + Quoted(name) + " is taken by the program (\"tessalune-cli pieces\" lists its names)";
    if (name == OneSidedWord || LooksLikeCopies(name))
        return "the piece name " + Quoted(name) + " is taken by the program: in \"pieces:\" it means " +
               (LooksLikeCopies(name) ? "copies" : "a one-sided set");
    return std::nullopt;
}

std::optional<std::string> DrawnPieceShapeProblem(std::string_view name, const std::vector<GridPosition>& cells) {
    if (cells.empty()) return "piece " + Quoted(name) + " has no triangles";
    if (std::ssize(cells) > MaxDrawnPieceCells)
        return "piece " + Quoted(name) + " has " + std::to_string(cells.size()) + " triangles, more than " +
               std::to_string(MaxDrawnPieceCells);
    if (!IsConnected(cells)) return "piece " + Quoted(name) + " is not joined edge to edge";
    return std::nullopt;
}

std::string BoardFileText(const BoardFileContents& contents) {
    std::string text = std::string(FormatPrefix) + std::to_string(contents.Version) + "\n";
    for (const std::string& comment : contents.Comments) text += comment + "\n";
    text += "name: " + contents.Name + "\n";
    if (contents.Version == 2) {
        text += "pieces: " + KindsTextByFamily(contents.Kinds) + "\n";
        if (!contents.Mirror) text += "mirror: no\n";
        const auto drawPiece = [&text](const PieceKind& kind) {
            text += "piece " + kind.Name + ":\n";
            for (const std::string& row : ShapeDrawing(kind.Form)) text += row + "\n";
        };
        for (const PieceKind& kind : contents.Kinds)
            if (kind.Drawn) drawPiece(kind);
        for (const PieceKind& kind : contents.SpareDrawn) drawPiece(kind);
    } else {
        text += "pieces: " + PieceLetters(contents.Pieces) + "\n";
        if (contents.Syms) text += "syms: " + std::to_string(*contents.Syms) + "\n";
    }
    text += "board:\n";
    std::vector<std::string> drawing = contents.Drawing;
    for (const PlacedPiece& piece : contents.Placed)
        for (const GridPosition& cell : piece.Cells) {
            const std::size_t line = At(cell.Line);
            const std::size_t column = At(cell.X);
            if (drawing.size() <= line) drawing.resize(line + 1);
            if (drawing[line].size() <= column) drawing[line].resize(column + 1, '.');
            drawing[line][column] = piece.Letter;
        }
    // A line without cells is written as a dot: a blank line would end the
    // keys' part or, first, turn every triangle over.
    for (const std::string& row : drawing) text.append(row.empty() ? "." : row).append("\n");
    return text;
}

}  // namespace tessalune
