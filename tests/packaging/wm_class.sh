#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop matches the program's windows to its menu entry by StartupWMClass: the program, run
# on a virtual X screen of its own, must give its windows that class.
#
#   wm_class.sh BROZETS DESKTOP_ENTRY
set -uo pipefail

if (($# != 2)); then
    echo "usage: $0 BROZETS DESKTOP_ENTRY" >&2
    exit 2
fi
program=$1
entry=$2
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup()
{
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $expected ]] || fail "$entry has no StartupWMClass"

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

"$program" >"$work/program.log" 2>&1 &
game_pid=$!
windows=""
for _ in $(seq 200); do
    windows=$(xdotool search --onlyvisible --name 'Brozets' 2>/dev/null) && break
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
    sleep 0.1
done
[[ -n $windows ]] || fail "no window of the program was shown"

for window in $windows; do
    class=$(xprop -id "$window" WM_CLASS) || fail "no WM_CLASS on window $window"
    # WM_CLASS(STRING) = "instance", "class"
    [[ $class == *", \"$expected\"" ]] \
        || fail "window $window: $class, but the desktop entry says StartupWMClass=$expected"
done
echo "the program's windows have the class $expected of the desktop entry"
