# shellcheck shell=bash
# The Windows build: Qt for 64-bit Windows, cross-built once from Debian's own
# qtbase source with MinGW-w64, and the program built against it. Sourced,
# after common.sh, not run.
#
#   windows_qt_prefix       prints where that Qt is (or will be) installed: a
#                           folder of the user's cache named after the Qt
#                           version and a hash of everything its build
#                           depends on, so that any clone on this machine
#                           finds it and a change of flags builds a new one
#   windows_qt_ensure       builds and installs it there unless it is there
#                           already; prints the prefix
#   windows_configure_and_build BUILD_DIR [cmake options...]
#                           the program for Windows against that Qt

# Qt for Windows is built from the source of the very Qt the host has, so that
# the host's own moc, rcc and uic (-qt-host-path /usr) serve the cross build;
# windows_qt_prefix reads its version once it is installed.
DRAVOSH_WINDOWS_QT_SOURCE=qt6-base
DRAVOSH_WINDOWS_QT_VERSION=

# Only what the program uses: Core, Gui, Widgets and PrintSupport, with the
# third-party code Qt carries itself, none of OpenGL, D-Bus, ICU, the network,
# SQL, XML or the test library. The source has no headers of the Wintab
# tablet interface, hence no tablet events.
DRAVOSH_WINDOWS_QT_FLAGS=(
    -release -shared -platform linux-g++ -xplatform win32-g++
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-zstd -no-openssl -no-libjpeg -no-freetype
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz
    -no-feature-network -no-feature-sql -no-feature-testlib -no-feature-concurrent -no-feature-xml
    -no-feature-tabletevent -no-feature-vulkan
    -qt-host-path /usr
)
# The host Qt's CMake packages are under the multiarch library folder, where
# Qt's configure does not look by itself (set by windows_qt_prefix too).
DRAVOSH_WINDOWS_QT_CMAKE_FLAGS=()
DRAVOSH_WINDOWS_TOOLCHAIN="$DRAVOSH_ROOT/packaging/windows/mingw64-toolchain.cmake"
# How many compile jobs the Qt build runs at once.
DRAVOSH_WINDOWS_QT_JOBS="${DRAVOSH_WINDOWS_QT_JOBS:-$(nproc)}"

_windows_say() { printf 'windows: %s\n' "$*" >&2; }

# Everything the build's result depends on, one item a line.
_windows_qt_key() {
    printf '%s\n' "$DRAVOSH_WINDOWS_QT_SOURCE=$DRAVOSH_WINDOWS_QT_VERSION" "${DRAVOSH_WINDOWS_QT_FLAGS[@]}" "${DRAVOSH_WINDOWS_QT_CMAKE_FLAGS[@]}"
    cat "$DRAVOSH_WINDOWS_TOOLCHAIN"
    x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1
}

windows_qt_prefix() {
    DRAVOSH_WINDOWS_QT_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
    DRAVOSH_WINDOWS_QT_CMAKE_FLAGS=(-DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake")
    if [ -z "$DRAVOSH_WINDOWS_QT_VERSION" ]; then
        _windows_say "qt6-base-dev is not installed: the host's Qt tools build Qt for Windows"
        return 1
    fi
    local upstream="${DRAVOSH_WINDOWS_QT_VERSION%%+*}" hash
    upstream="${upstream#*:}"
    hash="$(_windows_qt_key | sha256sum | cut -c1-12)"
    printf '%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}/dravoshpaths/qt-$upstream-mingw64-$hash"
}

# The Debian repositories this machine installs its packages from, as
# deb-src entries of a private apt configuration under DIR: the machine's own
# configuration stays as it is, no root is needed, and apt checks the
# repositories' signatures with Debian's archive keyring as it always does.
_windows_apt_config() {
    local dir="$1" keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/sources.list.d" "$dir/preferences.d" \
        "$dir/apt.conf.d" || return 1
    if [ ! -r "$keyring" ]; then
        _windows_say "$keyring is missing (install debian-archive-keyring)"
        return 1
    fi
    # One entry per repository and suite, from apt's own list of what it reads.
    local entries
    entries="$(apt-get indextargets --format '$(ORIGIN)|$(TARGET_OF)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' |
        awk -F'|' '$1 == "Debian" && $2 == "deb" && $5 != "" { print $3 "|" $4 "|" $5 }' | sort -u)"
    if [ -z "$entries" ]; then
        _windows_say "apt knows no Debian repository on this machine to take the Qt source from"
        return 1
    fi
    local uri suite component
    : >"$dir/sources.list.d/debian-src.sources"
    while IFS='|' read -r uri suite component; do
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: %s\n\n' \
            "$uri" "$suite" "$component" "$keyring" >>"$dir/sources.list.d/debian-src.sources"
    done <<<"$entries"
    : >"$dir/sources.list"
    cat >"$dir/apt.conf" <<EOF
// Fetches the source of Qt for the Windows build; nothing else.
Dir::State "$dir";
Dir::State::Lists "$dir/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$dir/cache";
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/sources.list.d";
Dir::Etc::PreferencesParts "$dir/preferences.d";
APT::Sandbox::User "$(id -un)";
EOF
}

