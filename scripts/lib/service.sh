# shellcheck shell=bash
# What every private service of the tests shares. Sourced, not run.
#
# A service NAME lives in a directory DIR of its own: its process writes its
# output to DIR/NAME.log and its pid is kept in DIR/NAME.pid, so that another
# process (a CTest fixture's cleanup, a later run) can find it again.
#
#   service_launch DIR NAME COMMAND...  stops what an earlier run left under
#                      the same name, then starts COMMAND in a session of its
#                      own (it outlives the shell that started it only when
#                      asked to stop); sets SERVICE_PID
#   service_ours DIR NAME PID           true while PID is the process started
#                      so (its output still goes to DIR/NAME.log), not another
#                      that got the same number later
#   service_wait DIR NAME CONDITION...  runs CONDITION every 50 ms until it
#                      holds (status 0), the process ends or the start time-out
#                      passes (status 1, with the end of the log)
#   service_stop DIR NAME               TERM, then KILL after the stop time-out;
#                      status 1 if it is still there after that; then removes
#                      its socket folder, if it has one
#   service_socket_dir DIR NAME         makes a socket folder for NAME and prints
#                      its path: a Unix socket's path holds at most 107 bytes,
#                      far fewer than DIR may have in a checkout deep in the
#                      file system, so the sockets live in a short private
#                      folder (mode 0700) of their own, under XDG_RUNTIME_DIR
#                      when that is a short folder of this user's that it may
#                      write, else in /tmp; DIR/NAME.sockets names it, for
#                      service_stop and for a later run
#   service_tool NAME                   the path of a program that may live in
#                      /usr/sbin or /sbin, which a normal user's PATH lacks
#
# Every service takes its time-outs from here.
DRAVOSH_SERVICE_START_TIMEOUT=${DRAVOSH_SERVICE_START_TIMEOUT:-30}
DRAVOSH_SERVICE_STOP_TIMEOUT=${DRAVOSH_SERVICE_STOP_TIMEOUT:-10}

service_say() { printf '%s: %s\n' "$1" "${*:2}" >&2; }

service_tool() { PATH="$PATH:/usr/sbin:/sbin" command -v "$1"; }

# True while the process runs (a zombie counts as gone).
service_alive() {
    local state
    [ -n "$1" ] || return 1
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    case "$state" in Z*) return 1 ;; esac
}

service_ours() {
    local dir="$1" name="$2" pid="$3"
    service_alive "$pid" && [ "$(readlink "/proc/$pid/fd/1" 2>/dev/null)" = "$dir/$name.log" ]
}

service_pid() { cat "$1/$2.pid" 2>/dev/null; }

# service_until SECONDS COMMAND...: COMMAND every 50 ms until it succeeds
# (status 0) or SECONDS have passed (status 1).
service_until() {
    local end=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

_service_gone() { ! service_alive "$1"; }

# The longest base for socket folders: with the folder's name and a socket's
# name (session.sock, dravosh-wayland.lock) inside it well within 107 bytes.
DRAVOSH_SOCKET_BASE_MAX=${DRAVOSH_SOCKET_BASE_MAX:-50}

service_socket_dir() {
    local dir="$1" name="$2" base=/tmp runtime="${XDG_RUNTIME_DIR:-}" folder
    _service_socket_dir_remove "$dir" "$name"
    if [ -n "$runtime" ] && [ "${#runtime}" -le "$DRAVOSH_SOCKET_BASE_MAX" ] && [ -d "$runtime" ] &&
        [ -O "$runtime" ] && [ -w "$runtime" ] && [ -x "$runtime" ]; then
        base="$runtime"
    fi
    if ! folder="$(mktemp -d "$base/dravosh-$name.XXXXXX")" || ! chmod 0700 "$folder"; then
        service_say "$name" "cannot make a folder for its sockets in $base"
        return 1
    fi
    printf '%s\n' "$folder" >"$dir/$name.sockets"
    printf '%s\n' "$folder"
}

# Removes the socket folder that DIR/NAME.sockets names: only one that
# service_socket_dir made.
_service_socket_dir_remove() {
    local dir="$1" name="$2" folder
    folder="$(cat "$dir/$name.sockets" 2>/dev/null)" || return 0
    case "$folder" in */dravosh-"$name".??????) rm -rf "$folder" ;; esac
    rm -f "$dir/$name.sockets"
}

service_stop() {
    _service_end "$@" || return 1
    _service_socket_dir_remove "$1" "$2"
}

# Stops the process of NAME, leaving its socket folder.
_service_end() {
    local dir="$1" name="$2" pid
    pid="$(service_pid "$dir" "$name")" || return 0
    if service_ours "$dir" "$name" "$pid"; then
        kill -TERM "$pid" 2>/dev/null
        if ! service_until "$DRAVOSH_SERVICE_STOP_TIMEOUT" _service_gone "$pid"; then
            service_say "$name" "pid $pid did not stop within ${DRAVOSH_SERVICE_STOP_TIMEOUT}s; killing it"
            kill -KILL "$pid" 2>/dev/null
            service_until "$DRAVOSH_SERVICE_STOP_TIMEOUT" _service_gone "$pid" || return 1
        fi
    fi
    # Reaps it when it is this shell's child.
    wait "$pid" 2>/dev/null
    rm -f "$dir/$name.pid"
}

service_launch() {
    local dir="$1" name="$2" monitor=
    shift 2
    _service_end "$dir" "$name" || return 1
    # Without job control the background child is no process group leader,
    # so setsid starts COMMAND in place and $! is its own pid (unshare and
    # sh -c '... exec' wrappers exec in place as well).
    case $- in *m*) monitor=1; set +m ;; esac
    setsid "$@" </dev/null >"$dir/$name.log" 2>&1 &
    SERVICE_PID=$!
    if [ -n "$monitor" ]; then set -m; fi
    echo "$SERVICE_PID" >"$dir/$name.pid"
}

_service_up_or_gone() { ! service_alive "$1" || "${@:2}"; }

service_wait() {
    local dir="$1" name="$2" pid
    shift 2
    pid="$(service_pid "$dir" "$name")"
    service_until "$DRAVOSH_SERVICE_START_TIMEOUT" _service_up_or_gone "$pid" "$@"
    if service_alive "$pid" && "$@"; then
        return 0
    fi
    if service_alive "$pid"; then
        service_say "$name" "did not come up within ${DRAVOSH_SERVICE_START_TIMEOUT}s; the end of $dir/$name.log:"
    else
        service_say "$name" "ended while starting; the end of $dir/$name.log:"
    fi
    tail -n 20 "$dir/$name.log" >&2
    service_stop "$dir" "$name"
    return 1
}

# A mount namespace of its own for COMMAND, as root or through a user
# namespace. The mounts made in it are kept from the rest of the system
# (private propagation); where / is no mount point (a chroot), the
# propagation is left as it is, which is private already when the root this
# runs in was made so (a container's).
service_mount_namespace() {
    if [ "$(id -u)" -ne 0 ]; then
        echo unshare --user --map-root-user --mount --propagation private
    elif unshare --mount --propagation private true 2>/dev/null; then
        echo unshare --mount --propagation private
    else
        echo unshare --mount --propagation unchanged
    fi
}
