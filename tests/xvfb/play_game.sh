#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program on a virtual X screen of its own, as a pupil would: the start window,
# a game started with Tab and Space, the word steered and pushed down with the arrow
# keys, the message boxes closed with Enter and Escape, the rules opened with a click on "Règles"
# and closed with their "OK", the game window closed, a second game started with clicks in
# another drill, the start window maximized and given its size back, and at last the start window
# closed, which ends the program. Along the way: the first game laid out for the window as shown,
# each window centred by its frame, what each window asks of the window manager (title-bar
# buttons, size, owner) and what the manager allows, the rules' text box holding the keyboard at
# each opening, and the start window's border that does not resize it.
#
#   play_game.sh [--docs DIR] [--wm MANAGER] [--scale N] BROZETS ASK_CLOSE ASK_MAXIMIZE OUTDIR
#
# BROZETS is the program, ASK_CLOSE our helper that asks a window to close as a window manager's
# close box does, ASK_MAXIMIZE the one that asks the manager to maximize a window. With --wm, the
# screen is 1280x800 and MANAGER (openbox, xfwm4, icewm, ...) runs on it, with title bars as
# players see them; without, there is no window manager at all. With --scale N, Qt draws at N
# device pixels per logical one (QT_SCALE_FACTOR): a shorter game that checks the windows stay on
# the screen and the layout fits. With --setup, a teacher's set-up and lists in the account's data
# folder, and a game played by them instead (play_setup). The screenshots go to OUTDIR; with
# --docs, they are also written, made small, into DIR (start-window.png, question.png,
# message.png, rules.png). Needs Xvfb, xdotool, xwininfo, xprop and ImageMagick; every wait is
# bounded.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

docs=""
wm=""
scale=1
setup=0
while [[ ${1:-} == --* ]]; do
    case $1 in
    --docs) docs=${2:?--docs needs a folder} ;;
    --wm) wm=${2:?--wm needs a window manager} ;;
    --scale) scale=${2:?--scale needs a ratio} ;;
    --setup) setup=1 && shift && continue ;;
    *) break ;;
    esac
    shift 2
done
need_arguments 4 "[--docs DIR] [--wm MANAGER] [--scale N] [--setup] BROZETS ASK_CLOSE ASK_MAXIMIZE OUTDIR" "$@"
[[ $scale =~ ^[1-9]$ ]] || { echo "--scale takes a whole ratio, 1 to 9" >&2; exit 2; }
program=$1
ask_close=$2
ask_maximize=$3
out=$4
mkdir -p "$out" || exit 1
[[ -z $docs ]] || mkdir -p "$docs" || exit 1

convert=/usr/bin/convert
[[ -x $convert ]] || convert=convert
import=/usr/bin/import
[[ -x $import ]] || import=import

# The colour of the windows, RGB(239,209,87).
gold='rgb(239,209,87)'
screen_w=1024
screen_h=768
if [[ -n $wm ]]; then
    screen_w=1280
    screen_h=800
fi

work_folder

# What a failure shows besides its message.
on_failure()
{
    if [[ -s $work/program.log ]]; then
        echo "--- the program's output:" >&2
        cat "$work/program.log" >&2
    fi
    # What was on the screen when it went wrong.
    [[ -n ${DISPLAY:-} ]] && "$import" -window root "$out/failure.png" 2>/dev/null \
        && echo "screen at the failure: $out/failure.png" >&2
}

step()
{
    echo "[$(date +%T.%N | cut -c1-12)] $*"
}

running()
{
    kill -0 "$game_pid" 2>/dev/null || fail "the program is no longer running"
}

# The ids of the mapped windows whose title is exactly $1.
shown()
{
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
}

