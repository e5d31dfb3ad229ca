#pragma once

// A private X server (Xvfb) with the real program on it, driven from outside
// the way a user would: keys sent to its windows, and the screen read back.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessalune::testing {

using Clock = std::chrono::steady_clock;

// Xvfb on the first free display number, stopped when this goes.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& DisplayName() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// A program started with DISPLAY set to the given display and no other
// choice of window system, with the arguments and the further environment
// variables ("NAME=value") given; killed if it is still running when this
// goes.
class ChildProgram {
public:
    ChildProgram(const std::string& path, const std::string& display, const std::vector<std::string>& arguments = {},
                 const std::vector<std::string>& environment = {});
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    // The raw wait status once the program has ended within the time.
    std::optional<int> WaitForExit(Clock::duration timeout);

private:
    pid_t pid_ = -1;
};

// 0xRRGGBB pixels, row after row.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

class XConnection {
public:
    explicit XConnection(const std::string& display);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // Top-level windows on screen with this title, in stacking order.
    std::vector<Window> WindowsTitled(const std::string& title);
    // The same for titles that end so.
    std::vector<Window> WindowsTitledEnding(const std::string& ending);
    // The window's width and height.
    std::pair<int, int> Size(Window window);
    // Gives the window the keyboard focus, as a window manager would.
    void Focus(Window window);
    // Presses and releases a key (an X keysym) with modifiers (ShiftMask, Mod1Mask...).
    void Key(Window window, unsigned long keysym, unsigned int modifiers = 0);
    // Types the text: letters, digits and spaces.
    void Type(Window window, const std::string& text);
    // Clicks the left mouse button at a point of the window.
    void Click(Window window, int x, int y);
    // Asks the window to close, as its title bar's close button would.
    void Close(Window window);
    // The pixels of an area of the window as the screen shows them.
    Screenshot Grab(Window window, int x, int y, int width, int height);

private:
    std::vector<Window> WindowsWhoseTitle(bool (*matches)(const std::string& title, const std::string& wanted),
                                          const std::string& wanted);

    Display* display_ = nullptr;
};

// Writes a screenshot as a PPM file, for looking at after a failure.
void SavePpm(const Screenshot& shot, const std::string& path);

// What a program run to its end wrote on its standard output, and its exit
// status (-1 when it did not exit normally).
struct ProgramRun {
    int status = -1;
    std::string out;
};
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments);

}  // namespace tessalune::testing
