#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game window under a stock Wine prefix, its windows handled by the X window manager as in a
# user's own: it covers the screen below its title bar, above the start window, whatever the
# desktop does with "maximized": under openbox (which maximizes no window of a fixed size) and
# with no window manager at all, and restored from maximized as Windows does it (by
# WINDOW_PROBE); and the rules it opens break their lines where their text does. Its
# screenshots go to OUTDIR.
#
#   game_window.sh BROZETS_EXE WINDOW_PROBE PREFIX OUTDIR
#
# PREFIX is made by desktop-prefix.sh (stock) if it is not there. Needs Xvfb, openbox, xdotool,
# xwininfo, xprop and ImageMagick; every wait is bounded.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1
need_arguments 4 "BROZETS_EXE WINDOW_PROBE PREFIX OUTDIR" "$@"
program=$(realpath "$1")
probe=$(realpath "$2")
prefix=$(realpath -m "$3")
out=$4
mkdir -p "$out" || exit 1
work_folder
keep_going=1

screen_w=1280
screen_h=800
# Below a title bar, the window manager's or Wine's: a little more than one, not the screen.
title_most=48

source "$here/stock_desktop.sh" || exit 1
wine_desktop "$prefix"

# covers ID: the window's X window (its client area; a frame of Wine's own included where it
# draws one) spans the screen's width and reaches its bottom, with at most a title bar above.
covers()
{
    local x y w h
    read -r x y w h <<<"$(geometry "$1")"
    ((x <= 0 && x + w >= screen_w && y >= 0 && y <= title_most && y + h >= screen_h))
}

# The start window's title, "Brozets" in black at 80,40 in its client area: what of it a shot
# shows, left of where the falling word goes.
start_title_ink()
{
    local x y w h
    read -r x y w h <<<"$start_client"
    convert "$1" -crop "200x135+$((x + 80))+$((y + 40))" +repage -fuzz 25% -fill white +opaque black \
        -fill black -opaque black -format '%[fx:mean < 1 ? 1 : 0]' info: 2>/dev/null
}

# check_covers ID WHAT SHOT: polled, as the window manager may still be placing it.
check_covers()
{
    if poll 10 covers "$1"; then
        echo "the game window $2: $(geometry "$1")"
    else
        fail "the game window $2 is $(geometry "$1" | awk '{print $3 "x" $4 " at " $1 "," $2}'), not the screen"
    fi
    import -window root "$out/$3.png" 2>/dev/null || fail "cannot take a screenshot"
    [[ $(start_title_ink "$out/$3.png") == 0 ]] || fail "the start window shows over the game window $2"
}

# The rules as they were written, line by line, each line ended where its text ends: the text
# box wraps none of them.
rules_lines='|But du jeu :|
|------------------|
||
|Le but du jeu est de faire tomber le mot dans le brozet |
|correspondant à son type.|
||
|Déplacement du mot :|
|-----------------------------------|
||
|Pour déplacer le mot à gauche ou à droite utilise respectivement les |
|touches "gauche" et "droite".|
|Pour accélérer sa descente quand tu es sûr de ta réponse, utilise la |
|touche "bas".|'

# check_rules GAME DESKTOP: "Règles" (32,112, 57x20 in the game window) opens the rules, whose
# text box breaks the lines where the text does.
check_rules()
{
    local x y w h rules lines
    read -r x y w h <<<"$(geometry "$1")"
    xdotool mousemove $((x + 60)) $((y + 122)) click 1
    rules=$(window_titled "Brozets - Aide") || { fail "$2: no rules after a click on \"Règles\""; return; }
    sleep 0.5
    import -window root "$out/rules-$2.png" 2>/dev/null || fail "cannot take a screenshot"
    lines=$(LC_ALL=C.UTF-8 wine "$probe" lines "Brozets - Aide" 2>"$work/probe.log" | tr -d '\r')
    [[ $lines == "$rules_lines" ]] \
        || fail "under $2 the rules' lines are broken so ($(cat "$work/probe.log")):"$'\n'"$lines"
}

# play DESKTOP: the program on an X screen of its own, DESKTOP being openbox or none; a game
# started from "Commencer" (488,360, 145x49 in the start window's client area).
play()
{
    stock_game "${screen_w}x$screen_h" "$1" "$work/program-$1.log" "$program" \
        || { fail "$1: no start window"; return; }
    local game
    # The client area, 688x446: Wine's X window itself for a managed window; at the bottom of a
    # frame of Wine's own, were it to draw one.
    local x y w h border
    read -r x y w h <<<"$(geometry "$start_window")"
    border=$(((w - 688) / 2))
    start_client="$((x + border)) $((y + h - border - 446)) 688 446"
    import -window root "$work/start.png" 2>/dev/null
    [[ $(start_title_ink "$work/start.png") == 1 ]] || fail "$1: no title seen on the start window"
    xdotool mousemove $((x + border + 488 + 72)) $((y + h - border - 446 + 360 + 24)) click 1
    game=$(window_titled Brozets) || { fail "$1: no game window after \"Commencer\""; return; }
    check_covers "$game" "under $1" "game-$1"
    wine "$probe" restore Brozets || fail "cannot restore the game window"
    # Windows has it restored once the probe ends; X follows.
    sleep 1
    check_covers "$game" "restored under $1" "game-$1-restored"
    check_rules "$game" "$1"
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    # The prefix is the test's own: what the program left running in it ends with it.
    wineserver -k 2>/dev/null
    game_pid=""
    [[ $1 == openbox ]] && { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; wm_pid=""; }
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
}

play openbox
play none
passed "the game window covers the screen above the start window under a stock prefix, with openbox and with none, and restored"
