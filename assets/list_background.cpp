#include "list_background.h"

#include <cmath>

#include "paint_helpers.h"

namespace kolbenhub::art {
namespace {

constexpr double kSquare = 15.0;
constexpr int kSamplesPerAxis = 3;
// The darkest flag square is this much below the paper; black list text
// keeps practically all of its contrast.
constexpr double kMaxShade = 0.055;

// How strongly the flag shows at a point: full in the lower-right corner,
// gone by the middle of the list.
double FlagPresence(double x, double y) {
    const double dx = (kListBackgroundWidth - x) / kListBackgroundWidth;
    const double dy = (kListBackgroundHeight - y) / kListBackgroundHeight;
    const double distance = std::hypot(dx * 1.0, dy * 1.25);
    return 1.0 - Smoothstep(0.12, 0.78, distance);
}

// The cloth's folds: squares are displaced along a slow diagonal wave and
// the folds themselves shade slightly.
double FlagShade(double x, double y) {
    const double wave = std::sin((x * 0.9 + y * 0.5) * 0.035);
    const double u = x + 5.0 * wave;
    const double v = y + 9.0 * std::sin(x * 0.03 + 0.8);
    const bool dark =
        (static_cast<int>(std::floor(u / kSquare) + std::floor(v / kSquare)) & 1) != 0;
    const double fold = 0.5 + 0.5 * std::cos((x * 0.9 + y * 0.5) * 0.035);
    return (dark ? 1.0 : 0.12) * (0.65 + 0.35 * fold);
}

double PaperBrightness(double y) {
    return 0.985 - 0.012 * (y / kListBackgroundHeight);
}

double BrightnessAt(double x, double y) {
    return PaperBrightness(y) - kMaxShade * FlagPresence(x, y) * FlagShade(x, y);
}

QColor PixelColour(int px, int py) {
    double sum = 0.0;
    for (int sy = 0; sy < kSamplesPerAxis; ++sy)
        for (int sx = 0; sx < kSamplesPerAxis; ++sx)
            sum +=
                BrightnessAt(px + (sx + 0.5) / kSamplesPerAxis, py + (sy + 0.5) / kSamplesPerAxis);
    const double v = sum / (kSamplesPerAxis * kSamplesPerAxis);
    // Paper white with the faintest cool cast, matching the window's greys.
    return QColor::fromRgbF(static_cast<float>(v * 0.985), static_cast<float>(v * 0.992),
                            static_cast<float>(Clamp01(v * 1.004)));
}

}  // namespace

QImage DrawListBackground() {
    QImage image(kListBackgroundWidth, kListBackgroundHeight, QImage::Format_RGB32);
    for (int y = 0; y < kListBackgroundHeight; ++y)
        for (int x = 0; x < kListBackgroundWidth; ++x)
            image.setPixelColor(x, y, PixelColour(x, y));
    return image;
}

}  // namespace kolbenhub::art