viewable()
{
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

hidden()
{
    ! viewable "$1"
}

# geometry ID: prints "x y width height" of the window on the screen.
geometry()
{
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
         /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info"
}

# frame ID: prints "left right top bottom", the window manager's frame around the window; zeros
# without a window manager.
frame()
{
    local values
    values=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    echo "${values:-0 0 0 0}"
}

framed()
{
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =
}

# wait_frame ID: under a window manager, waits for it to have framed the window. Sets fl fr ft fb.
wait_frame()
{
    if [[ -n $wm ]]; then
        poll 10 framed "$1" || fail "the window manager does not frame window $1"
    fi
    read -r fl fr ft fb <<<"$(frame "$1")"
}

# The bits of a window's _MOTIF_WM_HINTS (flags, functions, decorations) and what they mean: the
# functions the manager may offer, and the buttons it may draw.
mwm_close=32
mwm_minimize=8
mwm_maximize=16
mwm_minimize_button=32
mwm_maximize_button=64
motif_hints()
{
    local values flags functions decorations
    values=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    read -r flags functions decorations _ <<<"$values"
    # Without the functions flag, or the decorations flag, the window leaves them all to the
    # manager.
    if ((${flags:-0} & 1)); then echo -n "$((functions)) "; else echo -n "63 "; fi
    if ((${flags:-0} & 2)); then echo $((decorations)); else echo 127; fi
}

# asks TITLE ID WANTED... : checks what the window asks of a window manager, whichever runs:
# each WANTED is close, minimize or maximize, offered, or -close, -minimize, -maximize, not.
# Every window of the game is also of one size that its border cannot change: a fixed size, or,
# for a window that offers maximize (a manager offers it only on a window it may resize), its
# size as the smallest and the base one, with steps wider and higher than the screen.
asks()
{
    local name=$1 id=$2 functions decorations hints want bit button maximizable=0
    shift 2
    read -r functions decorations <<<"$(motif_hints "$id")"
    for want in "$@"; do
        button=0
        case ${want#-} in
        close) bit=$mwm_close ;;
        minimize) bit=$mwm_minimize button=$mwm_minimize_button ;;
        maximize) bit=$mwm_maximize button=$mwm_maximize_button ;;
        esac
        if [[ $want == -* ]]; then
            ((!(functions & bit))) || fail "\"$name\" offers ${want#-} (functions $functions)"
            ((!(decorations & button))) \
                || fail "\"$name\" lets the manager draw a ${want#-} button (decorations $decorations)"
        else
            ((functions & bit)) || fail "\"$name\" does not offer $want (functions $functions)"
            [[ $want == maximize ]] && maximizable=1
        fi
    done
    hints=$(xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null)
    local min max base steps _x _y w h
    min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    if ((!maximizable)); then
        [[ -n $min && $min == "$max" ]] || fail "\"$name\" can be resized: minimum $min, maximum $max"
        return
    fi
    base=$(sed -n 's/.*base size: //p' <<<"$hints")
    steps=$(sed -n 's/.*resize increment: //p' <<<"$hints")
    read -r _x _y w h <<<"$(geometry "$id")"
    [[ $min == "$w by $h" && $base == "$w by $h" && $steps =~ ^([0-9]+)\ by\ ([0-9]+)$ ]] \
        && ((BASH_REMATCH[1] > screen_w * scale && BASH_REMATCH[2] > screen_h * scale)) \
        || fail "\"$name\" (${w}x$h) can be resized: minimum $min, base ${base:-none}, steps ${steps:-none}"
}

# allows TITLE ID ACTION... : under a window manager, checks its _NET_WM_ALLOWED_ACTIONS for the
# window: each ACTION (CLOSE, MINIMIZE, RESIZE, MAXIMIZE_HORZ, ...) allowed, or -ACTION, not.
allows()
{
    [[ -n $wm ]] || return 0
    local name=$1 id=$2 allowed action
    shift 2
    allowed=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.*= *//p' \
        | tr -d ' ' | tr , '\n' | sed 's/^_NET_WM_ACTION_//')
    for action in "$@"; do
        if [[ $action == -* ]]; then
            ! grep -qx "${action#-}" <<<"$allowed" || fail "$wm allows ${action#-} on \"$name\""
        else
            grep -qx "$action" <<<"$allowed" || fail "$wm does not allow $action on \"$name\""
        fi
    done
}

# owned_by ID OWNER: the window is a transient of OWNER, kept above it by the manager.
owned_by()
{
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*# *//p')
    [[ -n $owner ]] && (($(printf '%d' "$owner") == $2)) \
        || fail "window $1 is not tied to window $2 (WM_TRANSIENT_FOR: ${owner:-none})"
}

# caption_top FILE X Y WIDTH HEIGHT: prints the screen row where the first caption of the
# baskets begins inside that part of the screen: the top of the longest runs of the captions'
# opaque grey, or nothing.
caption_grey='rgb(239,239,239)'
caption_top()
{
    local box
    box=$("$convert" "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$caption_grey" \
        -fill white -opaque "$caption_grey" -morphology Erode Rectangle:15x1 -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0)) \
        && echo $((BASH_REMATCH[4] + $3))
}

# check_layout FILE: the baskets and their captions stand as laid out for the game window as
# shown: captions 50 (logical) pixels above its bottom edge, and baskets down to that edge. On a
# screen narrower than 1,024 logical pixels, the window is laid out 1,024 wide and drawn scaled
# down to its width: there the 50 pixels are as many of those, to a pixel or two of rounding.
check_layout()
{
    local bottom=$((gy + gh)) top above=$((50 * scale)) slack=0
    if ((screen_w < 1024 * scale)); then
        above=$((50 * gw / 1024)) slack=2
    fi
    top=$(caption_top "$1" "$gx" $((bottom - 120 * scale)) "$gw" $((120 * scale)))
    [[ -n $top ]] || fail "no caption of a basket near the bottom of the game window"
    ((top >= bottom - above - slack && top <= bottom - above + slack)) \
        || fail "the captions begin at y $top, not $above above the game window's bottom at $bottom"
    [[ -n $(ink "$1" "${gw}x$((8 * scale))+$gx+$((bottom - 8 * scale))") ]] \
        || fail "no basket down to the bottom edge of the game window"
}

