# shellcheck shell=bash
# A driverless (IPP Everywhere) printer for the print tests: CUPS's own
# ippeveprinter on a loopback port, keeping every document it is sent.
# Sourced by cups.sh, not run.
#
#   ippeve_start DIR   starts the printer with all its files under DIR (made
#                      empty first) and sets IPPEVE_URI to its address
#   ippeve_stop DIR    stops it and what it needed
#
# ippeveprinter will not start without a DNS-SD service: it connects to
# avahi-daemon over the system D-Bus at start-up, even when told to announce
# nothing. So it gets a bus of its own, its socket bus.sock in a short private
# folder (see service_socket_dir), which lets anyone in
# without asking who (through a user namespace a client's user id differs
# between the two ends), and an avahi-daemon in network and mount namespaces
# of its own: nothing but loopback, and DIR/run for /run. A user other than
# root gets them through a user namespace.

source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

# The first loopback port tried, and how many after it.
DRAVOSH_IPPEVE_FIRST_PORT=${DRAVOSH_IPPEVE_FIRST_PORT:-18631}
DRAVOSH_IPPEVE_PORTS=${DRAVOSH_IPPEVE_PORTS:-20}

_ippeve_write_config() {
    cat >"$1/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<!-- The print tests' system bus, for avahi-daemon and ippeveprinter only. -->
<busconfig>
  <type>system</type>
  <listen>unix:path=$2/bus.sock</listen>
  <auth>ANONYMOUS</auth>
  <allow_anonymous/>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
    cat >"$1/avahi.conf" <<EOF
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

_ippeve_bus_up() { [ -S "$_IPPEVE_SOCKETS/bus.sock" ]; }
_ippeve_avahi_up() { grep -q 'Server startup complete' "$_IPPEVE_DIR/avahi.log" 2>/dev/null; }
_ippeve_answers() { ipptool -q "$IPPEVE_URI" get-printer-attributes.test >/dev/null 2>&1; }
# True when something answers on the loopback port.
_ippeve_port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

_ippeve_start_avahi() {
    local avahi ip namespace
    avahi="$(service_tool avahi-daemon)" && ip="$(service_tool ip)" ||
        { service_say ippeveprinter "avahi-daemon or ip is missing (install avahi-daemon and iproute2)"; return 1; }
    # shellcheck disable=SC2207 # one word each
    namespace=($(service_mount_namespace))
    # avahi-daemon wants its runtime folder to belong to its user; in a user
    # namespace, where this user is root and the only one, the daemon's user
    # and group are made root there.
    local users=:
    if [ "$(id -u)" -ne 0 ]; then
        sed 's/^avahi:\([^:]*\):[0-9]*:[0-9]*:/avahi:\1:0:0:/' /etc/passwd >"$_IPPEVE_DIR/passwd" &&
            sed 's/^avahi:\([^:]*\):[0-9]*:/avahi:\1:0:/' /etc/group >"$_IPPEVE_DIR/group" || return 1
        users="mount --bind $_IPPEVE_DIR/passwd /etc/passwd && mount --bind $_IPPEVE_DIR/group /etc/group"
    fi
    # unshare and sh exec in place: the pid is avahi-daemon's own.
    # shellcheck disable=SC2016 # expanded by the inner shell
    service_launch "$_IPPEVE_DIR" avahi "${namespace[@]}" --net sh -c \
        "$users"' && "$1" link set lo up && mount --bind "$0" /run && shift && exec "$@"' \
        "$_IPPEVE_DIR/run" "$ip" "$avahi" -f "$_IPPEVE_DIR/avahi.conf" --no-drop-root --no-chroot \
        --no-rlimits --no-proc-title
    service_wait "$_IPPEVE_DIR" avahi _ippeve_avahi_up
}

# Starts the printer on the first free port; a port that another program
# takes first ends that try (ippeveprinter exits when it cannot listen).
_ippeve_start_printer() {
    local port last=$((DRAVOSH_IPPEVE_FIRST_PORT + DRAVOSH_IPPEVE_PORTS - 1))
    for ((port = DRAVOSH_IPPEVE_FIRST_PORT; port <= last; port++)); do
        _ippeve_port_taken "$port" && continue
        IPPEVE_URI="ipp://localhost:$port/ipp/print"
        service_launch "$_IPPEVE_DIR" printer "$_IPPEVE_PRINTER" -p "$port" -n localhost -d "$_IPPEVE_DIR/spool" -k \
            -f application/pdf,image/pwg-raster -r off "Dravosh Everywhere"
        service_wait "$_IPPEVE_DIR" printer _ippeve_answers 2>/dev/null && return 0
    done
    service_say ippeveprinter "no free loopback port from $DRAVOSH_IPPEVE_FIRST_PORT to $last, or it did not start; its log:"
    tail -n 20 "$_IPPEVE_DIR/printer.log" >&2
    return 1
}

ippeve_start() {
    _IPPEVE_PRINTER="$(service_tool ippeveprinter)" && command -v ipptool dbus-daemon >/dev/null ||
        { service_say ippeveprinter "ippeveprinter, ipptool or dbus-daemon is missing (install cups-ipp-utils and dbus-daemon)"; return 1; }
    mkdir -p "$1" && _IPPEVE_DIR="$(cd "$1" && pwd -P)" || return 1
    ippeve_stop "$_IPPEVE_DIR" || return 1
    rm -rf "${_IPPEVE_DIR:?}/run" "$_IPPEVE_DIR/spool"
    _IPPEVE_SOCKETS="$(service_socket_dir "$_IPPEVE_DIR" bus)" || return 1
    mkdir -p "$_IPPEVE_DIR/run" "$_IPPEVE_DIR/spool" && _ippeve_write_config "$_IPPEVE_DIR" "$_IPPEVE_SOCKETS" || return 1
    # Both talk to this bus alone.
    local status=0
    service_launch "$_IPPEVE_DIR" bus dbus-daemon --config-file="$_IPPEVE_DIR/bus.conf" --nofork --nopidfile
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$_IPPEVE_SOCKETS/bus.sock"
    export DBUS_SYSTEM_BUS_ADDRESS
    { service_wait "$_IPPEVE_DIR" bus _ippeve_bus_up && _ippeve_start_avahi && _ippeve_start_printer; } || status=1
    unset DBUS_SYSTEM_BUS_ADDRESS
    [ "$status" -eq 0 ] || ippeve_stop "$_IPPEVE_DIR"
    return "$status"
}

ippeve_stop() {
    local name status=0
    for name in printer avahi bus; do
        service_stop "$1" "$name" || status=1
    done
    return "$status"
}
