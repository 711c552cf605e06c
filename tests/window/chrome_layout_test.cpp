// The window's own frame for a given size: skin tiles, label pairs, minimum size and the
// rounded outline, also across minimising and restoring.

#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "window/case_names.h"
#include "window/rounded_outline.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

using test::NameOf;

struct TileCase {
    QSize size;
    std::array<QRect, 8> tiles;  // skinTile0 to skinTile7
};

std::string NameOf(const TileCase& c) {
    return NameOf(c.size);
}

class SkinTiles : public WindowTest, public testing::WithParamInterface<TileCase> {};

TEST_P(SkinTiles, SitAlongTheBorderOfTheWindow) {
    StartShown();
    window->resize(GetParam().size);
    for (int tile = 0; tile < 8; ++tile) {
        const QString name = QStringLiteral("skinTile%1").arg(tile);
        EXPECT_EQ(Find(name)->geometry(), GetParam().tiles[tile]) << name.toStdString();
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

struct GlyphCase {
    QSize size;
    int closeX;     // the front copy's; the back copy sits one pixel right and below
    int minimiseX;  // the front copy's
    int minimiseBackX;
};

std::string NameOf(const GlyphCase& c) {
    return NameOf(c.size);
}

class LabelPairs : public WindowTest, public testing::WithParamInterface<GlyphCase> {};

// The glyphs are 21 pixels square in their font. The close glyph ends where the top-right
// corner tile begins; the minimise glyph ends half its own width, 10.5 pixels, to the left of
// the close glyph, and each of its copies is rounded half-way to the even pixel, so the back
// copy can share the front copy's column.
TEST_P(LabelPairs, TitleMinimiseAndCloseSitInTheTopEdge) {
    StartShown();
    window->resize(GetParam().size);
    ASSERT_EQ(Find("minimiseGlyph0")->size(), QSize(21, 21));
    EXPECT_EQ(Find("titleText0")->pos(), QPoint(37, 4));
    EXPECT_EQ(Find("titleText1")->pos(), QPoint(38, 5));
    EXPECT_EQ(Find("closeGlyph0")->pos(), QPoint(GetParam().closeX, 5));
    EXPECT_EQ(Find("closeGlyph1")->pos(), QPoint(GetParam().closeX + 1, 6));
    EXPECT_EQ(Find("minimiseGlyph0")->pos(), QPoint(GetParam().minimiseX, 5));
    EXPECT_EQ(Find("minimiseGlyph1")->pos(), QPoint(GetParam().minimiseBackX, 6));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LabelPairs,
                         testing::Values(GlyphCase{{700, 538}, 651, 620, 620},
                                         GlyphCase{{800, 600}, 751, 720, 720},
                                         GlyphCase{{84, 84}, 35, 4, 4}),
                         ByName());

struct MinimumCase {
    QSize requested;
    QSize kept;
};

std::string NameOf(const MinimumCase& c) {
    return NameOf(c.requested);
}

class MinimumSize : public WindowTest, public testing::WithParamInterface<MinimumCase> {};

TEST_P(MinimumSize, IsThreeTilesEachWay) {
    StartShown();
    window->resize(GetParam().requested);
    EXPECT_EQ(window->size(), GetParam().kept);
    EXPECT_EQ(Find("skinTile3")->geometry().bottomRight(),
              QPoint(GetParam().kept.width() - 1, GetParam().kept.height() - 1));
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

// The chrome's geometry, the outline and the size: what minimising must leave alone.
struct Layout {
    std::vector<QRect> chrome;
    QRegion outline;
    QSize size;
    bool operator==(const Layout&) const = default;
};

using MinimiseAndRestore = WindowTest;

Layout LayoutOf(const QWidget& window) {
    Layout layout{{}, window.mask(), window.size()};
    for (const char* name : {"skinTile0", "skinTile1", "skinTile2", "skinTile3", "skinTile4",
                             "skinTile5", "skinTile6", "skinTile7", "titleText0", "titleText1",
                             "minimiseGlyph0", "minimiseGlyph1", "closeGlyph0", "closeGlyph1"}) {
        const auto* part = window.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        layout.chrome.push_back(part != nullptr ? part->geometry() : QRect());
    }
    return layout;
}

TEST_F(MinimiseAndRestore, GiveTheSameLayout) {
    StartShown();
    const Layout before = LayoutOf(*window);
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    EXPECT_TRUE(LayoutOf(*window) == before);
    window->showNormal();
    ASSERT_FALSE(window->isMinimized());
    EXPECT_TRUE(LayoutOf(*window) == before);
}

// The layout waits while the window is minimised and catches up when it is restored.
TEST_F(MinimiseAndRestore, MinimisedWindowKeepsItsLayoutUntilRestored) {
    StartShown();
    const Layout before = LayoutOf(*window);
    window->showMinimized();
    window->resize(800, 600);
    Layout minimised = LayoutOf(*window);
    minimised.size = before.size;
    EXPECT_TRUE(minimised == before);

    window->showNormal();
    EXPECT_EQ(Find("skinTile3")->geometry(), QRect(772, 572, 28, 28));
    EXPECT_EQ(window->mask(), RoundRectRegion(QSize(800, 600), 56));
}

}  // namespace
}  // namespace kolbenhub::test