shot()
{
    "$import" -window root "$1" 2>/dev/null || fail "cannot take a screenshot"
}

# pixel FILE X Y: prints the colour of one pixel as rgb(r,g,b).
pixel()
{
    "$convert" "$1" -format '%[pixel:p{'"$2,$3"'}]' info: 2>/dev/null | sed 's/^srgb/rgb/'
}

# ink FILE WxH+X+Y: prints "x y width height" (screen coordinates) of what is not the windows'
# gold in that part of the screen, or nothing when it is all gold.
ink()
{
    local box
    # A white frame first, so that the box is what differs from white even at the corners.
    box=$("$convert" "$1" -crop "$2" +repage -fuzz 25% -fill white -opaque "$gold" \
        -bordercolor white -border 1 -format '%@' info: 2>/dev/null)
    local ox=${2#*+}
    local oy=${ox#*+}
    ox=${ox%%+*}
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 0
    echo "$((BASH_REMATCH[3] - 1 + ox)) $((BASH_REMATCH[4] - 1 + oy)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# The falling word: the only thing drawn in the game window right of the labels and above the
# baskets (the tallest basket picture is 233 pixels high).
source "$(dirname "${BASH_SOURCE[0]}")/../support/falling_word.sh" || exit 1
# The set-up's game: its lists, its baskets, the words it asks.
source "$(dirname "${BASH_SOURCE[0]}")/../support/setup_game.sh" || exit 1

# gold_at FILE X Y: takes a screenshot into FILE; true if its pixel X,Y is the windows' gold.
gold_at()
{
    shot "$1"
    [[ $(pixel "$1" "$2" "$3") == "$gold" ]]
}

# centred ID: true if the window is centred on the screen by its frame. Sets win_x, win_y.
centred()
{
    local w h
    read -r win_x win_y w h <<<"$(geometry "$1")"
    read -r fl fr ft fb <<<"$(frame "$1")"
    ((win_x - fl == (screen_w - w - fl - fr) / 2 && win_y - ft == (screen_h - h - ft - fb) / 2))
}

# The part of the screen that windows may fill, "x y width height": less the panels of the
# window manager, if it has any.
work_area()
{
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d , | cut -d ' ' -f 1-4)
    echo "${area:-0 0 $screen_w $screen_h}"
}

# centred_window TITLE WIDTH HEIGHT X Y FILE: waits for the window titled TITLE, checks that it
# is WIDTH x HEIGHT and centred on the screen, then waits for its pixel X,Y to be drawn in gold,
# leaving that screenshot in FILE. Sets window, win_x, win_y.
centred_window()
{
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $window ]] || fail "no window titled \"$1\""
    local w h
    wait_frame "$window"
    read -r win_x win_y w h <<<"$(geometry "$window")"
    ((w == $2 && h == $3)) || fail "\"$1\" is ${w}x$h, not ${2}x$3"
    # Centred by its frame, title bar included; where the manager does not tell the frame before
    # the window is shown, the program centres it again once drawn.
    poll 3 centred "$window" \
        || fail "\"$1\" is at $win_x,$win_y in a frame of $fl $fr $ft $fb, not centred"
    poll 15 gold_at "$6" $((win_x + $4)) $((win_y + $5)) \
        || fail "\"$1\" is not gold at $4,$5: $(pixel "$6" $((win_x + $4)) $((win_y + $5)))"
}

program_ended()
{
    ! kill -0 "$game_pid" 2>/dev/null
}

