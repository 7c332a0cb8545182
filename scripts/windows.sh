#!/usr/bin/env bash
# The Windows build, made here with Debian's MinGW-w64 and a Qt for Windows built once from
# Debian's own qt6-base source into a cache folder outside the tree.
#
#   scripts/windows.sh qt     installs what is missing and builds Qt for Windows into the cache
#                             (about an hour on two cores, once)
#
# The cache is $QORZUL_WINDOWS_CACHE, or ~/.cache/qorzul-windows.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
cache="${QORZUL_WINDOWS_CACHE:-$HOME/.cache/qorzul-windows}"
qt_version=6.4.2
qt_prefix="$cache/qt-$qt_version-mingw64"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis dpkg-dev
        ninja-build cmake xvfb xauth qt6-base-dev qt6-base-dev-tools zip unzip)
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends \
            "${missing[@]}"
    fi
}

# Debian's qt6-base source, fetched through a deb-src line for the archive the machine uses.
fetch_qt_source() {
    local sources="$cache/source"
    if [ -d "$sources/qtbase" ]; then
        return
    fi
    mkdir -p "$sources"
    if ! grep -rqs "^Types: deb-src\|^deb-src " /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo "Adding a deb-src line for bookworm main"
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
            as_root tee /etc/apt/sources.list.d/qorzul-deb-src.sources >/dev/null
        as_root apt-get update -q
    fi
    (cd "$sources" && apt-get source --download-only qt6-base)
    local orig
    orig="$(ls "$sources"/qt6-base_*.orig.tar.xz | head -n 1)"
    mkdir -p "$sources/qtbase"
    tar -xJf "$orig" -C "$sources/qtbase" --strip-components=1
}

build_qt() {
    if [ -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
        echo "Qt $qt_version for Windows is in $qt_prefix"
        return
    fi
    install_packages
    fetch_qt_source
    local host_cmake
    host_cmake="$(dirname "$(dirname "$(find /usr/lib -name Qt6HostInfoConfig.cmake -path '*Qt6HostInfo*' | head -n 1)")")"
    local build="$cache/qt-build"
    local started=$SECONDS
    # OpenGL stays on: the Windows platform plugin of this Qt does not compile without it (it
    # picks dynamic OpenGL). Debian's source lacks the Wintab header, so no tablet events.
    cmake -S "$cache/source/qtbase" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_concurrent=OFF \
        -DINPUT_openssl=no \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_tabletevent=OFF
    cmake --build "$build"
    cmake --install "$build"
    local minutes=$(((SECONDS - started + 30) / 60))
    echo "Qt $qt_version for Windows built in $minutes min: $(du -sh "$qt_prefix" | cut -f1) in $qt_prefix"
}

case "${1:-}" in
qt) build_qt ;;
*)
    echo "usage: scripts/windows.sh qt" >&2
    exit 2
    ;;
esac
