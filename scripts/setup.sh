#!/usr/bin/env bash
# Installs what the project needs on Debian 12, only what is missing. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    # The translations: lupdate and lrelease (with their CMake functions), Qt's own catalogs of
    # standard buttons and dialogs, and Python for the scripts that check a translation is
    # complete and make the pseudo-language the tests run in.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
    clang-format
    # The windows' face, and the pages' narrowed face (DejaVu Sans Condensed) that the caption
    # tests measure with; without the second, Qt narrows the regular face itself.
    fonts-dejavu-core fonts-dejavu-extra
    clang libclang-rt-14-dev
    xvfb xauth x11-apps imagemagick poppler-utils
    dpkg-dev file desktop-file-utils appstream librsvg2-bin groff-base
    ser2net
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        SUDO=sudo
    else
        SUDO=
    fi
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
