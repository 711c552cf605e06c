#pragma once

#include <QImage>

namespace kolbenhub::art {

inline constexpr int kListBackgroundWidth = 276;
inline constexpr int kListBackgroundHeight = 218;

// Near-white backdrop for the car list: a faint waving chequered flag rises
// from the lower-right corner and fades out long before the text column.
QImage DrawListBackground();

}  // namespace kolbenhub::art
