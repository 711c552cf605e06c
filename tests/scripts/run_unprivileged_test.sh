#!/usr/bin/env bash
# scripts/run-unprivileged passes only when every case it names ran as nobody and passed: a
# case that skipped there, a name that matched none, or a failing program fails it. Run by
# root, as CI runs it; anyone else sees it exit as skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh

folder=$(mktemp -d)
kolbenhub_at_exit rm -rf "$folder"
fail() {
    echo "run_unprivileged_test: $*" >&2
    exit 1
}

# A stand-in for a GoogleTest program: prints what it is given, ends with the status given,
# and says who ran it.
program=$folder/fake_tests
cat >"$program" <<'EOF'
#!/usr/bin/env bash
echo "ran as $(id -un) at home in $HOME"
printf '%s\n' "$FAKE_OUTPUT"
exit "$FAKE_STATUS"
EOF
chmod +x "$program"

if ((EUID != 0)); then
    status=0
    FAKE_OUTPUT='' FAKE_STATUS=0 scripts/run-unprivileged "$program" A.B >/dev/null || status=$?
    ((status == 77)) || fail "not run by root it ends with $status, not as skipped"
    echo "run_unprivileged_test: passed (not root: only the skip checked)"
    exit 0
fi

passed_two='[  PASSED  ] 2 tests.'
skipped_one=$'[  PASSED  ] 1 test.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] A.C'
# what the program prints | its status | what run-unprivileged must end with
cases=(
    "$passed_two|0|0"
    "$skipped_one|0|1"
    "[  PASSED  ] 1 test.|0|1"
    "$passed_two|1|1"
)
for case in "${cases[@]}"; do
    IFS='|' read -r -d '' output program_status expected <<<"$case" || true
    expected=${expected%$'\n'}
    status=0
    FAKE_OUTPUT=$output FAKE_STATUS=$program_status \
        scripts/run-unprivileged "$program" A.B A.C >/dev/null 2>&1 || status=$?
    ((status == expected)) ||
        fail "program status $program_status, output '$output': ended with $status, not $expected"
done

# The program ran as nobody, at home in a folder of its own rather than root's.
output=$(FAKE_OUTPUT=$passed_two FAKE_STATUS=0 scripts/run-unprivileged "$program" A.B A.C)
[[ $output == *"ran as nobody at home in /"* && $output != *"home in $HOME"* ]] ||
    fail "the program did not run as nobody in a home of its own: $output"
echo "run_unprivileged_test: passed"
