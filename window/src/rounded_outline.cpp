#include "window/rounded_outline.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace kolbenhub {

namespace {

// How far the outline stays inside the rectangle's left and right edges in one row of a corner
// band, for an ellipse with the half axes rx and ry. Row 0 is the outermost row.
int RowInset(int row, double rx, double ry) {
    const double dy = (ry - (row + 0.5)) / ry;
    const double halfWidth = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // The leftmost pixel whose centre lies on or inside the ellipse.
    return static_cast<int>(std::ceil(rx - halfWidth - 0.5));
}

}  // namespace

QRegion RoundRectRegion(QSize size, int cornerSize) {
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Like the system's rounded regions, a corner never spans more than the rectangle.
    const int cornerWidth = std::clamp(cornerSize, 0, width);
    const int cornerHeight = std::clamp(cornerSize, 0, height);
    const int band = cornerHeight / 2;
    QRegion region(0, band, width, height - 2 * band);
    for (int row = 0; row < band; ++row) {
        const int inset = RowInset(row, cornerWidth / 2.0, cornerHeight / 2.0);
        const int span = width - 2 * inset;
        if (span > 0) {
            region += QRect(inset, row, span, 1);
            region += QRect(inset, height - 1 - row, span, 1);
        }
    }
    return region;
}

bool SystemShapesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace kolbenhub
