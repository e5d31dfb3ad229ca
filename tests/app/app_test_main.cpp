// The window tests run on Qt's offscreen platform: real widgets and events,
// no display needed. The user's own folders are Qt's test folders, should
// anything look for them; the tests give the windows scratch folders.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
