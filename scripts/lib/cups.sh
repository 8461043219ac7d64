# shellcheck shell=bash
# A private print server for the print tests. Sourced, not run.
#
#   cups_start DIR   starts a CUPS scheduler of its own whose configuration,
#                    spool, cache, logs and state all live under DIR (new, empty,
#                    or used by cups_start before: then cleared), that
#                    listens on the Unix socket DIR/cups.sock only (no TCP
#                    port, no browsing, no DNS-SD), with the queues below; makes
#                    the A4 PostScript queue its default and exports what the
#                    tests need.
#   cups_stop        stops that scheduler and waits until it has gone.
#
# The queues:
#   dravosh-test     generic PostScript printer, A4, into DIR/out/page.ps
#   dravosh-letter   the same printer with Letter paper, into DIR/out/letter.ps
#   dravosh-pdf      the "print to PDF" printer of printer-driver-cups-pdf, A4,
#                    writing its PDF files into DIR/pdf; only as root (cupsd
#                    runs that backend only as root) and where a mount
#                    namespace can be made (see _cups_launch)
#   dravosh-ipp      a driverless (IPP Everywhere) queue on the printer's own
#                    Letter paper, made with "lpadmin -m everywhere" for
#                    CUPS's own ippeveprinter on a
#                    loopback port, which keeps each document it gets in
#                    DIR/ipp/spool; only as root (see ippeve.sh)
#
# The machine's own /etc/cups and its own scheduler, if one runs, are never
# touched. As root the filters run as user lp, so DIR and all its parents must
# be traversable by lp: cups_start checks that and opens up (o+x) what is not,
# and cups_stop closes those again.
#
# Exported while the server runs (the callers end soon after cups_stop, so
# nothing is put back):
#   CUPS_SERVER                  DIR/cups.sock: every CUPS client talks to it
#   HOME                         DIR/home, so that no ~/.cups/lpoptions or
#                                client.conf chooses another printer or server
#   DRAVOSH_CUPS_DIR             DIR
#   DRAVOSH_CUPS_QUEUE           the default queue's name
#   DRAVOSH_CUPS_OUTPUT          the file its jobs are written to (overwritten by
#                                each job: wait for one job to complete before
#                                the next one is sent)
#   DRAVOSH_CUPS_LETTER_QUEUE    the Letter queue's name
#   DRAVOSH_CUPS_LETTER_OUTPUT   its output file
#   DRAVOSH_CUPS_PDF_QUEUE       the PDF queue's name (empty when there is none)
#   DRAVOSH_CUPS_PDF_DIR         the directory its PDF files go to
#   DRAVOSH_CUPS_IPP_QUEUE       the driverless queue's name (empty when there
#                                is none)
#   DRAVOSH_CUPS_IPP_DIR         the directory its printer keeps documents in
# PRINTER and LPDEST are unset, since they name a default destination too.

source "$(dirname "${BASH_SOURCE[0]}")/service.sh"
source "$(dirname "${BASH_SOURCE[0]}")/ippeve.sh"

# How long the scheduler gets to come up and to go down, in seconds.
DRAVOSH_CUPS_START_TIMEOUT=20
DRAVOSH_CUPS_STOP_TIMEOUT=10

_cups_say() { printf 'cups: %s\n' "$*" >&2; }

# True when PID is the scheduler started for DIR (and not some process that
# later got the same number, nor the system's scheduler).
_cups_is_ours() {
    local pid="$1" dir="$2"
    service_alive "$pid" || return 1
    tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qxF "$dir/etc/cupsd.conf"
}

