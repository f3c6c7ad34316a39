#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need, and only the
# missing ones: on a machine that has them all it does nothing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # libraries
    qt6-base-dev libjpeg62-turbo-dev libcanberra-dev libxcb1-dev
    # what a player meets: sounds and the fonts that stand in for the designs' own
    sound-theme-freedesktop fonts-comic-neue fonts-liberation2
    # tests and benchmarks
    libgtest-dev libbenchmark-dev xvfb xauth x11-apps imagemagick xdotool libx11-dev
    # the Xvfb test under a window manager, with title bars, and the window properties it reads
    openbox x11-utils
    # the fuzz targets (libFuzzer comes with clang's runtime libraries)
    clang libclang-rt-14-dev
    # the Debian package and the checks of the menu entry and the software-centre description
    dpkg-dev desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
((${#missing[@]})) || exit 0

sudo=()
if [[ $(id -u) != 0 ]]; then
    sudo=(sudo)
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)

echo "Installing: ${missing[*]}"
if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
    # A new machine may not have read the package lists yet.
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi
