#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start window on a screen too small for it at its scale, 1280x800 at 200 % (a stock Wine
# prefix at 192 dpi, no window manager): it lies inside the screen, drawn at a smaller scale,
# no smaller than the design's, and "Commencer" starts a game. Its screenshot goes to OUTDIR.
#
#   small_screen.sh BROZETS_EXE PREFIX OUTDIR
#
# PREFIX is made by desktop-prefix.sh --dpi 192 if it is not there. Needs Xvfb, xdotool,
# xwininfo and ImageMagick; every wait is bounded.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1
need_arguments 3 "BROZETS_EXE PREFIX OUTDIR" "$@"
program=$(realpath "$1")
prefix=$(realpath -m "$2")
out=$3
mkdir -p "$out" || exit 1
work_folder

screen_w=1280
screen_h=800
source "$here/stock_desktop.sh" || exit 1
wine_desktop "$prefix" --dpi 192
stock_game "${screen_w}x$screen_h" none "$work/program.log" "$program" || fail "no start window"
sleep 1
import -window root "$out/small-screen-start.png" 2>/dev/null || fail "cannot take a screenshot"
# Its X window is its client area, 688x446 at the scale it is drawn at.
read -r x y w h <<<"$(geometry "$start_window")"
echo "the start window at 200 % on ${screen_w}x$screen_h: ${w}x$h at $x,$y"
((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) \
    || fail "the start window is ${w}x$h at $x,$y: not inside the ${screen_w}x$screen_h screen"
((w >= 688 && w < 2 * 688)) || fail "the start window is drawn ${w} wide, not between 688 and 1376"
# "Commencer" (488,360, 145x49 in the design's pixels), where that scale puts it.
xdotool mousemove $((x + (488 + 72) * w / 688)) $((y + (360 + 24) * w / 688)) click 1
game=$(window_titled Brozets) || fail "no game window after a click on \"Commencer\""
passed "the start window at 200 % on a small screen lies inside it, \"Commencer\" within reach"
