#!/usr/bin/env bash
# with-orca.sh DIR COMMAND [ARG...]
# Runs COMMAND inside a private screen-reader session on the X server that
# DISPLAY names: a session bus of its own (dbus-daemon) with the AT-SPI bus
# launcher, speech-dispatcher whose only voice writes every utterance as one
# line into DIR/spoken.txt (sd_generic; no sound device is opened), and
# Debian's Orca with its settings and its debug log (DIR/orca-debug.log, every
# utterance as "SPEECH OUTPUT: '...'") in DIR. Orca runs in a process
# namespace of its own, so that it neither meets nor replaces another Orca of
# the same user. COMMAND gets DRAVOSH_SPOKEN and DRAVOSH_ORCA_LOG naming the
# two files, and the session's bus. Everything is stopped afterwards; the
# exit status is COMMAND's, or 1 when a part of the session is missing or
# does not start (it says which). The sockets (the buses', speech-
# dispatcher's) and XDG_RUNTIME_DIR are in a short private folder of their
# own, since DIR may be deeper than a socket's path can be long; it is
# removed at the end.
set -uo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 DIR COMMAND [ARG...]" >&2
    exit 2
fi
dir="$(mkdir -p "$1" && cd "$1" && pwd)" || exit 1
shift
say() { printf 'with-orca: %s\n' "$*" >&2; }

[ -n "${DISPLAY:-}" ] || { say "no X server (DISPLAY is not set)"; exit 1; }
for tool in dbus-daemon dbus-send speech-dispatcher orca unshare; do
    command -v "$tool" >/dev/null || { say "$tool is missing (see scripts/lib/common.sh)"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
generic=/usr/lib/speech-dispatcher-modules/sd_generic
[ -x "$launcher" ] || { say "$launcher is missing (at-spi2-core)"; exit 1; }
[ -x "$generic" ] || { say "$generic is missing (speech-dispatcher)"; exit 1; }

# shellcheck source=../../scripts/lib/service.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/service.sh"
rm -rf "$dir/home" "$dir/speechd" "$dir/orca"
mkdir -p "$dir/home" "$dir/speechd/modules" "$dir/orca" || exit 1
sockets="$(service_socket_dir "$dir" orca-session)" && mkdir -m 0700 "$sockets/runtime" "$sockets/bus" || exit 1
rm -f "$dir"/spoken.txt "$dir"/bus-address "$dir"/*.log
spoken="$dir/spoken.txt"
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share"
export XDG_CACHE_HOME="$dir/home/.cache" XDG_RUNTIME_DIR="$sockets/runtime" GSETTINGS_BACKEND=memory
unset SPEECHD_ADDRESS DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

pids=()
# shellcheck disable=SC2317 # run by the trap
finish() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        for _ in $(seq 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
        kill -9 "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    _service_socket_dir_remove "$dir" orca-session
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
wait_for() { # SECONDS COMMAND...: true once COMMAND succeeds
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.2
    done
}

# The session bus, and the launcher of the accessibility bus on it.
dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$sockets/bus" >"$dir/bus-address" 2>"$dir/dbus.log" &
pids+=($!)
wait_for 10 test -s "$dir/bus-address" || { say "dbus-daemon gave no address; see $dir/dbus.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$dir/bus-address")"
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$dir/at-spi-bus-launcher.log" 2>&1 &
pids+=($!)
bus_answers() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q unix:
}
wait_for 15 bus_answers || { say "the AT-SPI bus launcher does not answer; see $dir/at-spi-bus-launcher.log"; exit 1; }

# speech-dispatcher with one module, "file": the generic module runs a shell
# command for each utterance, here one that appends it as a line. No text is
# split into parts: the one delimiter is a character no utterance here has,
# and the length limit is far above any.
cat >"$dir/speechd/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
LanguageDefaultModule "en" "file"
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$dir/speechd/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$spoken'"
GenericDelimiters "~"
GenericMaxChunkLength 100000
AddVoice "en" "MALE1" "file"
GenericLanguage "en" "en" "utf-8"
CONF
export SPEECHD_ADDRESS="unix_socket:$sockets/speechd.sock"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path "$sockets/speechd.sock" \
    --config-dir "$dir/speechd" --log-dir "$dir" >"$dir/speech-dispatcher.log" 2>&1 &
pids+=($!)
wait_for 15 test -S "$sockets/speechd.sock" || { say "speech-dispatcher did not start; see $dir/speech-dispatcher.log"; exit 1; }

# Orca, in its own process namespace (its --replace would end every Orca of
# this user, and without it Orca will not start beside one). Root makes the
# namespace itself, also where no user namespace can be made (a chroot, whose
# mounts cannot be made private: they stay as they propagate already);
# another user makes it in a user namespace of its own.
if [ "$(id -u)" -eq 0 ]; then
    propagation=private
    unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
    isolate=(unshare --pid --fork --kill-child --mount --propagation "$propagation" --mount-proc)
else
    isolate=(unshare --user --map-current-user --pid --fork --kill-child --mount-proc)
fi
"${isolate[@]}" orca --user-prefs "$dir/orca" --debug-file "$dir/orca-debug.log" >"$dir/orca.log" 2>&1 &
pids+=($!)
wait_for 30 grep -qx 'Screen reader on.' "$spoken" 2>/dev/null || {
    say "Orca did not speak 'Screen reader on.' through speech-dispatcher within 30 s; see $dir/orca.log,"
    say "$dir/orca-debug.log and $dir/speech-dispatcher.log"
    exit 1
}

export DRAVOSH_SPOKEN="$spoken" DRAVOSH_ORCA_LOG="$dir/orca-debug.log"
"$@"
