// The window's own frame for a given size: skin tiles, label pairs, minimum size and the
// rounded outline, also across minimising and restoring.

#include <gtest/gtest.h>

#include <QLabel>

#include "window/label_pair.h"
#include "window/rounded_outline.h"
#include "window_chrome_window.h"

namespace kolbenhub::chrome_test {
namespace {

using chrome_test::NameOf;

// One window size and the geometry expected of each tile. The tiles run clockwise from the top
// edge: even numbers are the edges, which stretch with the window, odd ones the corners, fixed at
// 28 by 28.
struct TileCase {
    QSize size;
    std::array<QRect, 8> tiles;  // iSkin0 to iSkin7
};

std::string NameOf(const TileCase& c) {
    return NameOf(c.size);
}

class SkinTiles : public testing::TestWithParam<TileCase> {};

TEST_P(SkinTiles, SitAlongTheBorderOfTheWindow) {
    TestWindow test;
    test.window().resize(GetParam().size);
    for (int tile = 0; tile < 8; ++tile) {
        const std::string name = "iSkin" + std::to_string(tile);
        EXPECT_EQ(test.Control(name.c_str()).geometry(), GetParam().tiles[tile]) << name;
    }
}

// An edge is the window less two corners: 700 wide gives 700 - 56 = 644, starting at 28, and the
// right column starts at 700 - 28 = 672. At 84 by 84 the edges have shrunk to 28 as well.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SkinTiles,
    testing::Values(TileCase{{700, 538},
                             {QRect(28, 0, 644, 28), QRect(672, 0, 28, 28), QRect(672, 28, 28, 482),
                              QRect(672, 510, 28, 28), QRect(28, 510, 644, 28),
                              QRect(0, 510, 28, 28), QRect(0, 28, 28, 482), QRect(0, 0, 28, 28)}},
                    TileCase{{800, 600},
                             {QRect(28, 0, 744, 28), QRect(772, 0, 28, 28), QRect(772, 28, 28, 544),
                              QRect(772, 572, 28, 28), QRect(28, 572, 744, 28),
                              QRect(0, 572, 28, 28), QRect(0, 28, 28, 544), QRect(0, 0, 28, 28)}},
                    TileCase{{84, 84},
                             {QRect(28, 0, 28, 28), QRect(56, 0, 28, 28), QRect(56, 28, 28, 28),
                              QRect(56, 56, 28, 28), QRect(28, 56, 28, 28), QRect(0, 56, 28, 28),
                              QRect(0, 28, 28, 28), QRect(0, 0, 28, 28)}}),
    ByName());

class LabelPairs : public testing::TestWithParam<QSize> {};

TEST_P(LabelPairs, TitleMinimiseAndCloseSitInTheTopEdge) {
    TestWindow test;
    test.window().resize(GetParam());
    const int w = GetParam().width();
    const QWidget& close = test.Control("lbl3DX0");
    const QWidget& minimise = test.Control("lbl3D_0");

    // The title is anchored to the top left, so its places are the same at each size; its second
    // copy lies one pixel right and down.
    EXPECT_EQ(test.Control("lbl3D0").pos(), QPoint(37, 4));
    EXPECT_EQ(test.Control("lbl3D1").pos(), QPoint(38, 5));
    // The close glyph ends where the top-right corner tile begins, whatever its width.
    EXPECT_EQ(close.x() + close.width(), w - 28);
    EXPECT_EQ(close.y(), 5);
    EXPECT_EQ(test.Control("lbl3DX1").pos(), close.pos() + QPoint(1, 1));
    // The minimise glyph ends half its own width to the left of the close glyph. Its copies
    // keep their fractions and are each rounded half-way to even.
    const double minimiseX = close.x() - 1.5 * minimise.width();
    // Each copy is rounded from the fraction, not from the other copy's pixel. With close at 660
    // and a minimise glyph 9 wide, x is 646.5 and rounds to 646, while 647.5 rounds to 648: two
    // pixels apart, not one.
    EXPECT_EQ(minimise.pos(), QPoint(RoundToPixel(minimiseX), 5));
    EXPECT_EQ(test.Control("lbl3D_1").pos(), QPoint(RoundToPixel(minimiseX + 1), 6));
}

TEST_P(LabelPairs, HiddenSizeGripSitsInTheBottomRightCorner) {
    TestWindow test;
    test.window().resize(GetParam());
    const QWidget& front = test.Control("lbl3DSize0");
    const QWidget& back = test.Control("lbl3DSize1");

    // The back label is the anchor here and the front one lies a pixel up and left of it, before
    // rounding. For a label 20 wide in a window of 700, the back is at 669.6, so 670, and the
    // front at 668.6, so 669.
    const double backX = GetParam().width() - 10.4 - front.width();
    const double backY = GetParam().height() - 10.4 - front.height();
    EXPECT_EQ(back.pos(), QPoint(RoundToPixel(backX), RoundToPixel(backY)));
    EXPECT_EQ(front.pos(), QPoint(RoundToPixel(backX - 1), RoundToPixel(backY - 1)));
    EXPECT_FALSE(front.isVisible());
    EXPECT_FALSE(back.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sizes, LabelPairs,
                         testing::Values(QSize(700, 538), QSize(800, 600), QSize(84, 84)),
                         ByName());

struct MinimumCase {
    QSize requested;
    QSize kept;
};

// The requested size tells the cases apart; the kept one does not, as 84 by 84 is kept in two of
// them.
std::string NameOf(const MinimumCase& c) {
    return NameOf(c.requested);
}

class MinimumSize : public testing::TestWithParam<MinimumCase> {};

// Width and height are held to 3 * 28 = 84 separately: 83 by 538 becomes 84 by 538.
TEST_P(MinimumSize, IsThreeTilesEachWay) {
    TestWindow test;
    test.window().resize(GetParam().requested);
    EXPECT_EQ(test.window().size(), GetParam().kept);
    // bottomRight is the last pixel inside the rectangle, hence the 1 taken off. The corner tile
    // shows that the layout went by the kept size, not the requested one.
    EXPECT_EQ(test.Control("iSkin3").geometry().bottomRight(),
              QPoint(GetParam().kept.width() - 1, GetParam().kept.height() - 1));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinimumSize,
                         testing::Values(MinimumCase{{84, 84}, {84, 84}},
                                         MinimumCase{{83, 538}, {84, 538}},
                                         MinimumCase{{700, 83}, {700, 84}},
                                         MinimumCase{{10, 20}, {84, 84}}),
                         ByName());

TEST(Outline, IsTheRoundedRectangleOfTheWindowsSize) {
    TestWindow test;
    EXPECT_EQ(test.window().mask(), RoundRectRegion(QSize(700, 538), 56));
    test.window().resize(800, 600);
    // 56 is the diameter of the corner circles. A mask left over from the old size would fail
    // here.
    EXPECT_EQ(test.window().mask(), RoundRectRegion(QSize(800, 600), 56));
    // Cutting the corners does not shrink the bounds, since the straight runs between them still
    // reach each edge.
    EXPECT_EQ(test.window().mask().boundingRect(), QRect(0, 0, 800, 600));
}

struct PixelCase {
    QPoint pixel;
    bool inside;
};

std::string NameOf(const PixelCase& c) {
    return NameOf(c.pixel);
}

class RoundRectPixels : public testing::TestWithParam<PixelCase> {};

TEST_P(RoundRectPixels, FollowTheCornerCircles) {
    EXPECT_EQ(RoundRectRegion(QSize(700, 538), 56).contains(GetParam().pixel), GetParam().inside);
}

// The diagonal shows where the circle cuts: the centre of (7, 7) is 20.5 from the circle's centre
// each way, 840.5 squared against 28 * 28 = 784, so outside; (8, 8) is 19.5 each way, 760.5, so
// inside. The far corner mirrors this from (699, 537).
INSTANTIATE_TEST_SUITE_P(
    Window, RoundRectPixels,
    testing::Values(
        PixelCase{{350, 269}, true},
        // The extreme corner pixels are cut off ...
        PixelCase{{0, 0}, false}, PixelCase{{699, 0}, false}, PixelCase{{0, 537}, false},
        PixelCase{{699, 537}, false}, PixelCase{{7, 7}, false}, PixelCase{{692, 530}, false},
        // ... where the corner circles of radius 28 meet the edges, all is inside,
        PixelCase{{28, 0}, true}, PixelCase{{0, 28}, true}, PixelCase{{671, 0}, true},
        PixelCase{{699, 28}, true}, PixelCase{{28, 537}, true}, PixelCase{{699, 509}, true},
        PixelCase{{8, 8}, true}, PixelCase{{691, 529}, true},
        // ... and nothing beyond the far edges.
        PixelCase{{700, 269}, false}, PixelCase{{350, 538}, false}, PixelCase{{-1, 269}, false}),
    ByName());

// Every pixel of a corner square belongs to the outline exactly when its centre lies within the
// circle of radius 28 around the corner square's inner corner, the same on all four sides.
TEST(RoundRect, CornersAreQuarterCirclesOfRadius28) {
    const QSize size(700, 538);
    const QRegion region = RoundRectRegion(size, 56);
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 28; ++x) {
            const double dx = x + 0.5 - 28;
            const double dy = y + 0.5 - 28;
            // The sum of two such squares ends in .5, so no pixel centre lies on the circle itself
            // and the comparison has no tie to settle.
            const bool inCircle = dx * dx + dy * dy <= 28 * 28;
            const int right = size.width() - 1 - x;
            const int bottom = size.height() - 1 - y;
            for (const QPoint pixel :
                 {QPoint(x, y), QPoint(right, y), QPoint(x, bottom), QPoint(right, bottom)}) {
                EXPECT_EQ(region.contains(pixel), inCircle) << pixel.x() << "," << pixel.y();
            }
        }
    }
}

