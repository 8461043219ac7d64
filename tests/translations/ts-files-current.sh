#!/usr/bin/env bash
# The .ts files hold every text of the sources that is to be translated, and
# nothing else, as lupdate finds them: lupdate run on copies of them changes
# nothing. Otherwise it shows the difference: build the target
# dravoshpaths_lupdate, then translate what is new.
# Usage: ts-files-current.sh LUPDATE "OPTIONS" TS_FOLDER "SOURCE;SOURCE;..."
set -euo pipefail
lupdate="$1" folder="$3"
read -r -a options <<<"$2"
IFS=';' read -r -a sources <<<"$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$folder"/*.ts "$work/"
status=0
for ts in "$work"/*.ts; do
    "$lupdate" -silent "${options[@]}" "${sources[@]}" -ts "$ts"
    if ! diff -u "$folder/$(basename "$ts")" "$ts"; then
        echo "FAIL: $(basename "$ts") is not up to date with the sources" >&2
        status=1
    fi
    if grep -q 'type="unfinished"' "$ts"; then
        echo "FAIL: $(basename "$ts") has texts without a translation" >&2
        status=1
    fi
done
exit "$status"
