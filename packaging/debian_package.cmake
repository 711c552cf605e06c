# The Debian package CPack makes of the installed files.

# The default address is no one's, so lintian calls it a bogus mail host: good enough for a
# package built for one's own machine, and a reminder to give a real one for an upload.
set(KOLBENHUB_MAINTAINER "Kolbenhub <kolbenhub@localhost>" CACHE STRING
    "The Debian package's maintainer, as \"Name <mail@address>\"")

set(CPACK_PACKAGE_NAME kolbenhub)
set(CPACK_PACKAGE_VENDOR "Kolbenhub")
set(CPACK_PACKAGE_CONTACT "${KOLBENHUB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KOLBENHUB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tuning editor for NFSMW save games")
# Lines of at most 80 characters, as Debian's tools show them; concatenated, since set() would
# join the parts with semicolons.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kolbenhub changes the tuning levels and Junkman parts of the cars in a save\n"
    "game of the racing game NFSMW, in a window in German. Before every save it\n"
    "copies the file to a numbered backup. It checks and corrects the save\n"
    "game's checksums, on saving and from the command line.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German translations make its own dialogs speak the program's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# The package gets a stripped program; the build folder's keeps its symbols for debugging.
set(CPACK_STRIP_FILES ON)
include(CPack)
