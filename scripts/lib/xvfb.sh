# shellcheck shell=bash
# A private virtual X server for the tests that open real windows.
# Sourced, not run.
#
#   xvfb_start DIR   picks a display number that no X server uses, starts
#                    `Xvfb :N -screen 0 1280x1024x24 -nolisten tcp` in a session
#                    of its own with its output in DIR/xvfb-N.log, waits (with a
#                    bound) until it answers and exports DISPLAY=:N.
#   xvfb_stop        stops exactly that server, waits until it has gone and
#                    puts DISPLAY back as it was before xvfb_start.
#
# Both return non-zero on failure and never exit the calling shell by
# themselves, so they are safe under `set -euo pipefail`. Nothing is assumed
# about the caller's environment: no DISPLAY, no window manager, root or not.
#
# Exported while the server runs:
#   DISPLAY               :N
#   DRAVOSH_XVFB_DISPLAY  :N as well, for scripts that change DISPLAY
#   DRAVOSH_XVFB_LOG      the server's log file

# The first display number tried; numbers below are left to real sessions.
DRAVOSH_XVFB_FIRST_DISPLAY=${DRAVOSH_XVFB_FIRST_DISPLAY:-90}
DRAVOSH_XVFB_LAST_DISPLAY=${DRAVOSH_XVFB_LAST_DISPLAY:-599}
# How many numbers to try when another server takes the chosen one first.
DRAVOSH_XVFB_ATTEMPTS=${DRAVOSH_XVFB_ATTEMPTS:-5}
# How long the server gets to answer and to go away, in seconds.
DRAVOSH_XVFB_START_TIMEOUT=${DRAVOSH_XVFB_START_TIMEOUT:-20}
DRAVOSH_XVFB_STOP_TIMEOUT=${DRAVOSH_XVFB_STOP_TIMEOUT:-10}

_xvfb_say() { printf 'xvfb: %s\n' "$*" >&2; }

# Milliseconds since the epoch, for deadlines.
_xvfb_now_ms() {
    local t
    t="$(date +%s%N)" || return 1
    printf '%s\n' "$((t / 1000000))"
}

# True while the process lives and is not a zombie.
_xvfb_alive() {
    local pid="$1" state
    [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] || return 1
    state="$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)" || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# True when PID is an Xvfb serving display :N (and not a process that later
# got the same number).
_xvfb_is_ours() {
    local pid="$1" n="$2" arg
    local -a argv=()
    _xvfb_alive "$pid" || return 1
    mapfile -d '' argv <"/proc/$pid/cmdline" 2>/dev/null || return 1
    [ "${#argv[@]}" -gt 1 ] && [ "${argv[0]##*/}" = Xvfb ] || return 1
    for arg in "${argv[@]:1}"; do
        [ "$arg" = ":$n" ] && return 0
    done
    return 1
}

# True when no X server seems to use display :N.
_xvfb_display_free() {
    local n="$1"
    [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]
}

_xvfb_free_display() {
    local n="$1"
    while [ "$n" -le "$DRAVOSH_XVFB_LAST_DISPLAY" ]; do
        if _xvfb_display_free "$n"; then
            printf '%s\n' "$n"
            return 0
        fi
        n=$((n + 1))
    done
    return 1
}

_xvfb_log_tail() {
    local log="$1"
    if [ -s "$log" ]; then
        _xvfb_say "---- last lines of $log"
        tail -n 20 "$log" >&2 || true
    fi
}

# Sends TERM, waits, then KILL; reaps the process when it is this shell's child.
_xvfb_kill() {
    local pid="$1" n="$2" end
    if _xvfb_is_ours "$pid" "$n"; then
        kill -TERM "$pid" 2>/dev/null || true
        end=$(($(_xvfb_now_ms) + DRAVOSH_XVFB_STOP_TIMEOUT * 1000))
        while _xvfb_alive "$pid" && [ "$(_xvfb_now_ms)" -lt "$end" ]; do sleep 0.05; done
        if _xvfb_alive "$pid"; then
            _xvfb_say "Xvfb :$n (pid $pid) did not stop within ${DRAVOSH_XVFB_STOP_TIMEOUT}s; killing it"
            kill -KILL "$pid" 2>/dev/null || true
            end=$(($(_xvfb_now_ms) + DRAVOSH_XVFB_STOP_TIMEOUT * 1000))
            while _xvfb_alive "$pid" && [ "$(_xvfb_now_ms)" -lt "$end" ]; do sleep 0.05; done
        fi
    fi
    wait "$pid" 2>/dev/null || true
    if _xvfb_is_ours "$pid" "$n"; then
        _xvfb_say "Xvfb :$n (pid $pid) is still running"
        return 1
    fi
    return 0
}

# Starts Xvfb on :N and waits until it answers. Returns 0 when it runs,
# 3 when another server took the number first, 1 on any other failure.
_xvfb_try() {
    local n="$1" dir="$2"
    local log="$dir/xvfb-$n.log"
    : >"$log" || return 1

    # Without job control the background child is no process group leader,
    # so setsid starts Xvfb in place and $! is the server's own pid.
    local monitor=
    case $- in *m*) monitor=1; set +m ;; esac
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >>"$log" 2>&1 &
    local pid=$!
    if [ -n "$monitor" ]; then set -m; fi

    local end
    end=$(($(_xvfb_now_ms) + DRAVOSH_XVFB_START_TIMEOUT * 1000))
    until timeout 5 xdpyinfo -display ":$n" >/dev/null 2>&1; do
        if ! _xvfb_alive "$pid"; then
            wait "$pid" 2>/dev/null || true
            if grep -q 'already active' "$log" 2>/dev/null; then
                return 3
            fi
            _xvfb_say "Xvfb :$n exited while starting"
            _xvfb_log_tail "$log"
            return 1
        fi
        if [ "$(_xvfb_now_ms)" -ge "$end" ]; then
            _xvfb_say "Xvfb :$n did not answer within ${DRAVOSH_XVFB_START_TIMEOUT}s"
            _xvfb_log_tail "$log"
            _xvfb_kill "$pid" "$n" || true
            return 1
        fi
        sleep 0.05
    done
    # Something answered; make sure it is the server just started and not one
    # that came up on the same number a moment earlier.
    if ! _xvfb_is_ours "$pid" "$n"; then
        wait "$pid" 2>/dev/null || true
        return 3
    fi
    printf '%s\n' "$pid" >"$dir/xvfb.pid" || true
    DRAVOSH_XVFB_PID="$pid"
    DRAVOSH_XVFB_NUMBER="$n"
    DRAVOSH_XVFB_STATE_DIR="$dir"
    DRAVOSH_XVFB_LOG="$log"
    return 0
}

