# shellcheck shell=bash
# Sourced by scripts/test-windows: ctest, with a second start only for the cases whose program
# ended before its first line. Now and then, with many programs starting at once, Wine ends one
# that way, with no output and no word of why; every test program prints a line as soon as it
# runs, so any failure with output is the test's own, and fails the run at once.

# The cases of a ctest log (Testing/Temporary/LastTest.log) that failed without any output.
#   kolbenhub_silent_failures LOG
kolbenhub_silent_failures() {
    awk '
        reading && /^<end of output>$/ { reading = 0; next }
        reading { lines++; next }
        /^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); name = $0; next }
        /^Output:$/ { getline; reading = 1; lines = 0; next }
        /^Test Failed\.$/ && lines == 0 { print name }
    ' "$1"
}

# A ctest regular expression that matches the named cases and no others.
#   kolbenhub_ctest_names_pattern NAME...
kolbenhub_ctest_names_pattern() {
    local escaped=()
    local name
    for name in "$@"; do
        # shellcheck disable=SC2001 # every character of a class escaped, which ${name//} cannot
        escaped+=("$(sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$name")")
    done
    local IFS='|'
    echo "^(${escaped[*]})\$"
}

# Runs ctest in FOLDER with the options given. When every case that failed ended without any
# output, those cases alone run once more, their names printed, and decide; any other failure
# fails at once.
#   kolbenhub_ctest_retrying_silent_starts FOLDER [CTEST OPTIONS...]
kolbenhub_ctest_retrying_silent_starts() {
    local folder=$1
    shift
    ctest --test-dir "$folder" "$@" && return 0
    local logs=$folder/Testing/Temporary
    local failed=() silent=()
    [[ -f $logs/LastTestsFailed.log ]] && mapfile -t failed <"$logs/LastTestsFailed.log"
    mapfile -t silent < <(kolbenhub_silent_failures "$logs/LastTest.log")
    if ((${#failed[@]} == 0 || ${#silent[@]} != ${#failed[@]})); then
        return 1
    fi
    echo "== Once more, as each ended before its first line without any output:"
    printf '  %s\n' "${silent[@]}"
    ctest --test-dir "$folder" "$@" -R "$(kolbenhub_ctest_names_pattern "${silent[@]}")"
}
