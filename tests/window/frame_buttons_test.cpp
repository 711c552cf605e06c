// The minimise and close buttons of the title bar, clicked with the pointer or pressed through
// a screen reader.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <set>
#include <string>

#include "support/file_bytes.h"
#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

enum class Act { Minimise, Close };

struct TitleBarButton {
    const char* name;
    const char* accessibleName;
    Act act;
    const char* other;  // the button beside it
};

std::string NameOf(const TitleBarButton& button) {
    return button.name;
}

const TitleBarButton kButtons[] = {
    {"minimiseButton", "Minimieren", Act::Minimise, "closeButton"},
    {"closeButton", "Schließen", Act::Close, "minimiseButton"},
};

class TitleBarButtons : public WindowTest, public testing::WithParamInterface<TitleBarButton> {
protected:
    QWidget* Button() const { return Find(GetParam().name); }
    bool ActDone() const {
        return GetParam().act == Act::Minimise ? window->isMinimized() : !window->isVisible();
    }
};

// Clicked where the window shows the button, so that Qt finds what lies under the pointer.
TEST_P(TitleBarButtons, LeftClickDoesTheirAct) {
    StartShown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_FALSE(ActDone());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      Button()->mapTo(window.get(), Button()->rect().center()));
    EXPECT_TRUE(ActDone());
}

TEST_P(TitleBarButtons, AreGermanButtonsToAScreenReader) {
    StartShown();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Button());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(GetParam().accessibleName));
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_EQ(accessible->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
}

// Qt's buttons answer the press action with a click shown pressed for a moment, so the act
// follows once the event loop has run; the long wait only guards against one that never comes.
TEST_P(TitleBarButtons, PressActionDoesTheirAct) {
    StartShown();
    DoAccessibleAction(Button(), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return ActDone(); }, 30000));
}

INSTANTIATE_TEST_SUITE_P(TitleBar, TitleBarButtons, testing::ValuesIn(kButtons), ByName());

// A press on a button, or on the one beside it, and a release on the button, that make no click.
struct NoClick {
    const char* name;
    Qt::MouseButton button;
    bool pressedOnTheOther;
    QPoint releasedAt;
};

std::string NameOf(const NoClick& c) {
    return c.name;
}

const NoClick kNoClicks[] = {
    {"releasedElsewhere", Qt::LeftButton, false, {-40, 60}},
    {"rightButton", Qt::RightButton, false, {4, 4}},
    {"middleButton", Qt::MiddleButton, false, {4, 4}},
    {"pressedOnTheOtherButton", Qt::LeftButton, true, {4, 4}},
};

class TitleBarButtonsIgnore
    : public WindowTest,
      public testing::WithParamInterface<std::tuple<TitleBarButton, NoClick>> {};

// Only the left button going down and up over the same button is a click.
TEST_P(TitleBarButtonsIgnore, WhatIsNoClick) {
    StartShown();
    const auto& [button, noClick] = GetParam();
    QWidget* released = Find(button.name);
    QWidget* pressed = noClick.pressedOnTheOther ? Find(button.other) : released;
    Press(pressed, {4, 4}, noClick.button, noClick.button);
    Release(released, noClick.releasedAt, noClick.button, Qt::NoButton);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(TitleBar, TitleBarButtonsIgnore,
                         testing::Combine(testing::ValuesIn(kButtons),
                                          testing::ValuesIn(kNoClicks)),
                         [](const auto& info) {
                             return NameOf(std::get<0>(info.param)) + "_" +
                                    NameOf(std::get<1>(info.param));
                         });

// The task bar entry shows the caption and the icon, so the player can restore the window.
TEST_F(WindowTest, TheMinimisedWindowKeepsItsCaptionAndIcon) {
    StartShown();
    Click(Find("minimiseButton"));
    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("NfS Kolbenhub"));
    EXPECT_FALSE(window->windowIcon().isNull());
}

std::set<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.insert(entry.path().filename());
    }
    return files;
}

// Closing asks nothing and writes nothing: the save game keeps its bytes, though a car's level
// has been changed, and gets no backup; with its only window gone the program ends.
TEST_F(WindowTest, CloseEndsTheProgramAndLeavesTheSaveGameAlone) {
    StartShown();
    const auto path = saveFolder / "SAVE01";
    WriteFile(path, SampleSave().Bytes());
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    OpenSaveGame(path);
    ClickRow(0);
    ChooseLevel(0, 2);
    ASSERT_EQ(Levels(0)->currentIndex(), 2);
    ASSERT_TRUE(Find("saveButton")->isEnabled());
    const auto before = FilesIn(saveFolder.Path());
    int windowsClosed = 0;
    const QObject listener;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &listener,
                     [&windowsClosed] { ++windowsClosed; });

    // The click comes from inside the running program, as the player's would.
    QTimer::singleShot(0, window.get(), [this] { Click(Find("closeButton")); });
    // Only a guard against a program that would never end; 1 tells it apart from a normal end.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(windowsClosed, 1);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(FilesIn(saveFolder.Path()), before);
    EXPECT_TRUE(Told().empty());
}

}  // namespace
}  // namespace kolbenhub::test
