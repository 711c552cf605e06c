#!/usr/bin/env bash
# scripts/test-windows starts a failed case once more only when every failed case ended without
# any output, as Wine now and then ends a program before its first line: then those cases alone
# run again, named, and decide. A failure with output fails the run with no second start.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
source scripts/silent-starts.sh

folder=$(mktemp -d)
kolbenhub_at_exit rm -rf "$folder"
fail() {
    echo "silent_starts_test: $*" >&2
    exit 1
}

# A ctest project whose cases are given as NAME=SHELL COMMAND; each start of a case is counted
# in starts/, as a line in a file of the case's number.
#   make_project FOLDER NAME=COMMAND...
make_project() {
    local project=$1
    shift
    mkdir -p "$project/starts"
    {
        echo 'cmake_minimum_required(VERSION 3.25)'
        echo 'project(silent_starts NONE)'
        echo 'enable_testing()'
        local number=0 case
        for case in "$@"; do
            number=$((number + 1))
            printf 'add_test(NAME "%s" COMMAND sh -c "echo >>%s/starts/%s; %s")\n' \
                "${case%%=*}" "$project" "$number" "${case#*=}"
        done
    } >"$project/CMakeLists.txt"
    cmake -S "$project" -B "$project/build" >/dev/null
}

# How often case NUMBER of the project in FOLDER was started.
starts() {
    local file=$1/starts/$2
    if [[ -f $file ]]; then
        wc -l <"$file"
    else
        echo 0
    fi
}

# Runs the project in FOLDER as scripts/test-windows runs ctest; prints its status and leaves
# its output in FOLDER/output.
run() {
    local status=0
    kolbenhub_ctest_retrying_silent_starts "$1/build" --output-on-failure -j4 \
        >"$1/output" 2>&1 || status=$?
    echo "$status"
}

# Silent only the first time (a file it leaves tells it the second time), in a group whose name
# ctest would read as a pattern; a case of a similar name and a passing one start once.
project=$folder/once_silent
make_project "$project" \
    "Group/Case.Silent(1)=test -f $project/seen && echo ran || { touch $project/seen; exit 3; }" \
    "Group/CaseXSilent(1)=echo ran" \
    "Passes=echo ran"
[[ $(run "$project") == 0 ]] || fail "a case silent once fails the run: $(<"$project/output")"
[[ $(starts "$project" 1) == 2 ]] || fail "the silent case started $(starts "$project" 1) times"
[[ $(starts "$project" 2) == 1 ]] || fail "a case of a similar name started again"
[[ $(starts "$project" 3) == 1 ]] || fail "a passing case started again"
grep -qxF '  Group/Case.Silent(1)' "$project/output" || fail "the case started again is not named"

# Silent twice: the run fails.
project=$folder/always_silent
make_project "$project" "Silent=exit 3" "Passes=echo ran"
[[ $(run "$project") != 0 ]] || fail "a case silent twice passes the run"
[[ $(starts "$project" 1) == 2 ]] || fail "the silent case started $(starts "$project" 1) times"

# A failure with output, on standard output or standard error, is not started again, and
# neither is a silent failure beside it.
for stream in 1 2; do
    project=$folder/says_why_$stream
    make_project "$project" \
        "SaysWhy=test -f $project/seen && echo ran || { touch $project/seen; echo why >&$stream; exit 1; }" \
        "Silent=test -f $project/seen2 && echo ran || { touch $project/seen2; exit 3; }"
    [[ $(run "$project") != 0 ]] || fail "a failure with output on $stream passes on a second start"
    [[ $(starts "$project" 1) == 1 ]] || fail "a failure with output on $stream started again"
    [[ $(starts "$project" 2) == 1 ]] || fail "a silent failure beside one with output started again"
done

echo "silent_starts_test: passed"