_cups_log_tail() {
    local dir="$1" f
    for f in "$dir/log/cupsd.out" "$dir/log/error_log" "$dir/log/lpadmin.out"; do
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

# Takes back what _cups_open_path opened, deepest first.
_cups_close_path() {
    local d
    while IFS= read -r d; do
        [ -n "$d" ] && chmod o-x "$d" 2>/dev/null || true
    done < <(printf '%s' "${_DRAVOSH_CUPS_OPENED:-}" | tac)
    _DRAVOSH_CUPS_OPENED=""
}

_cups_check_commands() {
    local cmd
    for cmd in cupsd lpadmin lpstat cupsenable cupsaccept; do
        if ! command -v "$cmd" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$cmd" ]; then
            _cups_say "$cmd is missing (install cups and cups-client)"
            return 1
        fi
    done
}

# Only a directory that is empty or was made by cups_start is used.
_cups_check_dir() {
    local dir="$1"
    if [ "$dir" = / ] || { [ ! -e "$dir/.dravosh-cups" ] && [ -n "$(ls -A "$dir")" ]; }; then
        _cups_say "$dir is not empty and was not made by cups_start; give an empty or new directory"
        return 1
    fi
    # sun_path holds 108 bytes with its terminating NUL.
    if [ "${#dir}" -gt $((107 - 10)) ]; then
        _cups_say "path too long for the server's Unix socket: $dir/cups.sock"
        return 1
    fi
}

# Stops a scheduler that an earlier run left behind for DIR.
_cups_stop_leftover() {
    local dir="$1" old
    [ -r "$dir/cupsd.pid" ] || return 0
    old="$(cat "$dir/cupsd.pid")"
    if _cups_is_ours "$old" "$dir"; then
        _cups_say "stopping the server an earlier run left (pid $old)"
        service_stop "$old" "$DRAVOSH_CUPS_STOP_TIMEOUT"
    fi
    rm -f "$dir/cupsd.pid"
}

# Starts from nothing: no queue, job, PDF or log of an earlier run.
_cups_make_dirs() {
    local dir="$1" d
    for d in etc spool cache state log out pdf home; do
        rm -rf "${dir:?}/$d"
    done
    rm -f "$dir/cups.sock"
    : >"$dir/.dravosh-cups" || return 1
    mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/spool/cups-pdf" "$dir/cache" "$dir/state" \
        "$dir/log" "$dir/out" "$dir/pdf" "$dir/home" || return 1
    chmod 0755 "$dir" "$dir/etc" "$dir/etc/ppd" "$dir/log" "$dir/home" "$dir/state" "$dir/pdf" || return 1
    [ "$(id -u)" -eq 0 ] || return 0
    _cups_open_path "$dir" || return 1
    # The filters (as lp) write temporary files and the job's output here.
    chgrp lp "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/out" || return 1
    chmod 0710 "$dir/spool"
    chmod 1770 "$dir/spool/tmp"
    chmod 0770 "$dir/cache" "$dir/out"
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
    # cups-pdf reads its settings from /etc/cups/cups-pdf.conf, a path built
    # into it; _cups_launch shows it this directory there instead.
    cat >"$dir/etc/cups-pdf.conf" <<EOF
# The print tests' PDF printer: everything under $dir.
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/spool/cups-pdf
Log $dir/log
GSTmp $dir/spool/tmp
UserUMask 0022
AnonUMask 0022
EOF
}

# Whether the PDF printer can work here: its backend runs only under a root
# scheduler, and the scheduler needs a mount namespace of its own to show it
# the settings above in place of the machine's /etc/cups.
_cups_pdf_possible() {
    [ "$(id -u)" -eq 0 ] && [ -x /usr/lib/cups/backend/cups-pdf ] && command -v unshare >/dev/null 2>&1 &&
        unshare --mount --propagation private true 2>/dev/null
}

# Starts cupsd in the background, in a session of its own, and sets
# DRAVOSH_CUPS_PID. With the PDF printer, cupsd runs in a mount namespace of
# its own in which DIR/etc is bound over /etc/cups: only that scheduler and the
# programs it starts see it there; the machine's /etc/cups stays as it is.
_cups_launch() {
    local dir="$1" cupsd
    cupsd="$(command -v cupsd || echo /usr/sbin/cupsd)"
    local run=("$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf")
    if [ -n "$_DRAVOSH_CUPS_PDF" ]; then
        # shellcheck disable=SC2016 # expanded by the inner shell
        run=(unshare --mount --propagation private sh -c 'mount --bind "$0" /etc/cups && exec "$@"'
            "$dir/etc" "${run[@]}")
    fi
    # Without job control the background child is no process group leader,
    # so setsid starts it in place, and unshare and sh exec as well: $! is the
    # scheduler's own pid.
    local monitor=
    case $- in *m*) monitor=1; set +m ;; esac
    setsid "${run[@]}" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    DRAVOSH_CUPS_PID=$!
    [ -n "$monitor" ] && set -m
    echo "$DRAVOSH_CUPS_PID" >"$dir/cupsd.pid"
}

