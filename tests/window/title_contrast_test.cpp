// The title, minimise and close glyphs must stay readable on the frame: their grey front copy
// against the frame pictures as the window shows them, and the white back copy as an edge.

#include <QImage>
#include <QLabel>
#include <limits>
#include <ostream>
#include <string>

#include "window/case_names.h"
#include "window/contrast.h"
#include "window/skin_layout.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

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

const char* const kTitleBarPairs[] = {"titleText", "minimiseGlyph", "closeGlyph"};

class TitleBarLabels : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    QLabel* Copy(const char* pair, int element) const {
        return Find<QLabel>(QString::fromLatin1(pair) + QString::number(element));
    }

    // What the window shows where the title bar's labels are, with all of them out of the way.
    QImage FrameBehindTheLabels() const {
        for (const char* pair : kTitleBarPairs) {
            Copy(pair, 0)->hide();
            Copy(pair, 1)->hide();
        }
        return window->grab().toImage();
    }
};

TEST_P(TitleBarLabels, StandOutFromTheFrameBehindThem) {
    StartShown();
    const QLabel* front = Copy(GetParam(), 0);
    const QLabel* back = Copy(GetParam(), 1);
    QRect area = front->geometry().united(back->geometry());
    if (GetParam() == std::string("titleText")) {
        // A long save game name runs on until the top-right corner.
        area.setRight(skin::TileRect(1, window->size()).left() - 1);
    }
    const QColor frontColour = front->palette().color(QPalette::WindowText);
    const QColor backColour = back->palette().color(QPalette::WindowText);
    const QImage shown = FrameBehindTheLabels();

    // The guidelines' minimum for lettering of the title's size ...
    const Lowest frontContrast = LowestContrast(frontColour, shown, area);
    EXPECT_GE(frontContrast.ratio, 4.5) << testing::PrintToString(frontContrast);
    // ... and the white copy well apart from the frame, or it would not read as an edge.
    const Lowest backContrast = LowestContrast(backColour, shown, area);
    EXPECT_GE(backContrast.ratio, 7.0) << testing::PrintToString(backContrast);
}

INSTANTIATE_TEST_SUITE_P(Window, TitleBarLabels, testing::ValuesIn(kTitleBarPairs), ByName());

}  // namespace
}  // namespace kolbenhub::test
