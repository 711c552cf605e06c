#!/usr/bin/env bash
# The zip that scripts/test-windows checks and starts is the one scripts/build-windows packed
# last, in a folder that still holds zips of other versions, some sorting before it; with no
# zip noted there is none to take.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
source scripts/windows.sh

folder=$(mktemp -d)
kolbenhub_at_exit rm -rf "$folder"
fail() {
    echo "packed_zip_test: $*" >&2
    exit 1
}

# What scripts/build-windows does around a pack of VERSION.
pack() {
    kolbenhub_forget_packed_zip "$folder"
    local zip
    zip=$folder/$(kolbenhub_windows_zip_name "$1")
    echo "$1" >"$zip"
    kolbenhub_note_packed_zip "$zip"
}

# 1.10 and 1.4 sort before 1.5 in the folder.
pack 1.10
pack 1.4
pack 1.5
zip=$(kolbenhub_packed_zip "$folder")
[[ $zip == "$folder/kolbenhub-1.5-windows-x64.zip" ]] || fail "after packing 1.5 it takes $zip"
version=$(kolbenhub_windows_zip_version "$zip")
[[ $version == 1.5 ]] || fail "the name of the 1.5 zip tells the version $version"

# Back to an older version: its zip again, though the 1.5 zip is still there.
pack 1.4
zip=$(kolbenhub_packed_zip "$folder")
[[ $zip == "$folder/kolbenhub-1.4-windows-x64.zip" ]] || fail "after packing 1.4 it takes $zip"

# A pack that failed after it began names no zip, though zips lie in the folder.
kolbenhub_forget_packed_zip "$folder"
if zip=$(kolbenhub_packed_zip "$folder" 2>/dev/null); then
    fail "with no zip noted it takes $zip"
fi

# A zip noted and then removed is not taken.
pack 1.6
rm "$folder/kolbenhub-1.6-windows-x64.zip"
if zip=$(kolbenhub_packed_zip "$folder" 2>/dev/null); then
    fail "it takes $zip, which is gone"
fi

# A name the pack did not make tells no version.
if version=$(kolbenhub_windows_zip_version "$folder/kolbenhub-1.5-windows-x64.zip.part" \
    2>/dev/null); then
    fail "a partial download's name tells the version $version"
fi
echo "packed_zip_test: passed"
