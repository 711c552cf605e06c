# shellcheck shell=bash
# Sourced by scripts/build-windows: a static Qt for 64-bit Windows, built once from Debian's
# own Qt sources with MinGW-w64 and kept in a cache outside the checkout. Qt's host tools
# (moc, rcc, uic) are Debian's own, so only the libraries and plugins are built.
#
# The cache folder is named for the Qt version and a hash of the recipe: the options, the
# toolchain and the functions below that fetch and build Qt, so that a changed recipe builds
# anew beside the old one. Its install is not relocatable: the
# folder must stay where it was built.
#
# What Qt puts into every program linked with it names no folder and no time of this machine,
# so that the program is the same bytes whoever's cache it was built against: Qt is configured
# for a prefix that exists nowhere and installed into the cache (Qt uses its prefix to find its
# files at run time, which a static program carries in itself), its source and build folders
# are mapped away from the names of its files, and its resources are dated by the Debian
# source's release.

KOLBENHUB_QT_CACHE=${KOLBENHUB_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kolbenhub}

# What the build needs on top of the Windows tools: Debian's Qt for the host tools, the
# source package tools, Ninja and Perl (Qt's header generator is a Perl script).
KOLBENHUB_WINDOWS_QT_PACKAGES=(
    qt6-base-dev qt6-base-dev-tools dpkg-dev ninja-build perl
)

# Everything the program does not use is left out: fewer modules and features, a shorter
# build. Testlib stays for the window's tests; the bundled libraries make the build
# independent of any Windows library but Windows' own.
KOLBENHUB_WINDOWS_QT_OPTIONS=(
    -static -release
    -xplatform win32-g++
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-opengl -no-feature-vulkan
    -no-feature-icu -no-feature-zstd -no-feature-jpeg -no-feature-gif
    -no-direct2d -no-feature-directwrite3 -no-feature-tabletevent
    -no-feature-sessionmanager -no-feature-systemtrayicon
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
)

KOLBENHUB_WINDOWS_QT_PREFIX=/kolbenhub-qt

kolbenhub_qt_source_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# The cache folder of the current option set.
kolbenhub_windows_qt_folder() {
    local version hash
    version=$(kolbenhub_qt_source_version)
    hash=$({
        printf '%s\n' "$version" "${KOLBENHUB_WINDOWS_QT_OPTIONS[@]}" "$KOLBENHUB_WINDOWS_QT_PREFIX"
        # As bash reads them, comments left out: a comment changes no Qt.
        declare -f kolbenhub_fetch_qt_source kolbenhub_build_windows_qt
        cat cmake/mingw-w64-x86_64.cmake
    } | sha256sum | cut -c1-12)
    echo "$KOLBENHUB_QT_CACHE/qt-${version%%+*}-windows-$hash"
}

# Fetches Debian's qt6-base source of the installed version into FOLDER, through an apt
# configuration of its own: the system's package sources as source entries, so that nothing
# in /etc changes.
kolbenhub_fetch_qt_source() {
    local folder=$1 apt=$1/apt
    mkdir -p "$apt/parts" "$apt/lists/partial"
    : >"$apt/sources.list"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -e $file ]] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/parts/${file##*/}"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -e $file ]] && sed -n 's/^deb /deb-src /p' "$file" >>"$apt/sources.list"
    done
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "APT::Sandbox::User=root")
    apt-get "${options[@]}" update -qq
    (cd "$folder" && apt-get "${options[@]}" source --download-only -qq \
        "qt6-base=$(kolbenhub_qt_source_version)")
    dpkg-source -x "$folder"/qt6-base_*.dsc "$folder/source" >/dev/null
}

# Builds the static Qt into the cache unless it is there. Builds started side by side (two
# checkouts, or CI beside a developer) share the cache: the later one waits for the first and
# then finds its Qt, rather than clear the folder under its feet.
#   kolbenhub_ensure_windows_qt; qt=$(kolbenhub_windows_qt_folder)/install
kolbenhub_ensure_windows_qt() {
    local folder lock
    folder=$(kolbenhub_windows_qt_folder)
    mkdir -p "$KOLBENHUB_QT_CACHE"
    exec {lock}>"$folder.lock"
    flock "$lock"
    if [[ ! -f $folder/complete ]]; then
        kolbenhub_install_missing "${KOLBENHUB_WINDOWS_QT_PACKAGES[@]}"
        kolbenhub_build_windows_qt "$folder"
    fi
    exec {lock}>&-
}

kolbenhub_build_windows_qt() {
    local folder=$1
    local multiarch
    multiarch=$(gcc -print-multiarch)
    echo "Building Qt for Windows into $folder (once; a quarter of an hour on two cores)"
    rm -rf "$folder"
    mkdir -p "$folder/build"
    kolbenhub_fetch_qt_source "$folder"
    # Qt's installed CMake files load the toolchain from where it was when Qt was built.
    cp cmake/mingw-w64-x86_64.cmake "$folder/toolchain.cmake"
    (
        cd "$folder/build"
        local map="-ffile-prefix-map=$folder=$KOLBENHUB_WINDOWS_QT_PREFIX"
        # Qt's resources carry a time for each of their files: the time Debian released this
        # source, whenever the cache is built. A release's own SOURCE_DATE_EPOCH must not reach
        # the cache, which serves every build after it.
        local released
        released=$(dpkg-parsechangelog -l ../source/debian/changelog -STimestamp)
        SOURCE_DATE_EPOCH=$released ../source/configure -prefix "$KOLBENHUB_WINDOWS_QT_PREFIX" \
            "${KOLBENHUB_WINDOWS_QT_OPTIONS[@]}" -qt-host-path /usr -- \
            -DCMAKE_TOOLCHAIN_FILE="$PWD/../toolchain.cmake" \
            -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
            -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" >../configure.log 2>&1 ||
            { tail -50 ../configure.log; exit 1; }
        SOURCE_DATE_EPOCH=$released cmake --build . --parallel "$(nproc)" >../build.log 2>&1 ||
            { tail -50 ../build.log; exit 1; }
        cmake --install . --prefix "$folder/install" >../install.log 2>&1 ||
            { tail -50 ../install.log; exit 1; }
    ) || return 1
    rm -rf "$folder/build" "$folder/source" "$folder/apt" "$folder"/qt6-base_*
    touch "$folder/complete"
}