# Fetches the Qt source into DIR/source, checked by apt and unpacked with its
# Debian patches applied.
_windows_qt_fetch() {
    local dir="$1" apt="$1/apt"
    _windows_apt_config "$apt" || return 1
    _windows_say "fetching the $DRAVOSH_WINDOWS_QT_SOURCE $DRAVOSH_WINDOWS_QT_VERSION source with apt (private configuration in $apt)"
    APT_CONFIG="$apt/apt.conf" apt-get -q update >"$dir/apt.log" 2>&1 || {
        tail -n 20 "$dir/apt.log" >&2
        return 1
    }
    mkdir -p "$dir/download" || return 1
    (cd "$dir/download" && APT_CONFIG="$apt/apt.conf" apt-get -q source --download-only \
        "$DRAVOSH_WINDOWS_QT_SOURCE=$DRAVOSH_WINDOWS_QT_VERSION") >>"$dir/apt.log" 2>&1 || {
        tail -n 20 "$dir/apt.log" >&2
        return 1
    }
    local dsc
    dsc="$(ls "$dir/download/${DRAVOSH_WINDOWS_QT_SOURCE}_"*.dsc)" || return 1
    rm -rf "$dir/source"
    dpkg-source -x "$dsc" "$dir/source" >>"$dir/apt.log" 2>&1 || {
        tail -n 20 "$dir/apt.log" >&2
        return 1
    }
}

# Runs COMMAND with its output in LOG, showing ninja's progress every few
# per cent on standard error.
_windows_with_progress() {
    local log="$1" what="$2"
    shift 2
    "$@" 2>&1 | tee -a "$log" | awk -v what="$what" '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), n, "/")
            p = int(100 * n[1] / n[2])
            if (p >= shown + 5 || n[1] == n[2]) {
                shown = p
                printf "windows: %s: %d%% (%d of %d steps)\n", what, p, n[1], n[2] > "/dev/stderr"
                fflush("/dev/stderr")
            }
        }' >/dev/null
    return "${PIPESTATUS[0]}"
}

windows_qt_ensure() {
    local prefix
    windows_qt_prefix >/dev/null || return 1
    prefix="$(windows_qt_prefix)"
    if [ -e "$prefix/.complete" ]; then
        printf '%s\n' "$prefix"
        return 0
    fi
    mkdir -p "$(dirname "$prefix")" || return 1
    # One build at a time for one prefix; a second run waits for the first.
    exec {lock}>"$prefix.lock" || return 1
    flock "$lock" || return 1
    if [ -e "$prefix/.complete" ]; then
        exec {lock}>&-
        printf '%s\n' "$prefix"
        return 0
    fi
    local work="$prefix.work" started=$SECONDS
    rm -rf "$work" "$prefix"
    mkdir -p "$work" || return 1
    _windows_say "building Qt $DRAVOSH_WINDOWS_QT_VERSION for Windows once, into $prefix"
    _windows_say "(about 40 CPU minutes; the log is $work/build.log)"
    _windows_qt_fetch "$work" || { exec {lock}>&-; return 1; }
    cp "$DRAVOSH_WINDOWS_TOOLCHAIN" "$work/toolchain.cmake" || return 1
    mkdir -p "$prefix" "$work/build" || return 1
    # The toolchain file is kept beside the installed Qt, whose own toolchain
    # file names it: the clone it came from may go away.
    cp "$DRAVOSH_WINDOWS_TOOLCHAIN" "$prefix/mingw64-toolchain.cmake" || return 1
    if ! (cd "$work/build" && _windows_with_progress "$work/build.log" "configuring Qt" \
            "$work/source/configure" -prefix "$prefix" "${DRAVOSH_WINDOWS_QT_FLAGS[@]}" \
            -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw64-toolchain.cmake" "${DRAVOSH_WINDOWS_QT_CMAKE_FLAGS[@]}"); then
        _windows_say "configuring Qt failed; the last lines of $work/build.log:"
        tail -n 30 "$work/build.log" >&2
        exec {lock}>&-
        return 1
    fi
    if ! _windows_with_progress "$work/build.log" "building Qt" \
            cmake --build "$work/build" --parallel "$DRAVOSH_WINDOWS_QT_JOBS"; then
        _windows_say "building Qt failed; the last lines of $work/build.log:"
        grep -B2 -A10 -m3 -E 'error:|FAILED' "$work/build.log" >&2 || tail -n 30 "$work/build.log" >&2
        exec {lock}>&-
        return 1
    fi
    if ! cmake --install "$work/build" --strip >>"$work/build.log" 2>&1; then
        _windows_say "installing Qt failed; the last lines of $work/build.log:"
        tail -n 30 "$work/build.log" >&2
        exec {lock}>&-
        return 1
    fi
    cp "$work/build.log" "$prefix/build.log"
    printf 'built in %s s with %s jobs\n' "$((SECONDS - started))" "$DRAVOSH_WINDOWS_QT_JOBS" >"$prefix/.complete"
    rm -rf "$work"
    exec {lock}>&-
    _windows_say "Qt for Windows built in $((SECONDS - started)) s"
    printf '%s\n' "$prefix"
}

windows_configure_and_build() {
    local dir="$1" qt
    shift
    qt="$(windows_qt_ensure)" || return 1
    cmake -S "$DRAVOSH_ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        "$@" || return 1
    cmake --build "$dir" --parallel "$(nproc)" || return 1
}
