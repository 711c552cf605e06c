/*
 * Turns two colours into a contrast ratio: each channel becomes linear light, a weighted sum of
 * the three gives the luminance, and the two luminances are divided, brighter over darker.
 */
#include "window/contrast.h"

#include <algorithm>
#include <cmath>

namespace kolbenhub::test {

namespace {

// An 8-bit sRGB channel back to linear light.
double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // The added 0.05 keeps black from dividing by zero: white against black gives 1.05 / 0.05 =
    // 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace kolbenhub::test
