#!/usr/bin/env bash
# Takes the window screenshot that the metainfo shows (packaging/screenshot.png):
# the built program on a private Xvfb, once Search has found the longest path
# through the built-in board. Run it after a build, look at the picture and
# commit it when the window has changed:
#
#   packaging/take-screenshot.sh [BUILD_DIR]     (default: build/test)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(cd "${1:-$root/build/test}" && pwd)/dravoshpaths"
[ -x "$program" ] || { echo "take-screenshot: no program at $program; build first" >&2; exit 1; }

# shellcheck disable=SC2016 # expanded by the inner shell
exec "$root/scripts/with-service" xvfb -- bash -euc '
    program=$1 out=$2 work=$(mktemp -d)
    trap "kill \$pid 2>/dev/null || true; rm -rf \"\$work\"" EXIT
    "$program" >"$work/log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "^Dravosh Paths$" | head -n 1)
    sleep 1
    # The Search button, at (304, 240) and 99 x 25 in the window.
    xdotool mousemove --window "$window" 353 252 click 1
    # Search is done when the window stays the same for longer than the
    # pause after a record (a second); at most a minute.
    import -window "$window" "$work/last.png"
    same=0
    for _ in $(seq 240); do
        sleep 0.25
        import -window "$window" "$work/now.png"
        if cmp -s <(convert "$work/now.png" rgb:-) <(convert "$work/last.png" rgb:-); then
            same=$((same + 1))
            [ "$same" -lt 10 ] || break
        else
            same=0
            mv "$work/now.png" "$work/last.png"
        fi
    done
    [ "$same" -ge 10 ] || { echo "take-screenshot: the window kept changing for a minute" >&2; exit 1; }
    # Without time stamps or other chunks, so that the same window gives the same file.
    convert "$work/last.png" -strip "$out"
    echo "take-screenshot: $out ($(identify -format "%wx%h" "$out"))"
' take-screenshot "$program" "$root/packaging/screenshot.png"
