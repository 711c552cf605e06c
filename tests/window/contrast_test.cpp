// The yardstick of the readability tests: contrast as the accessibility guidelines measure it.

#include "window/contrast.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kolbenhub::test {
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

// Published values, so that readability is measured with the right yardstick.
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

}  // namespace
}  // namespace kolbenhub::test
