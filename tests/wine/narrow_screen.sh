#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program in a stock Wine prefix on a screen of 800x600, narrower than the game is laid
# out for, under openbox: a game of "Types de mots" fills the screen with its five baskets all on
# it, side by side, and a word steered over a basket is judged by that basket, the one the player
# sees it fall into. The screenshot of the game goes to OUTDIR.
#
#   narrow_screen.sh BROZETS_EXE WITH_ENVIRONMENT_EXE PREFIX OUTDIR
#
# PREFIX is made by desktop-prefix.sh if it is not there. Needs Xvfb, openbox, xdotool, xwininfo
# and ImageMagick; every wait is bounded.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1
need_arguments 4 "BROZETS_EXE WITH_ENVIRONMENT_EXE PREFIX OUTDIR" "$@"
program=$(realpath "$1")
with_environment=$(realpath "$2")
prefix=$(realpath -m "$3")
out=$4
mkdir -p "$out" || exit 1
work_folder

gold='rgb(239,209,87)'
failure_shot=$out/narrow-screen-failure.png

source "$here/stock_desktop.sh" || exit 1
source "$here/../support/falling_word.sh" || exit 1
source "$here/../support/narrow_screen.sh" || exit 1

wine_desktop "$prefix"
# The teacher's lists in the account's folder, and none in the machine's.
make_narrow_lists "$work/appdata/Brozets/words" || fail "cannot make the lists"
stock_game 800x600 openbox "$work/program.log" \
    "$with_environment" "APPDATA=Z:$work/appdata" "PROGRAMDATA=Z:$work/none" -- "$program" \
    || fail "no start window"
focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$start_window" ]]; }
poll 20 focused || fail "the start window does not have the keyboard"
sleep 1
# "Types de mots" is chosen: Tab goes to "Commencer", Space presses it.
xdotool key --delay 40 Tab space
game_window=$(window_titled Brozets) || fail "no game window"
sleep 2
# Its X window is its client area.
read -r gx gy gw gh <<<"$(geometry "$game_window")"
echo "game window's client ${gw}x$gh at $gx,$gy on a screen of 800x600"
((gw > 700 && gw <= 800)) || fail "the game window is $gw wide on a screen 800 wide"
narrow_game "$out/narrow-screen.png"
passed "on 800x600: five baskets side by side, each word judged by the basket it was seen over"
