# Shared by the project's scripts: package installation and the build.
# Sourced, not run.

DRAVOSH_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# What building and running the program needs: the compiler and build tools,
# Qt 6 with its X11 (libqt6gui6) and Wayland (qt6-wayland) windowing and its
# CUPS printing (libqt6printsupport6, and libcups2-dev for the program's own
# first question to the print service), the X library the program also talks
# to the X server with, and a sans-serif font that takes the place of the
# window's "MS Sans Serif"; Qt's translation tools, lupdate and lrelease
# (qt6-l10n-tools, with their CMake functions in qt6-tools-dev), which make
# the window's translations, and Qt's own translations of its dialogs
# (qt6-translations-l10n).
DRAVOSH_RUN_PACKAGES=(
    g++ make cmake ninja-build pkg-config
    qt6-base-dev libqt6gui6 libqt6printsupport6 qt6-wayland libcups2-dev libxcb1-dev
    fonts-liberation fontconfig
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

# What the tests need on top of that: test and benchmark libraries, an X server
# with tools to drive it, take screenshots and fill and read its clipboard
# (xclip), a window manager to put a frame
# round the window, a platform theme that gives Qt programs a dark colour
# scheme, a Wayland compositor, a print service with its filters, the "print to
# PDF" printer (printer-driver-cups-pdf) and CUPS's own IPP Everywhere printer
# (ippeveprinter, in cups-ipp-utils, with the D-Bus bus and avahi-daemon it
# needs to start and iproute2 for their network), the tools that turn a
# printed page into an image, the static checkers, clang with its fuzzer
# runtime for the board reader's fuzz target, a session bus with the
# accessibility bus and a client that reads the window as a screen reader does
# (Debian's own /usr/bin/python3 with GObject introspection and AT-SPI), the
# screen reader Orca with speech-dispatcher (whose generic module the test
# makes write each utterance into a file), what the package checks run (gio,
# in libglib2.0-bin, is the launcher that opens a file through the desktop
# entry), and
# sudo, with which a test installs a package as a user whose sudo allows
# apt-get alone.
DRAVOSH_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-tidy cppcheck
    clang libclang-rt-14-dev
    xvfb xdotool x11-utils xclip imagemagick openbox qt6ct
    weston
    cups cups-client cups-filters printer-driver-cups-pdf
    cups-ipp-utils avahi-daemon iproute2 ghostscript poppler-utils
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 orca speech-dispatcher util-linux
    lintian debootstrap appstream desktop-file-utils man-db libglib2.0-bin sudo
)

# What the quick run of the tests (scripts/test --quick) needs on top of the
# build and the web page's: GoogleTest, taskset (util-linux), with which the
# solver's tests pin it to processors, and node, which runs the web page's
# core and game object.
DRAVOSH_QUICK_TEST_PACKAGES=(libgtest-dev libgmock-dev util-linux nodejs)

# What making the Debian package needs on top of the build: dpkg-shlibdeps,
# which works out the package's dependencies, and file, with which CPack finds
# the programs in it.
DRAVOSH_PACKAGE_PACKAGES=(dpkg-dev file)

# What the Windows build needs on top of the build (./scripts/package-windows):
# the MinGW-w64 cross compilers with the posix thread model, Debian's archive
# keyring with which apt checks the Qt source it fetches, dpkg-source to
# unpack that, and NSIS for the setup program.
DRAVOSH_WINDOWS_PACKAGES=(mingw-w64 g++-mingw-w64-x86-64-posix debian-archive-keyring dpkg-dev nsis)

# What its tests need on top of the other tests': Wine, with its 64-bit
# loader and the fonts it brings.
DRAVOSH_WINDOWS_TEST_PACKAGES=(wine wine64 fonts-wine)

say() { printf '%s\n' "$*" >&2; }

# With DRAVOSH_QUIET_LOG set to a file, the installation and the build are
# quiet: their output goes to the end of that file, and is shown only when
# they fail (./scripts/run sets it). Without it, they say all as they go.
# quietly COMMAND...: runs COMMAND so.
quietly() {
    if [ -z "${DRAVOSH_QUIET_LOG:-}" ]; then
        "$@"
        return
    fi
    local start status=0
    start=$(($(wc -l <"$DRAVOSH_QUIET_LOG" 2>/dev/null || echo 0) + 1))
    "$@" >>"$DRAVOSH_QUIET_LOG" 2>&1 </dev/null || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n +"$start" "$DRAVOSH_QUIET_LOG" >&2
        say "(This output is also in $DRAVOSH_QUIET_LOG.)"
    fi
    return "$status"
}

# Installs whichever of the named Debian packages are missing; does nothing,
# and asks for nothing, when all are present.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "Installing the missing packages with apt-get: ${missing[*]}"
    # Another installation that is under way is waited for, not failed on;
    # dpkg keeps a changed configuration file without asking.
    local apt=(apt-get -q -o DPkg::Lock::Timeout=600
               -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)
    local run=()
    if [ "$(id -u)" -eq 0 ]; then
        run=(env DEBIAN_FRONTEND=noninteractive)
    elif command -v sudo >/dev/null; then
        # Nothing but apt-get itself goes through sudo, so that a sudo rule
        # that allows /usr/bin/apt-get alone is enough: sudo resets the
        # environment and allows neither env nor a DEBIAN_FRONTEND of ours
        # under such a rule. At a terminal debconf asks its questions there,
        # if a package has any; elsewhere it reads its answers from nothing
        # and takes each question's default.
        run=(sudo)
    else
        say "These packages are missing and this user cannot install them: ${missing[*]}"
        return 1
    fi
    # (sudo asks for a password, if it needs one, on the terminal itself.)
    apt_get_quietly "${run[@]}" "${apt[@]}" update || return 1
    apt_get_quietly "${run[@]}" "${apt[@]}" install -y "${missing[@]}" || return 1
}

# apt_get_quietly COMMAND...: runs COMMAND as quietly does; it reads the
# terminal when it is run at one (and is not quiet), else nothing.
apt_get_quietly() {
    if [ -t 0 ]; then
        quietly "$@"
    else
        quietly "$@" </dev/null
    fi
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    quietly cmake -S "$DRAVOSH_ROOT" -B "$dir" -G Ninja "$@" || return 1
    quietly cmake --build "$dir" --parallel "$(nproc)" || return 1
}

# What the web page needs (./scripts/package-web): Debian's emscripten, which
# builds the core into WebAssembly, and for its tests Chromium with its
# driver and Selenium's Python client, which drive the page as a user does,
# and node, which runs the core's wasm beside the native solver.
DRAVOSH_WEB_PACKAGES=(emscripten python3)
DRAVOSH_WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium nodejs)
