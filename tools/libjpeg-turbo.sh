#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# libjpeg-turbo for the builds whose toolchain Debian ships no libjpeg for (Windows, the browser):
# Debian's own source package (tools/debian-source.sh), then built as a static library with the caller's toolchain.
#
#   libjpeg-turbo.sh OUT [--launcher CMD] [-- CMAKE_ARGS...]
#
# OUT/install gets include/ (the library's four headers) and lib/libjpeg.a. The source is kept in
# build-deps/ at the top of the tree, shared by every build. --launcher runs CMake through CMD
# (emcmake for the browser, which also wants -DWITH_SIMD=OFF and Node as the emulator of its
# configure checks: "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch", with
# NODE_PATH=/usr/share/nodejs in the environment).
set -euo pipefail

usage() {
    echo "usage: $0 OUT [--launcher CMD] [-- CMAKE_ARGS...]" >&2
    exit 2
}
(($# >= 1)) || usage
out=$(realpath -m "$1")
shift
launcher=()
while (($#)); do
    case $1 in
    --launcher)
        (($# >= 2)) || usage
        launcher=("$2")
        shift 2
        ;;
    --)
        shift
        break
        ;;
    *) usage ;;
    esac
done

top=$(cd "$(dirname "$0")/.." && pwd)
src=$(bash "$top/tools/debian-source.sh" libjpeg-turbo CMakeLists.txt)
stamp=$out/install/.built-from
want="$src ${launcher[*]:-} $*"
if [[ -f $out/install/lib/libjpeg.a && -f $stamp && $(cat "$stamp") == "$want" ]]; then
    exit 0
fi
echo "Building libjpeg-turbo ($(basename "$src")) in $out" >&2
rm -rf "$out/build" "$out/install"
mkdir -p "$out"
"${launcher[@]}" cmake -S "$src" -B "$out/build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/install" -DCMAKE_INSTALL_LIBDIR="$out/install/lib" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF "$@" >"$out.configure.log" 2>&1 || {
    cat "$out.configure.log" >&2
    exit 1
}
# The library alone: its command-line tools and test programs, which its own install wants too,
# are never used here (in the browser's build their links alone took longer than the library).
cmake --build "$out/build" --target jpeg-static >"$out.build.log" 2>&1 || {
    tail -n 50 "$out.build.log" >&2
    exit 1
}
install -D -m 644 -t "$out/install/lib" "$out/build/libjpeg.a"
install -D -m 644 -t "$out/install/include" "$out/build/jconfig.h" "$src/jerror.h" "$src/jmorecfg.h" \
    "$src/jpeglib.h"
echo "$want" >"$stamp"
