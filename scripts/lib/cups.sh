# A private print server for the print tests. Sourced, not run.
#
#   cups_start DIR   starts a CUPS scheduler of its own whose configuration,
#                    spool, cache, logs and state all live under DIR (new, empty,
#                    or used by cups_start before: then cleared), that
#                    listens on the Unix socket DIR/cups.sock only (no TCP
#                    port, no browsing, no DNS-SD), with one queue printing
#                    PostScript into a file; makes that queue its default and
#                    exports what the tests need (below).
#   cups_stop        stops that scheduler and waits until it has gone; puts
#                    back the variables cups_start changed.
#
# The machine's own /etc/cups and its own scheduler, if one runs, are never
# touched. As root the filters run as user lp, so DIR and all its parents must
# be traversable by lp: cups_start checks that and opens up (o+x) what is not,
# and cups_stop closes those again.
#
# Exported while the server runs:
#   CUPS_SERVER            DIR/cups.sock: every CUPS client talks to this server
#   HOME                   DIR/home, so that no ~/.cups/lpoptions or client.conf
#                          chooses another printer or server
#   DRAVOSH_CUPS_DIR       DIR
#   DRAVOSH_CUPS_QUEUE     the queue's name
#   DRAVOSH_CUPS_OUTPUT    the file every job is written to (overwritten by
#                          each job: wait for one job to complete before the
#                          next one is sent)
# PRINTER and LPDEST are unset, since they name a default destination too.

DRAVOSH_CUPS_QUEUE_NAME=dravosh-test
# How long the scheduler gets to come up and to go down, in seconds.
DRAVOSH_CUPS_START_TIMEOUT=20
DRAVOSH_CUPS_STOP_TIMEOUT=10

_cups_say() { printf 'cups: %s\n' "$*" >&2; }

# Seconds since the epoch with a fraction, for deadlines.
_cups_now() { date +%s.%N; }
_cups_before() { awk -v now="$(_cups_now)" -v end="$1" 'BEGIN { exit !(now < end) }'; }
_cups_deadline() { awk -v now="$(_cups_now)" -v d="$1" 'BEGIN { printf "%.3f", now + d }'; }

