// The car list stays where the player scrolled it while the selected car is edited: only a new
// list or another selected car brings the selected row into view.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QTreeView>
#include <cstdint>

#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "support/sample_save.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

// Thirty career cars of the sample car list, each with a data set of its own: more than the
// list shows at once.
constexpr int kCars = 30;

enum class Edit { Level, Junkman };

class ListScroll : public WindowTest, public testing::WithParamInterface<Edit> {
protected:
    void SetUp() override {
        StartShown();
        SaveBuilder save;
        for (int car = 1; car <= kCars; ++car) {
            save.Record(412 + 40 * (car - 1), SampleKey(car), layout::kFilterCareerCars,
                        static_cast<std::uint8_t>(car));
        }
        const auto path = saveFolder / "Spiel01";
        WriteFile(path, save.Bytes());
        OpenSaveGame(path);
        ASSERT_EQ(List()->model()->rowCount(), kCars);
        // The list lays itself out for its rows from the event loop.
        QCoreApplication::processEvents();
        ASSERT_GT(ScrollBar()->maximum(), 0) << "the list shows every car at once";
    }

    QScrollBar* ScrollBar() const { return List()->verticalScrollBar(); }

    // Some of the row lies in the part of the list the player sees.
    bool Shows(int row) const {
        const QRect cell = List()->visualRect(List()->model()->index(row, 0));
        return cell.intersects(List()->viewport()->rect());
    }

    QString FrameCaption() const { return Find<QGroupBox>("tuningFrame")->title(); }

    // The player changes the Motor's tuning of the selected car with the mouse: another level,
    // or the Junkman box.
    void EditTheMotor() {
        if (GetParam() == Edit::Level) {
            QComboBox* levels = Levels(0);
            ASSERT_GE(levels->count(), 2);
            const int other = levels->currentIndex() == 0 ? 1 : 0;
            ChooseLevel(0, other);
            EXPECT_EQ(levels->currentIndex(), other);
        } else {
            QAbstractButton* box = JunkBox(0);
            ASSERT_TRUE(box->isEnabled());
            const bool fitted = box->isChecked();
            Click(box);
            EXPECT_NE(box->isChecked(), fitted);
        }
    }
};

// The player picks the second car, moves the scroll bar to its end, where the car is out of
// sight, and edits it.
TEST_P(ListScroll, StaysWhereThePlayerScrolledItWhileTheSelectedCarIsEdited) {
    ClickRow(1);
    ASSERT_EQ(HighlightedRow(), 1);
    const QString caption = FrameCaption();
    ScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const int scrolled = ScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    ASSERT_FALSE(Shows(1));

    EditTheMotor();

    EXPECT_TRUE(Find("saveButton")->isEnabled()) << "the edit did not take";
    EXPECT_EQ(FrameCaption(), caption);
    EXPECT_EQ(HighlightedRow(), 1);
    EXPECT_EQ(ScrollBar()->value(), scrolled);
    EXPECT_FALSE(Shows(1));
}

INSTANTIATE_TEST_SUITE_P(Window, ListScroll, testing::Values(Edit::Level, Edit::Junkman),
                         [](const testing::TestParamInfo<Edit>& info) {
                             return info.param == Edit::Level ? "Level" : "Junkman";
                         });

}  // namespace
}  // namespace kolbenhub::test
