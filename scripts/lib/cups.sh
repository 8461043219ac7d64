# shellcheck shell=bash
# A private print server for the print tests. Sourced, not run.
#
#   cups_start DIR   starts a CUPS scheduler of its own whose configuration,
#                    spool, cache, logs and state all live under DIR (new, empty
#                    or used by cups_start before: then cleared), that listens
#                    on one Unix socket only, cups.sock in a short private
#                    folder (see service_socket_dir; no TCP port, no
#                    browsing, no DNS-SD), with the queues below; makes the A4
#                    PostScript queue its default, writes what the tests need
#                    to DIR/env and exports it.
#   cups_env DIR     exports DIR/env of a server that runs; fails when none does
#   cups_stop DIR    stops that scheduler and its IPP printer, and removes
#                    the folder of the socket
#
# The queues:
#   dravosh-test     generic PostScript printer, A4, into DIR/out/page.ps
#   dravosh-letter   the same printer with Letter paper, into DIR/out/letter.ps
#   dravosh-margins  the same printer on A4 whose printable area stands
#                    in from each side by another margin: 18 points on the
#                    left, 54 at the top, 36 on the right, 72 at the bottom
#                    (its description made from dravosh-test's with the
#                    ImageableArea changed), into DIR/out/margins.ps
#   dravosh-pdf      the "print to PDF" printer of printer-driver-cups-pdf, A4,
#                    writing its PDF files into DIR/pdf
#   dravosh-ipp      a driverless (IPP Everywhere) queue on the printer's own
#                    Letter paper, made with "lpadmin -m everywhere" for
#                    CUPS's own ippeveprinter on a loopback port (ippeve.sh),
#                    which keeps each document it gets in DIR/ipp/spool
#
# The machine's own /etc/cups and scheduler are never touched. cups-pdf reads
# its settings from /etc/cups, a path built into it, and runs only as root:
# the queue's backend is a script in the scheduler's own ServerBin that runs
# it in a mount namespace where DIR/etc stands for /etc/cups (see
# _cups_server_bin). As root the filters run as user lp, so cups_start opens
# (o+x) what of DIR's parents lp cannot traverse, and cups_stop closes it.
#
# DIR/env exports CUPS_SERVER (the socket), HOME (DIR/home: no
# ~/.cups/lpoptions or client.conf of the user's) and DRAVOSH_CUPS_DIR, and
# for each queue DRAVOSH_CUPS_{,LETTER_,MARGINS_,PDF_,IPP_}QUEUE with its
# output, DRAVOSH_CUPS_{,LETTER_,MARGINS_}OUTPUT (a file each job overwrites) or
# DRAVOSH_CUPS_{PDF,IPP}_DIR; and unsets PRINTER and LPDEST.

source "$(dirname "${BASH_SOURCE[0]}")/service.sh"
source "$(dirname "${BASH_SOURCE[0]}")/ippeve.sh"

_cups_say() { service_say cups "$@"; }

_cups_client() {
    local tool
    tool="$(service_tool "$1")" || { _cups_say "$1 is missing (install cups-client)"; return 1; }
    shift
    env -u PRINTER -u LPDEST CUPS_SERVER="$_CUPS_SOCKETS/cups.sock" HOME="$_CUPS_DIR/home" "$tool" "$@"
}

_cups_log_tail() {
    local f
    for f in "$_CUPS_DIR/log/error_log" "$_CUPS_DIR/log/lpadmin.out"; do
        [ -s "$f" ] && { _cups_say "---- last lines of $f"; tail -n 30 "$f" >&2; }
    done
}

# As root: every directory from / down to DIR traversable by lp; the ones
# opened are listed in cups-opened-paths beside DIR, for cups_stop.
_cups_open_path() {
    local d="" part IFS=/
    for part in $_CUPS_DIR; do
        [ -n "$part" ] || continue
        d="$d/$part"
        if ! "$(service_tool runuser)" -u lp -- test -x "$d" 2>/dev/null; then
            _cups_say "letting user lp traverse $d (o+x) while the server runs"
            chmod o+x "$d" && printf '%s\n' "$d" >>"$_CUPS_DIR/../cups-opened-paths" || return 1
        fi
    done
}

