/*
 * Runs a virtual X server and other programs as child processes, and drives their windows through
 * Xlib the way a user would. XvfbServer learns its display name from the server itself;
 * ChildProgram puts such a name in the child's environment, and XConnection opens the same display
 * to find windows, send them input and read pixels. Both process classes hold a pid that their
 * destructor ends, with a value of zero or below meaning there is nothing to end. Requests that
 * act on a window finish with XSync, so the server has handled them when the method returns.
 * RunProgram stands apart: it runs a program to its end and collects its standard output.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace tessalune::testing {

namespace {

// The environment of this process without the variables that choose a
// window system, plus DISPLAY.
std::vector<std::string> EnvironmentFor(const std::string& display) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM")
            result.push_back(text);
    }
    result.push_back("DISPLAY=" + display);
    return result;
}

// Builds the null-terminated array that the spawn calls expect for arguments and environment. The
// pointers lead into the given strings, so that vector must stay alive and unchanged until the
// spawn call has returned.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Ends a child and reaps it, so that no zombie remains. SIGTERM comes first, then up to 100 checks
// 50 ms apart, about five seconds; a child still running after that gets SIGKILL, which it cannot
// ignore, so the last wait can block.
void Terminate(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

XvfbServer::XvfbServer() {
    // Xvfb picks a free display number and writes it to the descriptor
    // given with -displayfd, here descriptor 3 of the server.
    int fds[2];
    // Both ends are close-on-exec; the copy that dup2 makes as descriptor 3 is not, so the server
    // keeps just that one.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {XVFB_PROGRAM, "-displayfd", "3",   "-screen", "0",
                                     "1024x768x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv = Pointers(args);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end: while it is open, read would never report end of
    // file if the server died early.
    close(fds[1]);

    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    pollfd pfd{fds[0], POLLIN, 0};
    while (pid_ > 0 && Clock::now() < deadline) {
        // Waiting in slices of 100 ms brings the loop back to the deadline test even when the
        // server writes nothing.
        if (poll(&pfd, 1, 100) <= 0) continue;
        char c;
        if (read(fds[0], &c, 1) != 1) break;  // the server ended
        // The newline marks the number as complete: the bytes "9", "9", newline give ":99". If the
        // server ends or the time runs out first, display_ is left unset.
        if (c == '\n') {
            display_ = ":" + number;
            break;
        }
        number += c;
    }
    close(fds[0]);
}

XvfbServer::~XvfbServer() { Terminate(pid_); }

ChildProgram::ChildProgram(const std::string& path, const std::string& display,
                           const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> args = {path};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = EnvironmentFor(display);
    for (const std::string& variable : environment) {
        // The name keeps its "=", so that setting "LANG=C" removes "LANG=..." but leaves
        // "LANGUAGE=..." alone. Erasing before adding leaves one entry per name, and lets a caller
        // override even DISPLAY.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        env.push_back(variable);
    }
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        pid_ = -1;
}

ChildProgram::~ChildProgram() { Terminate(pid_); }

// Polls for the exit, testing at least once even with a zero timeout. The result is the raw wait
// status, to be read with WIFEXITED and the like; it is empty on timeout or when there is no child
// to wait for.
std::optional<int> ChildProgram::WaitForExit(Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the pid may be reused by another process, so it is forgotten here and
            // the destructor sends no signal to it.
            pid_ = -1;
            return status;
        }
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

namespace {

// Windows come and go while the tests look at them: a request about one
// that has just gone fails, and only that request.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XConnection::XConnection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    // Xlib's default handler ends the process on a protocol error. The handler is set for the
    // whole process, not just for this connection.
    XSetErrorHandler(IgnoreError);
}

XConnection::~XConnection() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

std::vector<Window> XConnection::WindowsTitled(const std::string& title) {
    return WindowsWhoseTitle([](const std::string& name, const std::string& wanted) { return name == wanted; }, title);
}

std::vector<Window> XConnection::WindowsTitledEnding(const std::string& ending) {
    return WindowsWhoseTitle(
        [](const std::string& name, const std::string& wanted) {
            return name.size() >= wanted.size() && name.compare(name.size() - wanted.size(), wanted.size(), wanted) == 0;
        },
        ending);
}

std::pair<int, int> XConnection::Size(Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0) return {0, 0};
    return {attributes.width, attributes.height};
}

std::vector<Window> XConnection::WindowsWhoseTitle(bool (*matches)(const std::string&, const std::string&),
                                                   const std::string& wanted) {
    std::vector<Window> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Looks at the direct children of the root only; a window nested deeper is not found.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Skips windows that have gone since the query and those not viewable, so a hidden window
        // with a matching title does not count.
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(display_, children[i], &name) != 0 && name != nullptr) {
            if (matches(name, wanted)) found.push_back(children[i]);
            XFree(name);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

void XConnection::Focus(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

// Sends a press and a release straight to the window, without moving the focus. The keycode names
// a physical key, so a shifted character also needs its modifier in the event state.
void XConnection::Key(Window window, unsigned long keysym, unsigned int modifiers) {
    XKeyEvent event{};
    event.display = display_;
    event.window = window;
    event.root = DefaultRootWindow(display_);
    event.subwindow = None;
    event.time = CurrentTime;
    event.x = event.y = event.x_root = event.y_root = 1;
    event.state = modifiers;
    event.keycode = XKeysymToKeycode(display_, keysym);
    event.same_screen = True;
    for (int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XEvent any{};
        any.xkey = event;
        XSendEvent(display_, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &any);
    }
    XSync(display_, False);
}

void XConnection::Type(Window window, const std::string& text) {
    for (const char c : text) {
        // Latin-1 keysyms are the characters themselves; capitals need Shift.
        const bool capital = c >= 'A' && c <= 'Z';
        // For example, 'A' becomes keysym 97, that of 'a', with ShiftMask, while 'a' is sent as 97
        // with no modifier.
        Key(window, static_cast<unsigned long>(capital ? c - 'A' + 'a' : c), capital ? ShiftMask : 0);
    }
}

void XConnection::Click(Window window, int x, int y) {
    XButtonEvent event{};
    event.display = display_;
    event.window = window;
    event.root = DefaultRootWindow(display_);
    event.subwindow = None;
    event.time = CurrentTime;
    event.x = event.x_root = x;
    event.y = event.y_root = y;
    event.button = Button1;
    event.same_screen = True;
    for (int type : {ButtonPress, ButtonRelease}) {
        event.type = type;
        // The state field tells what was held just before the event: nothing at the press, button
        // 1 at the release.
        event.state = type == ButtonRelease ? Button1Mask : 0;
        XEvent any{};
        any.xbutton = event;
        // With an empty event mask the event goes to the client that created the window, whatever
        // events it selected.
        XSendEvent(display_, window, False, NoEventMask, &any);
    }
    XSync(display_, False);
}

// Asks the program to close its window, as a window manager does, instead of destroying it; the
// program decides what follows, so the window may still exist on return.
void XConnection::Close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

Screenshot XConnection::Grab(Window window, int x, int y, int width, int height) {
    Screenshot shot;
    int rootX = 0, rootY = 0;
    Window child = 0;
    const Window root = DefaultRootWindow(display_);
    // The pixels are read from the root window, so the picture is what the screen shows there,
    // including anything that overlaps the window. If the read fails, the empty shot is returned.
    XTranslateCoordinates(display_, window, root, x, y, &rootX, &rootY, &child);
    XImage* image = XGetImage(display_, root, rootX, rootY, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return shot;
    shot.width = width;
    shot.height = height;
    shot.pixels.reserve(static_cast<std::size_t>(width * height));
    // Pixels are stored row by row: with a width of 10, column 3 of row 2 is at index 23. The mask
    // keeps the 24 colour bits.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            shot.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
    XDestroyImage(image);
    return shot;
}

void SavePpm(const Screenshot& shot, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fprintf(file, "P6\n%d %d\n255\n", shot.width, shot.height);
    for (const std::uint32_t pixel : shot.pixels) {
        // Binary PPM wants red, green, blue in that order: 0x123456 is written as the bytes 12,
        // 34, 56 in hexadecimal.
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                      static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}


ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments) {
    ProgramRun run;
    std::vector<std::string> args = {path};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(args);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the read loop below would never see end of file, as this process would itself
    // still hold the pipe open for writing.
    close(out[1]);
    char buffer[4096];
    // The output is drained before waiting for the exit: a child that fills the pipe blocks until
    // someone reads, so waiting first could hang both.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (spawned != 0) return run;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A normal exit gives its exit code, and death by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace tessalune::testing
