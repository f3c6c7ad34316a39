#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Wine tests of a stock prefix share: a Wine prefix of the desktop tests made and in use
# for the test's own home, and the program's X windows found and measured. Sourced after
# testlib.sh, with $here the folder of the tests:
#
#   wine_desktop PREFIX [desktop-prefix.sh OPTIONS...]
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
