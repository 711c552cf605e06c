# shellcheck shell=bash
# Sourced by the other scripts: installs what the build needs, builds the program, and what
# every script needs besides: undoing at its end what it started, and waiting on a condition.

# Debian packages the project builds, tests and runs with.
KOLBENHUB_PACKAGES=(
    cmake g++ make
    qt6-base-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-liberation
    strace  # the command line's tests kill the program at its system calls
    util-linux  # setpriv: run as root, the tests run the permission cases as nobody too
    valgrind  # scripts/bench counts the start-up's instructions with callgrind
)

#   kolbenhub_install_missing [--no-recommends] [PACKAGE...]
# --no-recommends leaves out what the packages only recommend, where that would change the
# machine the tests run on (diffoscope's recommendations bring a newer Liberation font, which
# the window's pixel test would then see).
kolbenhub_install_missing() {
    local options=()
    if [[ ${1:-} == --no-recommends ]]; then
        options=(--no-install-recommends)
        shift
    fi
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
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${options[@]}" \
        "${missing[@]}"
}

# The version a configured build folder was made for: the one place the scripts read it.
#   kolbenhub_project_version FOLDER
kolbenhub_project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# Configures and builds a folder: the release build unless the options say otherwise.
#   kolbenhub_build FOLDER [CMAKE OPTIONS...]
kolbenhub_build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$folder" -j"$(nproc)"
}

# Builds TARGETS (everything when none is named) in FOLDER as whoever configured it left it,
# and configures the release build there only when nobody has: a check run after scripts/test
# uses that build as it is, rather than configure the folder anew under its feet.
#   kolbenhub_build_configured FOLDER [TARGET...]
kolbenhub_build_configured() {
    local folder=$1
    shift
    [[ -f $folder/CMakeCache.txt ]] || cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release
    # Make brings its build files up to date only on the way to a target they already know;
    # a target added since they were written would be unknown to them.
    if [[ -f $folder/Makefile ]]; then
        cmake --build "$folder" --target cmake_check_build_system
    fi
    local targets=()
    if (($#)); then
        targets=(--target "$@")
    fi
    cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
}

# What a script started or made is undone when it ends, however it ends: the helpers and the
# scripts each register their undoing here, and one trap runs them all, the latest first.
#   kolbenhub_at_exit COMMAND [ARGUMENTS...]
kolbenhub_exit_commands=()
kolbenhub_at_exit() {
    kolbenhub_exit_commands=("$(printf '%q ' "$@")" "${kolbenhub_exit_commands[@]}")
    trap kolbenhub_run_exit_commands EXIT
}

kolbenhub_run_exit_commands() {
    local command
    for command in "${kolbenhub_exit_commands[@]}"; do
        eval "$command" || true
    done
}

# Ends a process the script started in the background, and waits until it has ended, so that
# nothing it still holds (a display, a folder) is taken away under it.
#   kolbenhub_stop_process PID
kolbenhub_stop_process() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Waits until COMMAND succeeds, trying it every tenth of a second for at most SECONDS; fails when
# the time is up. For what nothing announces: a file or a window appearing, a window moving.
#   kolbenhub_wait_until SECONDS COMMAND [ARGUMENTS...]
kolbenhub_wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
