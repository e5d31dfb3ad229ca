// The real program on a real X server: it opens its window, runs a search
// from the keyboard, shows the core's drawing on screen, and ends with exit
// status 0 (which, in a sanitizer build, also means nothing leaked). Boards
// drawn in its editor, or given on its command line, are searched as the
// command line searches them.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "board_texts.h"
#include "covering_drawings.h"
#include "editor_grid.h"
#include "picture/board_drawing.h"
#include "x_session.h"

namespace tessalune::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int Diamond = 1;
// Where the board picture lies in the main window.
constexpr int ImageLeft = 40, ImageTop = 120;
// Points on the Start button, "Edit..." and the check box "Non-stop processing".
constexpr int StartButtonX = 117, StartButtonY = 84;
constexpr int EditButtonX = 59, EditButtonY = 84;
constexpr int NonStopBoxX = 288, NonStopBoxY = 35;
// The count label.
constexpr int CountLeft = 271, CountTop = 87, CountWidth = 161, CountHeight = 22;

class OnXServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(server_.DisplayName().empty()) << "Xvfb (" XVFB_PROGRAM ") did not start";
        std::string pattern = (std::filesystem::temp_directory_path() / "tessalune-x-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        x_.emplace(server_.DisplayName());
        ASSERT_TRUE(x_->Connected());
    }

    void TearDown() override {
        program_.reset();
        std::error_code ignored;
        if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
    }

    // Starts the program with the arguments, its data folder in the scratch
    // folder, and waits for its main window.
    void StartProgram(const std::vector<std::string>& arguments = {}) {
        program_.emplace(TESSALUNE_PROGRAM, server_.DisplayName(), arguments,
                         std::vector<std::string>{"XDG_DATA_HOME=" + DataFolder().string()});
        ASSERT_TRUE(program_->Started()) << "cannot start " TESSALUNE_PROGRAM;
        main_ = WaitForWindow("Tessalune", 60s);
        ASSERT_NE(main_, 0u) << "no window titled \"Tessalune\"";
        x_->Focus(main_);
        std::this_thread::sleep_for(300ms);
    }

    fs::path DataFolder() const { return scratch_ / "data"; }

    // The first window with this title other than the main window.
    Window FindWindow(const std::string& title) {
        for (const Window w : x_->WindowsTitled(title))
            if (w != main_) return w;
        return 0;
    }

    Window WaitForWindow(const std::string& title, Clock::duration timeout) {
        const auto deadline = Clock::now() + timeout;
        do {
            if (const Window w = FindWindow(title)) return w;
            std::this_thread::sleep_for(20ms);
        } while (Clock::now() < deadline);
        return 0;
    }

    Screenshot BoardOnScreen() { return x_->Grab(main_, ImageLeft, ImageTop, ImageWidth, ImageHeight); }

    // Ticks "Non-stop processing" and clicks Start.
    void StartNonStopSearch() {
        x_->Click(main_, NonStopBoxX, NonStopBoxY);
        x_->Click(main_, StartButtonX, StartButtonY);
    }

    // The first window whose title ends so, waited for.
    Window WaitForWindowTitledEnding(const std::string& ending, Clock::duration timeout) {
        const auto deadline = Clock::now() + timeout;
        do {
            const std::vector<Window> found = x_->WindowsTitledEnding(ending);
            if (!found.empty()) return found.front();
            std::this_thread::sleep_for(20ms);
        } while (Clock::now() < deadline);
        return 0;
    }

    Screenshot CountOnScreen() { return x_->Grab(main_, CountLeft, CountTop, CountWidth, CountHeight); }

    // Waits for "Ready" and confirms it (again, should the first key arrive
    // before its focus).
    void ConfirmReady(Clock::duration timeout) {
        Window ready = 0;
        for (const auto deadline = Clock::now() + timeout; ready == 0 && Clock::now() < deadline;) {
            ASSERT_EQ(FindWindow("Solution!"), 0u) << "the search paused: Non-stop was not ticked";
            ready = FindWindow("Tessalune");
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_NE(ready, 0u) << "no \"Ready\" box";
        for (int attempt = 0; attempt < 20 && FindWindow("Tessalune") != 0; ++attempt) {
            x_->Focus(ready);
            x_->Key(ready, XK_Return);
            std::this_thread::sleep_for(250ms);
        }
        ASSERT_EQ(FindWindow("Tessalune"), 0u) << "\"Ready\" stays open";
    }

    // The board on screen once it shows the expected picture, or after a while.
    Screenshot BoardShowing(const Screenshot& expected) {
        Screenshot shot = BoardOnScreen();
        for (const auto until = Clock::now() + 30s; shot.pixels != expected.pixels && Clock::now() < until;
             std::this_thread::sleep_for(100ms))
            shot = BoardOnScreen();
        return shot;
    }

    void CloseAndExpectStatusZero() {
        x_->Close(main_);
        const std::optional<int> status = program_->WaitForExit(60s);
        ASSERT_TRUE(status.has_value()) << "the program did not end after its window was closed";
        EXPECT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }

    XvfbServer server_;
    fs::path scratch_;
    std::optional<ChildProgram> program_;
    std::optional<XConnection> x_;
    Window main_ = 0;
};

