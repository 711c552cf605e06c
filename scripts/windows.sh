# shellcheck shell=bash
# Sourced by the Windows scripts: what building and testing for Windows needs on top of the
# native build, and the Wine that runs what the build makes.

# Debian packages: the MinGW-w64 compiler with POSIX threads, Wine to run the tests and the
# program, GoogleTest's sources to build with that compiler, and the tools that check and pack
# the executable.
KOLBENHUB_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    wine wine64
    googletest
    icoutils zip unzip
)

# Installs what the native build and the Windows build need and is not there yet.
kolbenhub_install_windows_tools() {
    kolbenhub_install_missing "${KOLBENHUB_WINDOWS_PACKAGES[@]}"
}

# Wine with its files in the folder PREFIX: no display, no question asked.
#   kolbenhub_wine_environment PREFIX
kolbenhub_wine_environment() {
    export WINEPREFIX=$1 WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    # Wine stores Windows file names in the locale's encoding; a UTF-8 one holds every name the
    # tests use, also when CI's environment sets no locale.
    export LC_ALL=C.UTF-8
}

# Makes the Wine prefix $WINEPREFIX once, with no window and no question: without a display
# and with the .NET and HTML engines switched off, Wine offers no installer for them. Windows
# has Arial, a fresh prefix has not: Liberation Sans, drawn to Arial's metrics, stands in.
kolbenhub_make_wine_prefix() {
    [[ -f $WINEPREFIX/system.reg ]] && return 0
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    local log=$WINEPREFIX.log
    if ! env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i </dev/null >"$log" 2>&1 ||
        ! wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' \
            /f </dev/null >>"$log" 2>&1 ||
        ! wineserver -w; then
        cat "$log" >&2
        rm -rf "$WINEPREFIX"
        return 1
    fi
}

# Wine with its files in the folder PREFIX, the prefix made once, and its server and services
# running until the script ends.
#   kolbenhub_use_wine PREFIX
kolbenhub_use_wine() {
    kolbenhub_wine_environment "$1"
    kolbenhub_at_exit kolbenhub_stop_wine
    kolbenhub_make_wine_prefix
    kolbenhub_start_wine
}

# Starts Wine's server and services for the whole run, with no output to hold: a program that
# starts them itself hands them its output, and whoever reads that (ctest, the build) then waits
# for services that outlive the program, or finds the next program starting beside them.
kolbenhub_start_wine() {
    wineserver -p
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Ends every Wine program of the prefix and its server, and waits until they have ended, so that
# the prefix can go.
kolbenhub_stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# The players' zip of a version, named so that the name alone tells which version it holds.
#   kolbenhub_windows_zip_name VERSION
kolbenhub_windows_zip_name() {
    echo "kolbenhub-$1-windows-x64.zip"
}

# The version a zip's name tells; fails on a name not made by kolbenhub_windows_zip_name.
#   kolbenhub_windows_zip_version ZIP
kolbenhub_windows_zip_version() {
    local name=${1##*/}
    local version=${name#kolbenhub-}
    version=${version%-windows-x64.zip}
    if [[ -z $version || $(kolbenhub_windows_zip_name "$version") != "$name" ]]; then
        echo "$name is not named as a Kolbenhub zip" >&2
        return 1
    fi
    echo "$version"
}

# scripts/build-windows notes the name of the zip it packed in a file beside the zip; whatever
# checks or starts the zip afterwards takes that one. The folder may still hold the zip of an
# older version, which can sort first (1.10 before 1.5, 1.4 before 1.5).
#   kolbenhub_forget_packed_zip FOLDER   before packing: a failed pack names no zip
#   kolbenhub_note_packed_zip ZIP        after packing
#   kolbenhub_packed_zip FOLDER          the path of the zip packed last in FOLDER
kolbenhub_forget_packed_zip() {
    rm -f "$1/packed-zip"
}

kolbenhub_note_packed_zip() {
    echo "${1##*/}" >"$(dirname "$1")/packed-zip"
}

kolbenhub_packed_zip() {
    local note=$1/packed-zip
    if [[ ! -f $note ]]; then
        echo "$note is missing: scripts/build-windows has packed no zip in $1" >&2
        return 1
    fi
    local zip
    zip=$1/$(<"$note")
    if [[ ! -f $zip ]]; then
        echo "$zip, named in $note, is missing" >&2
        return 1
    fi
    echo "$zip"
}
