// Start-up: the main window, which makes its hidden solution dialog, then
// the event loop until the main window is closed. Board files named on the
// command line (tessalune FILE...) join the board list, the last one
// selected.

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main_window.h"

namespace {

// Whether Qt can open a window: a platform was chosen explicitly, or there
// is an X or Wayland display to connect to.
bool DisplayAvailable(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

constexpr const char* Usage =
    "usage: tessalune [FILE.board...]\n"
    "\n"
    "Covers boards of triangles with polyiamonds (the twelve hexiamonds, or the\n"
    "pieces a board file names), in a window: choose a board and press Start.\n"
    "Board files named here join the board list, and the last one is selected;\n"
    "after -- every argument is a file. --help shows this text, --version the\n"
    "version.\n";

// --help and --version answer on standard output, with no window.
bool AnsweredWithoutAWindow(int argc, char* argv[], int& status) {
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        const bool version = std::strcmp(argv[i], "--version") == 0;
        if (!help && !version) continue;
        const int written = std::fputs(help ? Usage : "tessalune " TESSALUNE_VERSION "\n", stdout);
        status = written < 0 || std::fflush(stdout) != 0 ? 2 : 0;
        return true;
    }
    return false;
}

// The board files named: every argument left once Qt has taken its own,
// those after "--" even when they start with "-". Another argument that
// starts with "-" is an unknown option: said on standard error, and false.
bool TakeBoardFiles(int argc, char* argv[], QStringList& files) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
        } else if (options && argument[0] == '-' && argument[1] != '\0') {
            std::fprintf(stderr, "tessalune: unknown option \"%s\"; tessalune --help tells the options\n", argument);
            return false;
        } else {
            files.append(QFile::decodeName(argument));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (int status = 0; AnsweredWithoutAWindow(argc, argv, status)) return status;
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("tessalune: no display to open the window on (DISPLAY is not set); "
                   "run it on a desktop, or under a virtual one with: xvfb-run -a tessalune\n",
                   stderr);
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessalune"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessalune"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessalune-48.png")));

    // QApplication has taken its own options out of the arguments.
    QStringList files;
    if (!TakeBoardFiles(argc, argv, files)) return 2;

    tessalune::MainWindow mainWindow;
    mainWindow.show();
    mainWindow.OpenBoardFiles(files);
    return QApplication::exec();
}
