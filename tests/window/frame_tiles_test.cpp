// The window's own frame for a given size: where it paints its skin tiles, its minimum size and
// its rounded outline, also across minimising and restoring.

#include <QImage>
#include <QPainter>
#include <array>
#include <string>

#include "assets/asset_paths.h"
#include "assets/picture.h"
#include "window/case_names.h"
#include "window/frame_pictures.h"
#include "window/rounded_outline.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

using test::NameOf;

// A tile's picture stretched smoothly to the place it fills, over the window's background.
QImage TileAsPainted(int tile, QSize place, const QColor& background) {
    // The number is cast straight to SkinTile, so the indices 0 to 7 in the cases below must
    // follow the enum's order: 0 is the top edge, 3 the bottom-right corner, 7 the top-left one.
    const QImage picture =
        assets::LoadPicture(assets::SkinTilePath(static_cast<assets::SkinTile>(tile))).toImage();
    QImage painted(place, QImage::Format_ARGB32_Premultiplied);
    painted.fill(background);
    QPainter painter(&painted);
    painter.drawImage(0, 0, picture.scaled(place, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return painted.convertToFormat(QImage::Format_ARGB32);
}

// Device pixels per pixel of the window's layout: 1, or what the run asks Qt for
// (KOLBENHUB_TEST_SCALE_FACTOR, see window_test_main.cpp).
int Scale(const QWidget& window) {
    // Text that is no number gives 0 here, which also fails the check against the window.
    // ExpectTilePainted then stops at its size check, before it divides by the scale.
    const QByteArray asked = qgetenv("KOLBENHUB_TEST_SCALE_FACTOR");
    const int scale = asked.isEmpty() ? 1 : asked.toInt();
    EXPECT_EQ(window.devicePixelRatio(), scale) << "the run asked for a scale of " << scale;
    return scale;
}

// Every pixel of the screen in the place inside the rounded outline shows the tile's picture,
// stretched to the place's pixels on the screen.
void ExpectTilePainted(QWidget& window, int tile, const QRect& place) {
    SCOPED_TRACE("tile " + std::to_string(tile) + " at " + testing::PrintToString(place));
    const int scale = Scale(window);
    const QImage shown = FrameAlone(window);
    // Ends only this helper, so the calling test goes on with its next tile. The pixel reads below
    // rely on it: a place inside the window stays inside a picture of this size.
    ASSERT_EQ(shown.size(), window.size() * scale);
    const QImage expected =
        TileAsPainted(tile, place.size() * scale, window.palette().color(QPalette::Window));
    const QRegion outline = RoundRectRegion(window.size(), 56);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // At scale 2, x 5 and y 3 in the tile at (672, 510) are the screen pixel (1349, 1023);
            // integer division brings it back to (674, 511) in the layout, the unit the outline is
            // in.
            const QPoint pixel = place.topLeft() * scale + QPoint(x, y);
            const QPoint inLayout(pixel.x() / scale, pixel.y() / scale);
            // The count goes up last in the condition, so only for a differing pixel inside the
            // outline, and the position is kept just once, while the count was still 0.
            if (outline.contains(inLayout) && shown.pixel(pixel) != expected.pixel(x, y) &&
                differing++ == 0) {
                first = pixel;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "the first at " << testing::PrintToString(first)
                            << " on the screen, at a scale of " << scale;
}

// The index in tiles is the tile's number. The edges are 28 pixels thick and fill what the corners
// leave: in a window of 700 x 538 the top edge is 700 - 2 * 28 = 644 wide and the right edge 538 -
// 2 * 28 = 482 high.
struct TileCase {
    QSize size;
    std::array<QRect, 8> tiles;  // clockwise from the top edge, the top-left corner last
};

// The call inside picks the overload for QSize. This function would hide that one, were it not for
// the using-declaration above.
std::string NameOf(const TileCase& c) {
    return NameOf(c.size);
}

class SkinTiles : public WindowTest, public testing::WithParamInterface<TileCase> {};

TEST_P(SkinTiles, ArePaintedAlongTheBorderOfTheWindow) {
    StartShown();
    window->resize(GetParam().size);
    ASSERT_EQ(window->size(), GetParam().size);
    for (int tile = 0; tile < 8; ++tile) {
        ExpectTilePainted(*window, tile, GetParam().tiles[tile]);
    }
}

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

struct MinimumCase {
    QSize requested;
    QSize kept;
};

// Named by the requested size, which differs from case to case, while 84 x 84 is kept in two of
// them.
std::string NameOf(const MinimumCase& c) {
    return NameOf(c.requested);
}

class MinimumSize : public WindowTest, public testing::WithParamInterface<MinimumCase> {};

// Width and height are held at 84 independently: 83 x 538 becomes 84 x 538. The bottom-right tile
// is the one checked because its place depends on both, (672, 56) when 700 x 83 is asked for.
TEST_P(MinimumSize, IsThreeTilesEachWay) {
    StartShown();
    window->resize(GetParam().requested);
    const QSize kept = GetParam().kept;
    EXPECT_EQ(window->size(), kept);
    ExpectTilePainted(*window, 3, QRect(kept.width() - 28, kept.height() - 28, 28, 28));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinimumSize,
                         testing::Values(MinimumCase{{84, 84}, {84, 84}},
                                         MinimumCase{{83, 538}, {84, 538}},
                                         MinimumCase{{700, 83}, {700, 84}},
                                         MinimumCase{{10, 20}, {84, 84}}),
                         ByName());

using Outline = WindowTest;

TEST_F(Outline, IsTheRoundedRectangleOfTheWindowsSize) {
    StartShown();
    EXPECT_EQ(window->mask(), RoundRectRegion(QSize(700, 538), 56));
    window->resize(800, 600);
    EXPECT_EQ(window->mask(), RoundRectRegion(QSize(800, 600), 56));
    EXPECT_EQ(window->mask().boundingRect(), QRect(0, 0, 800, 600));
}

// Where the title bar and the content lie, and the outline: what minimising must leave alone.
struct Layout {
    QRect title;
    QRect minimise;
    QRect close;
    QRect content;
    QRegion outline;
    bool operator==(const Layout&) const = default;
};

// Prints just the bounding rectangle of the outline, while the comparison takes in the whole
// region, so two layouts that differ can print alike.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << "title " << testing::PrintToString(layout.title) << ", minimise "
         << testing::PrintToString(layout.minimise) << ", close "
         << testing::PrintToString(layout.close) << ", content "
         << testing::PrintToString(layout.content) << ", outline "
         << testing::PrintToString(layout.outline.boundingRect());
}

using MinimiseAndRestore = WindowTest;

// Each rectangle is relative to the part's parent. A part not found fails the check by name and
// counts as an empty rectangle, so the test runs on without a null access.
Layout LayoutOf(const QWidget& window) {
    const auto at = [&window](const char* name) {
        const auto* part = window.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return part != nullptr ? part->geometry() : QRect();
    };
    return {at("title"), at("minimiseButton"), at("closeButton"), at("content"), window.mask()};
}

TEST_F(MinimiseAndRestore, GiveTheSameLayoutAndFrame) {
    StartShown();
    const Layout before = LayoutOf(*window);
    const QImage frame = FrameAlone(*window);
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(LayoutOf(*window), before);
    window->showNormal();
    ASSERT_FALSE(window->isMinimized());
    EXPECT_EQ(LayoutOf(*window), before);
    EXPECT_EQ(window->size(), QSize(700, 538));
    EXPECT_TRUE(FrameAlone(*window) == frame);
}

// The layout waits while the window is minimised and catches up when it is restored.
TEST_F(MinimiseAndRestore, MinimisedWindowKeepsItsLayoutUntilRestored) {
    StartShown();
    const Layout before = LayoutOf(*window);
    window->showMinimized();
    // The new size is asked for while minimised, yet title, buttons, content and mask must keep
    // their places for 700 x 538 until showNormal.
    window->resize(800, 600);
    EXPECT_EQ(LayoutOf(*window), before);

    window->showNormal();
    ASSERT_EQ(window->size(), QSize(800, 600));
    EXPECT_EQ(window->mask(), RoundRectRegion(QSize(800, 600), 56));
    // The button ends where the corner tile begins: 800 - 28 - 21 = 751, with 21 its width.
    EXPECT_EQ(Find("closeButton")->pos(), QPoint(751, 5));
    EXPECT_EQ(Find("content")->geometry(), QRect(0, 0, 800, 600));
    ExpectTilePainted(*window, 3, QRect(772, 572, 28, 28));
    ExpectTilePainted(*window, 0, QRect(28, 0, 744, 28));
}

}  // namespace
}  // namespace kolbenhub::test