focused_is()
{
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# give_keyboard ID: the window gets the keyboard back once the one above it has closed; the
# program hands it over itself, as there is no window manager here to do it.
give_keyboard()
{
    poll 10 focused_is "$1" || fail "window $1 does not get the keyboard back"
}

# The message box: a window titled "Brozets" other than the game window.
message_box()
{
    local id
    for id in $(shown Brozets); do
        if [[ $id != "$game_window" ]]; then
            box_window=$id
            return 0
        fi
    done
    return 1
}

# Pushes the word down with the down arrow until a message box opens; sets box_window.
push_down_until_message()
{
    push_down_until 120 15 "message box" message_box
    step "message box $box_window after $presses presses of the down arrow"
}

check_message_box()
{
    local x y w h
    wait_frame "$box_window"
    read -r x y w h <<<"$(geometry "$box_window")" || fail "the message box has no geometry"
    # Wide enough for its title, "Brozets", to show whole beside the title-bar buttons: openbox
    # shows "B..." in 150 pixels.
    ((w >= 160 && h > 40 && w < screen_w / 2 + 100 && h < screen_h / 2)) \
        || fail "the message box is ${w}x$h"
    # Centred on the screen by its frame, over the game window.
    local ox=$((x - fl)) oy=$((y - ft)) ow=$((w + fl + fr)) oh=$((h + ft + fb))
    ((ox == (screen_w - ow) / 2 || ox == (screen_w - ow + 1) / 2)) || fail "message box at x $x, ${w} wide"
    ((oy == (screen_h - oh) / 2 || oy == (screen_h - oh + 1) / 2)) || fail "message box at y $y, ${h} high"
    owned_by "$box_window" "$game_window"
    asks "message box" "$box_window" close -minimize -maximize
    allows "message box" "$box_window" CLOSE -RESIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT
    shot "$work/box.png"
    [[ $(pixel "$work/box.png" $((x + 3)) $((y + 3))) != "$gold" ]] \
        || fail "the message box is not drawn over the game window"
    poll 10 focused_is "$box_window" || fail "the message box does not have the keyboard"
    viewable "$game_window" || fail "the game window went away under the message box"
}

# dismiss KEY: closes the message box with KEY; the game goes on with the next question.
dismiss()
{
    xdotool key "$1"
    poll 10 hidden "$box_window" || fail "the message box stays open after $1"
    viewable "$game_window" || fail "the game window closed after the message box"
}

# The next word starts from the top again.
new_word_at_top()
{
    give_keyboard "$game_window"
    poll 15 word_above 200 || fail "no new word at the top after the message box"
}

# game_from_keyboard: with the keyboard on the drills of the start window, Tab and Space start a
# game; waits for its window and the frame around it. Sets game_window, gx, gy, gw, gh.
game_from_keyboard()
{
    poll 10 focused_is "$start_window" || fail "the start window does not have the keyboard"
    xdotool key --delay 30 Tab space
    game_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brozets$' 2>/dev/null | head -n 1)
    [[ -n $game_window ]] || fail "no game window titled \"Brozets\" after Tab and Space on the start window"
    wait_frame "$game_window"
    read -r gx gy gw gh <<<"$(geometry "$game_window")"
}

# end_program: closing the start window ends the program, with code 0.
end_program()
{
    "$ask_close" "$start_window" || fail "cannot ask the start window to close"
    poll 15 program_ended || fail "the program is still running after its start window closed"
    wait "$game_pid"
    local code=$?
    game_pid=""
    ((code == 0)) || fail "the program ended with code $code"
}

# At a device pixel ratio above 1: the start window keeps its title bar on the screen, the first
# game fills the screen with its baskets laid out for the window as shown, and the program ends
# cleanly. Screenshots start-window-xN.png and question-xN.png.
play_scaled()
{
    local x y w h
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^-- Brozets --$' 2>/dev/null | head -n 1)
    [[ -n $window ]] || fail "no start window"
    start_window=$window
    wait_frame "$start_window"
    read -r x y w h <<<"$(geometry "$start_window")"
    ((w == 688 * scale && h == 446 * scale)) || fail "the start window is ${w}x$h at ratio $scale"
    ((x - fl >= 0 && y - ft >= 0)) \
        || fail "the start window's frame is at $((x - fl)),$((y - ft)): its title bar is off the screen"
    poll 15 gold_at "$work/start.png" $((x + 20 * scale)) $((y + 20 * scale)) \
        || fail "the start window is not drawn"
    cp "$work/start.png" "$out/start-window-x$scale.png"
    step "start window at $x,$y, ${w}x$h, in a frame of $fl $fr $ft $fb"

    game_from_keyboard
    # A frame of an odd number of device pixels leaves a logical pixel's part of the screen over.
    local slack=$((scale - 1))
    ((gx - fl == 0 && gy - ft >= 0 && gy - ft <= slack && screen_w - (gw + fl + fr) <= slack
        && screen_w - (gw + fl + fr) >= 0 && screen_h - (gy + gh + fb) >= 0
        && screen_h - (gy + gh + fb) <= slack)) \
        || fail "the game window is ${gw}x$gh at $gx,$gy in a frame of $fl $fr $ft $fb, not the whole screen"
    upper_area="$((gw - 250 * scale))x$(((530 - 768) * scale + gh))+$((gx + 250 * scale))+$gy"
    poll 15 find_word || fail "no falling word"
    check_layout "$work/now.png"
    cp "$work/now.png" "$out/question-x$scale.png"
    step "game window ${gw}x$gh at $gx,$gy; word at $word_x,$word_y"

    "$ask_close" "$game_window" || fail "cannot ask the game window to close"
    poll 10 hidden "$game_window" || fail "the game window stays open when asked to close"
    end_program
    step "the program ended with code 0; played in $(($(date +%s) - started)) s at ratio $scale"
    exit 0
}

# box_height: the height of the message box open now, which grows with its lines of text.
box_height()
{
    local _x _y _w h
    read -r _x _y _w h <<<"$(geometry "$box_window")"
    echo "$h"
}

setup_questions=10

# frame_asked ID: what the window asks of the window manager (its Motif hints, its type, its
# state) and, under a manager, what the manager allows it, one a line.
frame_asked()
{
    xprop -id "$1" _MOTIF_WM_HINTS _NET_WM_WINDOW_TYPE _NET_WM_STATE 2>/dev/null
    [[ -z $wm ]] || xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | tr -d ' ' | tr ',=' '\n\n' | sort
}

# play_questions COUNT NAME WRONG...: COUNT questions of a game, each word pushed into its basket
# (a long word the nouns', a short one the verbs'), except at the question numbers WRONG: steered
# off the window's left edge there (missed) when the number is odd, into the other basket (wrong)
# when it is even. Each box is closed with Enter and Escape in turn. Each word is kept as drawn at
# the top, in $work/NAME-N.png; the box of each answer is checked against those before: "Juste !"
# and "Raté !" of one line, "Faux !" taller, the final score of two lines between them. Ends once
# the final score's box is closed. Sets answer_h, the height of a box of one line.
answer_h=0
box_frame=""
play_questions()
{
    local count=$1 name=$2 question aimed h key wrong_h=0 final_h
    shift 2
    for ((question = 1; question <= count; ++question)); do
        aim_word "$name" "$question" "$@"
        push_down_until_message
        wait_frame "$box_window"
        [[ -n $box_frame ]] || box_frame=$(frame_asked "$box_window")
        h=$(box_height)
        if [[ $aimed == wrong ]]; then
            ((answer_h == 0 || h > answer_h)) || fail "$name, question $question: the box of a wrong answer is no taller than one of a line"
            wrong_h=$h
        elif ((answer_h == 0)); then
            answer_h=$h
        else
            ((h == answer_h)) || fail "$name, question $question: a box ${h} high, not $answer_h as one of a line"
        fi
        key=Return
        ((question % 2)) || key=Escape
        dismiss "$key"
        ((question < count)) && new_word_at_top
    done
    # The final score comes after the last answer's box, and no question after it.
    poll 10 message_box || fail "$name: no final score after $count questions"
    wait_frame "$box_window"
    final_h=$(box_height)
    ((final_h > answer_h && (wrong_h == 0 || final_h < wrong_h))) \
        || fail "$name: the box after $count questions is $final_h high: not two lines (one line is $answer_h, three $wrong_h)"
    shot "$work/final.png"
    xdotool key Return
    poll 10 hidden "$box_window" || fail "$name: the final score's box stays open after Enter"
    poll 10 hidden "$game_window" || fail "$name: the game window stays after the final score"
    step "$name: $count questions, then the final score"
}

# play_setup: the game as the teacher's set-up shapes it, from the keyboard: two baskets, ten
# questions at 16 pixels a second, three mistakes planted (two missed, one wrong), the review
# listing them, "Rejouer ces mots" asking those three words and no other, one missed again and its
# own review, closed with Escape.
play_setup()
{
    game_from_keyboard
    poll 10 focused_is "$game_window" || fail "the game window does not have the keyboard"
    upper_area="$((gw - 250))x$((530 - 768 + gh))+$((gx + 250))+$gy"
    setup_game_shown
    cp "$work/now.png" "$out/setup-question.png"

    play_questions "$setup_questions" game 3 6 9
    # The review: its heading and one line for each mistake, "Rejouer ces mots" on the keyboard.
    local review rx ry rw rh
    review=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brozets - Tes erreurs$' 2>/dev/null | head -n 1)
    [[ -n $review ]] || fail "no review of the mistakes after the final score"
    wait_frame "$review"
    poll 3 centred "$review" || fail "the review window is at $win_x,$win_y, not centred"
    read -r rx ry rw rh <<<"$(geometry "$review")"
    owned_by "$review" "$start_window"
    asks "Brozets - Tes erreurs" "$review" close -minimize -maximize
    allows "Brozets - Tes erreurs" "$review" CLOSE -RESIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT
    # The frame of the message boxes: the same buttons, the same functions.
    [[ $(frame_asked "$review") == "$box_frame" ]] \
        || fail "the review window asks for another frame than a message box's:
$(frame_asked "$review")
not:
$box_frame"
    poll 10 focused_is "$review" || fail "the review window does not have the keyboard"
    poll 15 gold_at "$work/review.png" $((rx + 4)) $((ry + rh - 4)) || fail "the review window is not drawn"
    "$convert" "$work/review.png" -crop "$((rw + fl + fr))x$((rh + ft + fb))+$((rx - fl))+$((ry - ft))" +repage \
        "$out/review.png"
    # Its text, above the buttons (33 high, 24 above the bottom edge).
    local rows
    rows=$(text_rows "$work/review.png" "${rw}x$((rh - 33 - 24 - 6))+$rx+$ry")
    ((rows == 1 + 3)) || fail "the review shows $rows rows of text, not its heading and three mistakes"
    step "review window $review: three mistakes"

    # Enter presses "Rejouer ces mots": a game of those three words, none other; one missed again.
    xdotool key Return
    poll 10 hidden "$review" || fail "the review window stays open after Enter"
    poll 20 viewable "$game_window" || fail "no game after \"Rejouer ces mots\""
    give_keyboard "$game_window"
    play_questions 3 replay 1
    replay_asks 3 3 6 9
    step "the replay asked the three mistakes"

    # The replay's own mistake, reviewed in turn: one line; Escape closes it.
    poll 20 viewable "$review" || fail "no review after a replay with a mistake"
    poll 10 focused_is "$review" || fail "the second review does not have the keyboard"
    read -r rx ry rw rh <<<"$(geometry "$review")"
    poll 15 gold_at "$work/review2.png" $((rx + 4)) $((ry + rh - 4)) || fail "the second review is not drawn"
    rows=$(text_rows "$work/review2.png" "${rw}x$((rh - 33 - 24 - 6))+$rx+$ry")
    ((rows == 1 + 1)) || fail "the second review shows $rows rows of text, not its heading and one mistake"
    xdotool key Escape
    poll 10 hidden "$review" || fail "the review window stays open after Escape"
    give_keyboard "$start_window"
    step "the second review closed with Escape"

    end_program
    step "the set-up played through in $(($(date +%s) - started)) s"
    exit 0
}

started=$(date +%s)

# --- A screen of our own.
step "starting Xvfb"
start_xvfb 20 "${screen_w}x${screen_h}x24" -noreset
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
step "display $DISPLAY"
if ((scale > 1)); then
    export QT_SCALE_FACTOR=$scale
fi
if [[ -n $wm ]]; then
    # A manager of its own, with no settings of the user running the test.
    export HOME=$work/home
    mkdir -p "$HOME"
    read -ra wm_command <<<"$wm" # a command with its arguments, as "dbus-run-session -- xfwm4"
    # The data folders of the desktop, not the ones a test may have set for the program: the
    # manager finds its theme there.
    background wm_pid env -u XDG_DATA_HOME -u XDG_DATA_DIRS "${wm_command[@]}" >"$work/wm.log" 2>&1
    poll 20 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || { cat "$work/wm.log" >&2; fail "$wm does not start"; }
    step "window manager $wm"
fi

# --- The start window.
if ((setup)); then
    write_setup "$work/data/brozets/words" "$setup_questions"
    export XDG_DATA_HOME=$work/data
fi
background game_pid "$program" >"$work/program.log" 2>&1
# Drawn in gold, in the corner left of the drills.
if ((scale > 1)); then
    play_scaled
fi
centred_window "-- Brozets --" 688 446 20 420 "$work/start.png"
start_window=$window
sx=$win_x
sy=$win_y
running
# With its frame, as players see it.
"$convert" "$work/start.png" -crop "$((688 + fl + fr))x$((446 + ft + fb))+$((sx - fl))+$((sy - ft))" +repage \
    "$out/start-window.png"
asks "-- Brozets --" "$start_window" close minimize maximize
allows "-- Brozets --" "$start_window" CLOSE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT
# drill_chosen: the item of the drills whose round button is checked (dark in its middle), as
# seen on the screen now; nothing if none is.
drill_chosen()
{
    local item colour
    shot "$work/drills.png"
    for item in 0 1 2; do
        colour=$(pixel "$work/drills.png" $((sx + 101)) $((sy + 280 + 40 * item)))
        [[ $colour =~ ^rgb\(([0-9]+), ]] && ((BASH_REMATCH[1] < 128)) && echo "$item"
    done
}
drill_is()
{
    [[ $(drill_chosen) == "$1" ]]
}
[[ $(drill_chosen) == 0 ]] || fail "the drill chosen at start is not \"Types de mots\": $(drill_chosen)"
step "start window $start_window at $sx,$sy"
((setup)) && play_setup

# --- A game of "Types de mots", started from the keyboard: the drills have the focus, Tab goes
# to "Commencer", Space presses it.
game_from_keyboard
# Below its title bar, the whole screen but the manager's panels (some managers leave the borders
# of a maximized window off the screen, some keep a bottom edge).
read -r ax ay aw ah <<<"$(work_area)"
((gx == ax && gx + gw == ax + aw && (gy + gh == ay + ah || gy + gh + fb == ay + ah)
    && gy >= ay && gy - ay <= ft)) \
    || fail "the game window is ${gw}x$gh at $gx,$gy in a frame of $fl $fr $ft $fb, not the work area $aw x $ah at $ax,$ay"
viewable "$start_window" || fail "the start window went away behind the game window"
poll 10 focused_is "$game_window" || fail "the game window does not have the keyboard"
asks "Brozets" "$game_window" close minimize -maximize
allows "Brozets" "$game_window" CLOSE MINIMIZE -RESIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT
upper_area="$((gw - 250))x$((530 - 768 + gh))+$((gx + 250))+$gy"
step "game window $game_window covers the screen"

poll 15 find_word || fail "no falling word"
[[ $(pixel "$work/now.png" 5 300) == "$gold" ]] || fail "the game window is not gold: $(pixel "$work/now.png" 5 300)"
# Five baskets along the bottom: the first one stands at the left edge.
[[ -n $(ink "$work/now.png" "1x200+$((gx + 100))+$((gy + gh - 208))") ]] \
    || fail "no basket at the bottom left in a game of five baskets"
# The first game is laid out for the window as it is shown, as every later one.
check_layout "$work/now.png"
"$convert" "$work/now.png" -crop "120x20+$((gx + 32))+$((gy + 14))" +repage "$work/counter1.png"
first_x=$word_x
first_y=$word_y
((first_x >= gx + gw / 2 && first_x < gx + gw / 2 + 16)) || fail "the word starts at x $first_x, not at the middle"
step "word at $word_x,$word_y, ${word_w}x$word_h"

# It falls, and the arrow keys steer it by 10 pixels.
poll 10 word_below "$first_y" || fail "the word does not fall"
xdotool key --delay 20 Left Left Left
poll 10 word_at_x $((first_x - 30)) || fail "three presses of the left arrow: word at x $word_x, from $first_x"
xdotool key Right
poll 10 word_at_x $((first_x - 20)) || fail "then the right arrow: word at x $word_x"
step "steered to x $word_x"
poll 15 word_below 150 || fail "the word does not come down to the middle of the window"
cp "$work/now.png" "$out/question.png"

# Pushed down into a basket: "Juste !" or "Faux !", closed with Enter.
push_down_until_message
check_message_box
cp "$work/box.png" "$out/message.png"
dismiss Return
new_word_at_top
step "closed with Enter; question 2"
"$convert" "$work/now.png" -crop "120x20+$((gx + 32))+$((gy + 14))" +repage "$work/counter2.png"
[[ $("$convert" "$work/counter1.png" "$work/counter2.png" -metric AE -compare -format '%[distortion]' info: 2>/dev/null) != 0 ]] \
    || fail "the question counter reads the same on question 2"

# The next one, closed with Escape.
push_down_until_message
check_message_box
dismiss Escape
step "closed with Escape; question 3"

# --- The rules: a click on "Règles" (32,112, 57x20) pauses the word. At once, while the new word
# is still high enough to be seen above the rules window.
xdotool mousemove --window "$game_window" 60 122 click 1
# The text box that fills it is gold, below the text.
centred_window "Brozets - Aide" 589 374 300 360 "$work/rules.png"
rules_window=$window
ry=$win_y
cp "$work/rules.png" "$out/rules.png"
message_box && fail "a message box is open with the rules"
owned_by "$rules_window" "$game_window"
asks "Brozets - Aide" "$rules_window" -close -minimize -maximize
allows "Brozets - Aide" "$rules_window" -RESIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT
poll 10 focused_is "$rules_window" || fail "the rules window does not have the keyboard"
# The word stands still above the rules window while they are open.
above_rules="$((gw - 250))x$((ry - ft - 8 - gy))+$((gx + 250))+$gy"
paused=$(ink "$work/rules.png" "$above_rules")
[[ -n $paused ]] || fail "no new word above the rules window"
sleep 0.5
shot "$work/rules-later.png"
[[ $(ink "$work/rules-later.png" "$above_rules") == "$paused" ]] \
    || fail "the word moved while the rules were open: $paused, then $(ink "$work/rules-later.png" "$above_rules")"
step "rules window $rules_window; word paused at $paused"

# "OK" (472,320, 75x33) closes them, and the same word goes on falling from where it stood.
xdotool mousemove --window "$rules_window" 509 336 click 1
poll 10 hidden "$rules_window" || fail "the rules window stays open after a click on OK"
read -r px py _ _ <<<"$paused"
poll 10 word_below "$py" || fail "the word does not fall again after the rules"
# Its letters above the rules window and those of the whole word may begin a pixel or two apart;
# a press of an arrow moves it by ten.
((word_x - px < 5 && px - word_x < 5)) || fail "after the rules the word is at x $word_x, it was at $px"
((word_y < py + 200)) || fail "after the rules the word is at y $word_y, it was paused at $py"
step "rules closed; word falls again at $word_x,$word_y"

# Opened again, the rules have the keyboard in their text box, not on "OK" clicked last time:
# Enter starts a new line there and leaves them open.
xdotool mousemove --window "$game_window" 60 122 click 1
poll 10 viewable "$rules_window" || fail "the rules do not open a second time"
poll 10 focused_is "$rules_window" || fail "the rules window does not have the keyboard the second time"
xdotool key Return
sleep 0.3
viewable "$rules_window" || fail "Enter closed the rules at their second opening: the focus was on OK"
xdotool mousemove --window "$rules_window" 509 336 click 1
poll 10 hidden "$rules_window" || fail "the rules window stays open after a click on OK"
give_keyboard "$game_window"
step "rules opened again: the text box had the keyboard"

# --- Closing the game window in mid-game goes back to the start window, with no message.
"$ask_close" "$game_window" || fail "cannot ask the game window to close"
poll 10 hidden "$game_window" || fail "the game window stays open when asked to close"
viewable "$start_window" || fail "the start window is gone after the game"
message_box && fail "a message box opened when the game window closed"
running
step "game window closed"

# --- A second game, with the mouse: a click on "Genre des noms", then on "Commencer".
[[ $(drill_chosen) == 0 ]] || fail "the drill chosen is no longer \"Types de mots\" after the game"
xdotool mousemove --window "$start_window" 150 320 click 1
poll 10 drill_is 1 || fail "a click on \"Genre des noms\" does not choose it"
xdotool mousemove --window "$start_window" 560 384 click 1
poll 20 viewable "$game_window" || fail "no game window after a click on Commencer"
poll 15 find_word || fail "no falling word in the second game"
# Two baskets, spread across the width: nothing at the bottom left any more.
[[ -z $(ink "$work/now.png" "1x200+$((gx + 100))+$((gy + gh - 208))") ]] \
    || fail "a basket at the bottom left in a game of two baskets"
[[ -n $(ink "$work/now.png" "1x200+$((gx + gw * 300 / 1024))+$((gy + gh - 208))") ]] \
    || fail "no first basket of two"
check_layout "$work/now.png"
step "second game, two baskets"
"$ask_close" "$game_window" || fail "cannot ask the game window to close"
poll 10 hidden "$game_window" || fail "the second game window stays open when asked to close"
running

# --- Under a window manager, the start window maximized fills the work area below its title bar,
# with its controls where they were; given its size back, it is where it was; its border does not
# resize it.
if [[ -n $wm ]]; then
    # As the game window fills it: some managers keep a bottom edge on a maximized window.
    filled()
    {
        read -r mx my mw mh <<<"$(geometry "$start_window")"
        read -r fl fr ft fb <<<"$(frame "$start_window")"
        ((mx == ax && mx + mw == ax + aw && (my + mh == ay + ah || my + mh + fb == ay + ah)
            && my > ay && my - ay <= ft))
    }
    "$ask_maximize" "$start_window" on || fail "cannot ask for the start window to be maximized"
    poll 10 filled || fail "maximized, the start window is ${mw}x$mh at $mx,$my, not the work area $aw x $ah at $ax,$ay"
    # The drill chosen for the second game, at its place in the window, and the window's new part
    # drawn in gold.
    sx=$mx sy=$my
    poll 10 drill_is 1 || fail "maximized, the start window does not show the drill chosen at its place: $(drill_chosen)"
    gold_at "$work/start-maximized.png" $((mx + mw - 40)) $((my + mh - 40)) \
        || fail "the maximized start window is not gold in its lower right corner"
    cp "$work/start-maximized.png" "$out/start-window-maximized.png"
    [[ $(pixel "$work/start-maximized.png" $((mx + 560)) $((my + 384))) != "$gold" ]] \
        || fail "no \"Commencer\" at 560,384 in the maximized start window"
    step "start window maximized: ${mw}x$mh at $mx,$my"
    "$ask_maximize" "$start_window" off || fail "cannot ask for the start window's size back"
    restored()
    {
        read -r mx my mw mh <<<"$(geometry "$start_window")"
        ((mw == 688 && mh == 446))
    }
    poll 10 restored || fail "given its size back, the start window is ${mw}x$mh"
    poll 3 centred "$start_window" || fail "given its size back, the start window is at $win_x,$win_y, not centred"
    # Its lower right corner dragged, as a player grabs it to make the window larger.
    read -r fl fr ft fb <<<"$(frame "$start_window")"
    corner_x=$((mx + mw + fr - 3)) corner_y=$((my + mh + fb - 2))
    xdotool mousemove "$corner_x" "$corner_y" mousedown 1 sleep 0.2 \
        mousemove $((corner_x + 30)) $((corner_y + 20)) sleep 0.2 \
        mousemove $((corner_x + 150)) $((corner_y + 100)) sleep 0.3 mouseup 1
    sleep 0.5
    read -r mx my mw mh <<<"$(geometry "$start_window")"
    ((mw == 688 && mh == 446)) || fail "a drag of its corner made the start window ${mw}x$mh"
    step "start window given its size back; its border does not resize it"
fi

# --- Closing the start window ends the program, cleanly.
"$ask_close" "$start_window" || fail "cannot ask the start window to close"
poll 15 program_ended || fail "the program is still running after its start window closed"
wait "$game_pid"
code=$?
game_pid=""
((code == 0)) || fail "the program ended with code $code"
step "the program ended with code 0"

# The screenshots, small, for the documentation.
if [[ -n $docs ]]; then
    for name in start-window question message rules; do
        "$convert" "$out/$name.png" -strip -colors 255 -define png:compression-level=9 "$docs/$name.png" \
            || fail "cannot write $docs/$name.png"
    done
    step "screenshots written to $docs"
fi
step "played in $(($(date +%s) - started)) s; screenshots in $out"
