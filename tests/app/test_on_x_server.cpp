// The real program on a real X server: it opens its window, runs a search
// from the keyboard, shows the core's drawing on screen, and ends with exit
// status 0 (which, in a sanitizer build, also means nothing leaked).

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <thread>

#include "covering_drawings.h"
#include "picture/board_drawing.h"
#include "x_session.h"

namespace tessalune::testing {
namespace {

using namespace std::chrono_literals;

constexpr int Diamond = 1;
// Where the board picture lies in the main window.
constexpr int ImageLeft = 40, ImageTop = 120;
// Points on the Start button and on the check box "Non-stop processing".
constexpr int StartButtonX = 117, StartButtonY = 84;
constexpr int NonStopBoxX = 288, NonStopBoxY = 35;

class OnXServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(server_.DisplayName().empty()) << "Xvfb (" XVFB_PROGRAM ") did not start";
        program_.emplace(TESSALUNE_PROGRAM, server_.DisplayName());
        ASSERT_TRUE(program_->Started()) << "cannot start " TESSALUNE_PROGRAM;
        x_.emplace(server_.DisplayName());
        ASSERT_TRUE(x_->Connected());
        main_ = WaitForWindow("Tessalune", 60s);
        ASSERT_NE(main_, 0u) << "no window titled \"Tessalune\"";
        x_->Focus(main_);
        std::this_thread::sleep_for(300ms);
    }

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

    XvfbServer server_;
    std::optional<ChildProgram> program_;
    std::optional<XConnection> x_;
    Window main_ = 0;
};

int CountDifferences(const Screenshot& shot, const Canvas& expected) {
    int differences = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (shot.At(x, y) != expected.Pixel(x, y)) ++differences;
    return differences;
}

TEST_F(OnXServer, ShowsTheLastCoveringAfterANonStopSearch) {
    StartNonStopSearch();

    Window ready = 0;
    const auto deadline = Clock::now() + 120s;
    while (ready == 0 && Clock::now() < deadline) {
        ASSERT_EQ(FindWindow("Solution!"), 0u) << "the search paused: Non-stop was not ticked";
        ready = FindWindow("Tessalune");
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(ready, 0u) << "no \"Ready\" box";

    // Confirm "Ready" (again, should the first key arrive before its focus).
    for (int attempt = 0; attempt < 20 && FindWindow("Tessalune") != 0; ++attempt) {
        x_->Focus(ready);
        x_->Key(ready, XK_Return);
        std::this_thread::sleep_for(250ms);
    }
    ASSERT_EQ(FindWindow("Tessalune"), 0u) << "\"Ready\" stays open";

    const Canvas expected = LastCoveringDrawing(Diamond);
    Screenshot shot = BoardOnScreen();
    for (const auto until = Clock::now() + 30s;
         CountDifferences(shot, expected) != 0 && Clock::now() < until;
         std::this_thread::sleep_for(100ms))
        shot = BoardOnScreen();
    const int differences = CountDifferences(shot, expected);
    if (differences != 0) SavePpm(shot, "board_on_x_server.ppm");
    EXPECT_EQ(differences, 0) << "pixels differ from the core's drawing (see board_on_x_server.ppm)";

    x_->Close(main_);
    const std::optional<int> status = program_->WaitForExit(60s);
    ASSERT_TRUE(status.has_value()) << "the program did not end after its window was closed";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST_F(OnXServer, ClosingDuringASearchEndsTheProgramWithStatusZero) {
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
