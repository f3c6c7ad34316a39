#!/usr/bin/env bash
# Plays the real program on a virtual X screen of its own, as a pupil would: the start window,
# a game started with Tab and Space, the word steered and pushed down with the arrow
# keys, the message boxes closed with Enter and Escape, the rules opened with a click on "Règles"
# and closed with their "OK", the game window closed, a second game started with clicks in
# another drill, and at last the start window closed, which ends the program.
#
#   play_game.sh [--docs DIR] BROZETS ASK_CLOSE OUTDIR
#
# BROZETS is the program, ASK_CLOSE our helper that asks a window to close as a window manager's
# close box does (there is no window manager here). The screenshots go to OUTDIR; with --docs,
# they are also written, made small, into DIR (start-window.png, question.png, message.png,
# rules.png). Needs Xvfb, xdotool, xwininfo and ImageMagick; every wait is bounded.
set -uo pipefail

docs=""
if [[ ${1:-} == --docs ]]; then
    docs=${2:?--docs needs a folder}
    shift 2
fi
if (($# != 3)); then
    echo "usage: $0 [--docs DIR] BROZETS ASK_CLOSE OUTDIR" >&2
    exit 2
fi
program=$1
ask_close=$2
out=$3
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
trap 'exit 143' TERM INT

fail()
{
    echo "FAIL: $*" >&2
    if [[ -s $work/program.log ]]; then
        echo "--- the program's output:" >&2
        cat "$work/program.log" >&2
    fi
    # What was on the screen when it went wrong.
    [[ -n ${DISPLAY:-} ]] && "$import" -window root "$out/failure.png" 2>/dev/null \
        && echo "screen at the failure: $out/failure.png" >&2
    exit 1
}

step()
{
    echo "[$(date +%T.%N | cut -c1-12)] $*"
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
poll()
{
    local limit=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        (($(date +%s%N) < limit)) || return 1
        sleep 0.05
    done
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

# The falling word: the only thing drawn right of the labels and above the baskets (the tallest
# basket picture is 233 pixels high). Sets word_x, word_y, word_w, word_h; fails if not seen.
upper_area="$((screen_w - 250))x530+250+0"
find_word()
{
    shot "$work/now.png"
    local box
    box=$(ink "$work/now.png" "$upper_area")
    [[ -n $box ]] || return 1
    read -r word_x word_y word_w word_h <<<"$box"
}

word_at_x()
{
    find_word && ((word_x == $1))
}

word_below()
{
    find_word && ((word_y > $1))
}

word_above()
{
    find_word && ((word_y < $1))
}

# gold_at FILE X Y: takes a screenshot into FILE; true if its pixel X,Y is the windows' gold.
gold_at()
{
    shot "$1"
    [[ $(pixel "$1" "$2" "$3") == "$gold" ]]
}

# centred_window TITLE WIDTH HEIGHT X Y FILE: waits for the window titled TITLE, checks that it
# is WIDTH x HEIGHT and centred on the screen, then waits for its pixel X,Y to be drawn in gold,
# leaving that screenshot in FILE. Sets window, win_x, win_y.
centred_window()
{
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $window ]] || fail "no window titled \"$1\""
    local w h
    read -r win_x win_y w h <<<"$(geometry "$window")"
    ((w == $2 && h == $3)) || fail "\"$1\" is ${w}x$h, not ${2}x$3"
    ((win_x == (screen_w - w) / 2 && win_y == (screen_h - h) / 2)) \
        || fail "\"$1\" is at $win_x,$win_y, not centred"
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
    local presses=0
    until message_box; do
        ((presses < 120)) || fail "no message box after $presses presses of the down arrow"
        running
        xdotool key --delay 15 Down Down Down Down Down
        presses=$((presses + 5))
    done
    step "message box $box_window after $presses presses of the down arrow"
}

check_message_box()
{
    local x y w h
    read -r x y w h <<<"$(geometry "$box_window")" || fail "the message box has no geometry"
    ((w > 60 && h > 40 && w < screen_w / 2 + 100 && h < screen_h / 2)) \
        || fail "the message box is ${w}x$h"
    # Centred on the screen, over the game window.
    ((x == (screen_w - w) / 2 || x == (screen_w - w + 1) / 2)) || fail "message box at x $x, ${w} wide"
    ((y == (screen_h - h) / 2 || y == (screen_h - h + 1) / 2)) || fail "message box at y $y, ${h} high"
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

started=$(date +%s)

# --- A screen of our own: Xvfb picks a free display and tells us its number once it is ready.
step "starting Xvfb"
Xvfb -displayfd 9 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset \
    9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
poll 20 grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
step "display $DISPLAY"

# --- The start window.
"$program" >"$work/program.log" 2>&1 &
game_pid=$!
# Drawn in gold, in the corner left of the drills.
centred_window "-- Brozets --" 688 446 20 420 "$work/start.png"
start_window=$window
sx=$win_x
sy=$win_y
running
"$convert" "$work/start.png" -crop "688x446+$sx+$sy" +repage "$out/start-window.png"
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

# --- A game of "Types de mots", started from the keyboard: the drills have the focus, Tab goes
# to "Commencer", Space presses it.
poll 10 focused_is "$start_window" || fail "the start window does not have the keyboard"
xdotool key --delay 30 Tab space
game_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brozets$' 2>/dev/null | head -n 1)
[[ -n $game_window ]] || fail "no game window titled \"Brozets\" after Tab and Space on the start window"
read -r gx gy gw gh <<<"$(geometry "$game_window")"
((gx == 0 && gy == 0 && gw == screen_w && gh == screen_h)) \
    || fail "the game window is ${gw}x$gh at $gx,$gy, not the whole screen"
viewable "$start_window" || fail "the start window went away behind the game window"
poll 10 focused_is "$game_window" || fail "the game window does not have the keyboard"
step "game window $game_window covers the screen"

poll 15 find_word || fail "no falling word"
[[ $(pixel "$work/now.png" 5 300) == "$gold" ]] || fail "the game window is not gold: $(pixel "$work/now.png" 5 300)"
# Five baskets along the bottom: the first one stands at the left edge.
[[ -n $(ink "$work/now.png" 1x200+100+560) ]] || fail "no basket at the bottom left in a game of five baskets"
"$convert" "$work/now.png" -crop 120x20+32+14 +repage "$work/counter1.png"
first_x=$word_x
first_y=$word_y
((first_x >= screen_w / 2 && first_x < screen_w / 2 + 16)) || fail "the word starts at x $first_x, not at the middle"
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
"$convert" "$work/now.png" -crop 120x20+32+14 +repage "$work/counter2.png"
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
# The word stands still above the rules window while they are open.
above_rules="$((screen_w - 250))x$((ry - 8))+250+0"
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
((word_x == px)) || fail "after the rules the word is at x $word_x, it was at $px"
((word_y < py + 200)) || fail "after the rules the word is at y $word_y, it was paused at $py"
step "rules closed; word falls again at $word_x,$word_y"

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
[[ -z $(ink "$work/now.png" 1x200+100+560) ]] || fail "a basket at the bottom left in a game of two baskets"
[[ -n $(ink "$work/now.png" 1x200+300+560) ]] || fail "no first basket of two"
step "second game, two baskets"
"$ask_close" "$game_window" || fail "cannot ask the game window to close"
poll 10 hidden "$game_window" || fail "the second game window stays open when asked to close"
running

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
