// The car list says why it is empty when the save game holds no car of the chosen kind.

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

const QString kOtherOptionHint =
    QStringLiteral("Keine Wagen gefunden. Die andere Auswahl zeigt 1 Wagen.");
const QString kUnknownCarsHint = QStringLiteral(
    "Keine Wagen gefunden. Die Wagenliste kennt keinen Wagen dieses Spielstands. Eine passende "
    "Wagenliste (Cardata.bin) auf das Fenster ziehen.");
const QString kNoSaveGameHint =
    QStringLiteral("Keine Wagen gefunden. Die Datei beginnt nicht wie ein NFSMW-Spielstand.");

class EmptyListHint : public WindowTest {
protected:
    void SetUp() override { StartShown(); }

    // Each call writes to the same path, so a second Open in a test replaces the first save game
    // before loading it.
    void Open(const SaveBuilder& save) {
        const auto path = saveFolder / "Spiel01";
        WriteFile(path, save.Bytes());
        OpenSaveGame(path);
    }
    void Choose(const char* option) { Find<QRadioButton>(option)->click(); }

    // What a screen reader reads about the list beside its name.
    QString Description() const {
        return QAccessible::queryAccessibleInterface(List())->text(QAccessible::Description);
    }
    QImage ListPixels() const { return List()->viewport()->grab().toImage(); }
};

// Only the player's own car 5.
SaveBuilder OnlyMyCars() {
    return SaveBuilder().Record(4000, SampleKey(5), layout::kFilterMyCars, 3);
}

// Switching there and back shows that the hint follows the chosen option: it goes once a row is
// listed and returns with the empty list.
TEST_F(EmptyListHint, NamesTheCarsOfTheOtherOptionAndGoesWhenCarsAreListed) {
    Open(OnlyMyCars());
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_EQ(Description(), kOtherOptionHint);
    Choose("myCarsOption");
    EXPECT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Description(), QString());
    Choose("careerCarsOption");
    EXPECT_EQ(Description(), kOtherOptionHint);
}

TEST_F(EmptyListHint, SaysWhenTheCarListKnowsNoCarOfTheSaveGame) {
    Open(SaveBuilder().WithChecksums());
    EXPECT_EQ(Description(), kUnknownCarsHint);
    Choose("myCarsOption");
    EXPECT_EQ(Description(), kUnknownCarsHint);
    Open(SampleSave());
    EXPECT_EQ(Description(), QString());
}

// Bytes of a save game's size that do not start like one are no save game of another version:
// no car list would find cars in them.
TEST_F(EmptyListHint, BlamesNotTheCarListForAFileWithoutTheGamesHeader) {
    Open(SaveBuilder());
    EXPECT_EQ(Description(), kNoSaveGameHint);
    Choose("myCarsOption");
    EXPECT_EQ(Description(), kNoSaveGameHint);
}

// An empty list is not enough for a hint; a save game must have been opened.
TEST_F(EmptyListHint, NoSaveGameGivesNoHint) {
    EXPECT_EQ(Description(), QString());
    Choose("myCarsOption");
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_EQ(Description(), QString());
}

TEST_F(EmptyListHint, IsDrawnCentredInTheEmptyList) {
    Choose("myCarsOption");  // an empty list without a hint
    const QImage bare = ListPixels();
    Open(SaveBuilder());
    const QImage hinted = ListPixels();
    ASSERT_EQ(hinted.size(), bare.size());

    // Grows into the bounding box of all pixels that differ between the two pictures, which is the
    // hint's extent. A null rectangle united with a pixel gives that pixel, so no start value is
    // needed: (10, 4) and (30, 9) give a box 21 wide and 6 high.
    QRect drawn;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if (bare.pixel(x, y) != hinted.pixel(x, y)) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(drawn.isEmpty());
    // Wrapped within the list, with room on both sides, and centred both ways.
    EXPECT_GT(drawn.left(), 0);
    // QRect's right() is the last column inside the box, so this leaves at least one column
    // untouched.
    EXPECT_LT(drawn.right(), bare.width() - 1);
    EXPECT_GT(drawn.height(), QFontMetrics(List()->font()).height());  // more than one line
    // The box encloses the inked pixels rather than the text's line boxes, so its centre may lie
    // slightly off; 3 pixels are allowed.
    EXPECT_NEAR(drawn.center().x(), bare.rect().center().x(), 3);
    EXPECT_NEAR(drawn.center().y(), bare.rect().center().y(), 3);
}

TEST_F(EmptyListHint, MouseAndKeysOnTheHintDoNothing) {
    Open(OnlyMyCars());
    const QImage before = ListPixels();
    Click(List()->viewport());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Space}) {
        QTest::keyClick(List(), key);
    }
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(HighlightedRow(), std::nullopt);
    EXPECT_FALSE(Find("saveButton")->isEnabled());
    EXPECT_FALSE(Find("tuningFrame")->isEnabled());
    EXPECT_EQ(Description(), kOtherOptionHint);
    // Comparing pixels also catches a change that the checks above would miss, such as a focus or
    // selection mark drawn in the empty list.
    EXPECT_EQ(ListPixels(), before);
}

}  // namespace
}  // namespace kolbenhub::test
