# shellcheck shell=bash
# A driverless (IPP Everywhere) printer for the print tests: CUPS's own
# ippeveprinter on a loopback port, keeping every document it is sent.
# Sourced by cups.sh, not run.
#
#   ippeve_start DIR   starts the printer with all its files under DIR (made
#                      empty first) and sets IPPEVE_URI to its address and
#                      IPPEVE_SPOOL to the folder its documents are kept in.
#   ippeve_stop        stops it and what it needed, and waits until they have
#                      gone.
#
# ippeveprinter will not start without a DNS-SD service to talk to: it
# connects to avahi-daemon over the system D-Bus at start-up ("Unable to
# initialize DNS-SD" otherwise), even when told to announce nothing. It gets
# a D-Bus system bus and an avahi-daemon of its own: the bus listens on
# DIR/bus.sock only, and avahi-daemon runs in a network namespace of its own
# with nothing but a loopback interface, so that no announcement leaves it,
# and in a mount namespace in which DIR/run stands for /run, so that the
# machine's /run stays as it is. Only as root (the namespaces need it).

source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

# The first loopback port tried, and how many after it.
DRAVOSH_IPPEVE_FIRST_PORT=${DRAVOSH_IPPEVE_FIRST_PORT:-18631}
DRAVOSH_IPPEVE_PORTS=${DRAVOSH_IPPEVE_PORTS:-20}
# How long each process gets to come up and to go down, in seconds.
DRAVOSH_IPPEVE_START_TIMEOUT=10
DRAVOSH_IPPEVE_STOP_TIMEOUT=10

_ippeve_say() { printf 'ippeveprinter: %s\n' "$*" >&2; }

# Whether the printer can run here.
ippeve_possible() {
    local cmd
    [ "$(id -u)" -eq 0 ] || return 1
    for cmd in ippeveprinter ipptool dbus-daemon avahi-daemon unshare ip; do
        command -v "$cmd" >/dev/null 2>&1 || [ -x "/usr/sbin/$cmd" ] || [ -x "/sbin/$cmd" ] || return 1
    done
    unshare --net --mount --propagation private true 2>/dev/null
}

# True when PID runs with an argument that contains TEXT (and so is the
# process started here, not another that later got the same number).
_ippeve_runs_with() {
    local pid="$1" text="$2"
    service_alive "$pid" || return 1
    tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "$text"
}

# Stops what an earlier run left behind for DIR, newest first.
_ippeve_stop_leftovers() {
    local dir="$1" name pid
    for name in printer avahi bus; do
        [ -r "$dir/$name.pid" ] || continue
        pid="$(cat "$dir/$name.pid")"
        if _ippeve_runs_with "$pid" "$dir/"; then
            service_stop "$pid" "$DRAVOSH_IPPEVE_STOP_TIMEOUT"
        fi
        rm -f "$dir/$name.pid"
    done
}

_ippeve_write_config() {
    local dir="$1"
    cat >"$dir/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<!-- The print tests' system bus, for avahi-daemon and ippeveprinter only. -->
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/bus.sock</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="root"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
    cat >"$dir/avahi.conf" <<EOF
# The print tests' DNS-SD service: loopback only, in a network of its own.
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-addresses=no
publish-hinfo=no
publish-workstation=no
EOF
}

# _ippeve_launch NAME COMMAND...: starts COMMAND in a session of its own with
# its output in DIR/NAME.log and its pid in DIR/NAME.pid; sets _IPPEVE_PID.
_ippeve_launch() {
    local name="$1" monitor=
    shift
    case $- in *m*) monitor=1; set +m ;; esac
    setsid "$@" </dev/null >>"$DRAVOSH_IPPEVE_DIR/$name.log" 2>&1 &
    _IPPEVE_PID=$!
    [ -n "$monitor" ] && set -m
    echo "$_IPPEVE_PID" >"$DRAVOSH_IPPEVE_DIR/$name.pid"
}

_ippeve_bus_up() { [ -S "$DRAVOSH_IPPEVE_DIR/bus.sock" ]; }
_ippeve_avahi_up() { grep -q 'Server startup complete' "$DRAVOSH_IPPEVE_DIR/avahi.log" 2>/dev/null; }
_ippeve_printer_answers() {
    ipptool -q "$IPPEVE_URI" get-printer-attributes.test >/dev/null 2>&1
}
# service_wait_until's conditions: done once the process has gone, too.
_ippeve_gone_or() { ! service_alive "$1" || "${@:2}"; }

# _ippeve_wait PID WHAT CONDITION...: waits until CONDITION holds while PID
# lives; explains why not.
_ippeve_wait() {
    local pid="$1" what="$2"
    shift 2
    service_wait_until "$DRAVOSH_IPPEVE_START_TIMEOUT" _ippeve_gone_or "$pid" "$@"
    if ! service_alive "$pid" || ! "$@"; then
        _ippeve_say "$what did not come up; its log:"
        tail -n 20 "$DRAVOSH_IPPEVE_DIR/$what.log" >&2 2>/dev/null
        return 1
    fi
}

