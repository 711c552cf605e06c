// The keyboard and an assistive technology reach the same handlers as the mouse: each change
// the player makes runs its handler once, and the program's own changes run none.

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>

#include "format/categories.h"
#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

constexpr int kNitro = 3;

// Three career cars with different tunings and one of the player's own:
//   row 0  Kestrel KX 20       data set 1, Junkman Motor and Nitro
//   row 1  Kestrel KX 30 Turbo data set 2, a Motor level beyond its list
//   row 2  Torvik V8 Fastback  data set 3, Junkman Motor
class InputPaths : public WindowTest {
protected:
    void SetUp() override {
        StartShown();
        path = saveFolder / "Spiel01";
        WriteFile(path, SaveBuilder()
                            .Record(412, SampleKey(2), layout::kFilterCareerCars, 1)
                            .Levels(1, {4, 1, 2, 3, 0, 2, 1})
                            .Junkman(1, 16 + 64)
                            .Record(2000, SampleKey(3), layout::kFilterCareerCars, 2)
                            .Levels(2, {9, 0, 0, 0, 0, 0, 0})
                            .Record(3000, SampleKey(6), layout::kFilterCareerCars, 3)
                            .Levels(3, {2, 1, 1, 3, 2, 0, 1})
                            .Junkman(3, 16)
                            .Record(4000, SampleKey(5), layout::kFilterMyCars, 4)
                            .Bytes());
        OpenSaveGame(path);
        ASSERT_EQ(List()->model()->rowCount(), 3);
    }

    QString FrameCaption() const { return Find<QGroupBox>(QStringLiteral("tuningFrame"))->title(); }
    void PressOnList(Qt::Key key) { QTest::keyClick(List(), key); }
    void Save() { Find<QAbstractButton>(QStringLiteral("saveButton"))->click(); }
    // Boxes shown with the title once the window has told what its acts returned.
    std::size_t Shown(std::string_view title) const {
        Told();
        return ShownYet(title);
    }
    // Boxes shown with the title so far, without letting the event loop run first.
    std::size_t ShownYet(std::string_view title) const {
        return static_cast<std::size_t>(
            std::count_if(messages.shown.begin(), messages.shown.end(),
                          [title](const Message& message) { return message.title == title; }));
    }

    std::filesystem::path path;
};

TEST_F(InputPaths, ArrowKeysShowTheCarTheyReachAndSavingWritesThatCar) {
    ClickRow(0);
    PressOnList(Qt::Key_Down);
    PressOnList(Qt::Key_Down);

    EXPECT_EQ(FrameCaption(), QStringLiteral("Torvik V8 Fastback"));
    EXPECT_EQ(Levels(0)->count(), 3);
    EXPECT_EQ(Levels(0)->currentText(), QStringLiteral("Ultimate [max]"));
    EXPECT_EQ(Levels(kNitro)->currentIndex(), 3);
    EXPECT_TRUE(JunkBox(0)->isChecked());
    EXPECT_FALSE(JunkBox(kNitro)->isChecked());
    EXPECT_EQ(HighlightedRow(), 2);

    const std::vector<std::uint8_t> before = ReadFile(path);
    ChooseLevel(0, 0);
    Save();
    const auto motorOfRow3 =
        static_cast<std::size_t>(layout::BlockOffset(3) + kCategories[0].levelOffset);
    EXPECT_EQ(DifferingOffsets(before, ReadFile(path)), std::vector<std::size_t>{motorOfRow3});
}

TEST_F(InputPaths, EveryWayAlongTheListShowsTheCarReached) {
    struct Step {
        Qt::Key key;
        int row;
    };
    ClickRow(1);
    for (const Step step : {Step{Qt::Key_End, 2}, Step{Qt::Key_Home, 0}, Step{Qt::Key_PageDown, 2},
                            Step{Qt::Key_Up, 1}, Step{Qt::Key_PageUp, 0}}) {
        PressOnList(step.key);
        EXPECT_EQ(FrameCaption(), Cell(step.row, 0)) << "key " << step.key;
        EXPECT_EQ(HighlightedRow(), step.row) << "key " << step.key;
    }
}

TEST_F(InputPaths, TypingANameShowsThatCar) {
    ClickRow(0);
    QTest::keyClicks(List(), QStringLiteral("Torv"));
    EXPECT_EQ(FrameCaption(), QStringLiteral("Torvik V8 Fastback"));
}

TEST_F(InputPaths, ARowWithBadStoredValuesReachedByKeyTellsSoOnce) {
    ClickRow(0);
    PressOnList(Qt::Key_Down);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Wert ungültig!");
    EXPECT_EQ(Levels(0)->currentText(), QStringLiteral("Ultimate [max]"));
}

