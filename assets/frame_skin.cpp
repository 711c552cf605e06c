#include "frame_skin.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_helpers.h"

namespace kolbenhub::art {
namespace {

using assets::SkinTile;

constexpr double kTile = kSkinTileSize;
constexpr double kShownThickness = assets::kSkinTileShownSize;
constexpr int kSamplesPerAxis = 4;  // 16 samples per pixel smooth the ring

// Where a point lies on the frame: how far in from the window's outer edge
// (in on-screen pixels) and which way the frame faces outwards there.
struct FramePoint {
    bool onFrame = false;
    double depth = 0.0;
    QPointF outward;
};

FramePoint EdgePoint(double depthInTile, QPointF outward) {
    return {true, depthInTile * kShownThickness / kTile, outward};
}

// Corners share the depth definition of the edges: measured from the outer
// arc towards the corner's centre, it equals the edge depth on both borders
// of the tile, which is what makes the ring meet the edges seamlessly.
FramePoint CornerPoint(QPointF p, QPointF centre) {
    const QPointF fromCentre = p - centre;
    const double radius = std::hypot(fromCentre.x(), fromCentre.y());
    if (radius > kTile)
        return {};
    const QPointF outward = radius > 1e-9 ? fromCentre / radius : QPointF(0, 0);
    return {true, (kTile - radius) * kShownThickness / kTile, outward};
}

FramePoint Locate(SkinTile tile, QPointF p) {
    switch (tile) {
        case SkinTile::TopEdge:
            return EdgePoint(p.y(), {0, -1});
        case SkinTile::RightEdge:
            return EdgePoint(kTile - p.x(), {1, 0});
        case SkinTile::BottomEdge:
            return EdgePoint(kTile - p.y(), {0, 1});
        case SkinTile::LeftEdge:
            return EdgePoint(p.x(), {-1, 0});
        case SkinTile::TopLeftCorner:
            return CornerPoint(p, {kTile, kTile});
        case SkinTile::TopRightCorner:
            return CornerPoint(p, {0, kTile});
        case SkinTile::BottomRightCorner:
            return CornerPoint(p, {0, 0});
        case SkinTile::BottomLeftCorner:
            return CornerPoint(p, {kTile, 0});
    }
    return {};
}

// Where the polished rim ends and the graphite begins. The title bar's lettering starts 4 px
// in from the window's edge; the rim stays clear of it even after the tiles are scaled.
constexpr double kRimDepth = 2.5;

// Height of the frame's cross-section over its depth: a narrow rounded rim, a wide, gently
// domed band that carries the title, then a bevel stepping down into a groove before the
// window's inner area.
double Height(double depth) {
    if (depth < kRimDepth) {
        const double x = 1.0 - depth / kRimDepth;
        return std::sqrt(std::max(0.0, 1.0 - x * x));
    }
    if (depth < 21.5)
        return 1.0 + 0.15 * std::sin(std::numbers::pi * (depth - kRimDepth) / (21.5 - kRimDepth));
    if (depth < 24.5)
        return 1.0 - 0.75 * Smoothstep(21.5, 24.5, depth);
    return 0.25;
}

double Slope(double depth) {
    constexpr double step = 0.25;
    return (Height(depth + step) - Height(depth - step)) / (2.0 * step);
}

// Unlit brightness. The rim is polished steel like the logo plate's, so the window stands
// out on dark desktops; the graphite body, as dark as the plate's carbon, stands out on light
// ones and lets the grey title lettering with its white edge read clearly. A soft sheen lies
// near the body's outer third, and a faint lip catches the light at the inner border.
double Albedo(double depth) {
    if (depth < kRimDepth)
        return 0.55;
    if (depth < 24.5) {
        const double sheen = std::exp(-std::pow((depth - 8.0) / 5.0, 2.0));
        return 0.13 + 0.025 * sheen - 0.02 * Smoothstep(kRimDepth, 24.5, depth);
    }
    if (depth < 26.5)
        return 0.05;
    return 0.14;
}

// Fine streaks along the frame, as left by brushing; kept faint so the
// title written over the top edge stays calm.
double Brushing(double depth) {
    if (depth < kRimDepth || depth > 24.5)
        return 0.0;
    return (StreakNoise(depth * 1.4, 7u) - 0.5) * 0.016;
}

QColor FrameColour(double depth, double facingLight) {
    // Faces tilted outwards catch the light on the top and left sides of the
    // window and fall into shade on the bottom and right, as a bevel does.
    const double shading = std::clamp(Slope(depth), -1.0, 1.0) * facingLight * 0.30;
    return Steel(Albedo(depth) + shading + Brushing(depth));
}

QColor SampleColour(SkinTile tile, QPointF p, bool& covered) {
    const FramePoint point = Locate(tile, p);
    covered = point.onFrame;
    if (!covered)
        return {};
    const QPointF light(-0.6, -0.8);
    const double facing = point.outward.x() * light.x() + point.outward.y() * light.y();
    return FrameColour(point.depth, facing);
}

// Averages a grid of samples inside one pixel; partial coverage at the
// rounded outer edge turns into alpha, which anti-aliases the corner arc.
QColor PixelColour(SkinTile tile, int px, int py) {
    double red = 0, green = 0, blue = 0;
    int hits = 0;
    for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
            const QPointF p(px + (sx + 0.5) / kSamplesPerAxis, py + (sy + 0.5) / kSamplesPerAxis);
            bool covered = false;
            const QColor c = SampleColour(tile, p, covered);
            if (!covered)
                continue;
            red += c.redF();
            green += c.greenF();
            blue += c.blueF();
            ++hits;
        }
    }
    if (hits == 0)
        return Qt::transparent;
    const double total = kSamplesPerAxis * kSamplesPerAxis;
    return QColor::fromRgbF(static_cast<float>(red / hits), static_cast<float>(green / hits),
                            static_cast<float>(blue / hits), static_cast<float>(hits / total));
}

}  // namespace

QImage DrawSkinTile(SkinTile tile) {
    QImage image(kSkinTileSize, kSkinTileSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSkinTileSize; ++y)
        for (int x = 0; x < kSkinTileSize; ++x)
            image.setPixelColor(x, y, PixelColour(tile, x, y));
    return image;
}

}  // namespace kolbenhub::art
