// The window's rounded outline, pixel by pixel.

#include "window/rounded_outline.h"

#include <gtest/gtest.h>

#include <string>

#include "window/case_names.h"

namespace kolbenhub::test {
namespace {

using test::NameOf;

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

}  // namespace
}  // namespace kolbenhub::test
