// The pointer's shape over the window's own frame and the areas around the links.

#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

// Moves that restore the default arrow after the size grip has set the diagonal one; the
// frame's own surface lies left of its list, the background between the logo and the links.
class DefaultPointer : public WindowTest, public testing::WithParamInterface<PointOn> {};

TEST_P(DefaultPointer, ReturnsOverTheChromeAndTheResetAreas) {
    StartShown();
    QWidget* control = Find(GetParam().control);
    ASSERT_EQ(control->childAt(GetParam().at), nullptr);
    Move(Find("lbl3DSize1"), {2, 2});
    ASSERT_EQ(window->cursor().shape(), Qt::SizeFDiagCursor);
    Move(control, GetParam().at);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

INSTANTIATE_TEST_SUITE_P(Controls, DefaultPointer,
                         testing::Values(PointOn{"iSkin5", {5, 5}}, PointOn{"lbl3D1", {5, 5}},
                                         PointOn{"lbl3D_0", {5, 5}}, PointOn{"lbl3DX1", {5, 5}},
                                         PointOn{"frmNFS", {348, 140}}, PointOn{"Frame1", {5, 200}},
                                         PointOn{"Frame2", {5, 320}}, PointOn{"Image1", {50, 50}},
                                         PointOn{"lblInfo", {50, 50}}),
                         ByName());

TEST_F(DefaultPointer, StaysDiagonalOverALink) {
    StartShown();
    Move(Find("lbl3DSize0"), {2, 2});
    Move(Find("lblZielflagge"), {5, 5});
    EXPECT_EQ(window->cursor().shape(), Qt::SizeFDiagCursor);
}

}  // namespace
}  // namespace kolbenhub::test
