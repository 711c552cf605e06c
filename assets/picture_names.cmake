# The pictures the build draws, each named once: the generator (assets/draw_assets.cpp) writes
# them under these names, the program finds them under them (assets/asset_paths.h), and the
# build expects and installs the files. The C++ names are made from these into the generated
# header assets/picture_names.h (assets/include/assets/picture_names.h.in).

# The window's pictures, each a picture file (picture_file.h) named NAME.pixels.
set(KOLBENHUB_PICTURE_ICON16 icon16)
set(KOLBENHUB_PICTURE_ICON32 icon32)
set(KOLBENHUB_PICTURE_LOGO logo)
set(KOLBENHUB_PICTURE_LIST_BACKGROUND list_background)
set(KOLBENHUB_WINDOW_PICTURES ${KOLBENHUB_PICTURE_ICON16} ${KOLBENHUB_PICTURE_ICON32}
    ${KOLBENHUB_PICTURE_LOGO} ${KOLBENHUB_PICTURE_LIST_BACKGROUND})

# The window's frame: one picture a tile, named skin0 to skin7 by the tile's number.
set(KOLBENHUB_SKIN_TILE_PREFIX skin)
set(KOLBENHUB_SKIN_TILE_COUNT 8)

# The desktop's icons, PNG files named icon<SIZE>.png, and Windows' icon of the program.
set(KOLBENHUB_DESKTOP_ICON_SIZES 16 32 256)
set(KOLBENHUB_WINDOWS_ICON icon.ico)
