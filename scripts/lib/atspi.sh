# shellcheck shell=bash
# A private accessibility bus, as a desktop session has one: a session bus of
# its own (dbus-daemon) with the AT-SPI bus launcher on it, which gives every
# program that asks the address of the accessibility bus. Sourced, not run.
#
#   atspi_start DIR   starts both with the bus's socket in a short private
#                     folder (see service_socket_dir), waits until the
#                     launcher answers and exports DBUS_SESSION_BUS_ADDRESS
#   atspi_stop DIR    stops both and removes the folder
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

_atspi_answers() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q unix:
}

atspi_start() {
    local dir="$1" launcher=/usr/libexec/at-spi-bus-launcher
    command -v dbus-daemon >/dev/null || { service_say atspi "dbus-daemon is missing (install dbus-daemon)"; return 1; }
    [ -x "$launcher" ] || { service_say atspi "$launcher is missing (install at-spi2-core)"; return 1; }
    local sockets
    sockets="$(service_socket_dir "$dir" session-bus)" || return 1
    service_launch "$dir" session-bus dbus-daemon --session --nofork --nopidfile --address="unix:path=$sockets/session.sock"
    service_wait "$dir" session-bus test -S "$sockets/session.sock" || return 1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$sockets/session.sock"
    service_launch "$dir" at-spi-bus-launcher "$launcher" --launch-immediately
    service_wait "$dir" at-spi-bus-launcher _atspi_answers
}

# The launcher ends its accessibility bus with itself.
atspi_stop() { service_stop "$1" at-spi-bus-launcher; service_stop "$1" session-bus; }
