#pragma once

#include <QImage>

namespace kolbenhub::art {

inline constexpr int kLogoWidth = 307;
inline constexpr int kLogoHeight = 122;

// The name plate shown in the window's top-left corner: chrome lettering on
// carbon, with the emblem and a few speed streaks.
QImage DrawLogo();

}  // namespace kolbenhub::art
