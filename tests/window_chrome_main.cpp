// The chrome tests need a running Qt application; without a display they use the offscreen one.

#include <gtest/gtest.h>

#include <QApplication>

#include "window/user_folders.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const kolbenhub::test::RunUserFolders userFolders;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