// The chrome's geometry, the outline and the size: what minimising must leave alone.
struct Layout {
    std::vector<QRect> chrome;
    QRegion outline;
    QSize size;
    // The chrome is compared entry by entry, which relies on LayoutOf reading the controls in one
    // fixed order.
    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(TestWindow& test) {
    Layout layout{{}, test.window().mask(), test.window().size()};
    for (const char* name :
         {"iSkin0", "iSkin1", "iSkin2", "iSkin3", "iSkin4", "iSkin5", "iSkin6", "iSkin7", "lbl3D0",
          "lbl3D1", "lbl3D_0", "lbl3D_1", "lbl3DX0", "lbl3DX1", "lbl3DSize0", "lbl3DSize1"}) {
        layout.chrome.push_back(test.Control(name).geometry());
    }
    return layout;
}

TEST(MinimiseAndRestore, GiveTheSameLayout) {
    TestWindow test;
    const Layout before = LayoutOf(test);
    test.window().showMinimized();
    // Without this, a platform that ignored the request would let the comparison pass with nothing
    // tested.
    ASSERT_TRUE(test.window().isMinimized());
    EXPECT_TRUE(LayoutOf(test) == before);
    test.window().showNormal();
    ASSERT_FALSE(test.window().isMinimized());
    EXPECT_TRUE(LayoutOf(test) == before);
}

// The layout waits while the window is minimised and catches up when it is restored.
TEST(MinimiseAndRestore, MinimisedWindowKeepsItsLayoutUntilRestored) {
    TestWindow test;
    const Layout before = LayoutOf(test);
    test.window().showMinimized();
    test.window().resize(800, 600);
    Layout minimised = LayoutOf(test);
    // The window's own size may take the new value while minimised, so it is set back and the
    // comparison covers the chrome and the outline alone.
    minimised.size = before.size;
    EXPECT_TRUE(minimised == before);

    test.window().showNormal();
    // 800 - 28 and 600 - 28: the corner tile now stands where the size asked for while minimised
    // puts it.
    EXPECT_EQ(test.Control("iSkin3").geometry(), QRect(772, 572, 28, 28));
    EXPECT_EQ(test.window().mask(), RoundRectRegion(QSize(800, 600), 56));
}

}  // namespace
}  // namespace kolbenhub::chrome_test
