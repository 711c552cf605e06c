// The title and the minimise and close glyphs must stay readable on the frame: their grey
// lettering against the frame's pictures as the window shows them, and its white copy as an edge.

#include <QImage>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "window/case_names.h"
#include "window/contrast.h"
#include "window/form_layout.h"
#include "window/frame_pictures.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

const QColor kGrey(153, 153, 153);
const QColor kWhite(255, 255, 255);

// The lowest contrast of one colour against the pixels of an area, and where it lies.
struct Lowest {
    double ratio = std::numeric_limits<double>::infinity();
    QPoint at;
    QColor behind;
};

void PrintTo(const Lowest& lowest, std::ostream* out) {
    *out << lowest.ratio << " at (" << lowest.at.x() << ", " << lowest.at.y() << ") on "
         << lowest.behind.name().toStdString();
}

Lowest LowestContrast(const QColor& colour, const QImage& shown, const QRect& area) {
    Lowest lowest;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor behind = shown.pixelColor(x, y);
            const double ratio = ContrastRatio(colour, behind);
            if (ratio < lowest.ratio) {
                lowest = {ratio, {x, y}, behind};
            }
        }
    }
    return lowest;
}

// Somewhere the lettering shows the colour on a pixel of its own, nearly opaque, with at most a
// sliver of the other copy mixed in.
bool Shows(const QImage& lettering, const QColor& colour) {
    for (int y = 0; y < lettering.height(); ++y) {
        for (int x = 0; x < lettering.width(); ++x) {
            const QColor pixel = lettering.pixelColor(x, y);
            if (pixel.alpha() >= 250 && std::abs(pixel.red() - colour.red()) <= 12 &&
                pixel.red() == pixel.green() && pixel.green() == pixel.blue()) {
                return true;
            }
        }
    }
    return false;
}

class TitleBarLettering : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(TitleBarLettering, StandsOutFromTheFrameBehindIt) {
    StartShown();
    QWidget* item = Find(GetParam());
    QRect area = item->geometry();
    if (GetParam() == std::string("title")) {
        // A long save game name runs on until the top-right corner.
        area.setRight(
            form_layout::TileRect(assets::SkinTile::TopRightCorner, window->size()).left() - 1);
    }
    const QImage lettering = PaintedAlone(*item).convertToFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(Shows(lettering, kGrey));
    ASSERT_TRUE(Shows(lettering, kWhite));
    const QImage frame = FrameAlone(*window);

    // The guidelines' minimum for lettering of the title's size ...
    const Lowest greyContrast = LowestContrast(kGrey, frame, area);
    EXPECT_GE(greyContrast.ratio, 4.5) << testing::PrintToString(greyContrast);
    // ... and the white copy well apart from the frame, or it would not read as an edge.
    const Lowest whiteContrast = LowestContrast(kWhite, frame, area);
    EXPECT_GE(whiteContrast.ratio, 7.0) << testing::PrintToString(whiteContrast);
}

INSTANTIATE_TEST_SUITE_P(Window, TitleBarLettering,
                         testing::Values("title", "minimiseButton", "closeButton"), ByName());

}  // namespace
}  // namespace kolbenhub::test
