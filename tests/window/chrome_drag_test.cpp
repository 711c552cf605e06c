// Dragging the window by its own frame with the pointer. The offscreen platform has no window
// manager to hand the move to, so the window follows the pointer itself, as it does on a
// display without one.

#include <string>

#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

using test::NameOf;

// Both points are relative to the control; the test moves once, so their difference is the
// window's expected travel.
struct DragCase {
    const char* control;
    QPointF press;
    QPointF moveTo;
};

// ByName finds this overload through the type of its argument, since it lies in the same namespace
// as DragCase.
std::string NameOf(const DragCase& c) {
    return c.control;
}

class DragWithLeftButton : public WindowTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragWithLeftButton, MovesTheWindowByThePointersTravel) {
    StartShown();
    QWidget* control = Find(GetParam().control);
    const QPoint start = window->pos();

    Press(control, GetParam().press, Qt::LeftButton, Qt::LeftButton);
    Move(control, GetParam().moveTo, Qt::LeftButton);

    // From (5, 5) to (-20, 40), as for skinTile1, the window goes 25 pixels left and 35 down.
    const QPointF travel = GetParam().moveTo - GetParam().press;
    EXPECT_EQ(window->pos(), start + travel.toPoint());
}

// Control names become test names, so a control can appear here only once.
INSTANTIATE_TEST_SUITE_P(Chrome, DragWithLeftButton,
                         testing::Values(DragCase{"skinTile0", {100, 10}, {150, 30}},
                                         DragCase{"skinTile1", {5, 5}, {-20, 40}},
                                         DragCase{"skinTile2", {14, 200}, {4, 150}},
                                         DragCase{"skinTile3", {20, 20}, {60, 60}},
                                         DragCase{"skinTile4", {300, 5}, {290, -5}},
                                         DragCase{"skinTile5", {3, 3}, {13, 33}},
                                         DragCase{"skinTile6", {10, 100}, {30, 90}},
                                         DragCase{"skinTile7", {10, 10}, {0, 0}},
                                         DragCase{"titleText0", {20, 8}, {45, 16}},
                                         DragCase{"titleText1", {20, 8}, {-5, 2}}),
                         ByName());

using Drag = WindowTest;

// Each further move counts from the press again, as the pressed point follows the pointer.
TEST_F(Drag, FollowsThePointerOneToOne) {
    StartShown();
    QWidget* edge = Find("skinTile0");
    const QPoint start = window->pos();
    Press(edge, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Move(edge, {150, 30}, Qt::LeftButton);
    // The edge has moved with the window, so (110, 5) is 10 right of and 5 above the pressed point
    // as it lies now. Added to the (50, 20) already travelled, that gives (60, 15).
    Move(edge, {110, 5}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(60, 15));
}

// A press half-way between two pixels counts from the even one.
TEST_F(Drag, HalfwayPressRoundsToEven) {
    StartShown();
    QWidget* edge = Find("skinTile0");
    const QPoint start = window->pos();
    // Both halves go down to (100, 10), which gives a travel of (50, 20); rounding them up to
    // (101, 11) would give (49, 19).
    Press(edge, {100.5, 10.5}, Qt::LeftButton, Qt::LeftButton);
    Move(edge, {150, 30}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(50, 20));
}

// Another button's press records no drag start: the drag still counts from the left press.
TEST_F(Drag, RightPressKeepsTheLeftPressesStart) {
    StartShown();
    QWidget* edge = Find("skinTile0");
    const QPoint start = window->pos();
    Press(edge, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    // The left button stays held throughout. Had this press replaced the start, the move to (150,
    // 30) would count from (200, 20) and give (-50, 10).
    Press(edge, {200, 20}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    Release(edge, {200, 20}, Qt::RightButton, Qt::LeftButton);
    Move(edge, {150, 30}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(50, 20));
}

// `held` is what the move reports, which may be more than the button that was pressed.
struct NoDragCase {
    const char* name;
    Qt::MouseButton pressed;
    Qt::MouseButtons held;
};

std::string NameOf(const NoDragCase& c) {
    return c.name;
}

class DragWithOtherButtons : public WindowTest, public testing::WithParamInterface<NoDragCase> {};

TEST_P(DragWithOtherButtons, LeavesTheWindowWhereItIs) {
    StartShown();
    QWidget* edge = Find("skinTile0");
    const QPoint start = window->pos();
    Press(edge, {100, 10}, GetParam().pressed, GetParam().pressed);
    // In the leftAndRight and leftAndMiddle cases a left press has come first, as in a real drag,
    // and the move still must not count: the left button has to be the only one held.
    Move(edge, {150, 30}, GetParam().held);
    EXPECT_EQ(window->pos(), start);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DragWithOtherButtons,
    testing::Values(NoDragCase{"right", Qt::RightButton, Qt::RightButton},
                    NoDragCase{"middle", Qt::MiddleButton, Qt::MiddleButton},
                    NoDragCase{"leftAndRight", Qt::LeftButton, Qt::LeftButton | Qt::RightButton},
                    NoDragCase{"leftAndMiddle", Qt::LeftButton, Qt::LeftButton | Qt::MiddleButton}),
    ByName());

class NotDraggable : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(NotDraggable, LeftButtonDragLeavesTheWindowWhereItIs) {
    StartShown();
    QWidget* control = Find(GetParam());
    const QPoint start = window->pos();
    Press(control, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    // On a draggable part this would shift the window by (55, 35).
    Move(control, {60, 40}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start);
    // A press without a release is no click, so closeGlyph0 must not have closed the window.
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Controls, NotDraggable,
                         testing::Values("minimiseGlyph0", "closeGlyph0", "carFrame", "tuningFrame",
                                         "logo", "disclaimer", "mainWindow", "startampelLink"),
                         ByName());

}  // namespace
}  // namespace kolbenhub::test
