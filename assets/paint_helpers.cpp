#include "paint_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kolbenhub::art {

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double Smoothstep(double edge0, double edge1, double x) {
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

double LatticeNoise(int x, int y, unsigned seed) {
    // A fixed integer hash instead of <random>: the standard distributions
    // differ between library vendors, and the pictures must not.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xffffffu) / static_cast<double>(0x1000000u);
}

double StreakNoise(double x, unsigned seed) {
    const double cell = std::floor(x);
    const double t = Smoothstep(0.0, 1.0, x - cell);
    const int i = static_cast<int>(cell);
    return LatticeNoise(i, 0, seed) * (1.0 - t) + LatticeNoise(i + 1, 0, seed) * t;
}

QColor Steel(double brightness) {
    const double v = Clamp01(brightness);
    // Polished steel reflects a little sky: lift blue, drop red a touch.
    return QColor::fromRgbF(static_cast<float>(Clamp01(v * 0.975)),
                            static_cast<float>(Clamp01(v * 0.99 + 0.004)),
                            static_cast<float>(Clamp01(v * 1.0 + 0.022)));
}

}  // namespace kolbenhub::art