# lpstat and friends against the private server.
_cups_client() { env -u PRINTER -u LPDEST CUPS_SERVER="$DRAVOSH_CUPS_DIR/cups.sock" HOME="$DRAVOSH_CUPS_DIR/home" "$@"; }

_cups_answers() {
    [ -S "$DRAVOSH_CUPS_DIR/cups.sock" ] && _cups_client lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}
_cups_gone_or_answers() { ! service_alive "$DRAVOSH_CUPS_PID" || _cups_answers; }

# Waits until the scheduler answers; explains why not.
_cups_wait_until_up() {
    local dir="$1"
    service_wait_until "$DRAVOSH_CUPS_START_TIMEOUT" _cups_gone_or_answers
    if ! service_alive "$DRAVOSH_CUPS_PID"; then
        _cups_say "cupsd exited while starting"
        _cups_log_tail "$dir"
        return 1
    fi
    if ! _cups_answers; then
        _cups_say "cupsd did not answer within ${DRAVOSH_CUPS_START_TIMEOUT}s"
        _cups_log_tail "$dir"
        return 1
    fi
    if ! _cups_is_ours "$DRAVOSH_CUPS_PID" "$dir"; then
        _cups_say "pid $DRAVOSH_CUPS_PID is not the scheduler started for $dir"
        return 1
    fi
}

# _cups_add_queue NAME DEVICE-URI PAGE-SIZE DRIVER-OPTION...
_cups_add_queue() {
    local name="$1" device="$2" paper="$3"
    shift 3
    # The paper is set once the queue has its description: a description
    # that lpadmin makes from the printer itself (-m everywhere) would put
    # back the printer's own default.
    if ! _cups_client lpadmin -p "$name" -v "$device" "$@" -o printer-is-shared=false \
            2>>"$DRAVOSH_CUPS_DIR/log/lpadmin.out" ||
        ! _cups_client lpadmin -p "$name" -o PageSize="$paper" 2>>"$DRAVOSH_CUPS_DIR/log/lpadmin.out" ||
        ! _cups_client cupsenable "$name" || ! _cups_client cupsaccept "$name"; then
        _cups_say "could not set up the queue $name"
        return 1
    fi
}

