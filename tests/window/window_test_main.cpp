#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "window/user_folders.h"

// The window tests need one application object for the whole run.
int main(int argc, char** argv) {
    // Headless unless the run asks for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A run at another scale (the frame's tiles at 2, see window_tests.cmake), asked for under a
    // name of our own, which Wine passes on as it does not Qt's.
    if (const QByteArray scale = qgetenv("KOLBENHUB_TEST_SCALE_FACTOR"); !scale.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", scale);
    }
#ifdef KOLBENHUB_TEST_FONTCONFIG
    // The recorded pictures hold the glyphs of the Liberation 1 fonts: fontconfig gives those
    // alone, whatever other fonts the machine has or whoever runs the tests has configured, and
    // whichever runner starts the tests (ctest, scripts/check-pixels-x11, run as nobody).
    qputenv("FONTCONFIG_FILE", KOLBENHUB_TEST_FONTCONFIG);
#endif
#ifdef KOLBENHUB_TEST_FONTS
    // Offscreen on Windows, Qt takes its fonts from a folder (Wine keeps the QT_ variables of
    // the environment from its programs, so the run cannot name it).
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", KOLBENHUB_TEST_FONTS);
    }
#endif
    const kolbenhub::test::RunUserFolders userFolders;
    QApplication app(argc, argv);
#ifdef _WIN32
    // Windows has Arial; the tests' font folder has Liberation Sans, drawn to its metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
