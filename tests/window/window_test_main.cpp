#include <gtest/gtest.h>

#include <QApplication>

#include "window/user_folders.h"

// The window tests need one application object for the whole run.
int main(int argc, char** argv) {
    // Headless unless the run asks for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const kolbenhub::test::RunUserFolders userFolders;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
