// Start-up: the catalogue first, then the main window, then the hidden
// solution dialog, then the event loop until the main window is closed.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hoera.h"
#include "stukjes.h"
#include "uTessalune.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    using namespace tessalune;

    if (!DisplayAvailable(argc, argv)) {
        std::fputs("tessalune: no display to open the window on (DISPLAY is not set); "
                   "run it on a desktop, or under a virtual one with: xvfb-run tessalune\n",
                   stderr);
        return 1;
    }

    EnsureCatalogue();

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessalune"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessalune"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessalune-48.png")));

    TfrmTessalune mainWindow;
    frmTessalune = &mainWindow;
    TfrmHoera solutionDialog(&mainWindow);
    frmHoera = &solutionDialog;

    mainWindow.show();
    const int status = QApplication::exec();

    frmHoera = nullptr;
    frmTessalune = nullptr;
    return status;
}
