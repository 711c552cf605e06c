// The services of the window's own frame under the pointer: dragging the window, the pointer's
// shape, minimising, closing, and the link labels' hover look and clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "window/control_adapters.h"
#include "window_chrome_window.h"

namespace kolbenhub::chrome_test {
namespace {

using chrome_test::NameOf;

// Both points are relative to the control's top-left corner. moveTo may be negative or lie beyond
// the control, since a drag goes on after the pointer leaves the control it began on.
struct DragCase {
    const char* control;
    QPointF press;
    QPointF moveTo;
};

// ByName finds this overload through the type of its argument, so a new case struct needs a NameOf
// of its own beside it. The result becomes part of the test name and has to be unique within its
// suite.
std::string NameOf(const DragCase& c) {
    return c.control;
}

class DragWithLeftButton : public testing::TestWithParam<DragCase> {};

TEST_P(DragWithLeftButton, MovesTheWindowByThePointersTravel) {
    TestWindow test;
    QWidget& control = test.Control(GetParam().control);
    const QPoint start = test.window().pos();

    Press(control, GetParam().press, Qt::LeftButton, Qt::LeftButton);
    Move(control, GetParam().moveTo, Qt::LeftButton);

    // Subtracting two relative points gives the true travel only because the control has not moved
    // between the press and this single move. For iSkin1 it is (-20, 40) - (5, 5) = (-25, 35): 25
    // pixels left and 35 down.
    const QPointF travel = GetParam().moveTo - GetParam().press;
    EXPECT_EQ(test.window().pos(), start + travel.toPoint());
}

// The travels cover both directions on each axis. iSkin7 ends at {0, 0}, which is still a travel
// of (-10, -10) and not a missing position.
INSTANTIATE_TEST_SUITE_P(
    Chrome, DragWithLeftButton,
    testing::Values(DragCase{"iSkin0", {100, 10}, {150, 30}}, DragCase{"iSkin1", {5, 5}, {-20, 40}},
                    DragCase{"iSkin2", {14, 200}, {4, 150}}, DragCase{"iSkin3", {20, 20}, {60, 60}},
                    DragCase{"iSkin4", {300, 5}, {290, -5}}, DragCase{"iSkin5", {3, 3}, {13, 33}},
                    DragCase{"iSkin6", {10, 100}, {30, 90}}, DragCase{"iSkin7", {10, 10}, {0, 0}},
                    DragCase{"lbl3D0", {20, 8}, {45, 16}}, DragCase{"lbl3D1", {20, 8}, {-5, 2}}),
    ByName());

// Each further move counts from the press again, as the pressed point follows the pointer.
TEST(Drag, FollowsThePointerOneToOne) {
    TestWindow test;
    QWidget& edge = test.Control("iSkin0");
    const QPoint start = test.window().pos();
    Press(edge, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Move(edge, {150, 30}, Qt::LeftButton);
    // The edge has moved along with the window by now, so this point is relative to its new place.
    // The first move gave (50, 20); this one adds (110, 5) - (100, 10) = (10, -5), which makes
    // (60, 15) in all.
    Move(edge, {110, 5}, Qt::LeftButton);
    EXPECT_EQ(test.window().pos(), start + QPoint(60, 15));
}

// A press half-way between two pixels counts from the even one.
TEST(Drag, HalfwayPressRoundsToEven) {
    TestWindow test;
    QWidget& edge = test.Control("iSkin0");
    const QPoint start = test.window().pos();
    // 100.5 and 10.5 become 100 and 10, so the move to (150, 30) travels (50, 20). Rounding halves
    // up would start from (101, 11) and give (49, 19).
    Press(edge, {100.5, 10.5}, Qt::LeftButton, Qt::LeftButton);
    Move(edge, {150, 30}, Qt::LeftButton);
    EXPECT_EQ(test.window().pos(), start + QPoint(50, 20));
}

struct NoDragCase {
    const char* name;
    // Sent as the press's button and also as the whole set of buttons down at that moment.
    Qt::MouseButton pressed;
    // The buttons down during the move; they can include one that had no press event of its own.
    Qt::MouseButtons held;
};

std::string NameOf(const NoDragCase& c) {
    return c.name;
}

class DragWithOtherButtons : public testing::TestWithParam<NoDragCase> {};

TEST_P(DragWithOtherButtons, LeavesTheWindowWhereItIs) {
    TestWindow test;
    QWidget& edge = test.Control("iSkin0");
    const QPoint start = test.window().pos();
    Press(edge, {100, 10}, GetParam().pressed, GetParam().pressed);
    Move(edge, {150, 30}, GetParam().held);
    EXPECT_EQ(test.window().pos(), start);
}

// The first two cases never involve the left button. The last two start with a proper left press,
// so they show that the window moves only while left is held alone.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DragWithOtherButtons,
    testing::Values(NoDragCase{"right", Qt::RightButton, Qt::RightButton},
                    NoDragCase{"middle", Qt::MiddleButton, Qt::MiddleButton},
                    NoDragCase{"leftAndRight", Qt::LeftButton, Qt::LeftButton | Qt::RightButton},
                    NoDragCase{"leftAndMiddle", Qt::LeftButton, Qt::LeftButton | Qt::MiddleButton}),
    ByName());

// Another button's press records no drag start: the drag still counts from the left press.
TEST(Drag, RightPressKeepsTheLeftPressesStart) {
    TestWindow test;
    QWidget& edge = test.Control("iSkin0");
    const QPoint start = test.window().pos();
    Press(edge, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    // Had this press replaced the recorded start, the later move would travel (150, 30) - (200,
    // 20) = (-50, 10) instead of (50, 20).
    Press(edge, {200, 20}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    // The right button has to be up again before the move, because a move with both buttons held
    // drags nothing.
    Release(edge, {200, 20}, Qt::RightButton, Qt::LeftButton);
    Move(edge, {150, 30}, Qt::LeftButton);
    EXPECT_EQ(test.window().pos(), start + QPoint(50, 20));
}

class NotDraggable : public testing::TestWithParam<const char*> {};

TEST_P(NotDraggable, LeftButtonDragLeavesTheWindowWhereItIs) {
    TestWindow test;
    QWidget& control = test.Control(GetParam());
    const QPoint start = test.window().pos();
    // No release follows, so the glyphs and the link among these controls get no complete click,
    // only the start of a drag.
    Press(control, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Move(control, {60, 40}, Qt::LeftButton);
    EXPECT_EQ(test.window().pos(), start);
    // The close glyph is one of the cases, and a press alone must not close the window.
    EXPECT_TRUE(test.window().isVisible());
}

// frmNFS is the window itself: its bare background does not drag it either.
INSTANTIATE_TEST_SUITE_P(Controls, NotDraggable,
                         testing::Values("lbl3D_0", "lbl3DX0", "Frame1", "Frame2", "Image1",
                                         "lblInfo", "frmNFS", "lblStartampel"),
                         ByName());

TEST(SizeGrip, ResizesByThePointersTravelWithTheDiagonalPointer) {
    TestWindow test;
    QWidget& grip = test.Control("lbl3DSize0");
    Press(grip, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Move(grip, {25, 15}, Qt::LeftButton);
    // The travel is (25, 15) - (5, 5) = (20, 10), so the window grew from 700 x 538.
    EXPECT_EQ(test.window().size(), QSize(720, 548));
    EXPECT_EQ(test.window().cursor().shape(), Qt::SizeFDiagCursor);
    // The corner piece has to follow the new size: 692 + 28 = 720 and 520 + 28 = 548, so it still
    // ends exactly in the bottom-right corner.
    EXPECT_EQ(test.Control("iSkin3").geometry(), QRect(692, 520, 28, 28));
}

// Moves that restore the default arrow after the size grip has set the diagonal one; the
// frame's own surface lies left of its list, the background between the logo and the links.
struct PointerCase {
    const char* control;
    QPoint at;
};

std::string NameOf(const PointerCase& c) {
    return c.control;
}

class DefaultPointer : public testing::TestWithParam<PointerCase> {};

TEST_P(DefaultPointer, ReturnsOverTheChromeAndTheResetAreas) {
    TestWindow test;
    QWidget& control = test.Control(GetParam().control);
    // The event goes straight to the named control, whatever lies on top of it. This makes sure
    // that the point is on the control's own surface, where a real pointer would reach it too.
    ASSERT_EQ(control.childAt(GetParam().at), nullptr);
    Move(test.Control("lbl3DSize1"), {2, 2});
    // Without this check the test would also pass if the diagonal shape had never been set, as the
    // arrow would simply have stayed.
    ASSERT_EQ(test.window().cursor().shape(), Qt::SizeFDiagCursor);
    Move(control, GetParam().at);
    EXPECT_EQ(test.window().cursor().shape(), Qt::ArrowCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DefaultPointer,
    testing::Values(PointerCase{"iSkin5", {5, 5}}, PointerCase{"lbl3D1", {5, 5}},
                    PointerCase{"lbl3D_0", {5, 5}}, PointerCase{"lbl3DX1", {5, 5}},
                    PointerCase{"frmNFS", {348, 140}}, PointerCase{"Frame1", {5, 200}},
                    PointerCase{"Frame2", {5, 320}}, PointerCase{"Image1", {50, 50}},
                    PointerCase{"lblInfo", {50, 50}}),
    ByName());

// A link changes its own look on a move but leaves the pointer's shape alone, so the shape set by
// the size grip remains.
TEST(DefaultPointer, StaysDiagonalOverALink) {
    TestWindow test;
    Move(test.Control("lbl3DSize0"), {2, 2});
    Move(test.Control("lblZielflagge"), {5, 5});
    EXPECT_EQ(test.window().cursor().shape(), Qt::SizeFDiagCursor);
}

class MinimiseGlyph : public testing::TestWithParam<const char*> {};

TEST_P(MinimiseGlyph, ClickMinimisesTheWindow) {
    TestWindow test;
    Click(test.Control(GetParam()));
    EXPECT_TRUE(test.window().isMinimized());
    // The task bar entry shows the caption and the icon, so the player can restore it.
    EXPECT_EQ(test.window().windowTitle(), QStringLiteral("NfS Kolbenhub"));
    EXPECT_FALSE(test.window().windowIcon().isNull());
}

INSTANTIATE_TEST_SUITE_P(BothCopies, MinimiseGlyph, testing::Values("lbl3D_0", "lbl3D_1"),
                         ByName());

// Only the left button going down and up over the same glyph is a click.
TEST(MinimiseGlyph, PressReleasedElsewhereOrWithAnotherButtonIsNoClick) {
    TestWindow test;
    QWidget& glyph = test.Control("lbl3D_0");
    Press(glyph, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    // The release still goes to the pressed glyph, as Qt delivers it while a button is held, but
    // its position lies outside the glyph.
    Release(glyph, {-40, 60}, Qt::LeftButton, Qt::NoButton);
    Press(glyph, {4, 4}, Qt::RightButton, Qt::RightButton);
    Release(glyph, {4, 4}, Qt::RightButton, Qt::NoButton);
    // The press belongs to the close glyph and the release to the minimise glyph, so neither gets
    // a whole click. A pressed state left over from the first pair would show here as a minimised
    // window.
    Press(test.Control("lbl3DX0"), {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Release(glyph, {4, 4}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(test.window().isMinimized());
    EXPECT_TRUE(test.window().isVisible());
}

// A file that can't be opened fails the test without ending it, and the result is then empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class CloseGlyph : public testing::TestWithParam<const char*> {};

// Closing asks nothing and writes nothing: the opened save game keeps its bytes and gets no
// backup, and with its only window gone the program ends.
TEST_P(CloseGlyph, ClickEndsTheProgramAndLeavesTheSaveGameAlone) {
    TestWindow test;
    const QString save = test.folder().filePath(QStringLiteral("SAVE01"));
    QByteArray bytes(63596, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        // As 7 is odd, the bytes run through all 256 values before they repeat; index 37, for
        // example, gives 259, stored as 3. A shifted or overwritten stretch therefore shows up in
        // the comparison.
        bytes[i] = static_cast<char>(i * 7);
    }
    QFile file(save);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes to disk, which has to happen before the window reads the file.
    file.close();
    // The fake dialog returns this choice when asked, so it must be set before the button is
    // clicked.
    test.dialog.chosen = ChosenFile{ToPath(save), "SAVE01"};
    test.Control<QPushButton>("cmdOpen").click();
    // An unloaded file would make the rest meaningless, as there would be no open save game to
    // leave alone.
    ASSERT_FALSE(test.window().state().SaveBuffer.empty());
    // Taken after loading, so the later comparison covers just what closing does to the folder.
    const QStringList before = QDir(test.folder().path()).entryList(QDir::Files);
    int windowsClosed = 0;
    // Ends the connection when the test returns. It is declared after the counter and so destroyed
    // before it, which keeps the lambda from touching a counter that is gone.
    const QObject listener;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &listener,
                     [&windowsClosed] { ++windowsClosed; });

    // The click comes from inside the running program, as the player's would.
    QTimer::singleShot(0, &test.window(), [&test] { Click(test.Control(GetParam())); });
    // Only a guard against a program that would never end; 1 tells it apart from a normal end.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
    // The zero timer fires only once this loop runs, so the click has to be scheduled beforehand.
    // Qt ends the loop with 0 when the last window closes.
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_FALSE(test.window().isVisible());
    EXPECT_EQ(windowsClosed, 1);
    EXPECT_EQ(Contents(save), bytes);
    EXPECT_EQ(QDir(test.folder().path()).entryList(QDir::Files), before);
}

INSTANTIATE_TEST_SUITE_P(BothCopies, CloseGlyph, testing::Values("lbl3DX0", "lbl3DX1"), ByName());

// The look of both links after a pointer move.
struct LinkLook {
    // True stands for the highlighted look, blue and underlined together; false for neither.
    bool startampel;
    bool zielflagge;
};

// Checks both links each time, so a test that highlights one also proves that the other is back to
// normal.
void ExpectLinks(TestWindow& test, LinkLook highlighted) {
    // The normal colour comes from the application's palette rather than a fixed value, so the
    // check holds under whichever style the tests run.
    const QColor normal = QApplication::palette().color(QPalette::ButtonText);
    const QColor blue(0, 0, 255);
    for (const auto& [name, lit] : {std::pair{"lblStartampel", highlighted.startampel},
                                    std::pair{"lblZielflagge", highlighted.zielflagge}}) {
        const QLabel& link = test.Control<QLabel>(name);
        EXPECT_EQ(link.palette().color(QPalette::WindowText), lit ? blue : normal) << name;
        EXPECT_EQ(link.font().underline(), lit) << name;
    }
}

TEST(Links, StartNormal) {
    TestWindow test;
    ExpectLinks(test, {false, false});
}

TEST(Links, HoverSequenceFromBackgroundOverBothLinksToTheLogo) {
    TestWindow test;
    const struct {
        PointerCase move;
        LinkLook look;
    } steps[] = {
        {{"frmNFS", {348, 140}}, {false, false}},
        {{"lblStartampel", {10, 5}}, {true, false}},
        {{"lblZielflagge", {10, 5}}, {false, true}},
        {{"Image1", {50, 50}}, {false, false}},
    };
    // All steps share one window, since each look depends on the move before. Going from one link
    // straight to the other must clear the first without passing over a reset area.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.move.control);
        Move(test.Control(step.move.control), step.move.at);
        ExpectLinks(test, step.look);
    }
}

// Controls without a move handler of their own, including those inside the frames, whose
// moves must not reach the frames' reset.
class LinkLeftFor : public testing::TestWithParam<PointerCase> {};

TEST_P(LinkLeftFor, StaysHighlighted) {
    TestWindow test;
    Move(test.Control("lblStartampel"), {10, 5});
    QWidget& control = test.Control(GetParam().control);
    Move(control, GetParam().at);
    // The second move has the left button down, as in a drag, and must leave the highlight alone
    // just as the plain one does.
    Move(control, GetParam().at, Qt::LeftButton);
    ExpectLinks(test, {true, false});
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LinkLeftFor,
    testing::Values(PointerCase{"iSkin0", {100, 10}}, PointerCase{"lbl3D0", {5, 5}},
                    PointerCase{"lbl3DX0", {5, 5}}, PointerCase{"lbl3D_1", {5, 5}},
                    PointerCase{"cmdOpen", {20, 10}}, PointerCase{"optMY", {20, 10}},
                    PointerCase{"Label2", {5, 5}}, PointerCase{"cmbTuning0", {20, 10}},
                    PointerCase{"chkJunk0", {20, 10}}, PointerCase{"cmdSave", {20, 10}}),
    ByName());

TEST(LinkLeftFor, TheCarListStaysHighlighted) {
    TestWindow test;
    Move(test.Control("lblZielflagge"), {10, 5});
    // A Qt item view receives its mouse events on its viewport, not on the view itself, so the
    // moves are sent there.
    QWidget& list = *test.Control<QTreeView>("lvCars").viewport();
    Move(list, {30, 10});
    Move(list, {30, 10}, Qt::LeftButton);
    ExpectLinks(test, {false, true});
}

class ResetArea : public testing::TestWithParam<PointerCase> {};

TEST_P(ResetArea, PutsBothLinksBackToNormal) {
    TestWindow test;
    // Highlights one link first; otherwise the final check would pass on a window where nothing
    // had ever changed.
    Move(test.Control("lblZielflagge"), {10, 5});
    Move(test.Control(GetParam().control), GetParam().at);
    ExpectLinks(test, {false, false});
}

INSTANTIATE_TEST_SUITE_P(Areas, ResetArea,
                         testing::Values(PointerCase{"frmNFS", {348, 140}},
                                         PointerCase{"Frame1", {5, 200}},
                                         PointerCase{"Frame2", {5, 320}},
                                         PointerCase{"Image1", {50, 50}},
                                         PointerCase{"lblInfo", {50, 50}}),
                         ByName());

class LinkClick : public testing::TestWithParam<const char*> {};

// The address opened is what the label shows; the click keeps the link's look.
TEST_P(LinkClick, OpensTheLabelsOwnText) {
    TestWindow test;
    QLabel& link = test.Control<QLabel>(GetParam());
    // Brings up the hover look first, so that the underline check after the click has something to
    // lose.
    Move(link, {10, 5});
    Click(link);
    // Comparing the whole list also proves that one click opens exactly one address.
    EXPECT_EQ(test.links.opened, QStringList{link.text()});
    // Guards the comparison above, which an empty label would pass as well.
    EXPECT_FALSE(link.text().isEmpty());
    EXPECT_EQ(link.font().underline(), true);
    EXPECT_TRUE(test.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, LinkClick, testing::Values("lblStartampel", "lblZielflagge"),
                         ByName());

}  // namespace
}  // namespace kolbenhub::chrome_test
