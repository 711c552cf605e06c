# The fonts the program's pictures are drawn with at build time and the window's recorded
# pictures were taken with: the Liberation 1 fonts of Debian's fonts-liberation, and only those.
# Another font that fontconfig would give for Arial or Liberation Sans (fonts-liberation2, which
# office suites bring, or Microsoft's Arial) draws other pixels. The drawing and the tests name
# this configuration in FONTCONFIG_FILE, which Qt on Windows does not read; the program itself
# takes the fonts the desktop gives.
set(KOLBENHUB_RECORDED_FONTS_DIR /usr/share/fonts/truetype/liberation CACHE PATH
    "The folder of the Liberation 1 fonts the pictures are drawn with")
set(KOLBENHUB_RECORDED_FONTS_CACHE "${CMAKE_BINARY_DIR}/recorded-fonts/cache")
set(KOLBENHUB_RECORDED_FONTS_CONFIG "${CMAKE_BINARY_DIR}/recorded-fonts/fonts.conf")
configure_file("${CMAKE_CURRENT_LIST_DIR}/recorded_fonts.conf.in"
    "${KOLBENHUB_RECORDED_FONTS_CONFIG}" @ONLY)
