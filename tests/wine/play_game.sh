#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the Windows program under Wine on a virtual X screen of its own, with openbox running (Wine
# waits two seconds on every window that closes where no window manager runs), as a pupil would
# and as tests/xvfb/play_game.sh plays the Linux build: the start window (title, client size,
# colour, centred), a whole game of each drill from the keyboard, with the captions 50 pixels above
# the game window's bottom and the baskets on it, the word falling at 64 pixels a second and
# steered by 10 pixels, the three outcomes' boxes closed with Enter or Escape and the score they
# leave, the final score, the rules opened and closed with the word going on where it stood, and
# the game window closed in mid-game.
#
#   play_game.sh [--docs DIR] [--setup WITH_ENVIRONMENT WINDOW_PROBE] BROZETS_EXE PREFIX OUTDIR
#
# With --setup, a short game by a teacher's set-up and lists in %APPDATA%'s folder instead
# (play_setup): WITH_ENVIRONMENT starts the program with that %APPDATA%, WINDOW_PROBE reads the
# final score's box.
#
# PREFIX is the Wine prefix, made by desktop-prefix.sh --unmanaged if it is not there. Wine draws the windows'
# frames itself here, so a window's client area is found on the screen as its gold. Screenshots go
# to OUTDIR; with --docs also into DIR, made small, as windows-start-window.png,
# windows-question.png, windows-message.png and windows-rules.png. Needs Xvfb, openbox, xdotool,
# xwininfo and ImageMagick; every wait is bounded.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1

docs=""
with_environment=""
window_probe=""
while [[ ${1:-} == --* ]]; do
    case $1 in
    --docs) docs=${2:?--docs needs a folder} ;;
    --setup)
        with_environment=$(realpath "${2:?--setup needs WITH_ENVIRONMENT and WINDOW_PROBE}")
        window_probe=$(realpath "${3:?--setup needs WITH_ENVIRONMENT and WINDOW_PROBE}")
        shift
        ;;
    *) break ;;
    esac
    shift 2
done
need_arguments 3 "[--docs DIR] [--setup WITH_ENVIRONMENT WINDOW_PROBE] BROZETS_EXE PREFIX OUTDIR" "$@"
program=$(realpath "$1")
prefix=$(realpath -m "$2")
out=$3
mkdir -p "$out" || exit 1
[[ -z $docs ]] || mkdir -p "$docs" || exit 1

gold='rgb(239,209,87)'
# The captions' opaque clBtnFace: the button face of Wine's own light theme.
button_face='rgb(245,245,245)'
screen_w=1280
screen_h=800
work_folder

on_failure()
{
    [[ -s $work/program.log ]] && { echo "--- the program's output:" >&2; cat "$work/program.log" >&2; }
    [[ -n ${DISPLAY:-} ]] && import -window root "$out/failure.png" 2>/dev/null \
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

shot()
{
    import -window root "$1" 2>/dev/null || fail "cannot take a screenshot"
}

pixel()
{
    convert "$1" -format '%[pixel:p{'"$2,$3"'}]' info: 2>/dev/null | sed 's/^srgb/rgb/'
}

# box_of FILE WxH+X+Y OPERATION: "x y width height" on the screen of the pixels that OPERATION
# (ImageMagick options that leave them non-black on black) keeps in that part of the screen.
box_of()
{
    local area=$2 box ox oy
    box=$(convert "$1" -crop "$area" +repage "${@:3}" -bordercolor black -border 1 \
        -format '%@' info: 2>/dev/null)
    ox=${area#*+}
    oy=${ox#*+}
    ox=${ox%%+*}
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0)) || return 0
    echo "$((BASH_REMATCH[3] - 1 + ox)) $((BASH_REMATCH[4] - 1 + oy)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# The gold of that part of the screen, and what is not gold in it.
gold_box()
{
    box_of "$1" "$2" -fill black +opaque "$gold" -fill white -opaque "$gold"
}
ink()
{
    box_of "$1" "$2" -fuzz 25% -fill black -opaque "$gold" -fill white +opaque black
}

# The mapped window titled exactly $1, other than $2.
titled()
{
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $id != "${2:-}" ]] && { echo "$id"; return 0; }
    done
    return 1
}

