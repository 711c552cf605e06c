// The two link labels under the pointer: their hover look, what puts them back to normal, and
// their clicks.

#include <QApplication>
#include <QLabel>
#include <QTreeView>
#include <utility>

#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

// The look of both links after a pointer move.
struct LinkLook {
    bool startampel;
    bool zielflagge;
};

// A link counts as lit only when its text is blue and underlined, and as normal only when both are
// gone. Normal means the application's ButtonText colour, although the label draws with its
// WindowText role.
void ExpectLinks(const QWidget& window, LinkLook highlighted) {
    const QColor normal = QApplication::palette().color(QPalette::ButtonText);
    const QColor blue(0, 0, 255);
    for (const auto& [name, lit] : {std::pair{"startampelLink", highlighted.startampel},
                                    std::pair{"zielflaggeLink", highlighted.zielflagge}}) {
        const auto* link = window.findChild<QLabel*>(QString::fromLatin1(name));
        // ASSERT_NE returns from this helper only: a missing first link leaves the second
        // unchecked, while the calling test runs on.
        ASSERT_NE(link, nullptr) << name;
        EXPECT_EQ(link->palette().color(QPalette::WindowText), lit ? blue : normal) << name;
        EXPECT_EQ(link->font().underline(), lit) << name;
    }
}

using Links = WindowTest;

TEST_F(Links, StartNormal) {
    StartShown();
    ExpectLinks(*window, {false, false});
}

TEST_F(Links, HoverSequenceFromBackgroundOverBothLinksToTheLogo) {
    StartShown();
    // The order matters, since each move starts from the look the one before it left. The third
    // step goes straight from one link to the other, so lighting the second must also put the
    // first back, without a stop on the background.
    const struct {
        PointOn move;
        LinkLook look;
    } steps[] = {
        {{"mainWindow", {348, 140}}, {false, false}},
        {{"startampelLink", {10, 5}}, {true, false}},
        {{"zielflaggeLink", {10, 5}}, {false, true}},
        {{"logo", {50, 50}}, {false, false}},
    };
    for (const auto& step : steps) {
        // The same expectations run for every step, so the trace names the control whose move
        // failed.
        SCOPED_TRACE(step.move.control);
        Move(Find(step.move.control), step.move.at);
        ExpectLinks(*window, step.look);
    }
}

// Controls without a move handler of their own, including those inside the frames, whose
// moves must not reach the frames' reset.
class LinkLeftFor : public WindowTest, public testing::WithParamInterface<PointOn> {};

TEST_P(LinkLeftFor, StaysHighlighted) {
    StartShown();
    Move(Find("startampelLink"), {10, 5});
    QWidget* control = Find(GetParam().control);
    // Moved over twice, without a button and with the left one held, because a drag must leave the
    // link lit just as a plain move does.
    Move(control, GetParam().at);
    Move(control, GetParam().at, Qt::LeftButton);
    ExpectLinks(*window, {true, false});
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LinkLeftFor,
    testing::Values(PointOn{"skinTile0", {100, 10}}, PointOn{"titleText0", {5, 5}},
                    PointOn{"closeGlyph0", {5, 5}}, PointOn{"minimiseGlyph1", {5, 5}},
                    PointOn{"openButton", {20, 10}}, PointOn{"myCarsOption", {20, 10}},
                    PointOn{"categoryLabel0", {5, 5}}, PointOn{"levelList0", {20, 10}},
                    PointOn{"junkmanBox0", {20, 10}}, PointOn{"saveButton", {20, 10}}),
    ByName());

// A scroll area gets its mouse events on the viewport, so the list cannot join the controls found
// by name above. TEST_F works on this parameterised fixture as long as the body never calls
// GetParam.
TEST_F(LinkLeftFor, TheCarListStaysHighlighted) {
    StartShown();
    Move(Find("zielflaggeLink"), {10, 5});
    QWidget* list = List()->viewport();
    Move(list, {30, 10});
    Move(list, {30, 10}, Qt::LeftButton);
    ExpectLinks(*window, {false, true});
}

class ResetArea : public WindowTest, public testing::WithParamInterface<PointOn> {};

TEST_P(ResetArea, PutsBothLinksBackToNormal) {
    StartShown();
    // Lights a link first so that the reset has something to undo; without it the test would pass
    // on the look the window starts with.
    Move(Find("zielflaggeLink"), {10, 5});
    Move(Find(GetParam().control), GetParam().at);
    ExpectLinks(*window, {false, false});
}

INSTANTIATE_TEST_SUITE_P(Areas, ResetArea,
                         testing::Values(PointOn{"mainWindow", {348, 140}},
                                         PointOn{"carFrame", {5, 200}},
                                         PointOn{"tuningFrame", {5, 320}},
                                         PointOn{"logo", {50, 50}},
                                         PointOn{"disclaimer", {50, 50}}),
                         ByName());

class LinkClick : public WindowTest, public testing::WithParamInterface<const char*> {};

// The address opened is what the label shows; the click keeps the link's look.
TEST_P(LinkClick, OpensTheLabelsOwnText) {
    StartShown();
    auto* link = Find<QLabel>(GetParam());
    Move(link, {10, 5});
    Click(link);
    // Comparing the whole list also fails when one click opens the address twice.
    EXPECT_EQ(links.opened, QStringList{link->text()});
    // With an empty label the comparison above could still hold, for a list of one empty string.
    EXPECT_FALSE(link->text().isEmpty());
    EXPECT_EQ(link->font().underline(), true);
    EXPECT_TRUE(Told().empty());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, LinkClick, testing::Values("startampelLink", "zielflaggeLink"),
                         ByName());

}  // namespace
}  // namespace kolbenhub::test
