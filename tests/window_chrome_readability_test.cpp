// The title, minimise and close glyphs must stay readable on the frame: their grey front copy
// against the frame pictures as the window shows them, and the white back copy as an edge.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <limits>
#include <ostream>
#include <string>

#include "window/skin_layout.h"
#include "window_chrome_contrast.h"
#include "window_chrome_window.h"

namespace kolbenhub::chrome_test {
namespace {

struct ContrastCase {
    QColor a;
    QColor b;
    double ratio;
};

void PrintTo(const ContrastCase& c, std::ostream* out) {
    *out << c.a.name().toStdString() << " against " << c.b.name().toStdString();
}

class Contrast : public testing::TestWithParam<ContrastCase> {};

// Published values, so that the readability below is measured with the right yardstick.
TEST_P(Contrast, MatchesTheGuidelinesFigures) {
    EXPECT_NEAR(ContrastRatio(GetParam().a, GetParam().b), GetParam().ratio, 0.005);
    EXPECT_NEAR(ContrastRatio(GetParam().b, GetParam().a), GetParam().ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Colours, Contrast,
                         testing::Values(ContrastCase{Qt::white, Qt::black, 21.0},
                                         // The greys either side of 4.5 against white.
                                         ContrastCase{QColor(0x76, 0x76, 0x76), Qt::white, 4.542},
                                         ContrastCase{QColor(0x77, 0x77, 0x77), Qt::white, 4.478},
                                         // Each channel weighs as the eye sees it.
                                         ContrastCase{QColor(255, 0, 0), Qt::black, 5.252},
                                         ContrastCase{QColor(0, 255, 0), Qt::black, 15.304},
                                         ContrastCase{QColor(0, 0, 255), Qt::black, 2.444}));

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

const char* const kTitleBarPairs[] = {"lbl3D", "lbl3D_", "lbl3DX"};

QLabel& Copy(TestWindow& test, const char* pair, int element) {
    return test.Control<QLabel>((std::string(pair) + std::to_string(element)).c_str());
}

// What the window shows where the title bar's labels are, with all of them out of the way.
QImage FrameBehindTheLabels(TestWindow& test) {
    for (const char* pair : kTitleBarPairs) {
        Copy(test, pair, 0).hide();
        Copy(test, pair, 1).hide();
    }
    return test.window().grab().toImage();
}

class TitleBarLabels : public testing::TestWithParam<const char*> {};

TEST_P(TitleBarLabels, StandOutFromTheFrameBehindThem) {
    TestWindow test;
    const QLabel& front = Copy(test, GetParam(), 0);
    const QLabel& back = Copy(test, GetParam(), 1);
    QRect area = front.geometry().united(back.geometry());
    if (GetParam() == std::string("lbl3D")) {
        // A long save game name runs on until the top-right corner.
        area.setRight(skin::TileRect(1, test.window().size()).left() - 1);
    }
    const QColor frontColour = front.palette().color(QPalette::WindowText);
    const QColor backColour = back.palette().color(QPalette::WindowText);
    const QImage shown = FrameBehindTheLabels(test);

    // The guidelines' minimum for lettering of the title's size ...
    const Lowest frontContrast = LowestContrast(frontColour, shown, area);
    EXPECT_GE(frontContrast.ratio, 4.5) << testing::PrintToString(frontContrast);
    // ... and the white copy well apart from the frame, or it would not read as an edge.
    const Lowest backContrast = LowestContrast(backColour, shown, area);
    EXPECT_GE(backContrast.ratio, 7.0) << testing::PrintToString(backContrast);
}

INSTANTIATE_TEST_SUITE_P(Window, TitleBarLabels, testing::ValuesIn(kTitleBarPairs), ByName());

}  // namespace
}  // namespace kolbenhub::chrome_test
