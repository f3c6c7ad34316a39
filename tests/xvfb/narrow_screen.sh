#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a screen of 800x600, narrower than the game is laid out for: a game of
# "Types de mots" fills the screen with its five baskets all on it, side by side, and a word
# steered over a basket is judged by that basket, the one the player sees it fall into.
#
#   narrow_screen.sh [--wm MANAGER] [--scale N] BROZETS OUTDIR
#
# With --wm, MANAGER runs on the screen; without, none does. With --scale N, the screen has N
# device pixels for each of the 800x600 (QT_SCALE_FACTOR). The screenshot of the game goes to
# OUTDIR. Needs Xvfb, xdotool, xwininfo and ImageMagick; every wait is bounded.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1

wm=""
scale=1
while [[ ${1:-} == --* ]]; do
    case $1 in
    --wm) wm=${2:?--wm needs a window manager} ;;
    --scale) scale=${2:?--scale needs a ratio} ;;
    *) break ;;
    esac
    shift 2
done
need_arguments 2 "[--wm MANAGER] [--scale N] BROZETS OUTDIR" "$@"
[[ $scale =~ ^[1-9]$ ]] || { echo "--scale takes a whole ratio, 1 to 9" >&2; exit 2; }
program=$1
out=$2
mkdir -p "$out" || exit 1
name=narrow-${wm:-bare}-x$scale

gold='rgb(239,209,87)'
failure_shot=$out/$name-failure.png
work_folder

geometry()
{
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

source "$here/../support/falling_word.sh" || exit 1
source "$here/../support/narrow_screen.sh" || exit 1

start_xvfb 20 "$((800 * scale))x$((600 * scale))x24" -noreset
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
((scale > 1)) && export QT_SCALE_FACTOR=$scale
export HOME=$work/home
mkdir -p "$HOME"
if [[ -n $wm ]]; then
    background wm_pid env -u XDG_DATA_HOME -u XDG_DATA_DIRS "$wm" >"$work/wm.log" 2>&1
    poll 20 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || { cat "$work/wm.log" >&2; fail "$wm does not start"; }
fi
# The teacher's lists, and none of the machine's.
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/no-data-dirs
make_narrow_lists "$XDG_DATA_HOME/brozets/words" || fail "cannot make the lists"

background game_pid "$program" >"$work/program.log" 2>&1
start_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^-- Brozets --$' 2>/dev/null | head -n 1)
[[ -n $start_window ]] || fail "no start window"
poll 10 bash -c "[[ \$(xdotool getwindowfocus 2>/dev/null) == $start_window ]]" \
    || fail "the start window does not have the keyboard"
# "Types de mots" is chosen: Tab goes to "Commencer", Space presses it.
xdotool key --delay 30 Tab space
game_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brozets$' 2>/dev/null | head -n 1)
[[ -n $game_window ]] || fail "no game window"
sleep 1
read -r gx gy gw gh <<<"$(geometry "$game_window")"
echo "game window ${gw}x$gh at $gx,$gy on a screen of $((800 * scale))x$((600 * scale))"
((gw > 700 * scale && gw <= 800 * scale)) || fail "the game window is $gw wide on a screen $((800 * scale)) wide"
narrow_game "$out/$name.png"
passed "on 800x600${wm:+ under $wm} at ratio $scale: five baskets side by side, each word judged by the basket it was seen over"
