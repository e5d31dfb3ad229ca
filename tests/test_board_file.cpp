// Board files: reading, the problems reported with their lines, and writing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "broken_board_files.h"
#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"

namespace tessalune {
namespace {

// Checks the reader and writer of board files against each other and against fixed texts. Good
// texts go through ParseBoardFile and the resulting fields are compared; a filled
// BoardFileContents goes through BoardFileText and back. Broken texts are gathered in a table that
// pairs each with the line and wording of its refusal. Reading from a path is tried on a real
// temporary directory, because it has failures that belong to no line. Most cases are built from
// this first line and the small board below it, so one deviation at a time can be tested.
const std::string Header = "tessalune board 1\n";
// Both rows have 6 cells, and a piece covers 6, so this drawing fits exactly two pieces. With any
// other number of pieces it is refused for its cell count.
const std::string TwoPieceBoard = "board:\n.XXXXXX\nXXXXXX\n";  // 12 cells

TEST(BoardFile, ReadsKeysInAnyOrderWithCommentsAndBlankLines) {
    const BoardFileContents c = ParseBoardFile(Header +
                                               "# a board of two pieces\n"
                                               "\n"
                                               "syms: 6\n"
                                               "  pieces: AL\n"
                                               "name:   Two strips  \n" +
                                               TwoPieceBoard + "\n\n");
    EXPECT_EQ(c.Name, "Two strips");
    // Bit 0 stands for A and bit 11 for L. The letters were written without a space between them,
    // which the reader accepts as well as "A L".
    EXPECT_EQ(c.Pieces, 1u | 1u << 11);
    EXPECT_EQ(c.Syms, 6);
    // The rows keep their own lengths: the shorter second one is not padded, and the blank lines
    // at the end of the file add no rows.
    EXPECT_EQ(c.Drawing, (std::vector<std::string>{".XXXXXX", "XXXXXX"}));
}

TEST(BoardFile, DefaultsAndLineEnds) {
    // Every piece, no syms; a byte-order mark, CRLF line ends, spaces for no
    // cell, a blank line after the drawing.
    const std::string row(12, 'X');
    std::string text = "\xEF\xBB\xBFtessalune board 1\r\nname: Cr\xC3\xA9pe\r\nboard:\r\n";
    // Six rows of 12 cells make 72, which is what the 12 pieces need at 6 cells each. With no
    // "pieces" line the whole set is assumed, so a smaller drawing would be refused here.
    for (int i = 0; i < 6; ++i) text += " " + row + "\r\n";
    text += "\r\n";
    const BoardFileContents c = ParseBoardFile(text);
    EXPECT_EQ(c.Name, "Cr\xC3\xA9pe");
    EXPECT_EQ(c.Pieces, AllPieceSet);
    EXPECT_FALSE(c.Syms.has_value());
    ASSERT_EQ(c.Drawing.size(), 6u);
    // The leading space comes back as a dot, so code after the reader meets one spelling of an
    // empty place.
    EXPECT_EQ(c.Drawing[0], "." + row);
}

TEST(BoardFile, WritesWhatItReads) {
    BoardFileContents c;
    c.Name = "Two strips";
    c.Pieces = 1u | 1u << 11;
    c.Syms = 3;
    c.Drawing = {".XXXXXX", "XXXXXX"};
    const std::string text = BoardFileText(c);
    // The writer has a fixed key order and puts spaces between the letters, though the reader
    // takes keys in any order. Comparing the whole text pins that form down, which the round trip
    // below alone would not.
    EXPECT_EQ(text, Header + "name: Two strips\npieces: A L\nsyms: 3\nboard:\n.XXXXXX\nXXXXXX\n");
    const BoardFileContents back = ParseBoardFile(text);
    EXPECT_EQ(back.Name, c.Name);
    EXPECT_EQ(back.Pieces, c.Pieces);
    EXPECT_EQ(back.Syms, c.Syms);
    EXPECT_EQ(back.Drawing, c.Drawing);
}

// A drawing whose first line (or any line) holds no cell is written with a
// dot there, and reads back as the same board: a blank line would not.
TEST(BoardFile, WritesALineWithoutCellsAsADot) {
    for (const std::string drawing : {"..\n.XXXXXX\nXXXXXX\n", "XXXXXX\n...\nXXXXXX\n"}) {
        SCOPED_TRACE(drawing);
        const BoardFileContents c = ParseBoardFile(Header + "name: Free line\npieces: A L\nboard:\n" + drawing);
        const BoardDefinition board = BoardFromFile(c);
        const BoardDefinition again = BoardFromFile(ParseBoardFile(BoardFileText(BoardFileOf(board))));
        EXPECT_EQ(again.Cells, board.Cells);
    }
}

// The comments before the drawing are written again, after the first line,
// in their order, so that a board saved again keeps what its author noted.
TEST(BoardFile, KeepsItsComments) {
    const std::string text = Header + "# a strip of two\nname: Two strips\n  # pieces A and L\npieces: A L\n\n"
                                      "board:\n.XXXXXX\nXXXXXX\n";
    const BoardFileContents c = ParseBoardFile(text);
    EXPECT_EQ(c.Comments, (std::vector<std::string>{"# a strip of two", "# pieces A and L"}));
    EXPECT_EQ(BoardFileText(c),
              Header + "# a strip of two\n# pieces A and L\nname: Two strips\npieces: A L\nboard:\n.XXXXXX\nXXXXXX\n");
    EXPECT_EQ(ParseBoardFile(BoardFileText(c)).Comments, c.Comments);
}

// A piece drawn in a version-2 file that "pieces:" does not name is no
// piece of the board, but the file written again keeps its drawing.
TEST(BoardFile, KeepsAPieceDrawnButNotUsed) {
    const std::string text = "tessalune board 2\nname: Spare\npieces: 2-1 x2\npiece hook:\nXXX\nX.X\n"
                             "board:\nXX\n.XX\n";
    const BoardFileContents c = ParseBoardFile(text);
    ASSERT_EQ(c.Kinds.size(), 1u);
    ASSERT_EQ(c.SpareDrawn.size(), 1u);
    EXPECT_EQ(c.SpareDrawn[0].Name, "hook");
    EXPECT_EQ(BoardFileText(c), text);
    EXPECT_EQ(BoardFromFile(c).Kinds, c.Kinds);
}

using testing::BrokenFile;

TEST(BoardFile, ProblemsNameTheirLine) {
    const std::string name = "name: N\n";
    const std::string pieces = "pieces: A B\n";
    const std::string wide = "board:\n" + std::string(60, '.') + "XXXXXX\n" + std::string(59, '.') + "XXXXXX\n";
    std::string tall = "board:\nXXXXXX\n";
    for (int i = 0; i < 47; ++i) tall += "\n";
    tall += "XXXXXX\n";
    // 4 lines of 18 triangles, each a column to the right of the one above:
    // turned half round it is itself, and nothing else keeps it.
    const std::string parallelogram = "board:\nXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXX\n..XXXXXXXXXXXXXXXXXX\n"
                                      "...XXXXXXXXXXXXXXXXXX\n";
    std::string tooMany = "board:\n";
    for (int i = 0; i < 13; ++i) tooMany += "XXXXXX\n";
    const std::vector<BrokenFile> files = {
        {"", 1, "the first line must be \"tessalune board 1\" or \"tessalune board 2\""},
        {"tessalune board\n", 1, "the first line must be"},
        {"Tessalune board 1\n", 1, "the first line must be"},
        {"tessalune board 3\n" + name + TwoPieceBoard, 1, "version \"3\" is not supported"},
        {Header + "colour: red\n" + name + TwoPieceBoard, 2, "unknown key \"colour\""},
        {Header + name + "just words\n" + TwoPieceBoard, 3, "expected \"key: value\""},
        {Header + name + pieces + "name: M\n" + TwoPieceBoard, 4, "\"name\" is given twice (first on line 2)"},
        {"tessalune board 1\rname: N\rboard:\rXXXXXX\r", 1, "the lines end in a carriage return alone"},
        {"tessalune board 1 \n" + name + TwoPieceBoard, 1, "spaces or tabs around its version: it must be exactly"},
        {Header + "name: \xC2\xA0\n" + TwoPieceBoard, 2, "the name has no visible character"},
        {Header + "name: \xE2\x80\x83\xE2\x80\x8B\n" + TwoPieceBoard, 2, "the name has no visible character"},
        {Header + "name: abc\xE2\x80\xAE" "def\n" + TwoPieceBoard, 2, "changes the direction of the text"},
        {Header + pieces + TwoPieceBoard, 3, "the name is missing"},
        {Header + name + pieces, 3, "no line \"board:\""},
        {Header + "name:\n" + TwoPieceBoard, 2, "the name is empty"},
        {Header + "name: " + std::string(65, 'n') + "\n" + TwoPieceBoard, 2, "longer than 64 characters"},
        {Header + "name: a\tb\n" + TwoPieceBoard, 2, "control character"},
        {Header + name + "pieces: A M\n" + TwoPieceBoard, 3, "\"M\" is not a piece letter"},
        {Header + name + "pieces: a b\n" + TwoPieceBoard, 3, "\"a\" is not a piece letter"},
        {Header + name + "pieces: A B x2\n" + TwoPieceBoard, 3, "\"x2\" is not a piece letter"},
        {Header + name + "pieces: AMB\n" + TwoPieceBoard, 3, "\"M\" is not a piece letter"},
        {Header + name + "pieces: hexiamonds\n" + TwoPieceBoard, 3,
         "\"hexiamonds\" is not a piece letter (A to L; families, copies and other pieces need a version-2 file, "
         "\"tessalune board 2\")"},
        {Header + name + "pieces: A B A\n" + TwoPieceBoard, 3, "piece A is named twice"},
        {Header + name + "pieces:\n" + TwoPieceBoard, 3, "no pieces"},
        {Header + name + "syms: 0\n" + TwoPieceBoard, 3, "syms must be a whole number from 1 to 12"},
        {Header + name + "syms: 13\n" + TwoPieceBoard, 3, "syms must be"},
        {Header + name + "syms: six\n" + TwoPieceBoard, 3, "syms must be"},
        {Header + name + "syms: -1\n" + TwoPieceBoard, 3, "syms must be"},
        {Header + name + pieces + "board: XX\n", 4, "the drawing starts on the line after"},
        {Header + name + pieces + "board:\n\nXXXXXX\nXXXXXX\n", 5, "the drawing starts with a blank line"},
        {Header + name + pieces + "board:\n  \t\nXXXXXX\nXXXXXX\n", 5, "starts with a blank line"},
        {Header + name + "syms: 3\n" + parallelogram, 3, "syms: 3 would leave out coverings: this board's symmetries allow "},
        {Header + name + pieces + "board:\nXXXXXX\nXXoXXX\n", 6, "\"o\" in column 3 of the drawing"},
        {Header + name + pieces + "board:\nXXXXXX\nXX\tXXX\n", 6, "in column 3 of the drawing"},
        {Header + name + pieces + "board:\nXXXXXX\nXX\xC3\xA9XX\n", 6, "\"\xC3\xA9\" in column 3"},
        {Header + name + pieces + "board:\n...\n\n", 4, "the drawing has no cells"},
        {Header + name + pieces + wide, 5, "wider than 64 columns"},
        {Header + name + "pieces: A\n" + tall, 53, "longer than 48 lines"},
        {Header + name + tooMany, 3, "78 cells, more than 72"},
        {Header + name + "pieces: A B C\n" + TwoPieceBoard, 4, "12 cells, but 3 pieces cover 18"},
        {Header + name + "pieces: A\n" + TwoPieceBoard, 4, "12 cells, but 1 piece covers 6"},
        {Header + name + TwoPieceBoard, 3, "12 cells, but 12 pieces cover 72"},
        {Header + name + "# caf\xE9\n" + TwoPieceBoard, 3, "not UTF-8"},
        {Header + name + "pieces: A B\nboard:\nXXXXXX\nXXXXXX\xFF\n", 6, "not UTF-8"},
        {Header + name + "# \xED\xA0\x80 a surrogate\n" + TwoPieceBoard, 3, "not UTF-8"},
        {Header + name + "# \xC0\xAF overlong\n" + TwoPieceBoard, 3, "not UTF-8"},
        {Header + name + std::string(64 * 1024, '#') + "\n" + TwoPieceBoard, 1, "larger than 64 KiB"},
    };
    testing::ExpectEachRefused(files);
}

// The widest and longest drawings that are allowed, and a name of 64
// characters that takes more bytes.
TEST(BoardFile, LimitsThemselvesAreAllowed) {
    std::string name;
    // Each of these characters takes two bytes, so a limit counted in bytes would refuse the name
    // at half its permitted length.
    for (int i = 0; i < MaxBoardNameLength; ++i) name += "\xC3\xA9";
    std::string drawing = "board:\n" + std::string(58, '.') + "XXXXXX\n";
    // The two rows of cells take the remaining two lines, so the drawing has exactly the permitted
    // number. Blank lines between cells count towards it.
    for (int i = 0; i < Version1Limits.Lines - 2; ++i) drawing += "\n";
    drawing += "XXXXXX\n";
    const BoardFileContents c = ParseBoardFile(Header + "name: " + name + "\npieces: A B\n" + drawing);
    EXPECT_EQ(c.Name, name);
    EXPECT_EQ(c.Drawing.size(), static_cast<std::size_t>(Version1Limits.Lines));
    EXPECT_EQ(c.Drawing.front().size(), static_cast<std::size_t>(Version1Limits.Columns));
}

// Reading from a path: a file that is not there or is a directory says so
// on line 0, with the path in the message.
TEST(BoardFile, ReadFromAPath) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessalune-board-file-test";
    // A run that stopped at a failed ASSERT leaves its directory behind, and mkfifo fails if the
    // name already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "two.board").string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(file) << Header << "name: Two\npieces: A B\n" << TwoPieceBoard;
    EXPECT_EQ(ReadBoardFile(file).Name, "Two");
    // A FIFO, and a link to it, are refused without waiting for a writer.
    const std::string fifo = (dir / "fifo.board").string();
    const std::string link = (dir / "link.board").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, link);
    // /dev/zero can be opened but never ends, so a reader that waited for the end of the file
    // would not return.
    for (const std::string& path : {(dir / "missing.board").string(), dir.string(), fifo, link, std::string("/dev/zero")}) {
        try {
            ReadBoardFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const BoardFileError& e) {
            EXPECT_EQ(e.Line(), 0);
            EXPECT_EQ(BoardFileMessage(path, e).rfind(path + ": cannot read it: ", 0), 0u) << BoardFileMessage(path, e);
            if (path == fifo || path == link) {
                EXPECT_NE(e.Problem().find("no regular file"), std::string::npos);
            }
        }
    }
    try {
        ParseBoardFile("nonsense");
    } catch (const BoardFileError& e) {
        // A problem that has a line gets its number between the path and the text.
        EXPECT_EQ(BoardFileMessage("b.txt", e), "b.txt:1: " + e.Problem());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tessalune
