// The window as the player first sees it, read from its widgets.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>

#include "qt_text/qt_strings.h"
#include "support/expected_messages.h"
#include "support/printers.h"
#include "texts/version.h"
#include "window/car_list_columns.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

// The version as the project names it.
const QString kStartTitle =
    QStringLiteral("NFSMW Kolbenhub %1 [Kein Spielstand geladen]").arg(ToQString(kVersion));

TEST_F(WindowTest, StartsFramelessWithCaptionIconAndSize) {
    StartShown();
    EXPECT_EQ(window->size(), QSize(700, 538));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The caption handed to the system is a text of its own: it carries neither the version nor
    // the save game part that kStartTitle expects of the title shown in the window.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("NfS Kolbenhub"));
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    // Asked by containment, so further icon sizes may be added, but 16 and 32 pixels must stay.
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(Told().empty());
}

TEST_F(WindowTest, StartsWithNoSaveGameLoaded) {
    StartShown();
    EXPECT_EQ(Title(), kStartTitle);
    EXPECT_EQ(Find<QLabel>(QStringLiteral("disclaimer"))->text(),
              QStringLiteral("Die Verwendung diesen Programmes erfolgt auf eigene Gefahr und "
                             "unter Ausschluß jeglicher Haftung!"));
    // With nothing loaded the model still holds one row, a notice in column 0 with columns 1 to 13
    // blank. Code that counts rows must not take that row for a car. The assertion stops the test
    // before cells of a missing row are read.
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
    for (int column = 1; column < 14; ++column) {
        EXPECT_TRUE(Cell(0, column).isEmpty()) << column;
    }
    EXPECT_EQ(HighlightedRow(), std::nullopt);
}

TEST_F(WindowTest, StartsWithTuningFrameReadyAndNothingToSave) {
    StartShown();
    const auto* frame2 = Find<QGroupBox>(QStringLiteral("tuningFrame"));
    // The frame is enabled although no car is chosen; its seven level boxes are merely empty. Only
    // a car list without entries disables it, as the next test shows.
    EXPECT_TRUE(frame2->isEnabled());
    EXPECT_EQ(frame2->title(), QStringLiteral("Kein Wagen gewählt"));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("saveButton"))->isEnabled());
    for (int category = 0; category < 7; ++category) {
        EXPECT_EQ(Levels(category)->count(), 0) << category;
    }
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("careerCarsOption"))->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(QStringLiteral("myCarsOption"))->isChecked());
}

TEST_F(WindowTest, AnEmptyCarListLeavesTheTuningFrameDisabled) {
    // The text has no line of the form "11 = Name", so it yields no car. Start must still succeed:
    // a list without entries is no start-up error, unlike a missing one.
    ASSERT_TRUE(Start("no entry line here\r\n"));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("tuningFrame"))->isEnabled());
}

TEST_F(WindowTest, ListShowsOnlyTheCarNames) {
    StartShown();
    const QTreeView* list = List();
    EXPECT_TRUE(list->isHeaderHidden());
    EXPECT_EQ(list->model()->columnCount(), 14);
    // The names' column as wide as the layout gives it, and whole in the list.
    EXPECT_EQ(list->columnWidth(0), car_list_columns::LookOf(Column::Name).width);
    // Measured against the viewport, which leaves out the list's border and any scroll bar, so the
    // names are not cut off.
    EXPECT_LE(list->columnWidth(0), list->viewport()->width());
    // Qt reports width 0 for a hidden column too, so this holds whichever way the other 13 are
    // kept out of sight.
    for (int column = 1; column < 14; ++column) {
        EXPECT_EQ(list->columnWidth(column), 0) << column;
    }
}

// The title bar's buttons say what they do when the pointer rests on them.
TEST_F(WindowTest, TheTitleBarsButtonsHaveGermanTips) {
    StartShown();
    EXPECT_EQ(Find(QStringLiteral("minimiseButton"))->toolTip(),
              QStringLiteral("Programm minimieren"));
    EXPECT_EQ(Find(QStringLiteral("closeButton"))->toolTip(), QStringLiteral("Programm beenden"));
}

TEST_F(WindowTest, MissingCarListEndsStartUpWithoutTheWindow) {
    EXPECT_FALSE(Restart());
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0], (Message{"Fehler", "Die Wagenliste wurde nicht gefunden!"}));
}

TEST_F(WindowTest, AFolderNamedLikeTheCarListIsNamedAsAFolder) {
    // The name exists but cannot be read as a file, so the message must differ from the one for a
    // missing list and give the path and the reason on lines of their own.
    std::filesystem::create_directory(programFolder / "Cardata.bin");
    EXPECT_FALSE(Restart());
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].text, "Die Wagenliste konnte nicht gelesen werden!\n" +
                                  expected::PathText(programFolder / "Cardata.bin") +
                                  "\nUnter diesem Namen liegt ein Ordner.");
}

}  // namespace
}  // namespace kolbenhub::test
