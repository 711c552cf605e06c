// Dragging the window by its own frame with the pointer. The offscreen platform has no window
// manager to hand the move to, so the window follows the pointer itself, as it does on a
// display without one. Presses go where the system would deliver them: to the window itself on
// the frame's tiles, to the control under the pointer elsewhere.

#include <QAbstractScrollArea>
#include <string>

#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

using test::NameOf;

struct DragCase {
    const char* name;
    const char* control;  // where the press lands
    QPointF press;
    QPointF moveTo;
};

std::string NameOf(const DragCase& c) {
    return c.name;
}

class DragWithLeftButton : public WindowTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragWithLeftButton, MovesTheWindowByThePointersTravel) {
    StartShown();
    QWidget* control = Find(GetParam().control);
    const QPoint start = window->pos();

    Press(control, GetParam().press, Qt::LeftButton, Qt::LeftButton);
    Move(control, GetParam().moveTo, Qt::LeftButton);

    const QPointF travel = GetParam().moveTo - GetParam().press;
    EXPECT_EQ(window->pos(), start + travel.toPoint());
}

// Each side and corner of the 700 by 538 window, inside its rounded outline, and the title.
INSTANTIATE_TEST_SUITE_P(
    Handles, DragWithLeftButton,
    testing::Values(DragCase{"topEdge", "mainWindow", {100, 10}, {150, 30}},
                    DragCase{"topRightCorner", "mainWindow", {677, 5}, {652, 45}},
                    DragCase{"rightEdge", "mainWindow", {686, 228}, {676, 178}},
                    DragCase{"bottomRightCorner", "mainWindow", {685, 520}, {725, 560}},
                    DragCase{"bottomEdge", "mainWindow", {328, 515}, {318, 505}},
                    DragCase{"bottomLeftCorner", "mainWindow", {10, 520}, {20, 550}},
                    DragCase{"leftEdge", "mainWindow", {10, 128}, {30, 118}},
                    DragCase{"topLeftCorner", "mainWindow", {20, 20}, {10, 10}},
                    DragCase{"titleForward", "title", {20, 8}, {45, 16}},
                    DragCase{"titleBack", "title", {20, 8}, {-5, 2}}),
    ByName());

using Drag = WindowTest;

// Each further move counts from the press again, as the pressed point follows the pointer.
TEST_F(Drag, FollowsThePointerOneToOne) {
    StartShown();
    QWidget* frame = window.get();
    const QPoint start = window->pos();
    Press(frame, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Move(frame, {150, 30}, Qt::LeftButton);
    Move(frame, {110, 5}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(60, 15));
}

struct HalfwayCase {
    const char* name;
    QPointF press;
    QPointF moveTo;
    QPoint travel;
};

std::string NameOf(const HalfwayCase& c) {
    return c.name;
}

class HalfwayDrag : public WindowTest, public testing::WithParamInterface<HalfwayCase> {};

// A pointer half-way between two pixels of the screen counts to the even one, at the press
// as on the way.
TEST_P(HalfwayDrag, RoundsToEven) {
    StartShown();
    QWidget* frame = window.get();
    const QPoint start = window->pos();
    Press(frame, GetParam().press, Qt::LeftButton, Qt::LeftButton);
    Move(frame, GetParam().moveTo, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + GetParam().travel);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, HalfwayDrag,
    testing::Values(HalfwayCase{"pressDown", {100.5, 10.5}, {150, 30}, {50, 20}},
                    HalfwayCase{"pressUp", {101.5, 11.5}, {150, 30}, {48, 18}},
                    HalfwayCase{"travelDown", {100, 10}, {150.5, 30.5}, {50, 20}},
                    HalfwayCase{"travelUp", {100, 10}, {151.5, 31.5}, {52, 22}}),
    ByName());

// Another button's press records no drag start: the drag still counts from the left press.
TEST_F(Drag, RightPressKeepsTheLeftPressesStart) {
    StartShown();
    QWidget* frame = window.get();
    const QPoint start = window->pos();
    Press(frame, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Press(frame, {200, 20}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    Release(frame, {200, 20}, Qt::RightButton, Qt::LeftButton);
    Move(frame, {150, 30}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(50, 20));
}

// A drag ends with its press: a later press on the window's bare middle moves nothing, where
// the window moves itself.
TEST_F(Drag, APressOffTheBorderAfterADragLeavesTheWindowWhereItIs) {
    StartShown();
    QWidget* frame = window.get();
    Press(frame, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Move(frame, {150, 30}, Qt::LeftButton);
    Release(frame, {150, 30}, Qt::LeftButton, Qt::NoButton);
    const QPoint dragged = window->pos();

    QWidget* middle = Find("content");
    Press(middle, {348, 140}, Qt::LeftButton, Qt::LeftButton);
    Move(middle, {403, 175}, Qt::LeftButton);
    EXPECT_EQ(window->pos(), dragged);
}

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
    QWidget* frame = window.get();
    const QPoint start = window->pos();
    Press(frame, {100, 10}, GetParam().pressed, GetParam().pressed);
    Move(frame, {150, 30}, GetParam().held);
    EXPECT_EQ(window->pos(), start);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DragWithOtherButtons,
    testing::Values(NoDragCase{"right", Qt::RightButton, Qt::RightButton},
                    NoDragCase{"middle", Qt::MiddleButton, Qt::MiddleButton},
                    NoDragCase{"leftAndRight", Qt::LeftButton, Qt::LeftButton | Qt::RightButton},
                    NoDragCase{"leftAndMiddle", Qt::LeftButton, Qt::LeftButton | Qt::MiddleButton}),
    ByName());

class NotDraggable : public WindowTest, public testing::WithParamInterface<PointOn> {};

TEST_P(NotDraggable, LeftButtonDragLeavesTheWindowWhereItIs) {
    StartShown();
    QWidget* control = Find(GetParam().control);
    // The system delivers the pointer to what a list shows, not to its frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        control = area->viewport();
    }
    const QPoint start = window->pos();
    Press(control, GetParam().at, Qt::LeftButton, Qt::LeftButton);
    Move(control, GetParam().at + QPoint(55, 35), Qt::LeftButton);
    EXPECT_EQ(window->pos(), start);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, NotDraggable,
    testing::Values(PointOn{"minimiseButton", {5, 5}}, PointOn{"closeButton", {5, 5}},
                    PointOn{"fanSiteLink0", {5, 5}}, PointOn{"fanSiteLink1", {5, 5}},
                    PointOn{"carList", {30, 10}}, PointOn{"openButton", {20, 10}},
                    PointOn{"saveButton", {20, 10}}, PointOn{"careerCarsOption", {20, 10}},
                    PointOn{"junkmanBox0", {5, 5}}, PointOn{"categoryLabel0", {5, 5}},
                    PointOn{"carFrame", {5, 200}}, PointOn{"tuningFrame", {5, 320}},
                    PointOn{"logo", {50, 50}}, PointOn{"disclaimer", {50, 50}},
                    // The bare background between the frames and the links.
                    PointOn{"content", {348, 140}}),
    ByName());

}  // namespace
}  // namespace kolbenhub::test
