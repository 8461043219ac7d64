#!/usr/bin/env bash
# dravoshpaths --seed N starts with the board that dravoshpaths-solve
# --random --seed N deals, for a table of N (both ends of the range among
# them); the window's board is read as its Ctrl+C copies it, after the
# "# Board N" line that names it. Board 42's first
# and last rows are also fixed numbers, as the solver's own test has them.
# Runs on the X server in DISPLAY.
# Usage: seed-board.sh PROGRAM SOLVER
set -euo pipefail
program="$1" solver="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no X server (run under scripts/with-service xvfb)"
source "$(dirname "${BASH_SOURCE[0]}")/window-board.sh"
trap window_close EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

for n in 0 1 42 4294967295; do
    dealt="$("$solver" --random --seed "$n" --final --jobs 1 | head -n 8)"
    [ "$(wc -l <<<"$dealt")" -eq 8 ] || fail "the solver dealt no board for $n"
    "$program" --seed "$n" >/dev/null 2>&1 &
    window_board || fail "--seed $n: $WINDOW_BOARD"
    # The copy names the board's number first.
    [ "$(head -n 1 <<<"$WINDOW_BOARD")" = "# Board $n" ] || fail "--seed $n: the copy does not start with '# Board $n':
$WINDOW_BOARD"
    WINDOW_BOARD="$(tail -n +2 <<<"$WINDOW_BOARD")"
    [ "$WINDOW_BOARD" = "$dealt" ] || fail "--seed $n: the window shows
$WINDOW_BOARD
but the solver deals
$dealt"
    if [ "$n" = 42 ]; then
        [ "$(head -n 1 <<<"$WINDOW_BOARD")" = "18  1 16 25  1 12 19 16" ] || fail "board 42's first row"
        [ "$(tail -n 1 <<<"$WINDOW_BOARD")" = "25 23 12  6 11 20 25 11" ] || fail "board 42's last row"
    fi
    echo "ok: --seed $n"
    window_close
done
