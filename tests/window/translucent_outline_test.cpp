// The rounded outline where the window system cannot cut a window to its mask, as under
// Wayland: the window is translucent and leaves its corners transparent itself.

#include <QImage>
#include <QPixmap>

#include "window/rounded_outline.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

constexpr int kCorner = 28;

class TranslucentOutline : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start(SampleCarList()));
        window->setAttribute(Qt::WA_TranslucentBackground);
        window->show();
        shown = window->grab().toImage();
    }

    QImage shown;
};

// Each pixel of the four corner squares is transparent exactly where it lies outside the
// outline, whichever control covers it.
TEST_F(TranslucentOutline, CornersAreTransparentOutsideTheOutline) {
    ASSERT_EQ(shown.size(), window->size());
    const QRegion outline = RoundRectRegion(window->size(), 2 * kCorner);
    const int right = window->width() - 1;
    const int bottom = window->height() - 1;
    for (int y = 0; y < kCorner; ++y) {
        for (int x = 0; x < kCorner; ++x) {
            for (const QPoint pixel : {QPoint(x, y), QPoint(right - x, y), QPoint(x, bottom - y),
                                       QPoint(right - x, bottom - y)}) {
                const bool opaque = qAlpha(shown.pixel(pixel)) == 255;
                const bool transparent = qAlpha(shown.pixel(pixel)) == 0;
                EXPECT_TRUE(outline.contains(pixel) ? opaque : transparent)
                    << pixel.x() << "," << pixel.y();
            }
        }
    }
}

TEST_F(TranslucentOutline, EverythingInsideIsOpaque) {
    for (const QPoint pixel : {QPoint(window->width() / 2, window->height() / 2), QPoint(348, 140),
                               QPoint(kCorner, 0), QPoint(0, kCorner)}) {
        EXPECT_EQ(qAlpha(shown.pixel(pixel)), 255) << pixel.x() << "," << pixel.y();
    }
}

// Where the system cuts the window to its mask, the window paints as it always has: its
// background stays opaque and the mask alone cuts the corners.
TEST_F(WindowTest, WhereTheSystemShapesWindowsTheBackgroundStaysOpaque) {
    StartShown();
    EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window->mask(), RoundRectRegion(window->size(), 2 * kCorner));
}

}  // namespace
}  // namespace kolbenhub::test
