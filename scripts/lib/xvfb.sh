# shellcheck shell=bash
# A private virtual X server for the tests that open real windows.
# Sourced, not run.
#
#   xvfb_start DIR   starts `Xvfb -screen 0 1280x1024x24 -nolisten tcp` in a
#                    session of its own, on a display number the server picks
#                    itself (-displayfd), with its log in DIR/xvfb.log; returns
#                    once it accepts connections (at most
#                    DRAVOSH_XVFB_START_TIMEOUT seconds) and exports DISPLAY.
#   xvfb_stop        stops exactly that server (TERM, wait, KILL) and unsets
#                    DISPLAY if it still names it.
#
# Both return non-zero on failure and never exit the calling shell by
# themselves, so they are safe under `set -euo pipefail`. Nothing is assumed
# about the caller's environment: no DISPLAY, no window manager, root or not.
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

DRAVOSH_XVFB_START_TIMEOUT=${DRAVOSH_XVFB_START_TIMEOUT:-20}
DRAVOSH_XVFB_STOP_TIMEOUT=${DRAVOSH_XVFB_STOP_TIMEOUT:-10}

_xvfb_say() { printf 'xvfb: %s\n' "$*" >&2; }

# True when PID is an Xvfb whose output goes to LOG: the server a run for the
# same DIR started, not a process that got its number later.
_xvfb_is_ours() {
    local pid="$1" log="$2"
    service_alive "$pid" &&
        [ "$(basename "$(readlink "/proc/$pid/exe" 2>/dev/null)")" = Xvfb ] &&
        [ "$(readlink "/proc/$pid/fd/1" 2>/dev/null)" = "$log" ]
}

# Stops the server that an earlier run for DIR left behind, if it still runs.
_xvfb_stop_leftover() {
    local dir="$1" old
    old="$(cat "$dir/xvfb.pid" 2>/dev/null)" || return 0
    rm -f "$dir/xvfb.pid"
    if _xvfb_is_ours "$old" "$dir/xvfb.log"; then
        _xvfb_say "stopping the server an earlier run left (pid $old)"
        service_stop "$old" "$DRAVOSH_XVFB_STOP_TIMEOUT" || return 1
    fi
}

xvfb_start() {
    if [ $# -ne 1 ] || [ -z "$1" ]; then
        _xvfb_say "usage: xvfb_start DIR"
        return 2
    fi
    if ! command -v Xvfb >/dev/null 2>&1 || ! command -v setsid >/dev/null 2>&1; then
        _xvfb_say "Xvfb or setsid is missing (install xvfb and util-linux)"
        return 1
    fi
    if [ -n "${_xvfb_pid:-}" ]; then
        xvfb_stop || return 1
    fi
    mkdir -p "$1" || return 1
    local dir
    dir="$(cd "$1" && pwd -P)" || return 1
    _xvfb_stop_leftover "$dir" || return 1

    # The server writes its display number into this pipe once it accepts
    # connections, or closes it when it fails first: no polling needed.
    local pipe="$dir/xvfb.displayfd" log="$dir/xvfb.log"
    rm -f "$pipe"
    mkfifo "$pipe" || return 1
    # Without job control the background child is no process group leader,
    # so setsid starts Xvfb in place and $! is the server's own pid.
    local monitor=
    case $- in *m*) monitor=1; set +m ;; esac
    # -noreset: the server stays as it is when its last client leaves, so the
    # next test does not meet it in the middle of a reset.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$pipe" </dev/null >"$log" 2>&1 &
    local pid=$!
    if [ -n "$monitor" ]; then set -m; fi

    local number=
    read -r -t "$DRAVOSH_XVFB_START_TIMEOUT" number <"$pipe" || true
    rm -f "$pipe"
    case "$number" in
        '' | *[!0-9]*)
            if service_alive "$pid"; then
                _xvfb_say "Xvfb did not answer within ${DRAVOSH_XVFB_START_TIMEOUT}s; the last lines of $log:"
                service_stop "$pid" "$DRAVOSH_XVFB_STOP_TIMEOUT" || true
            else
                _xvfb_say "Xvfb ended while starting; the last lines of $log:"
            fi
            tail -n 20 "$log" >&2 || true
            wait "$pid" 2>/dev/null || true
            return 1
            ;;
    esac
    printf '%s\n' "$pid" >"$dir/xvfb.pid" || true
    _xvfb_pid="$pid"
    _xvfb_dir="$dir"
    _xvfb_display=":$number"
    export DISPLAY="$_xvfb_display"
    _xvfb_say "Xvfb up on $DISPLAY (pid $pid, log $log)"
}

xvfb_stop() {
    [ -n "${_xvfb_pid:-}" ] || return 0
    service_stop "$_xvfb_pid" "$DRAVOSH_XVFB_STOP_TIMEOUT" || return 1
    wait "$_xvfb_pid" 2>/dev/null || true
    rm -f "$_xvfb_dir/xvfb.pid"
    if [ "${DISPLAY:-}" = "$_xvfb_display" ]; then unset DISPLAY; fi
    _xvfb_pid=
}
