#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Wine tests of a stock prefix share: a Wine prefix of the desktop tests made and in use
# for the test's own home, and the program's X windows found and measured. Sourced after
# testlib.sh, with $here the folder of the tests:
#
#   wine_desktop PREFIX [desktop-prefix.sh OPTIONS...]
#   stock_game SCREEN DESKTOP LOG WINE_ARGUMENTS...
#                         the program started by wine on an X screen of the test's own
#   geometry ID           "x y width height" of the X window on the screen
#   window_titled TITLE   the first mapped window titled exactly TITLE, within 30 seconds

wine_desktop()
{
    local prefix=$1
    shift
    bash "$here/desktop-prefix.sh" "$@" "$prefix" || { keep_going=0; fail "cannot make the Wine prefix"; }
    export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
    export HOME=$work/home
    mkdir -p "$HOME"
}

# stock_game SCREEN DESKTOP LOG WINE_ARGUMENTS...: an X screen of the test's own, WIDTHxHEIGHT,
# under DESKTOP: openbox (its output in $work/wm.log) or none, no window manager. The program is
# started on it by wine with WINE_ARGUMENTS, as game_pid, its output in LOG. Sets start_window,
# the start window, once it is mapped; false if it is not within 30 seconds. After wine_desktop.
stock_game()
{
    local screen=$1 desktop=$2 log=$3
    shift 3
    start_xvfb 20 "${screen}x24" -noreset
    if [[ $desktop == openbox ]]; then
        background wm_pid openbox >"$work/wm.log" 2>&1
        poll 20 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
            || { cat "$work/wm.log" >&2; fail "openbox does not start"; }
    fi
    background game_pid wine "$@" >"$log" 2>&1
    start_window=$(window_titled "-- Brozets --")
}

geometry()
{
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

window_titled()
{
    local id=""
    found() { id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n $id ]]; }
    poll 30 found "$1" && echo "$id"
}
