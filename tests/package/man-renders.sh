#!/usr/bin/env bash
# Checks that a manual page renders at 80 columns without a single warning
# from man or groff, and has the sections a reader looks for:
#
#   man-renders.sh PAGE.6.gz
set -euo pipefail
page="$1"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT
text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$err")" || {
    cat "$err" >&2
    echo "man could not render $page" >&2
    exit 1
}
if [ -s "$err" ]; then
    cat "$err" >&2
    echo "man warned about $page" >&2
    exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "BOARD FORMAT" "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" <<<"$text" || { echo "$page has no $section section" >&2; exit 1; }
done
export LC_ALL=C.UTF-8 # so that a line's length counts characters
while IFS= read -r line; do
    [ "${#line}" -le 80 ] || { echo "a line wider than 80 columns in $page: $line" >&2; exit 1; }
done <<<"$text"
echo "$page renders without warnings"