_cups_close_path() {
    local list="$1/../cups-opened-paths" d
    [ -f "$list" ] || return 0
    tac "$list" | while IFS= read -r d; do chmod o-x "$d" 2>/dev/null; done
    rm -f "$list"
}

_cups_make_dirs() {
    local d
    for d in etc spool cache state log out pdf home lib ipp; do rm -rf "${_CUPS_DIR:?}/$d"; done
    rm -f "$_CUPS_DIR/env"
    mkdir -p "$_CUPS_DIR"/{etc/ppd,etc/ssl,spool/tmp,spool/cups-pdf,cache,state,log,out,pdf,home,lib/backend} || return 1
    chmod 0755 "$_CUPS_DIR" "$_CUPS_DIR"/{etc,etc/ppd,log,home,state,pdf} || return 1
    [ "$(id -u)" -eq 0 ] || return 0
    _cups_open_path || return 1
    # The filters (as lp) write temporary files and the job's output here.
    chgrp lp "$_CUPS_DIR"/{spool,spool/tmp,cache,out} && chmod 0710 "$_CUPS_DIR/spool" &&
        chmod 1770 "$_CUPS_DIR/spool/tmp" && chmod 0770 "$_CUPS_DIR/cache" "$_CUPS_DIR/out"
}

# The scheduler's programs are the machine's, but for the cups-pdf backend.
_cups_server_bin() {
    local lib="$_CUPS_DIR/lib" f
    for f in /usr/lib/cups/*; do
        [ "$(basename "$f")" = backend ] || ln -s "$f" "$lib/"
    done
    for f in /usr/lib/cups/backend/*; do
        [ "$(basename "$f")" = cups-pdf ] || ln -s "$f" "$lib/backend/"
    done
    # A user other than root runs it as root of a user namespace of its own
    # (the job's user, who is root there), from a copy of the backend in its
    # Debian package, since the installed one may be run by root alone.
    local backend=/usr/lib/cups/backend/cups-pdf user=
    if [ "$(id -u)" -ne 0 ]; then
        backend="$(_cups_pdf_copy)" && user=root || return 1
    fi
    local namespace
    namespace="$(service_mount_namespace)"
    cat >"$lib/backend/cups-pdf" <<EOF
#!/bin/sh
# cups-pdf with the print tests' settings at /etc/cups/cups-pdf.conf.
if [ \$# -ge 2 ] && [ -n "$user" ]; then job=\$1; shift 2; set -- "\$job" "$user" "\$@"; fi
exec /usr/bin/$namespace /bin/sh -c 'mount --bind "\$0" /etc/cups && exec "\$@"' "$_CUPS_DIR/etc" "$backend" "\$@"
EOF
    # 0700: a scheduler that runs as root runs the backend as root.
    chmod 0700 "$lib/backend/cups-pdf"
}

# A copy of the cups-pdf backend of the installed version of its package,
# kept beside DIR for later runs; prints its path.
_cups_pdf_copy() {
    local version cache="$_CUPS_DIR/../cups-pdf-package" deb
    version="$(dpkg-query -W -f='${Version}' printer-driver-cups-pdf)" || return 1
    local binary="$cache/$version/usr/lib/cups/backend/cups-pdf"
    if [ ! -x "$binary" ]; then
        mkdir -p "$cache" || return 1
        deb="$(ls /var/cache/apt/archives/printer-driver-cups-pdf_"${version//:/%3a}"_*.deb 2>/dev/null | head -n 1)"
        if [ -z "$deb" ]; then
            (cd "$cache" && apt-get download -q "printer-driver-cups-pdf=$version" >&2) || {
                _cups_say "could not fetch printer-driver-cups-pdf $version for the PDF printer's backend"
                return 1
            }
            deb="$(ls "$cache"/printer-driver-cups-pdf_*.deb | head -n 1)"
        fi
        dpkg-deb -x "$deb" "$cache/$version" && rm -f "$cache"/*.deb || return 1
    fi
    printf '%s\n' "$binary"
}

_cups_write_config() {
    local user=lp group=lp
    if [ "$(id -u)" -ne 0 ]; then user="$(id -un)" group="$(id -gn)"; fi
    cat >"$_CUPS_DIR/etc/cups-files.conf" <<EOF
# Files and directories of the print tests' own scheduler.
ServerRoot $_CUPS_DIR/etc
ServerBin $_CUPS_DIR/lib
RequestRoot $_CUPS_DIR/spool
TempDir $_CUPS_DIR/spool/tmp
CacheDir $_CUPS_DIR/cache
StateDir $_CUPS_DIR/state
ErrorLog $_CUPS_DIR/log/error_log
AccessLog $_CUPS_DIR/log/access_log
PageLog $_CUPS_DIR/log/page_log
Printcap $_CUPS_DIR/state/printcap
User $user
Group $group
SystemGroup $(id -gn)
LogFilePerm 0644
FileDevice Yes
Sandboxing relaxed
EOF
    cat >"$_CUPS_DIR/etc/cupsd.conf" <<EOF
# The print tests' own scheduler: one local socket, nothing on the network.
Listen $_CUPS_SOCKETS/cups.sock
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
    cat >"$_CUPS_DIR/etc/cups-pdf.conf" <<EOF
# The print tests' PDF printer: everything under $_CUPS_DIR.
Out $_CUPS_DIR/pdf
AnonDirName $_CUPS_DIR/pdf
Spool $_CUPS_DIR/spool/cups-pdf
Log $_CUPS_DIR/log
GSTmp $_CUPS_DIR/spool/tmp
Grp root
UserUMask 0022
AnonUMask 0022
EOF
}

_cups_answers() {
    [ -S "$_CUPS_SOCKETS/cups.sock" ] && _cups_client lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}

# _cups_add_queue NAME DEVICE-URI PAGE-SIZE DRIVER-OPTION...
_cups_add_queue() {
    local name="$1" device="$2" paper="$3" out="$_CUPS_DIR/log/lpadmin.out"
    shift 3
    # The paper is set once the queue has its description: a description
    # that lpadmin makes from the printer itself (-m everywhere) would put
    # back the printer's own default.
    _cups_client lpadmin -p "$name" -v "$device" "$@" -o printer-is-shared=false 2>>"$out" &&
        _cups_client lpadmin -p "$name" -o PageSize="$paper" 2>>"$out" &&
        _cups_client cupsenable "$name" && _cups_client cupsaccept "$name" ||
        { _cups_say "could not set up the queue $name"; return 1; }
}

# The margins of dravosh-margins' A4 page in points, left, top, right and
# bottom: each another one, so that margins read from the wrong side show.
DRAVOSH_CUPS_MARGINS=(18 54 36 72)

# dravosh-test's description with its A4 printable area inside those margins.
_cups_margins_ppd() {
    local from="$_CUPS_DIR/etc/ppd/dravosh-test.ppd" to="$_CUPS_DIR/margins.ppd" m=("${DRAVOSH_CUPS_MARGINS[@]}")
    # A4 is 595 x 842 points; the area is "left bottom right top" from the
    # paper's lower left corner.
    sed -E "s|^\*ImageableArea A4/([^:]*): .*|*ImageableArea A4/\1: \"${m[0]} ${m[3]} $((595 - m[2])) $((842 - m[1]))\"|" \
        "$from" >"$to" && grep -q "^\*ImageableArea A4/.*: \"${m[0]} ${m[3]} $((595 - m[2])) $((842 - m[1]))\"" "$to" ||
        { _cups_say "cannot make the description of dravosh-margins from $from"; return 1; }
    printf '%s\n' "$to"
}

_cups_add_queues() {
    local generic=(-m drv:///sample.drv/generic.ppd) margins
    _cups_add_queue dravosh-test "file:$_CUPS_DIR/out/page.ps" A4 "${generic[@]}" &&
        _cups_add_queue dravosh-letter "file:$_CUPS_DIR/out/letter.ps" Letter "${generic[@]}" &&
        margins="$(_cups_margins_ppd)" &&
        _cups_add_queue dravosh-margins "file:$_CUPS_DIR/out/margins.ps" A4 -P "$margins" &&
        _cups_add_queue dravosh-pdf cups-pdf:/ A4 -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd &&
        _cups_add_queue dravosh-ipp "$IPPEVE_URI" Letter -m everywhere &&
        _cups_client lpadmin -d dravosh-test || return 1
    _cups_client lpstat -d 2>/dev/null | grep -q ': dravosh-test$' ||
        { _cups_say "dravosh-test did not become the default destination"; return 1; }
}

_cups_write_env() {
    cat >"$_CUPS_DIR/env" <<EOF
export CUPS_SERVER='$_CUPS_SOCKETS/cups.sock'
export HOME='$_CUPS_DIR/home'
export DRAVOSH_CUPS_DIR='$_CUPS_DIR'
export DRAVOSH_CUPS_QUEUE=dravosh-test
export DRAVOSH_CUPS_OUTPUT='$_CUPS_DIR/out/page.ps'
export DRAVOSH_CUPS_LETTER_QUEUE=dravosh-letter
export DRAVOSH_CUPS_LETTER_OUTPUT='$_CUPS_DIR/out/letter.ps'
export DRAVOSH_CUPS_MARGINS_QUEUE=dravosh-margins
export DRAVOSH_CUPS_MARGINS_OUTPUT='$_CUPS_DIR/out/margins.ps'
export DRAVOSH_CUPS_PDF_QUEUE=dravosh-pdf
export DRAVOSH_CUPS_PDF_DIR='$_CUPS_DIR/pdf'
export DRAVOSH_CUPS_IPP_QUEUE=dravosh-ipp
export DRAVOSH_CUPS_IPP_DIR='$_CUPS_DIR/ipp/spool'
unset PRINTER LPDEST
EOF
}

cups_start() {
    local cupsd
    cupsd="$(service_tool cupsd)" || { _cups_say "cupsd is missing (install cups)"; return 1; }
    [ -e /usr/lib/cups/backend/cups-pdf ] || { _cups_say "cups-pdf is missing (install printer-driver-cups-pdf)"; return 1; }
    mkdir -p "$1" && _CUPS_DIR="$(cd "$1" && pwd -P)" || return 1
    cups_stop "$_CUPS_DIR" || return 1
    # The filters run as lp (as root) may need the way to the socket: the
    # folder is for walking through, not for listing.
    _CUPS_SOCKETS="$(service_socket_dir "$_CUPS_DIR" cupsd)" && chmod 0711 "$_CUPS_SOCKETS" || return 1
    _cups_make_dirs && _cups_write_config && _cups_server_bin || { cups_stop "$_CUPS_DIR"; return 1; }
    service_launch "$_CUPS_DIR" cupsd "$cupsd" -f -c "$_CUPS_DIR/etc/cupsd.conf" -s "$_CUPS_DIR/etc/cups-files.conf"
    if ! service_wait "$_CUPS_DIR" cupsd _cups_answers || ! ippeve_start "$_CUPS_DIR/ipp" ||
        ! _cups_add_queues; then
        _cups_log_tail
        cups_stop "$_CUPS_DIR"
        return 1
    fi
    _cups_write_env && cups_env "$_CUPS_DIR" || return 1
    _cups_say "up (pid $(service_pid "$_CUPS_DIR" cupsd), socket $CUPS_SERVER, default queue $DRAVOSH_CUPS_QUEUE)"
}

cups_env() {
    _CUPS_DIR="$(cd "$1" 2>/dev/null && pwd -P)" && [ -f "$_CUPS_DIR/env" ] &&
        _CUPS_SOCKETS="$(cat "$_CUPS_DIR/cupsd.sockets")" &&
        service_ours "$_CUPS_DIR" cupsd "$(service_pid "$_CUPS_DIR" cupsd)" && _cups_answers || {
        _cups_say "no print server runs in $1"
        return 1
    }
    # shellcheck source=/dev/null
    source "$_CUPS_DIR/env"
}

cups_stop() {
    local dir status=0
    dir="$(cd "$1" 2>/dev/null && pwd -P)" || return 0
    service_stop "$dir" cupsd || status=1
    ippeve_stop "$dir/ipp" || status=1
    rm -f "$dir/env"
    _cups_close_path "$dir"
    return "$status"
}
