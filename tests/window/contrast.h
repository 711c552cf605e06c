#pragma once

// Contrast between two colours as the web's accessibility guidelines (WCAG 2) measure it.

#include <QColor>

namespace kolbenhub::test {

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// From 1 for two equally bright colours to 21 for black against white, in either order.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace kolbenhub::test
