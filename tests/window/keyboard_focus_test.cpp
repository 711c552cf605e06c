// The keyboard's way through the window, with the keys the player presses: Tab runs through the
// editor's controls in their order and round again, Shift+Tab the other way, and neither ever
// stops on a fan-site link or a title bar's button.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "support/file_bytes.h"
#include "support/sample_save.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

enum class Way { Forward, Back };

class KeyboardFocus : public WindowTest, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        StartShown();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The controls the focus lands on, one key after the other, from `start` until it comes
    // back there; the start first.
    QStringList Round(const char* start) {
        QWidget* first = Find(start);
        first->setFocus(Qt::OtherFocusReason);
        QStringList visited = {NameOf(QApplication::focusWidget())};
        const Qt::KeyboardModifiers modifiers =
            GetParam() == Way::Back ? Qt::ShiftModifier : Qt::NoModifier;
        // Well beyond the window's controls, should the focus never come back.
        for (int key = 0; key < 60; ++key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            if (QApplication::focusWidget() == first) {
                return visited;
            }
            visited << NameOf(QApplication::focusWidget());
        }
        ADD_FAILURE() << "the focus never came back to " << start;
        return visited;
    }

    // The editor's controls in their order, the way the key goes, from the open button. The two
    // options are one stop, as everywhere on the desktop: the key enters them at the one it
    // meets first, and the next key leaves them.
    QStringList Expected(bool withSave) const {
        const bool back = GetParam() == Way::Back;
        QStringList controls = {"openButton", "carList",
                                back ? "myCarsOption" : "careerCarsOption"};
        for (int category = 0; category < 7; ++category) {
            controls << QStringLiteral("levelList%1").arg(category)
                     << QStringLiteral("junkmanBox%1").arg(category);
        }
        if (withSave) {
            controls << "saveButton";
        }
        if (back) {
            std::reverse(controls.begin() + 1, controls.end());
        }
        return controls;
    }

private:
    static QString NameOf(const QWidget* widget) {
        return widget == nullptr ? QStringLiteral("(nothing)") : widget->objectName();
    }
};

// Nothing to save yet: the save button takes no focus.
TEST_P(KeyboardFocus, GoesRoundTheEditorsControlsAtStart) {
    EXPECT_EQ(Round("openButton"), Expected(false));
}

// A car being edited: every control of the editor takes part.
TEST_P(KeyboardFocus, GoesRoundTheEditorsControlsWhileACarIsEdited) {
    const std::filesystem::path path = saveFolder / "Spiel01";
    WriteFile(path, SampleSave().Bytes());
    OpenSaveGame(path);
    ClickRow(0);
    ChooseLevel(0, 1);
    ASSERT_TRUE(Find("saveButton")->isEnabled());
    EXPECT_EQ(Round("openButton"), Expected(true));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardFocus, testing::Values(Way::Forward, Way::Back),
                         [](const testing::TestParamInfo<Way>& info) {
                             return info.param == Way::Forward ? "Tab" : "ShiftTab";
                         });

}  // namespace
}  // namespace kolbenhub::test
