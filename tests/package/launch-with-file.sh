#!/usr/bin/env bash
# A board file opened through the desktop entry, as a file manager's "Open
# With" does, twice: with GLib's launcher (gio launch), and with the entry's
# Exec line read as the freedesktop.org desktop entry standard says, the file in place of
# its %f and nowhere else (GLib itself adds a file to an Exec line that has no
# field code at all, so gio alone would not tell an entry without %f). The
# program is the one the entry names, from PATH. Each time the window must
# show the file's board, which Ctrl+C copies to the clipboard for xclip to
# read. Runs on the X server in DISPLAY.
# Usage: launch-with-file.sh DESKTOP_ENTRY PROGRAM
set -euo pipefail
entry="$1" program="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no X server (run under scripts/with-service xvfb)"
for tool in gio xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

source "$(dirname "${BASH_SOURCE[0]}")/window-board.sh"
work="$(mktemp -d)"
cleanup() {
    window_close
    rm -rf "$work"
}
trap cleanup EXIT
# The program as the entry names it, on PATH; and a board that is not the
# built-in one, in a file whose name has a blank in it.
mkdir "$work/bin"
ln -s "$program" "$work/bin/dravoshpaths"
board="$work/my board.txt"
cat > "$board" <<'BOARD'
 1  2  3  4  5  6  7  8
 9 10 11 12 13 14 15 16
17 18 19 20 21 22 23 24
25  0  1  2  3  4  5  6
 7  8  9 10 11 12 13 14
15 16 17 18 19 20 21 22
23 24 25  0  1  2  3  4
 5  6  7  8  9 10 11 12
BOARD

expected="$(cat "$board")"
# The window that HOW started shows the board of the file.
check_window() {
    local how="$1"
    window_board || fail "$how: $WINDOW_BOARD"
    [ "$WINDOW_BOARD" = "$expected" ] || fail "$how: the window does not show the file's board; Ctrl+C copied:
$WINDOW_BOARD"
    echo "ok: $how opened $board"
    window_close
}
export PATH="$work/bin:$PATH"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

gio launch "$entry" "$board"
check_window "gio launch"

# The Exec line as the freedesktop.org desktop entry standard reads it (the entry's has
# no quoting): %f is the file, %% a percent sign, other field codes go.
exec_line="$(sed -n 's/^Exec=//p' "$entry" | head -n 1)"
command=()
for word in $exec_line; do
    case "$word" in
        %f) command+=("$board") ;;
        %%) command+=("%") ;;
        %?) ;;
        *) command+=("$word") ;;
    esac
done
case " $exec_line " in *" %f "*) ;; *) fail "the Exec line has no %f for the file: $exec_line" ;; esac
"${command[@]}" >/dev/null 2>&1 &
check_window "the Exec line"
