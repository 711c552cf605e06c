# shellcheck shell=bash
# Sourced by scripts/test-windows: what building and testing the core for Windows needs on
# top of the native build.

# Debian packages: the MinGW-w64 compiler with POSIX threads, Wine to run the tests, and
# GoogleTest's sources to build with that compiler.
KOLBENHUB_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    wine wine64
    googletest
)

# Installs what the native build and the Windows build need and is not there yet.
kolbenhub_install_windows_tools() {
    kolbenhub_install_missing "${KOLBENHUB_WINDOWS_PACKAGES[@]}"
}

# Makes the Wine prefix $WINEPREFIX once, with no window and no question: without a display
# and with the .NET and HTML engines switched off, Wine offers no installer for them.
kolbenhub_make_wine_prefix() {
    [[ -f $WINEPREFIX/system.reg ]] && return 0
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    local log=$WINEPREFIX.log
    if ! env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i </dev/null >"$log" 2>&1 ||
        ! wineserver -w; then
        cat "$log" >&2
        return 1
    fi
}