TEST_F(InputPaths, EachClickOnARowRunsTheSelectionOnce) {
    ClickRow(1);
    EXPECT_EQ(Shown("Wert ungültig!"), 1u);
    ClickRow(1);  // the row is selected already: the click shows it anew, message included
    EXPECT_EQ(Shown("Wert ungültig!"), 2u);
}

// The car is shown once the screen reader's call has returned: its message is modal.
TEST_F(InputPaths, AScreenReaderSelectingARowShowsThatCar) {
    SelectRowAccessibly(1);
    EXPECT_EQ(ShownYet("Wert ungültig!"), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(FrameCaption(), QStringLiteral("Kestrel KX 30 Turbo"));
    EXPECT_EQ(Shown("Wert ungültig!"), 1u);
    // The keys go on from the row the screen reader chose.
    PressOnList(Qt::Key_Down);
    EXPECT_EQ(FrameCaption(), QStringLiteral("Torvik V8 Fastback"));
}

TEST_F(InputPaths, ReselectingAfterASaveRunsNoSelection) {
    ClickRow(2);
    Save();
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Gespeichert");
    // Marked again by the program, so saving waits for the player's next choice.
    EXPECT_EQ(List()->selectionModel()->selectedRows().value(0).row(), 2);
    EXPECT_FALSE(Find(QStringLiteral("saveButton"))->isEnabled());
}

struct OptionPath {
    const char* name;
    void (*select)(QRadioButton*);
};

TEST_F(InputPaths, TheMyCarsOptionSearchesByEveryPath) {
    const OptionPath paths[] = {
        {"click", [](QRadioButton* option) { option->click(); }},
        {"space", [](QRadioButton* option) { QTest::keyClick(option, Qt::Key_Space); }},
        {"screen reader",
         [](QRadioButton* option) {
             DoAccessibleAction(option, QAccessibleActionInterface::toggleAction());
         }},
    };
    auto* careerCars = Find<QRadioButton>(QStringLiteral("careerCarsOption"));
    auto* myCars = Find<QRadioButton>(QStringLiteral("myCarsOption"));
    for (const OptionPath& path : paths) {
        path.select(myCars);
        ASSERT_EQ(List()->model()->rowCount(), 1) << path.name;
        EXPECT_EQ(Cell(0, 0), QStringLiteral("Mistral S4 Evo")) << path.name;
        path.select(careerCars);
        EXPECT_EQ(List()->model()->rowCount(), 3) << path.name;
    }
    EXPECT_TRUE(Told().empty());
}

// The screen reader's call returns before the box toggles: the message it causes is modal, and
// the reader would hang on its call until the message is closed.
TEST_F(InputPaths, AScreenReaderCannotFitAJunkmanNitroWithoutANitroLevel) {
    ClickRow(2);
    ChooseLevel(kNitro, 0);
    ASSERT_TRUE(Told().empty());
    DoAccessibleAction(JunkBox(kNitro), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(JunkBox(kNitro)->isChecked());

    QCoreApplication::processEvents();
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Junkman nicht möglich!");
    EXPECT_FALSE(JunkBox(kNitro)->isChecked());
}

TEST_F(InputPaths, AScreenReaderTogglesAJunkmanBoxAsTheMouseDoes) {
    ClickRow(0);
    ASSERT_TRUE(JunkBox(kNitro)->isChecked());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(JunkBox(kNitro));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Junkman"));
    EXPECT_TRUE(box->state().checked);
    DoAccessibleAction(JunkBox(kNitro), QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(JunkBox(kNitro)->isChecked());
    EXPECT_FALSE(box->state().checked);
    EXPECT_TRUE(Told().empty());
}

TEST_F(InputPaths, TheSpaceKeyOnAJunkmanBoxRunsTheRuleOnce) {
    ClickRow(2);
    ChooseLevel(kNitro, 0);
    QTest::keyClick(JunkBox(kNitro), Qt::Key_Space);
    EXPECT_EQ(Shown("Junkman nicht möglich!"), 1u);
    EXPECT_FALSE(JunkBox(kNitro)->isChecked());
}

TEST_F(InputPaths, SerieChosenByKeyDropsTheJunkmanNitro) {
    ClickRow(0);
    ASSERT_TRUE(JunkBox(kNitro)->isChecked());
    QTest::keyClick(Levels(kNitro), Qt::Key_Home);
    EXPECT_EQ(Levels(kNitro)->currentIndex(), 0);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Junkman nicht möglich!");
    EXPECT_FALSE(JunkBox(kNitro)->isChecked());
}

}  // namespace
}  // namespace kolbenhub::test