geometry()
{
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

viewable()
{
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

hidden()
{
    ! viewable "$1"
}

focused_is()
{
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# close_box ID: a click on the window's close box, the rightmost button of the title bar that Wine
# draws as Windows does.
close_box()
{
    local x y w h
    read -r x y w h <<<"$(geometry "$1")"
    xdotool mousemove $((x + w - 14)) $((y + 12)) click 1
}

# client ID FILE: the window's client area, its gold inside its frame: sets cx cy cw ch.
client()
{
    local x y w h
    read -r x y w h <<<"$(geometry "$1")"
    # A maximized window's borders lie beyond the screen's edges.
    ((x < 0)) && w=$((w + x)) x=0
    ((y < 0)) && h=$((h + y)) y=0
    read -r cx cy cw ch <<<"$(gold_box "$2" "${w}x$h+$x+$y")"
    [[ -n ${cw:-} ]]
}

# window_drawn TITLE FILE: waits for the window and for its gold, the same in two screenshots in a
# row: a window still being painted shows the gold of a control before its own. Sets window, wx wy
# ww wh, and cx cy cw ch.
window_drawn()
{
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $window ]] || fail "no window titled \"$1\""
    local seen=""
    drawn_in()
    {
        shot "$2"
        client "$1" "$2" && ((cw > 100)) || return 1
        [[ $seen == "$cx $cy $cw $ch" ]] && return 0
        seen="$cx $cy $cw $ch"
        return 1
    }
    poll 15 drawn_in "$window" "$2" || fail "\"$1\" is not drawn in gold"
    read -r wx wy ww wh <<<"$(geometry "$window")"
}

# Centred on the screen by its frame, to the pixel that the integer halves leave.
centred()
{
    local x=$((wx - (screen_w - ww) / 2)) y=$((wy - (screen_h - wh) / 2))
    ((x >= 0 && x <= 1 && y >= 0 && y <= 1)) || fail "\"$1\" is at $wx,$wy, ${ww}x$wh: not centred"
}

# The falling word: what is drawn right of the labels and above the baskets.
source "$here/../support/falling_word.sh" || exit 1
# The set-up's game: its lists, its baskets, the words it asks.
source "$here/../support/setup_game.sh" || exit 1

# The message box: a window titled "Brozets" other than the game window. Sets box_window.
message_box()
{
    box_window=$(titled Brozets "$game_window")
}

# Pushes the word down with the down arrow until a message box opens; sets box_window.
push_down_until_message()
{
    push_down_until 200 10 "message box" message_box
}

# check_message_box: centred, above the game window, with the keyboard. Sets box_h, the height
# of its text's lines on the screen.
check_message_box()
{
    read -r wx wy ww wh <<<"$(geometry "$box_window")"
    ((ww >= 120 && ww < screen_w / 2 + 100 && wh > 40 && wh < screen_h / 2)) \
        || fail "the message box is ${ww}x$wh"
    centred "message box"
    poll 10 focused_is "$box_window" || fail "the message box does not have the keyboard"
    viewable "$game_window" || fail "the game window went away under the message box"
    shot "$work/box.png"
    # The text: dark ink in the box, below its title bar and above its button (75x23, 18 below
    # the text and 14 above the bottom edge).
    local text
    text=$(box_of "$work/box.png" "$((ww - 8))x$((wh - 80))+$((wx + 4))+$((wy + 22))" \
        -threshold 40% -negate)
    [[ -n $text ]] || fail "the message box shows no text"
    box_h=$(cut -d ' ' -f 4 <<<"$text")
}

# The lines of a box, from its text's height: "Juste !" and "Raté !" one, the final score two,
# "Faux !" three (an empty one between).
box_lines()
{
    if ((box_h < 18)); then echo 1; elif ((box_h < 30)); then echo 2; else echo 3; fi
}

dismiss()
{
    xdotool key "$1"
    poll 10 hidden "$box_window" || fail "the message box stays open after $1"
}

score_label()
{
    convert "$1" -crop "110x16+$((gx + 32))+$((gy + 40))" +repage -format '%#' info: 2>/dev/null
}

# game_from_keyboard ITEMS: from the start window's drills, the arrow keys go down ITEMS items,
# Tab goes to "Commencer" and Space presses it. Sets game_window and its client gx gy gw gh.
game_from_keyboard()
{
    poll 10 focused_is "$start_window" || fail "the start window does not have the keyboard"
    local i
    for ((i = 0; i < $1; ++i)); do
        xdotool key Down
    done
    xdotool key --delay 40 Tab space
    game_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brozets$' 2>/dev/null | head -n 1)
    [[ -n $game_window ]] || fail "no game window after Tab and Space on the start window"
    poll 10 focused_is "$game_window" || fail "the game window does not have the keyboard"
    game_drawn()
    {
        shot "$work/game.png"
        client "$game_window" "$work/game.png" && ((cw > 1000))
    }
    poll 15 game_drawn || fail "the game window is not drawn"
    gx=$cx gy=$cy gw=$cw gh=$ch
    upper_area="$((gw - 250))x$((gh - 260))+$((gx + 250))+$gy"
}

# check_layout FILE: captions 50 pixels above the game window's bottom, baskets down to it.
check_layout()
{
    local bottom=$((gy + gh)) top
    top=$(box_of "$1" "${gw}x120+$gx+$((bottom - 120))" -fill black +opaque "$button_face" \
        -fill white -opaque "$button_face" -morphology Erode Rectangle:15x1 | cut -d ' ' -f 2)
    [[ -n $top ]] || fail "no caption of a basket near the bottom of the game window"
    ((top == bottom - 50)) || fail "the captions begin at y $top, not 50 above the bottom at $bottom"
    [[ -n $(ink "$1" "${gw}x4+$gx+$((bottom - 4))") ]] || fail "no basket down to the bottom edge"
}

# play_whole_game DRILL BASKETS: the 20 questions, each word pushed down into the first basket
# (steered there first) or, for the first question, off the window's left edge so that it is
# missed; the boxes closed with Enter and Escape in turn; the score label one more after each
# "Juste !"; then the final score's box and the start window again.
play_whole_game()
{
    # Over the first basket, whatever the widths of the pictures (170 or 200 pixels).
    local question rights=0 lines key before after first_basket=$((gx + (gw - $2 * 190) / ($2 + 1) + 95))
    for ((question = 1; question <= 20; ++question)); do
        running
        poll 15 word_above 200 || fail "question $question of $1: no word at the top"
        shot "$work/before.png"
        before=$(score_label "$work/before.png")
        if ((question == 1)); then
            xdotool key --delay 5 $(printf 'Left %.0s' $(seq 1 $((gw / 20 + 10))))
        else
            local steps=$(((word_x + word_w / 2 - first_basket) / 10))
            ((steps > 0)) && xdotool key --delay 5 $(printf 'Left %.0s' $(seq 1 "$steps"))
        fi
        push_down_until_message
        check_message_box
        lines=$(box_lines)
        ((question == 1 && lines != 1)) && fail "a word steered off the window is not \"Raté !\" (text $box_h high)"
        ((lines == 2)) && fail "question $question of $1: a box of two lines before the last answer"
        key=Return
        ((question % 2)) || key=Escape
        dismiss "$key"
        if ((question < 20)); then
            poll 15 word_above 200 || fail "question $question of $1: no next word"
            after=$(score_label "$work/now.png")
            if ((lines == 1 && question > 1)); then
                rights=$((rights + 1))
                [[ $after != "$before" ]] || fail "the score stays after \"Juste !\" ($1, question $question)"
            else
                [[ $after == "$before" ]] || fail "the score changes after a box of $lines lines ($1, question $question)"
            fi
        elif ((lines == 1)); then
            rights=$((rights + 1))
        fi
    done
    poll 10 message_box || fail "no final score after 20 questions of $1"
    check_message_box
    (($(box_lines) == 2)) || fail "the final score's box of $1 is not two lines"
    dismiss Return
    poll 10 hidden "$game_window" || fail "the game window stays after the final score of $1"
    viewable "$start_window" || fail "the start window is gone after the game"
    poll 10 focused_is "$start_window" || fail "the start window does not get the keyboard back"
    step "a whole game of $1: $rights right answers of 20, one missed"
    ((rights > 0)) || fail "no right answer in a whole game of $1 with $2 baskets"
}

# final_score: the text of the final score's box, as the box's own text control holds it.
final_score()
{
    WINEDEBUG=-all wine "$window_probe" text Brozets 2>/dev/null | tr -d '\r' | grep '^Score final'
}

# frame_of TITLE: the frame of the window in front, titled TITLE, as Windows styles it.
frame_of()
{
    WINEDEBUG=-all wine "$window_probe" frame "$1" 2>/dev/null | tr -d '\r'
}

box_frame=""
# play_questions COUNT NAME WRONG...: COUNT questions, each word pushed into its basket (a long
# word the nouns', a short one the verbs'), except at the question numbers WRONG: steered off the
# window's left edge (missed) when odd, into the other basket (wrong) when even; each box of the
# kind its answer calls for, closed with Enter and Escape in turn. Each word is kept as drawn at
# the top, in $work/NAME-N.png. Then the final score: "Score final : RIGHT/COUNT".
play_questions()
{
    local count=$1 name=$2 question aimed key rights=0
    shift 2
    for ((question = 1; question <= count; ++question)); do
        aim_word "$name" "$question" "$@"
        [[ $aimed == right ]] && rights=$((rights + 1))
        push_down_until_message
        check_message_box
        [[ -n $box_frame ]] || box_frame=$(frame_of Brozets)
        if [[ $aimed == wrong ]]; then
            (($(box_lines) == 3)) || fail "$name, question $question: a wrong answer's box is not three lines"
        else
            (($(box_lines) == 1)) || fail "$name, question $question: the box is not one line (text $box_h high)"
        fi
        key=Return
        ((question % 2)) || key=Escape
        dismiss "$key"
    done
    poll 10 message_box || fail "$name: no final score after $count questions"
    check_message_box
    local score
    score=$(final_score)
    [[ $score == "Score final : $rights/$count" ]] \
        || fail "$name: the final box reads \"$score\", not \"Score final : $rights/$count\""
    dismiss Return
    poll 10 hidden "$game_window" || fail "$name: the game window stays after the final score"
    step "$name: $count questions, \"$score\""
}

# review_rows FILE: the rows of text of the review window above its buttons (33 high, 24 above
# the bottom edge of its client area).
review_rows()
{
    text_rows "$1" "${cw}x$((ch - 33 - 24 - 6))+$cx+$cy"
}

# play_setup: the game as the teacher's set-up shapes it, from the keyboard: two baskets, five
# questions at 16 pixels a second, two mistakes planted (one wrong, one missed), the review listing
# them, "Rejouer ces mots" asking those two words and no other, and no review after a replay
# without a mistake.
play_setup()
{
    game_from_keyboard 0
    setup_game_shown

    play_questions 5 game 2 3
    window_drawn "Brozets - Tes erreurs" "$work/review.png"
    local review=$window
    centred "Brozets - Tes erreurs"
    poll 10 focused_is "$review" || fail "the review window does not have the keyboard"
    # The frame of the message boxes: a dialog's border, its close box alone.
    local frame
    frame=$(frame_of "Brozets - Tes erreurs")
    [[ -n $box_frame && $frame == "$box_frame" ]] \
        || fail "the review window's frame is \"$frame\", not a message box's \"$box_frame\""
    convert "$work/review.png" -crop "${ww}x$wh+$wx+$wy" +repage "$out/review.png"
    local rows
    rows=$(review_rows "$work/review.png")
    ((rows == 1 + 2)) || fail "the review shows $rows rows of text, not its heading and two mistakes"
    step "review window $review: two mistakes"

    xdotool key Return
    poll 10 hidden "$review" || fail "the review window stays open after Enter"
    poll 20 viewable "$game_window" || fail "no game after \"Rejouer ces mots\""
    poll 10 focused_is "$game_window" || fail "the replay's game window does not have the keyboard"
    play_questions 2 replay
    replay_asks 2 2 3
    step "the replay asked the two mistakes"
    sleep 1
    titled "Brozets - Tes erreurs" >/dev/null && fail "a review after a replay without a mistake"
    poll 10 focused_is "$start_window" || fail "the start window does not get the keyboard back"

    close_box "$start_window"
    poll 20 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the program still runs after its start window closed"
    wait "$game_pid"
    local code=$?
    game_pid=""
    ((code == 0)) || fail "the program ended with code $code"
    step "the set-up played through in $(($(date +%s) - started)) s"
    exit 0
}

started=$(date +%s)
step "setting up the Wine prefix $prefix"
# Unmanaged: the checks below find the client areas inside the frames that Wine draws, and click
# the close boxes of its title bars.
bash "$here/desktop-prefix.sh" --unmanaged "$prefix" || fail "cannot make the Wine prefix"
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
start_xvfb 20 "${screen_w}x${screen_h}x24" -noreset
export HOME=$work/home
mkdir -p "$HOME"
background wm_pid openbox >"$work/wm.log" 2>&1
poll 20 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox does not start"
step "display $DISPLAY, openbox"

# --- The start window.
if [[ -n $with_environment ]]; then
    # A teacher's set-up and lists in %APPDATA%'s folder, none in %PROGRAMDATA%'s.
    write_setup "$work/appdata/Brozets/words" 5
    background game_pid wine "$with_environment" "APPDATA=Z:$work/appdata" \
        "PROGRAMDATA=Z:$work/programdata" -- "$program" >"$work/program.log" 2>&1
else
    background game_pid wine "$program" >"$work/program.log" 2>&1
fi
window_drawn "-- Brozets --" "$work/start.png"
start_window=$window
((cw == 688 && ch == 446)) || fail "the start window's client area is ${cw}x$ch, not 688x446"
centred "-- Brozets --"
convert "$work/start.png" -crop "${ww}x$wh+$wx+$wy" +repage "$out/start-window.png"
sx=$cx sy=$cy
step "start window $start_window, client at $sx,$sy"
[[ -n $with_environment ]] && play_setup

# --- A game of "Types de mots": its layout, the fall, the steering, the rules, then closed in
# mid-game.
game_from_keyboard 0
((gx >= 0 && gy > 0 && gx + gw == screen_w && gy + gh == screen_h)) \
    || fail "the game window's client area is ${gw}x$gh at $gx,$gy: not the screen below a title bar"
poll 15 find_word || fail "no falling word"
# Steered by 10 pixels a press of the arrow keys, while it is high in the window: the keys come
# first, the layout is read afterwards from the screen the word was first seen on, as a loaded
# machine may take a second a screenshot while the word falls.
cp "$work/now.png" "$work/layout.png"
first_x=$word_x
xdotool key --delay 20 Left Left Left
poll 10 word_at_x $((first_x - 30)) || fail "three presses of the left arrow: word at x $word_x, from $first_x"
xdotool key Right
t0=$(date +%s%N)
poll 10 word_at_x $((first_x - 20)) || fail "then the right arrow: word at x $word_x"
t1=$(date +%s%N)
# The fall, told for the log: its pace is a figure of `make bench` (ticks a second under Wine),
# as a test here would hang on the machine's load. Followed for 3 s, or less if the word leaves
# the upper part of the window first: on a loaded machine each look at the screen takes a second.
y0=$word_y y1=$word_y m0=$(((t0 + t1) / 2))
m1=$m0
cp "$work/now.png" "$work/seen.png"
while (($(date +%s%N) - t1 < 3000000000)); do
    t2=$(date +%s%N)
    find_word || break
    t3=$(date +%s%N)
    y1=$word_y m1=$(((t2 + t3) / 2))
    cp "$work/now.png" "$work/seen.png"
done
if ((m1 == m0)); then
    # Not seen again: gone below, as a word that stood still would be seen where it was.
    step "the word fell out of the upper part of the window from y $y0 before a second look: no pace told"
else
    ((y1 > y0)) || fail "the word does not fall: at y $y0, then $y1"
    speed=$(((y1 - y0) * 1000000000 * 10 / (m1 - m0)))
    step "the word falls at $((speed / 10)).$((speed % 10)) pixels a second"
fi
cp "$work/seen.png" "$out/question.png"
check_layout "$work/layout.png"
((first_x >= gx + gw / 2 && first_x < gx + gw / 2 + 16)) || fail "the word starts at x $first_x, not at the middle"
step "game window $game_window, client ${gw}x$gh at $gx,$gy"
step "steered to x $word_x"

# Pushed down into a basket: a box, closed with Enter, and the next word at the top.
push_down_until_message
check_message_box
cp "$work/box.png" "$out/message.png"
dismiss Return
poll 10 focused_is "$game_window" || fail "the game window does not get the keyboard back after a box"
poll 15 word_above 100 || fail "no new word at the top after the message box"

# The rules, from "Règles" (32,112, 57x20), pause the word; "OK" (472,320) closes them.
xdotool mousemove $((gx + 60)) $((gy + 122)) click 1
window_drawn "Brozets - Aide" "$work/rules.png"
rules_window=$window
centred "Brozets - Aide"
cp "$work/rules.png" "$out/rules.png"
poll 10 focused_is "$rules_window" || fail "the rules window does not have the keyboard"
read -r rx ry rw rh <<<"$(geometry "$rules_window")"
above="$((gw - 250))x$((ry - gy - 4))+$((gx + 250))+$gy"
paused=$(ink "$work/rules.png" "$above")
[[ -n $paused ]] || fail "no word above the rules window"
sleep 0.5
shot "$work/rules-later.png"
[[ $(ink "$work/rules-later.png" "$above") == "$paused" ]] || fail "the word moved while the rules were open"
# Enter in the text box starts a new line and leaves the rules open; Escape does nothing.
xdotool key Return Escape
sleep 0.3
viewable "$rules_window" || fail "Enter or Escape closed the rules"
xdotool mousemove $((cx + 509)) $((cy + 336)) click 1
poll 10 hidden "$rules_window" || fail "the rules window stays open after a click on OK"
poll 10 focused_is "$game_window" || fail "the game window does not get the keyboard back after the rules"
read -r px py _ _ <<<"$paused"
poll 10 word_below "$py" || fail "the word does not fall again after the rules"
# Its letters above the rules window and those of the whole word may begin a pixel or two apart;
# a press of an arrow moves it by ten.
((word_x - px < 5 && px - word_x < 5)) || fail "after the rules the word is at x $word_x, it was at $px"
((word_y < py + 200)) || fail "after the rules the word is at y $word_y, it was paused at $py"
step "rules closed; the word falls again from $px,$py"

# Closed with its close box: back to the start window, no message.
close_box "$game_window"
poll 10 hidden "$game_window" || fail "the game window stays open after a click on its close box"
message_box && fail "a message box opened when the game window closed"
poll 10 focused_is "$start_window" || fail "the start window does not get the keyboard back"
step "game window closed in mid-game"

# --- A whole game of each drill, from the keyboard.
xdotool key shift+Tab
game_from_keyboard 0
check_layout "$work/game.png"
play_whole_game "Types de mots" 5
xdotool key shift+Tab
game_from_keyboard 1
check_layout "$work/game.png"
play_whole_game "Genre des noms" 2
xdotool key shift+Tab
game_from_keyboard 1
check_layout "$work/game.png"
play_whole_game "Groupe des verbes" 3

# --- Closing the start window ends the program.
close_box "$start_window"
poll 20 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the program still runs after its start window closed"
wait "$game_pid"
code=$?
game_pid=""
((code == 0)) || fail "the program ended with code $code"

if [[ -n $docs ]]; then
    for name in start-window question message rules; do
        convert "$out/$name.png" -strip -colors 255 -define png:compression-level=9 "$docs/windows-$name.png" \
            || fail "cannot write $docs/windows-$name.png"
    done
    step "screenshots written to $docs"
fi
step "played in $(($(date +%s) - started)) s; screenshots in $out"
