#pragma once

// The pictures the build draws, each named once: the generator (assets/draw_assets.cpp) writes
// them under these names, the program finds them under them (asset_paths.h), and the build
// reads this file for the files it expects and installs (assets/CMakeLists.txt). Keep each
// fact on a line of its own, as written here.

#include <array>
#include <string_view>

namespace kolbenhub::assets::picture_names {

// The window's pictures, each a picture file (picture_file.h) named NAME.pixels.
inline constexpr std::string_view kIcon16 = "icon16";
inline constexpr std::string_view kIcon32 = "icon32";
inline constexpr std::string_view kLogo = "logo";
inline constexpr std::string_view kListBackground = "list_background";

// The window's frame: one picture a tile, named skin0 to skin7 by the tile's number.
inline constexpr std::string_view kSkinTilePrefix = "skin";
inline constexpr int kSkinTileCount = 8;

// The desktop's icons, PNG files named icon<SIZE>.png, and Windows' icon of the program.
inline constexpr std::array<int, 3> kDesktopIconSizes = {16, 32, 256};
inline constexpr std::string_view kWindowsIcon = "icon.ico";

}  // namespace kolbenhub::assets::picture_names
