// "tessalune-cli draw": the picture of a covering as a PNG file.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board_drawing.h"
#include "cli.h"
#include "cli_run.h"
#include "reference_search.h"
#include "solver.h"
#include "stukjes.h"

namespace tessalune {
namespace {

namespace fs = std::filesystem;

constexpr int Diamond = 1;

using testing::CliRun;
using testing::RunCommand;

// A directory of its own for each test, removed afterwards.
class DrawCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tessalune-draw-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            names.push_back(fs::relative(entry.path(), dir_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// The pixels of a PNG file as 0xRRGGBB values; empty when it cannot be read.
std::vector<TColor> ReadPng(const std::string& path, int& width, int& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<TColor> pixels;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.push_back(TColor{bytes[i]} << 16 | TColor{bytes[i + 1]} << 8 | bytes[i + 2]);
    return pixels;
}

std::vector<TColor> CanvasPixels(const TCanvas& canvas) {
    std::vector<TColor> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

// The picture of a covering given as text, drawn from a state built here:
// each piece anchored at its first cell, the anchors stacked in cell order.
TCanvas CoveringPicture(int board, const std::string& covering) {
    TSolver solver;
    solver.CurPuzzle = PuzzleDefs[board];
    solver.Board.Fill(OutsideCell);
    std::vector<int> anchors;
    for (int cell = 1; cell <= static_cast<int>(covering.size()); ++cell) {
        const char c = covering[static_cast<std::size_t>(cell - 1)];
        if (c == '-') continue;
        const int piece = c - 'A' + 1;
        if (std::none_of(anchors.begin(), anchors.end(), [&](int a) { return solver.Board[a] == piece; }))
            anchors.push_back(cell);
        solver.Board[cell] = piece;
    }
    EXPECT_EQ(anchors.size(), static_cast<std::size_t>(PieceCount));
    for (std::size_t d = 0; d < anchors.size() && d < static_cast<std::size_t>(PieceCount); ++d)
        solver.CellStack[static_cast<int>(d) + 1] = anchors[d];
    TCanvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, solver);
    return canvas;
}

TEST_F(DrawCommand, WritesThePictureOfTheNthCovering) {
    EnsureCatalogue();
    const std::vector<std::string> coverings = testing::ReferenceCoverings(Diamond);
    const std::string file = PathOf("d.png");
    std::ofstream(file) << "an older file, replaced";
    for (const long n : {1L, 2L, 156L}) {
        SCOPED_TRACE("covering " + std::to_string(n));
        const CliRun run = RunCommand({"draw", "Diamond shape", std::to_string(n), "-o", file});
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        int width = 0, height = 0;
        const std::vector<TColor> pixels = ReadPng(file, width, height);
        EXPECT_EQ(width, ImageWidth);
        EXPECT_EQ(height, ImageHeight);
        EXPECT_TRUE(pixels == CanvasPixels(CoveringPicture(Diamond, coverings[static_cast<std::size_t>(n - 1)])));
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"d.png"});
}

TEST_F(DrawCommand, CoveringZeroIsTheEmptyBoardOfTheFirstSetUp) {
    EnsureCatalogue();
    const std::string file = PathOf("empty.png");
    const CliRun run = RunCommand({"draw", "5", "0", "--output=" + file});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    int width = 0, height = 0;
    const std::vector<TColor> pixels = ReadPng(file, width, height);

    TSolver solver;  // stack all 0, as before the first search
    solver.CurPuzzle = PuzzleDefs[5];
    solver.Board.Fill(OutsideCell);
    for (int cell = 1; cell <= static_cast<int>(solver.CurPuzzle.Pattern.size()); ++cell)
        if (solver.CurPuzzle.Pattern[static_cast<std::size_t>(cell - 1)] == 'X') solver.Board[cell] = FreeCell;
    TCanvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, solver);
    EXPECT_TRUE(pixels == CanvasPixels(canvas));
    EXPECT_EQ(pixels.front(), 0x000000u);  // the area around the board is black
}

struct BadDraw {
    std::vector<std::string> args;
    std::string problem;  // what the one-line message must name
};

TEST_F(DrawCommand, BadCallsGiveOneLineStatusTwoAndLeaveNoFile) {
    const std::string file = PathOf("out.png");
    const std::string directory = PathOf("taken.png");  // a directory where the picture should go
    fs::create_directory(directory);
    const BadDraw calls[] = {
        {{"draw"}, "missing its board"},
        {{"draw", "1"}, "missing an argument"},
        {{"draw", "Square", "1", "-o", file}, "unknown board \"Square\""},
        {{"draw", "1", "first", "-o", file}, "the covering number must be a whole number"},
        {{"draw", "1", "1.5", "-o", file}, "the covering number must be a whole number"},
        {{"draw", "1", "-1", "-o", file}, "the covering number must be a whole number"},
        {{"draw", "1", "1"}, "needs the picture's file name"},
        {{"draw", "1", "1", "-o"}, "needs a value"},
        {{"draw", "1", "1", "-o", ""}, "needs a file name"},
        {{"draw", "1", "1", "--limit", "2", "-o", file}, "unknown option \"--limit\""},
        {{"draw", "harmonica", "975", "-o", file}, "no covering 975: \"harmonica\" has 974 coverings"},
        {{"draw", "1", "1", "-o", PathOf("no-such-dir/out.png")}, "cannot write"},
        {{"draw", "1", "0", "-o", directory}, "cannot write \"" + directory + "\": Is a directory"},
    };
    for (const BadDraw& call : calls) {
        const CliRun run = RunCommand(call.args);
        SCOPED_TRACE(::testing::PrintToString(call.args));
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_NE(run.err.find(call.problem), std::string::npos) << run.err;
        EXPECT_EQ(Files(), std::vector<std::string>{"taken.png"});
    }
}

}  // namespace
}  // namespace tessalune