# Stops a server that an earlier run for the same DIR left behind: one whose
# pid is in DIR/xvfb.pid and whose output still goes to a log in DIR.
_xvfb_stop_leftover() {
    local dir="$1" old out n
    [ -r "$dir/xvfb.pid" ] || return 0
    old="$(cat "$dir/xvfb.pid" 2>/dev/null)" || old=
    rm -f "$dir/xvfb.pid"
    case "$old" in '' | *[!0-9]*) return 0 ;; esac
    _xvfb_alive "$old" || return 0
    out="$(readlink "/proc/$old/fd/1" 2>/dev/null)" || return 0
    case "$out" in "$dir"/xvfb-*.log) ;; *) return 0 ;; esac
    n="${out#"$dir"/xvfb-}"
    n="${n%.log}"
    if _xvfb_is_ours "$old" "$n"; then
        _xvfb_say "stopping the server an earlier run left (:$n, pid $old)"
        _xvfb_kill "$old" "$n" || true
    fi
    return 0
}

xvfb_start() {
    if [ $# -ne 1 ] || [ -z "$1" ]; then
        _xvfb_say "usage: xvfb_start DIR"
        return 2
    fi
    local cmd
    for cmd in Xvfb xdpyinfo setsid timeout; do
        if ! command -v "$cmd" >/dev/null 2>&1; then
            _xvfb_say "$cmd is missing (install xvfb and x11-utils)"
            return 1
        fi
    done
    if [ -n "${DRAVOSH_XVFB_PID:-}" ]; then
        _xvfb_say "a private server already runs (:${DRAVOSH_XVFB_NUMBER:-?}, pid $DRAVOSH_XVFB_PID); stopping it first"
        xvfb_stop || return 1
    fi

    mkdir -p "$1" || return 1
    local dir
    dir="$(cd "$1" && pwd -P)" || return 1
    _xvfb_stop_leftover "$dir"

    local n="$DRAVOSH_XVFB_FIRST_DISPLAY" attempt=1 rc
    while [ "$attempt" -le "$DRAVOSH_XVFB_ATTEMPTS" ]; do
        if ! n="$(_xvfb_free_display "$n")"; then
            _xvfb_say "no free display number from :$DRAVOSH_XVFB_FIRST_DISPLAY to :$DRAVOSH_XVFB_LAST_DISPLAY"
            return 1
        fi
        rc=0
        _xvfb_try "$n" "$dir" || rc=$?
        case "$rc" in
            0) break ;;
            3) _xvfb_say "display :$n was taken meanwhile; trying the next one" ;;
            *) return 1 ;;
        esac
        n=$((n + 1))
        attempt=$((attempt + 1))
    done
    if [ -z "${DRAVOSH_XVFB_PID:-}" ]; then
        _xvfb_say "could not start Xvfb after $DRAVOSH_XVFB_ATTEMPTS attempts"
        return 1
    fi

    # What the tests see; xvfb_stop puts the old value back.
    _DRAVOSH_XVFB_SAVED_ENV="$(declare -p DISPLAY 2>/dev/null || true)"
    export DISPLAY=":$DRAVOSH_XVFB_NUMBER"
    export DRAVOSH_XVFB_DISPLAY="$DISPLAY"
    export DRAVOSH_XVFB_LOG
    _xvfb_say "Xvfb up on $DISPLAY (pid $DRAVOSH_XVFB_PID, log $DRAVOSH_XVFB_LOG)"
    return 0
}

xvfb_stop() {
    local pid="${DRAVOSH_XVFB_PID:-}" n="${DRAVOSH_XVFB_NUMBER:-}" dir="${DRAVOSH_XVFB_STATE_DIR:-}"
    if [ -n "${_DRAVOSH_XVFB_SAVED_ENV+set}" ]; then
        unset DISPLAY DRAVOSH_XVFB_DISPLAY DRAVOSH_XVFB_LOG
        # declare -p gave a 'declare -x DISPLAY=...' line; outside a function
        # scope it must stay global.
        if [ -n "$_DRAVOSH_XVFB_SAVED_ENV" ]; then
            eval "${_DRAVOSH_XVFB_SAVED_ENV/declare /declare -g }"
        fi
        unset _DRAVOSH_XVFB_SAVED_ENV
    fi
    [ -z "$pid" ] && return 0
    if ! _xvfb_kill "$pid" "$n"; then
        return 1
    fi
    if [ -n "$dir" ]; then rm -f "$dir/xvfb.pid"; fi
    unset DRAVOSH_XVFB_PID DRAVOSH_XVFB_NUMBER DRAVOSH_XVFB_STATE_DIR
    return 0
}