Screenshot ShotOf(const Canvas& canvas) {
    Screenshot shot{canvas.Width(), canvas.Height(), {}};
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) shot.pixels.push_back(canvas.Pixel(x, y));
    return shot;
}

// A PNG file's pixels; an empty screenshot when it cannot be read.
Screenshot ReadPng(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    Screenshot shot{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        shot.pixels.push_back(static_cast<std::uint32_t>(bytes[i]) << 16 | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                              bytes[i + 2]);
    return shot;
}

int CountDifferences(const Screenshot& shot, const Screenshot& expected) {
    if (shot.width != expected.width || shot.height != expected.height) return expected.width * expected.height;
    int differences = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) differences += shot.pixels[i] != expected.pixels[i];
    return differences;
}

// The number of coverings the command line counts for the board file.
std::int64_t CountOnTheCommandLine(const fs::path& file) {
    const ProgramRun run = RunProgram(TESSALUNE_CLI_PATH, {"count", file.string(), "--threads", "1"});
    EXPECT_EQ(run.status, 0) << run.out;
    // "NAME     12 coverings  0.001 s": the number before the word.
    std::size_t end = run.out.find(" covering");
    std::size_t start = end;
    while (start != std::string::npos && start > 0 && std::isdigit(static_cast<unsigned char>(run.out[start - 1])))
        --start;
    if (end == std::string::npos || start == end) {
        ADD_FAILURE() << "no count in: " << run.out;
        return -1;
    }
    return std::stoll(run.out.substr(start, end - start));
}

// The picture the command line draws of the board file's covering.
Screenshot DrawnOnTheCommandLine(const fs::path& file, std::int64_t covering, const fs::path& png) {
    const ProgramRun run =
        RunProgram(TESSALUNE_CLI_PATH, {"draw", file.string(), std::to_string(covering), "-o", png.string()});
    EXPECT_EQ(run.status, 0);
    return ReadPng(png);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(OnXServer, ShowsTheLastCoveringAfterANonStopSearch) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    StartNonStopSearch();
    ASSERT_NO_FATAL_FAILURE(ConfirmReady(120s));

    const Screenshot expected = ShotOf(LastCoveringDrawing(Diamond));
    const Screenshot shot = BoardShowing(expected);
    const int differences = CountDifferences(shot, expected);
    if (differences != 0) SavePpm(shot, "board_on_x_server.ppm");
    EXPECT_EQ(differences, 0) << "pixels differ from the core's drawing (see board_on_x_server.ppm)";

    CloseAndExpectStatusZero();
}