_ippeve_start_bus() {
    _ippeve_launch bus dbus-daemon --config-file="$DRAVOSH_IPPEVE_DIR/bus.conf" --nofork --nopidfile
    _DRAVOSH_IPPEVE_BUS_PID=$_IPPEVE_PID
    _ippeve_wait "$_DRAVOSH_IPPEVE_BUS_PID" bus _ippeve_bus_up
}

_ippeve_start_avahi() {
    # unshare and sh exec in place: the pid is avahi-daemon's own.
    # shellcheck disable=SC2016 # expanded by the inner shell
    _ippeve_launch avahi unshare --net --mount --propagation private sh -c \
        'ip link set lo up && mount --bind "$0" /run && mkdir -p /run/avahi-daemon && exec "$@"' \
        "$DRAVOSH_IPPEVE_DIR/run" avahi-daemon -f "$DRAVOSH_IPPEVE_DIR/avahi.conf" --no-drop-root --no-chroot \
        --no-rlimits --no-proc-title
    _DRAVOSH_IPPEVE_AVAHI_PID=$_IPPEVE_PID
    _ippeve_wait "$_DRAVOSH_IPPEVE_AVAHI_PID" avahi _ippeve_avahi_up
}

# True when something answers on the loopback port.
_ippeve_port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Starts the printer on the first free port; a port that another program
# takes first ends that try (ippeveprinter exits when it cannot listen).
_ippeve_start_printer() {
    local port last=$((DRAVOSH_IPPEVE_FIRST_PORT + DRAVOSH_IPPEVE_PORTS - 1))
    for ((port = DRAVOSH_IPPEVE_FIRST_PORT; port <= last; port++)); do
        _ippeve_port_taken "$port" && continue
        IPPEVE_URI="ipp://localhost:$port/ipp/print"
        _ippeve_launch printer ippeveprinter -p "$port" -n localhost -d "$IPPEVE_SPOOL" -k \
            -f application/pdf,image/pwg-raster -r off "Dravosh Everywhere"
        _DRAVOSH_IPPEVE_PRINTER_PID=$_IPPEVE_PID
        service_wait_until "$DRAVOSH_IPPEVE_START_TIMEOUT" _ippeve_gone_or "$_IPPEVE_PID" _ippeve_printer_answers
        if service_alive "$_IPPEVE_PID" && _ippeve_printer_answers; then
            return 0
        fi
        service_stop "$_IPPEVE_PID" "$DRAVOSH_IPPEVE_STOP_TIMEOUT"
        wait "$_IPPEVE_PID" 2>/dev/null
    done
    _ippeve_say "no free loopback port from $DRAVOSH_IPPEVE_FIRST_PORT to $last, or it did not start; its log:"
    tail -n 20 "$DRAVOSH_IPPEVE_DIR/printer.log" >&2 2>/dev/null
    return 1
}

ippeve_start() {
    local dir="$1"
    mkdir -p "$dir" || return 1
    dir="$(cd "$dir" && pwd -P)" || return 1
    export DRAVOSH_IPPEVE_DIR="$dir"
    _ippeve_stop_leftovers "$dir"
    rm -rf "${dir:?}/run" "$dir/spool" "$dir"/*.log "$dir/bus.sock"
    mkdir -p "$dir/run" "$dir/spool" || return 1
    _ippeve_write_config "$dir" || return 1
    IPPEVE_SPOOL="$dir/spool"
    # Both talk to this bus alone.
    local saved_bus="${DBUS_SYSTEM_BUS_ADDRESS-}" had_bus="${DBUS_SYSTEM_BUS_ADDRESS+1}" status=0
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/bus.sock"
    _ippeve_start_bus && _ippeve_start_avahi && _ippeve_start_printer || status=1
    if [ -n "$had_bus" ]; then
        DBUS_SYSTEM_BUS_ADDRESS="$saved_bus"
    else
        unset DBUS_SYSTEM_BUS_ADDRESS
    fi
    if [ "$status" -ne 0 ]; then
        ippeve_stop
        return 1
    fi
}

ippeve_stop() {
    local pid status=0
    for pid in "${_DRAVOSH_IPPEVE_PRINTER_PID:-}" "${_DRAVOSH_IPPEVE_AVAHI_PID:-}" "${_DRAVOSH_IPPEVE_BUS_PID:-}"; do
        [ -n "$pid" ] || continue
        if _ippeve_runs_with "$pid" "$DRAVOSH_IPPEVE_DIR/"; then
            service_stop "$pid" "$DRAVOSH_IPPEVE_STOP_TIMEOUT" || status=1
        fi
        wait "$pid" 2>/dev/null
    done
    [ -n "${DRAVOSH_IPPEVE_DIR:-}" ] && rm -f "$DRAVOSH_IPPEVE_DIR"/*.pid "$DRAVOSH_IPPEVE_DIR/bus.sock"
    unset _DRAVOSH_IPPEVE_PRINTER_PID _DRAVOSH_IPPEVE_AVAHI_PID _DRAVOSH_IPPEVE_BUS_PID
    return "$status"
}
