#!/usr/bin/env bash
# dravoshpaths --seed takes a board number in each form the manual page
# allows: "--seed N" and "--seed=N", with leading zeros, up to 4294967295. The
# window then shows board N itself: Ctrl+C's copy starts with "# Board N", N
# written without its leading zeros, followed by the board that
# dravoshpaths-solve --random --seed N deals. Runs on the X server in DISPLAY.
# Usage: seed-forms.sh PROGRAM SOLVER
set -euo pipefail
program="$1" solver="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no X server (run under scripts/with-service xvfb)"
source "$(dirname "${BASH_SOURCE[0]}")/window-board.sh"
trap window_close EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Each case: the arguments, "|", the board's number.
for c in "--seed=42|42" "--seed 0042|42" "--seed=000|0" "--seed 0000000000000000000007|7" \
         "--seed=4294967295|4294967295" "--seed 0004294967295|4294967295"; do
    args="${c%|*}" n="${c#*|}"
    dealt="$("$solver" --random --seed "$n" --final --jobs 1 | head -n 8)"
    [ "$(wc -l <<<"$dealt")" -eq 8 ] || fail "the solver dealt no board for $n"
    # shellcheck disable=SC2086 # the arguments are split at the blank
    "$program" $args >/dev/null 2>&1 &
    window_board || fail "$args: $WINDOW_BOARD"
    [ "$(head -n 1 <<<"$WINDOW_BOARD")" = "# Board $n" ] ||
        fail "$args: the copy does not start with '# Board $n':
$WINDOW_BOARD"
    [ "$(tail -n +2 <<<"$WINDOW_BOARD")" = "$dealt" ] || fail "$args: the window shows
$(tail -n +2 <<<"$WINDOW_BOARD")
but the solver deals board $n as
$dealt"
    echo "ok: $args"
    window_close
done
