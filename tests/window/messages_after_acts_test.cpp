// What the player is told comes after the act: the click, key or screen reader's call returns
// first, the window shows the act's outcome, and the boxes follow one after the other.

#include <QComboBox>
#include <QGroupBox>
#include <QTreeView>
#include <vector>

#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

class MessagesAfterActs : public WindowTest {
protected:
    void SetUp() override {
        StartShown();
        path = saveFolder / "Spiel01";
        WriteFile(path, SampleSave().Bytes());
        OpenSaveGame(path);
        ASSERT_TRUE(Told().empty());
    }

    QGroupBox* TuningFrame() const { return Find<QGroupBox>("tuningFrame"); }

    std::filesystem::path path;
};

TEST_F(MessagesAfterActs, TheLockedFrameShowsBehindTheDuplicateMessage) {
    QString captionBehind;
    bool enabledBehind = true;
    view.whileShown = [&] {
        captionBehind = TuningFrame()->title();
        enabledBehind = TuningFrame()->isEnabled();
    };
    ClickRow(2);
    EXPECT_TRUE(messages.shown.empty()) << "the click returns before the box shows";
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Wagen doppelt");
    EXPECT_EQ(captionBehind, QStringLiteral("Wagen zur Zeit gesperrt!"));
    EXPECT_FALSE(enabledBehind);
}

// A stored Junkman byte no game writes and a Motor level beyond the car's list: two boxes, in
// the order the click checks them, each in front of the reset values.
TEST_F(MessagesAfterActs, BoxesFollowEachOtherInTheActsOrder) {
    WriteFile(path, SaveBuilder()
                        .Record(412, SampleKey(2), layout::kFilterCareerCars, 1)
                        .Levels(1, {9, 0, 0, 0, 0, 0, 0})
                        .Junkman(1, 200)
                        .Bytes());
    OpenSaveGame(path);
    std::vector<QString> motorBehind;
    view.whileShown = [&] { motorBehind.push_back(Levels(0)->currentText()); };
    ClickRow(0);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(Told().size(), 2u);
    EXPECT_NE(Told()[0].text.find("Junkman-Teile"), std::string::npos);
    EXPECT_NE(Told()[1].text.find("maximal erlaubten Wert"), std::string::npos);
    const QString reset = QStringLiteral("Ultimate [max]");
    EXPECT_EQ(motorBehind, (std::vector<QString>{reset, reset}));
}

TEST_F(MessagesAfterActs, TheSavedCarIsMarkedAgainBehindTheSavedMessage) {
    ClickRow(0);
    std::optional<int> highlightedBehind;
    int rowsBehind = 0;
    view.whileShown = [&] {
        highlightedBehind = HighlightedRow();
        rowsBehind = List()->model()->rowCount();
    };
    Click(Find("saveButton"));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Gespeichert");
    EXPECT_EQ(rowsBehind, 3);
    EXPECT_EQ(highlightedBehind, 0);
}

}  // namespace
}  // namespace kolbenhub::test
