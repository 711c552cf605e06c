#pragma once

// Where every control of the main window sits, with its font: the one table the window builds
// itself from. Its texts are the program's (texts/texts.h). Positions inside a frame count from the
// frame's corner.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

#include "assets/asset_paths.h"

namespace kolbenhub::form_layout {

inline constexpr QSize kStartSize{700, 538};
inline constexpr QColor kBackground{0xE4, 0xE7, 0xEB};

struct FontSpec {
    double pointSize;
    int weight;
};
inline constexpr FontSpec kWindowFont{9.75, QFont::Normal};
inline constexpr FontSpec kBoldFont{9.75, QFont::Bold};
inline constexpr FontSpec kLinkFont{9.0, QFont::Normal};
inline constexpr FontSpec kTitleFont{13.0, QFont::Bold};

QFont Arial(FontSpec style);

// On the window.
inline constexpr QRect kCarFrame{36, 161, 308, 341};
inline constexpr QRect kTuningFrame{352, 161, 308, 341};
inline constexpr QRect kDisclaimer{352, 36, 308, 65};
// The two fan-site links, one under the other.
inline constexpr std::array<QPoint, 2> kFanSiteLinks{{{352, 112}, {352, 132}}};
inline constexpr QRect kLogo{37, 36, 307, 122};

// In the car frame.
inline constexpr QRect kCarList{16, 24, 276, 220};
inline constexpr QRect kCareerCarsOption{16, 250, 284, 21};
inline constexpr QRect kMyCarsOption{16, 270, 284, 21};
inline constexpr QRect kOpenButton{16, 294, 276, 33};

// In the tuning frame, one row per tuning category.
inline constexpr int kRowPitch = 38;
inline constexpr QPoint kCategoryLabel{16, 30};
inline constexpr int kCategoryLabelHeight = 16;
inline constexpr QRect kLevelList{80, 26, 120, 24};
inline constexpr QRect kJunkBox{212, 26, 80, 24};
inline constexpr QRect kSaveButton{16, 294, 276, 33};

// The window's own frame: eight skin tiles along its border, and the title bar's lettering in
// grey with a white edge one pixel to the right and below.
inline constexpr int kTileSize = assets::kSkinTileShownSize;
inline constexpr int kTileCount = assets::kSkinTileCount;
// Diameter of the window's rounded corners: two tiles side by side.
inline constexpr int kCornerSize = 2 * kTileSize;
// The window never gets narrower or lower than three tiles.
inline constexpr int kMinimumSide = 3 * kTileSize;
// Where a tile lies on a window of the given size.
QRect TileRect(assets::SkinTile tile, QSize window);

inline constexpr QColor kTitleColour{153, 153, 153};
inline constexpr QColor kTitleEdgeColour{255, 255, 255};
inline constexpr QPoint kTitle{37, 4};
inline constexpr int kGlyphY = 5;
// The minimise and close buttons are square, as high as a line of Arial 14 pt bold: the size
// a symbol font's character of that size had.
inline constexpr int kGlyphSide = 21;

}  // namespace kolbenhub::form_layout