// "tessalune FILE" opens with the file's board selected; a non-stop search
// of it ends with the picture the command line draws of its last covering.
TEST_F(OnXServer, SearchesTheBoardFileGivenAsTheCommandLineDoes) {
    const fs::path file = scratch_ / "parallelogram.board";
    std::ofstream(file) << Parallelogram36;
    ASSERT_NO_FATAL_FAILURE(StartProgram({file.string()}));
    StartNonStopSearch();
    ASSERT_NO_FATAL_FAILURE(ConfirmReady(120s));

    const std::int64_t coverings = CountOnTheCommandLine(file);
    ASSERT_GT(coverings, 0);
    const Screenshot expected = DrawnOnTheCommandLine(file, coverings, scratch_ / "last.png");
    ASSERT_EQ(expected.width, ImageWidth);
    const Screenshot shot = BoardShowing(expected);
    const int differences = CountDifferences(shot, expected);
    if (differences != 0) SavePpm(shot, "file_board_on_x_server.ppm");
    EXPECT_EQ(differences, 0) << "pixels differ from tessalune-cli draw (see file_board_on_x_server.ppm)";

    CloseAndExpectStatusZero();
}

// A board drawn in the editor with the mouse and the keyboard, saved, and
// searched: the window counts as many coverings as the command line does
// for the file saved, and ends on the same last picture.
TEST_F(OnXServer, BoardDrawnInTheEditorIsSearchedAsTheCommandLineDoes) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    x_->Click(main_, EditButtonX, EditButtonY);
    const Window editor = WaitForWindowTitledEnding(" - Board editor", 60s);
    ASSERT_NE(editor, 0u) << "no board editor";
    std::this_thread::sleep_for(500ms);
    x_->Focus(editor);
    x_->Key(editor, XK_n, ControlMask);  // New: the copy of "Diamond shape" has no changes to ask about
    std::this_thread::sleep_for(500ms);

    // The grid is the first thing in its background colour, from the top left.
    const auto [width, height] = x_->Size(editor);
    const Screenshot window = x_->Grab(editor, 0, 0, width, height);
    int gridX = -1, gridY = -1;
    for (int y = 0; y < window.height && gridY < 0; ++y)
        for (int x = 0; x < window.width && gridX < 0; ++x)
            if (window.At(x, y) == editor_grid::BackgroundColour) gridX = x, gridY = y;
    if (gridY < 0) SavePpm(window, "editor_on_x_server.ppm");
    ASSERT_GE(gridY, 0) << "no triangle grid in the editor (see editor_on_x_server.ppm)";

    // The hexagon of Hexagon24, three lines down and five columns right.
    const std::vector<std::string> hexagon = {"..XXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX"};
    const double side = editor_grid::Side, strip = side * std::sqrt(3.0) / 2.0;
    for (std::size_t line = 0; line < hexagon.size(); ++line)
        for (std::size_t column = 0; column < hexagon[line].size(); ++column) {
            if (hexagon[line][column] != 'X') continue;
            const int l = 3 + static_cast<int>(line), c = 5 + static_cast<int>(column);
            const bool up = (l + c) % 2 == 0;
            x_->Click(editor, gridX + editor_grid::Margin + static_cast<int>(std::lround((c + 1) * side / 2)),
                      gridY + editor_grid::Margin + static_cast<int>(std::lround((l + (up ? 2.0 : 1.0) / 3.0) * strip)));
        }
    // The name, then the list of pieces two Tabs after it (past the choice
    // of set), each piece after the one before: A B F H stay.
    x_->Key(editor, XK_n, Mod1Mask);
    std::this_thread::sleep_for(200ms);
    x_->Type(editor, "hex");
    x_->Key(editor, XK_Tab);
    x_->Key(editor, XK_Tab);
    for (const char piece : std::string("ABCDEFGHIJKL")) {
        if (std::string("ABFH").find(piece) == std::string::npos) x_->Key(editor, XK_space);
        x_->Key(editor, XK_Right);
    }
    std::this_thread::sleep_for(200ms);

    // Save: the file dialog offers the board folder and a name; Enter takes them.
    x_->Key(editor, XK_s, ControlMask);
    const Window dialog = WaitForWindow("Save Board", 60s);
    ASSERT_NE(dialog, 0u) << "no file dialog";
    std::this_thread::sleep_for(500ms);
    fs::path saved;
    for (int attempt = 0; attempt < 40 && saved.empty(); ++attempt) {
        if (attempt % 8 == 0 && FindWindow("Save Board") != 0) {
            x_->Focus(dialog);
            x_->Key(dialog, XK_Return);
        }
        std::this_thread::sleep_for(250ms);
        std::error_code ignored;
        for (auto entry = fs::recursive_directory_iterator(DataFolder(), ignored);
             entry != fs::recursive_directory_iterator(); entry.increment(ignored))
            if (entry->path().extension() == ".board") saved = entry->path();
    }
    ASSERT_FALSE(saved.empty()) << "no board file saved in the data folder";
    EXPECT_EQ(saved.filename(), "hex.board");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(ReadText(saved), Renamed(Hexagon24, "hex"));
    x_->Close(editor);  // saved: nothing to ask
    for (const auto until = Clock::now() + 30s; !x_->WindowsTitledEnding(" - Board editor").empty();
         std::this_thread::sleep_for(20ms))
        ASSERT_LT(Clock::now(), until) << "the editor stays open";
    x_->Focus(main_);

    // The board saved is the one selected.
    StartNonStopSearch();
    ASSERT_NO_FATAL_FAILURE(ConfirmReady(120s));
    const std::int64_t coverings = CountOnTheCommandLine(saved);
    ASSERT_EQ(coverings, 12);
    const Screenshot expected = DrawnOnTheCommandLine(saved, coverings, scratch_ / "last.png");
    const Screenshot shot = BoardShowing(expected);
    const int differences = CountDifferences(shot, expected);
    if (differences != 0) SavePpm(shot, "drawn_board_on_x_server.ppm");
    EXPECT_EQ(differences, 0) << "pixels differ from tessalune-cli draw (see drawn_board_on_x_server.ppm)";

    // The count the non-stop search shows is the one the same search shows
    // at its last stop, when it stops at every covering: as many stops as
    // the command line counts.
    const Screenshot nonStopCount = CountOnScreen();
    x_->Click(main_, NonStopBoxX, NonStopBoxY);
    x_->Click(main_, StartButtonX, StartButtonY);
    std::vector<Screenshot> counts;
    Screenshot shown = nonStopCount;
    for (const auto deadline = Clock::now() + 120s; Clock::now() < deadline;) {
        if (FindWindow("Tessalune") != 0) break;  // "Ready"
        const Window solution = FindWindow("Solution!");
        if (solution == 0) {
            std::this_thread::sleep_for(20ms);
            continue;
        }
        // Once the count has moved on, note it and go on with Next.
        const Screenshot now = CountOnScreen();
        if (now.pixels == shown.pixels) {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        std::this_thread::sleep_for(100ms);
        shown = CountOnScreen();
        counts.push_back(shown);
        x_->Focus(solution);
        x_->Key(solution, XK_Return);
    }
    ASSERT_NO_FATAL_FAILURE(ConfirmReady(60s));
    ASSERT_EQ(static_cast<std::int64_t>(counts.size()), coverings) << "stops of the search";
    EXPECT_EQ(counts.back().pixels, nonStopCount.pixels) << "the non-stop search's count differs";
    EXPECT_NE(counts[counts.size() - 2].pixels, nonStopCount.pixels);

    CloseAndExpectStatusZero();
}

TEST_F(OnXServer, ClosingDuringASearchEndsTheProgramWithStatusZero) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    x_->Key(main_, XK_Up);  // in the board list: the board before "Diamond shape"
    // The close request queues behind the click on Start, so the program
    // handles it while the search lets events through, however fast it is.
    StartNonStopSearch();
    x_->Close(main_);
    std::optional<int> status;
    for (const auto until = Clock::now() + 120s; !status && Clock::now() < until;) {
        EXPECT_EQ(FindWindow("Tessalune"), 0u) << "\"Ready\" shown after closing";
        status = program_->WaitForExit(50ms);
    }
    ASSERT_TRUE(status.has_value()) << "the program did not end after its window was closed";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace tessalune::testing
