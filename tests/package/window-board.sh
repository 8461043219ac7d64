# shellcheck shell=bash
# The board a window of the program shows, as its Ctrl+C copies it: for the
# package tests that start the program on the X server in DISPLAY. Sourced.
#
#   window_board            waits for the program's window and copies its
#                           board into WINDOW_BOARD (else says why there);
#                           WINDOW_PID is the program's id
#   window_close            ends that program and waits for its end

WINDOW_PID= WINDOW_BOARD=

window_board() {
    local window= copied=
    WINDOW_BOARD="(no window of the program appeared)"
    # Up to 30 s. xdotool stops at the first X error, as when a window that
    # is there for a moment goes while it walks the tree: each look is tried
    # again.
    for _ in $(seq 150); do
        window="$(xdotool search --onlyvisible --classname dravoshpaths 2>/dev/null | head -n 1)" || true
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || return 1
    WINDOW_PID="$(xdotool getwindowpid "$window")"
    xdotool windowfocus --sync "$window"
    for _ in $(seq 50); do
        xdotool key --clearmodifiers ctrl+c
        copied="$(xclip -o -selection clipboard 2>/dev/null || true)"
        [ -n "$copied" ] && break
        sleep 0.2
    done
    WINDOW_BOARD="$copied"
}

# (The clipboard goes with the window, which owned it: the next window's
# board is the next one read.)
window_close() {
    if [ -n "$WINDOW_PID" ]; then
        kill "$WINDOW_PID" 2>/dev/null || true
        while kill -0 "$WINDOW_PID" 2>/dev/null; do sleep 0.1; done
    fi
    WINDOW_PID=
}
