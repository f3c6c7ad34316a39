#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a benchmark on a virtual X screen of its own (1280x800, 24 bits) on Qt's xcb platform, so
# that what it measures goes through a real X server whatever desktop `make bench` is run from.
# The server's process id is in BROZETS_X_SERVER_PID, for benchmarks that weigh its share too.
#
#   on-xvfb.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    grep -q . "$work/display" && break
    sleep 0.1
done
if ! grep -q . "$work/display"; then
    echo "$(basename "$1"): Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

# Qt wants a runtime folder of its own; the temporary one is private, as it must be.
env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" BROZETS_X_SERVER_PID="$xvfb" DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb "$@"
