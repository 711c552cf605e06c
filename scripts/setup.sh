# Sourced by the other scripts: installs what the build needs and builds the program.

# Debian packages the project builds, tests and runs with.
KOLBENHUB_PACKAGES=(
    cmake g++ make
    qt6-base-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-liberation
)

kolbenhub_install_missing() {
    local missing=()
    local package
    for package in "${KOLBENHUB_PACKAGES[@]}" "$@"; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
        "${missing[@]}"
}

# Configures and builds a folder: the release build unless the options say otherwise.
#   kolbenhub_build FOLDER [CMAKE OPTIONS...]
kolbenhub_build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$folder" -j"$(nproc)"
}
