#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Brozets needs, and only the missing ones: on a machine that
# has them all it does nothing.
#
#   setup-debian.sh          what building and running the game needs (`make run`)
#   setup-debian.sh --tests  that, and what the tests, benchmarks and packaging need (`make test`)
set -euo pipefail

# Building and running the game.
game_packages=(
    # build
    cmake ninja-build g++ pkg-config
    # libraries
    qt6-base-dev libjpeg62-turbo-dev libcanberra-dev
    # the program's own dealings with the X server (libxcb, under Qt's windows)
    libxcb1-dev
    # looked for by Qt's CMake files, which otherwise warn at every configure
    libxkbcommon-dev
    # what a player meets: sounds and the fonts that stand in for the designs' own
    sound-theme-freedesktop fonts-comic-neue fonts-liberation2
    # the program's own dealings with a Wayland compositor: Qt's native interface and libwayland
    qt6-base-private-dev libwayland-dev
)

# Everything else: the tests, the benchmarks, the fuzz targets and the Debian package.
test_packages=(
    # test and benchmark libraries
    libgtest-dev libbenchmark-dev
    # the real program on a virtual screen, played and photographed
    xvfb xauth x11-utils imagemagick xdotool libx11-dev
    # the Xvfb test under a window manager, with title bars
    openbox
    # the game under weston, as a native Wayland client and through XWayland
    weston xwayland qt6-wayland
    # the fuzz targets (libFuzzer comes with clang's runtime libraries)
    clang libclang-rt-14-dev
    # the Debian package and its checks: the menu entry, the software-centre description, lintian
    dpkg-dev desktop-file-utils appstream lintian
    # the web page (`make web`), built with emscripten and Node
    emscripten nodejs
    # the browser site's fonts (subset to WOFF2), sounds (Ogg Vorbis to MP3) and icons
    python3-fonttools python3-brotli vorbis-tools lame librsvg2-bin
    # the page played in headless Chromium, and its screenshots read
    chromium chromium-driver python3-selenium python3-pil
    # the page played in Firefox ESR (through its own Marionette) and in WebKitGTK's MiniBrowser
    firefox-esr webkit2gtk-driver
    # the Windows build (`make windows`): the cross compiler, libjpeg-turbo's SIMD code and its
    # source's unpacking, the tests under Wine; its packages (`make windows-package`): the zip,
    # the installer, the MSI and its summary's times (python3), and their test (unzip)
    g++-mingw-w64-x86-64-posix nasm xz-utils wine wine64 nsis wixl msitools zip python3 unzip
    # Wine's own fonts, for what Wine draws itself under the Wine tests (title bars, message boxes)
    fonts-wine
    # the teacher's page's QR code read back from a screenshot
    zbar-tools
)

case ${1:-} in
"") packages=("${game_packages[@]}") ;;
--tests) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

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
