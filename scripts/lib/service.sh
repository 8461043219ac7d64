# What every private service of the tests shares: is a process alive, wait
# until something holds with a deadline, and stop a process. Sourced, not run.

# service_alive PID: true while the process runs (a zombie counts as gone).
service_alive() {
    local pid="$1" state
    [ -n "$pid" ] || return 1
    state=$(ps -o stat= -p "$pid" 2>/dev/null) || return 1
    case "$state" in Z*) return 1 ;; esac
    return 0
}

# service_wait_until SECONDS COMMAND [ARGUMENT...]: runs COMMAND every 50 ms
# until it succeeds (status 0) or SECONDS have passed (status 1).
service_wait_until() {
    local seconds="$1" end
    shift
    end=$(( $(date +%s%N) + seconds * 1000000000 ))
    until "$@"; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# service_stop PID SECONDS: asks the process to end (TERM), waits up to
# SECONDS, then kills it (KILL) and waits as long again. Status 1 if it is
# still there after that.
service_stop() {
    local pid="$1" seconds="$2"
    service_alive "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    service_wait_until "$seconds" _service_gone "$pid" && return 0
    printf 'service: pid %s did not stop within %ss; killing it\n' "$pid" "$seconds" >&2
    kill -KILL "$pid" 2>/dev/null || true
    service_wait_until "$seconds" _service_gone "$pid"
}

_service_gone() { ! service_alive "$1"; }
