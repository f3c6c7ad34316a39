#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under Wine, in the build's own Wine prefix: CTest starts
# every Windows program through this (CMAKE_CROSSCOMPILING_EMULATOR).
#
#   wine-run.sh PREFIX PROGRAM [ARGS...]
#
# The prefix is made the first time, once however many programs start together, and nothing in
# it comes from the machine's own ~/.wine. No display is needed: without one, Wine's console
# programs run as they are.
set -euo pipefail

(($# >= 2)) || {
    echo "usage: $0 PREFIX PROGRAM [ARGS...]" >&2
    exit 2
}
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}

made=$prefix/.brozets-made
if [[ ! -f $made ]]; then
    mkdir -p "$(dirname "$prefix")"
    exec 9>"$prefix.lock"
    flock 9
    if [[ ! -f $made ]]; then
        rm -rf "$prefix"
        # Without Mono and Gecko, which Wine would otherwise offer to download; and on no
        # display, so that its first-run windows go nowhere.
        env -u DISPLAY -u WAYLAND_DISPLAY WINEDLLOVERRIDES="mscoree,mshtml=" \
            wineboot --init >"$prefix.log" 2>&1 || {
            cat "$prefix.log" >&2
            exit 1
        }
        # The registry is on disk once the prefix's server has ended.
        wineserver --wait
        touch "$made"
    fi
    exec 9>&-
fi
# The prefix's server, when none runs yet, started here without our output: it outlives the
# program by a few seconds, and whatever reads our output would wait for it.
wineserver </dev/null >/dev/null 2>&1 || true
exec wine "$@"
