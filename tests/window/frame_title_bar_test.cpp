// Where the title, the minimise and the close button stand in the top edge for a given width,
// and their lettering: grey, over a white copy of it that gives it its edge.

#include <QImage>
#include <cmath>
#include <optional>
#include <string>

#include "window/case_names.h"
#include "window/frame_pictures.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

using test::NameOf;

// How much of a pixel the grey lettering covers, and how much of the rest the white copy covers,
// read from a picture of the lettering alone. Over a transparent ground the grey (153) over the
// white (255) leaves two measures in each pixel, its opacity and its brightness, which give the
// two coverages back.
struct Coverage {
    double grey;
    double white;  // unknown, below 0, where the grey covers nearly all of the pixel
};

Coverage CoverageAt(const QImage& lettering, QPoint at) {
    const QRgb pixel = lettering.pixel(at);
    const double opacity = qAlpha(pixel);
    const double brightness = qRed(pixel);  // premultiplied by the opacity
    const double grey = (opacity - brightness) / 102;
    const double whiteShown = (brightness - 153 * opacity / 255) / 102;
    return {grey, grey < 0.95 ? whiteShown / (1 - grey) : -1};
}

// The move that carries the grey lettering onto its white copy: of all moves by up to three
// pixels each way, the one under which the white copy's coverage matches the grey's best, by far
// better than any other. Nothing when no move stands out so.
std::optional<QPoint> EdgeShift(QWidget& item) {
    const QImage lettering = PaintedAlone(item);
    const QRect inside = lettering.rect();
    const auto misfit = [&](QPoint shift) {
        double sum = 0;
        for (int y = 0; y < lettering.height(); ++y) {
            for (int x = 0; x < lettering.width(); ++x) {
                const Coverage here = CoverageAt(lettering, {x, y});
                if (here.white < 0) {
                    continue;
                }
                const QPoint from = QPoint(x, y) - shift;
                sum += std::abs(here.white -
                                (inside.contains(from) ? CoverageAt(lettering, from).grey : 0));
            }
        }
        return sum;
    };
    std::optional<QPoint> best;
    double bestMisfit = 0;
    double nextMisfit = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const double m = misfit({dx, dy});
            if (!best || m < bestMisfit) {
                nextMisfit = best ? bestMisfit : m;
                best = QPoint(dx, dy);
                bestMisfit = m;
            } else if (m < nextMisfit) {
                nextMisfit = m;
            }
        }
    }
    if (!(bestMisfit < nextMisfit / 10)) {
        return std::nullopt;
    }
    return best;
}

struct TitleBarCase {
    QSize size;
    int closeX;
    int minimiseX;
    int minimiseEdgeX;  // where the minimise button's white copy lies
};

std::string NameOf(const TitleBarCase& c) {
    return NameOf(c.size);
}

class TitleBar : public WindowTest, public testing::WithParamInterface<TitleBarCase> {};

// The buttons are 21 pixels square. The close button ends where the top-right corner tile
// begins; the minimise button ends half its own width, 10.5 pixels, to the left of it. Its grey
// glyph and the white copy one pixel to the right are each rounded half-way to the even pixel,
// so the white copy lies straight under the grey one or two pixels to its right.
TEST_P(TitleBar, TitleMinimiseAndCloseSitInTheTopEdge) {
    StartShown();
    window->resize(GetParam().size);
    ASSERT_EQ(window->size(), GetParam().size);
    QWidget* minimise = Find("minimiseButton");
    QWidget* close = Find("closeButton");
    ASSERT_EQ(minimise->size(), QSize(21, 21));
    ASSERT_EQ(close->size(), QSize(21, 21));
    EXPECT_EQ(Find("title")->pos(), QPoint(37, 4));
    EXPECT_EQ(close->pos(), QPoint(GetParam().closeX, 5));
    EXPECT_EQ(minimise->pos(), QPoint(GetParam().minimiseX, 5));

    EXPECT_EQ(EdgeShift(*Find("title")), QPoint(1, 1));
    EXPECT_EQ(EdgeShift(*close), QPoint(1, 1));
    EXPECT_EQ(EdgeShift(*minimise), QPoint(GetParam().minimiseEdgeX - GetParam().minimiseX, 1));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleBar,
                         testing::Values(TitleBarCase{{700, 538}, 651, 620, 620},
                                         TitleBarCase{{701, 538}, 652, 620, 622},
                                         TitleBarCase{{800, 600}, 751, 720, 720},
                                         TitleBarCase{{84, 84}, 35, 4, 4}),
                         ByName());

}  // namespace
}  // namespace kolbenhub::test