# True while the process lives and is not a zombie.
_cups_alive() {
    local pid="$1" state
    [ -r "/proc/$pid/stat" ] || return 1
    state="$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)"
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# True when PID is the scheduler started for DIR (and not some process that
# later got the same number, nor the system's scheduler).
_cups_is_ours() {
    local pid="$1" dir="$2"
    _cups_alive "$pid" || return 1
    tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qxF "$dir/etc/cupsd.conf"
}

_cups_log_tail() {
    local dir="$1" f
    for f in "$dir/log/cupsd.out" "$dir/log/error_log"; do
        if [ -s "$f" ]; then
            _cups_say "---- last lines of $f"
            tail -n 30 "$f" >&2
        fi
    done
}

# Makes every directory from / down to DIR traversable by lp; remembers the
# ones it opened in _DRAVOSH_CUPS_OPENED, for _cups_close_path.
_cups_open_path() {
    local dir="$1" d="" part
    local IFS=/
    for part in $dir; do
        [ -z "$part" ] && continue
        d="$d/$part"
        if ! runuser -u lp -- test -x "$d" 2>/dev/null; then
            _cups_say "letting user lp traverse $d (o+x) while the server runs"
            chmod o+x "$d" || return 1
            _DRAVOSH_CUPS_OPENED+="$d"$'\n'
        fi
    done
    runuser -u lp -- test -x "$dir" 2>/dev/null || {
        _cups_say "user lp still cannot reach $dir"
        return 1
    }
}

_cups_write_config() {
    local dir="$1" user group
    if [ "$(id -u)" -eq 0 ]; then
        user="lp"
        group="lp"
    else
        user="$(id -un)"
        group="$(id -gn)"
    fi
    cat >"$dir/etc/cups-files.conf" <<EOF
# Files and directories of the print tests' own scheduler.
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
User $user
Group $group
SystemGroup $(id -gn)
LogFilePerm 0644
FileDevice Yes
Sandboxing relaxed
EOF
    cat >"$dir/etc/cupsd.conf" <<EOF
# The print tests' own scheduler: one local socket, nothing on the network.
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
HostNameLookups Off
LogLevel info
MaxLogSize 0
DefaultPaperSize A4
DefaultAuthType None
PreserveJobHistory Yes
PreserveJobFiles Yes
MaxJobs 0
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

# lpstat and friends against the private server.
_cups_client() { env -u PRINTER -u LPDEST CUPS_SERVER="$DRAVOSH_CUPS_SOCKET" HOME="$DRAVOSH_CUPS_HOME" "$@"; }

cups_start() {
    if [ $# -ne 1 ] || [ -z "$1" ]; then
        _cups_say "usage: cups_start DIR"
        return 2
    fi
    local cmd
    for cmd in cupsd lpadmin lpstat cupsenable cupsaccept; do
        if ! command -v "$cmd" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$cmd" ]; then
            _cups_say "$cmd is missing (install cups and cups-client)"
            return 1
        fi
    done
    if [ -n "${DRAVOSH_CUPS_PID:-}" ]; then
        _cups_say "a private server already runs (pid $DRAVOSH_CUPS_PID); stopping it first"
        cups_stop || return 1
    fi

    mkdir -p "$1" || return 1
    local dir
    dir="$(cd "$1" && pwd -P)" || return 1
    local socket="$dir/cups.sock"
    # sun_path holds 108 bytes with its terminating NUL.
    if [ "${#socket}" -gt 107 ]; then
        _cups_say "socket path too long for a Unix socket: $socket"
        return 1
    fi

    # Only a directory that is empty or was made by cups_start is used (and
    # cleared out below).
    if [ "$dir" = / ] || { [ ! -e "$dir/.dravosh-cups" ] && [ -n "$(ls -A "$dir")" ]; }; then
        _cups_say "$dir is not empty and was not made by cups_start; give an empty or new directory"
        return 1
    fi

    # A scheduler left behind by an earlier run for the same directory.
    if [ -r "$dir/cupsd.pid" ]; then
        local old
        old="$(cat "$dir/cupsd.pid")"
        if [ -n "$old" ] && _cups_is_ours "$old" "$dir"; then
            _cups_say "stopping the server an earlier run left (pid $old)"
            kill -TERM "$old" 2>/dev/null || true
            local end
            end="$(_cups_deadline "$DRAVOSH_CUPS_STOP_TIMEOUT")"
            while _cups_alive "$old" && _cups_before "$end"; do sleep 0.05; done
            _cups_alive "$old" && kill -KILL "$old" 2>/dev/null
        fi
        rm -f "$dir/cupsd.pid"
    fi

    # Start from nothing: no queue, job or log of an earlier run.
    rm -rf "${dir:?}/etc" "${dir:?}/spool" "${dir:?}/cache" "${dir:?}/state" "${dir:?}/log" "${dir:?}/out" \
        "${dir:?}/home"
    : >"$dir/.dravosh-cups" || return 1
    rm -f "$socket"
    mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/cache" "$dir/state" \
        "$dir/log" "$dir/out" "$dir/home" || return 1
    chmod 0755 "$dir" "$dir/etc" "$dir/etc/ppd" "$dir/log" "$dir/home" "$dir/state" || return 1
    if [ "$(id -u)" -eq 0 ]; then
        _cups_open_path "$dir" || return 1
        # The filters (as lp) write temporary files and the job's output here.
        chgrp lp "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/out" || return 1
        chmod 0710 "$dir/spool"
        chmod 1770 "$dir/spool/tmp"
        chmod 0770 "$dir/cache" "$dir/out"
    fi
    _cups_write_config "$dir" || return 1

    local cupsd
    cupsd="$(command -v cupsd || echo /usr/sbin/cupsd)"
    # Without job control the background child is no process group leader,
    # so setsid starts cupsd in place and $! is the scheduler's own pid.
    local monitor=
    case $- in *m*) monitor=1; set +m ;; esac
    setsid "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    local pid=$!
    [ -n "$monitor" ] && set -m
    echo "$pid" >"$dir/cupsd.pid"

    DRAVOSH_CUPS_PID="$pid"
    DRAVOSH_CUPS_SOCKET="$socket"
    DRAVOSH_CUPS_HOME="$dir/home"
    DRAVOSH_CUPS_STATE_DIR="$dir"

    local end
    end="$(_cups_deadline "$DRAVOSH_CUPS_START_TIMEOUT")"
    until [ -S "$socket" ] && _cups_client lpstat -r 2>/dev/null | grep -q 'scheduler is running'; do
        if ! _cups_alive "$pid"; then
            _cups_say "cupsd exited while starting"
            wait "$pid" 2>/dev/null || true
            _cups_log_tail "$dir"
            _cups_forget
            return 1
        fi
        if ! _cups_before "$end"; then
            _cups_say "cupsd did not answer within ${DRAVOSH_CUPS_START_TIMEOUT}s"
            _cups_log_tail "$dir"
            cups_stop
            return 1
        fi
        sleep 0.05
    done
    if ! _cups_is_ours "$pid" "$dir"; then
        _cups_say "pid $pid is not the scheduler started for $dir"
        _cups_log_tail "$dir"
        _cups_forget
        return 1
    fi

    local queue="$DRAVOSH_CUPS_QUEUE_NAME"
    local output="$dir/out/page.ps"
    if ! _cups_client lpadmin -p "$queue" -v "file:$output" -m drv:///sample.drv/generic.ppd \
            -o printer-is-shared=false -o PageSize=A4 2>"$dir/log/lpadmin.out" \
        || ! _cups_client cupsenable "$queue" \
        || ! _cups_client cupsaccept "$queue" \
        || ! _cups_client lpadmin -d "$queue"; then
        _cups_say "could not set up the queue $queue"
        cat "$dir/log/lpadmin.out" >&2
        _cups_log_tail "$dir"
        cups_stop
        return 1
    fi
    if ! _cups_client lpstat -d 2>/dev/null | grep -q ": $queue\$"; then
        _cups_say "$queue did not become the default destination"
        _cups_client lpstat -d >&2 || true
        cups_stop
        return 1
    fi

    # What the tests see; cups_stop puts the old values back.
    _DRAVOSH_CUPS_SAVED_ENV="$(declare -p CUPS_SERVER HOME PRINTER LPDEST 2>/dev/null || true)"
    export CUPS_SERVER="$socket"
    export HOME="$dir/home"
    unset PRINTER LPDEST
    export DRAVOSH_CUPS_DIR="$dir"
    export DRAVOSH_CUPS_QUEUE="$queue"
    export DRAVOSH_CUPS_OUTPUT="$output"
    _cups_say "private server up (pid $pid, socket $socket, queue $queue)"
}

_cups_forget() {
    [ -n "${DRAVOSH_CUPS_STATE_DIR:-}" ] && rm -f "$DRAVOSH_CUPS_STATE_DIR/cupsd.pid"
    unset DRAVOSH_CUPS_PID DRAVOSH_CUPS_SOCKET DRAVOSH_CUPS_HOME DRAVOSH_CUPS_STATE_DIR
}

# Takes back what _cups_open_path opened, deepest first.
_cups_close_path() {
    local d
    while IFS= read -r d; do
        [ -n "$d" ] && chmod o-x "$d" 2>/dev/null || true
    done < <(printf '%s' "${_DRAVOSH_CUPS_OPENED:-}" | tac)
    _DRAVOSH_CUPS_OPENED=""
}

cups_stop() {
    local pid="${DRAVOSH_CUPS_PID:-}" dir="${DRAVOSH_CUPS_STATE_DIR:-}"
    if [ -n "${_DRAVOSH_CUPS_SAVED_ENV+set}" ]; then
        unset CUPS_SERVER HOME PRINTER LPDEST DRAVOSH_CUPS_DIR DRAVOSH_CUPS_QUEUE DRAVOSH_CUPS_OUTPUT
        # declare -p gave 'declare -x NAME=...' lines; outside a function
        # scope those must stay global.
        eval "${_DRAVOSH_CUPS_SAVED_ENV//declare /declare -g }"
        unset _DRAVOSH_CUPS_SAVED_ENV
    fi
    if [ -z "$pid" ]; then
        _cups_close_path
        return 0
    fi
    if [ -n "$dir" ] && _cups_is_ours "$pid" "$dir"; then
        kill -TERM "$pid" 2>/dev/null || true
        local end
        end="$(_cups_deadline "$DRAVOSH_CUPS_STOP_TIMEOUT")"
        while _cups_alive "$pid" && _cups_before "$end"; do sleep 0.05; done
        if _cups_alive "$pid"; then
            _cups_say "cupsd (pid $pid) did not stop within ${DRAVOSH_CUPS_STOP_TIMEOUT}s; killing it"
            kill -KILL "$pid" 2>/dev/null || true
            end="$(_cups_deadline "$DRAVOSH_CUPS_STOP_TIMEOUT")"
            while _cups_alive "$pid" && _cups_before "$end"; do sleep 0.05; done
        fi
    fi
    # Reap it when it is this shell's child.
    wait "$pid" 2>/dev/null || true
    if _cups_alive "$pid" && [ -n "$dir" ] && _cups_is_ours "$pid" "$dir"; then
        _cups_say "cupsd (pid $pid) is still running"
        return 1
    fi
    [ -n "$dir" ] && rm -f "$dir/cups.sock"
    _cups_forget
    _cups_close_path
    return 0
}