_cups_add_queues() {
    local dir="$1" generic=(-m drv:///sample.drv/generic.ppd)
    _cups_add_queue dravosh-test "file:$dir/out/page.ps" A4 "${generic[@]}" || return 1
    _cups_add_queue dravosh-letter "file:$dir/out/letter.ps" Letter "${generic[@]}" || return 1
    if [ -n "$_DRAVOSH_CUPS_PDF" ]; then
        _cups_add_queue dravosh-pdf cups-pdf:/ A4 -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd || return 1
    fi
    if [ -n "$_DRAVOSH_CUPS_IPP" ]; then
        # The queue's description comes from the printer itself, over IPP.
        _cups_add_queue dravosh-ipp "$IPPEVE_URI" Letter -m everywhere || return 1
    fi
    _cups_client lpadmin -d dravosh-test || return 1
    if ! _cups_client lpstat -d 2>/dev/null | grep -q ': dravosh-test$'; then
        _cups_say "dravosh-test did not become the default destination"
        return 1
    fi
}

cups_start() {
    if [ $# -ne 1 ] || [ -z "$1" ]; then
        _cups_say "usage: cups_start DIR"
        return 2
    fi
    _cups_check_commands || return 1
    if [ -n "${DRAVOSH_CUPS_PID:-}" ]; then
        _cups_say "a private server already runs (pid $DRAVOSH_CUPS_PID); stopping it first"
        cups_stop || return 1
    fi
    mkdir -p "$1" || return 1
    local dir
    dir="$(cd "$1" && pwd -P)" || return 1
    _cups_check_dir "$dir" || return 1
    _cups_stop_leftover "$dir"
    _cups_make_dirs "$dir" || return 1
    _cups_write_config "$dir" || return 1

    _DRAVOSH_CUPS_PDF=
    if _cups_pdf_possible; then
        _DRAVOSH_CUPS_PDF=1
    else
        _cups_say "no PDF printer queue: it needs root, printer-driver-cups-pdf and a mount namespace"
    fi
    export DRAVOSH_CUPS_DIR="$dir"
    _cups_launch "$dir"
    if ! _cups_wait_until_up "$dir"; then
        cups_stop
        return 1
    fi
    _DRAVOSH_CUPS_IPP=
    if ! ippeve_possible; then
        _cups_say "no driverless queue: it needs root, ippeveprinter, dbus-daemon, avahi-daemon and network namespaces"
    elif ippeve_start "$dir/ipp"; then
        _DRAVOSH_CUPS_IPP=1
    else
        _cups_say "no driverless queue: ippeveprinter did not start (see above)"
    fi
    if ! _cups_add_queues "$dir"; then
        _cups_log_tail "$dir"
        cups_stop
        return 1
    fi

    export CUPS_SERVER="$dir/cups.sock"
    export HOME="$dir/home"
    unset PRINTER LPDEST
    export DRAVOSH_CUPS_QUEUE=dravosh-test
    export DRAVOSH_CUPS_OUTPUT="$dir/out/page.ps"
    export DRAVOSH_CUPS_LETTER_QUEUE=dravosh-letter
    export DRAVOSH_CUPS_LETTER_OUTPUT="$dir/out/letter.ps"
    export DRAVOSH_CUPS_PDF_QUEUE="${_DRAVOSH_CUPS_PDF:+dravosh-pdf}"
    export DRAVOSH_CUPS_PDF_DIR="$dir/pdf"
    export DRAVOSH_CUPS_IPP_QUEUE="${_DRAVOSH_CUPS_IPP:+dravosh-ipp}"
    export DRAVOSH_CUPS_IPP_DIR="$dir/ipp/spool"
    _cups_say "private server up (pid $DRAVOSH_CUPS_PID, socket $CUPS_SERVER, default queue $DRAVOSH_CUPS_QUEUE)"
}

cups_stop() {
    local pid="${DRAVOSH_CUPS_PID:-}" dir="${DRAVOSH_CUPS_DIR:-}" status=0
    if [ -n "$pid" ] && [ -n "$dir" ] && _cups_is_ours "$pid" "$dir"; then
        service_stop "$pid" "$DRAVOSH_CUPS_STOP_TIMEOUT" || status=1
    fi
    # Reaps it when it is this shell's child.
    [ -n "$pid" ] && wait "$pid" 2>/dev/null
    ippeve_stop || _cups_say "the driverless printer did not stop"
    if [ "$status" -ne 0 ]; then
        _cups_say "cupsd (pid $pid) is still running"
        return 1
    fi
    if [ -n "$dir" ]; then
        rm -f "$dir/cups.sock" "$dir/cupsd.pid"
    fi
    unset DRAVOSH_CUPS_PID
    _cups_close_path
}
