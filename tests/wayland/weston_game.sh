#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start of a game on a Wayland desktop: weston, on a virtual X screen of its own (its X11
# backend inside Xvfb, which gives a seat that xdotool types into), with its panel and its default
# animations, as a new user meets it. A game of "Types de mots" is started from the keyboard,
# twice: the game as a native Wayland client, then as an X client through weston's XWayland.
# Both times the first question must be laid out for the window the compositor gave: the five
# captions 50 pixels above the bottom of its client area, every basket on its bottom edge, the word
# at its middle. Then the word is pushed down into a basket, the box that opens is closed with
# Enter, and the left arrow pressed right after Enter must move the next word. The rules too are
# opened with a click and closed from the keyboard, and the left arrow pressed right after must
# move the word. Through XWayland weston hands the keyboard back to the game window only once it
# has faded the closed window out, almost two seconds later: the keys of the first of them still
# reach the X server, and the program holds them for the game window.
#
#   weston_game.sh BROZETS OUTDIR
#
# The screenshots go to OUTDIR. Exits 77 (skipped) only when weston cannot start on this machine;
# every wait is bounded.
set -uo pipefail
# Its bounded waits (poll); this test fails and cleans up in its own way.
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

if (($# != 2)); then
    echo "usage: $0 BROZETS OUTDIR" >&2
    exit 2
fi
program=$1
out=$2
mkdir -p "$out" || exit 1

convert=/usr/bin/convert
[[ -x $convert ]] || convert=convert
import=/usr/bin/import
[[ -x $import ]] || import=import

screen_w=1280
screen_h=800
gold='rgb(239,209,87)'
# weston's panel, along the top of the screen.
panel_h=32
# The captions' opaque background.
face='rgb(239,239,239)'

work=$(mktemp -d)
xvfb_pid=""
weston_pid=""
game_pid=""

stop_game()
{
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    game_pid=""
}

stop_weston()
{
    stop_game
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    weston_pid=""
}

cleanup()
{
    stop_weston
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail()
{
    echo "FAIL ($mode): $*" >&2
    if [[ -s $work/program.log ]]; then
        echo "--- the program's output (end):" >&2
        grep -v '^\[' "$work/program.log" | tail -n 20 >&2
    fi
    "$import" -display "$xdisplay" -window root "$out/failure-$mode.png" 2>/dev/null \
        && echo "screen at the failure: $out/failure-$mode.png" >&2
    exit 1
}

skip()
{
    echo "SKIPPED: $*" >&2
    [[ -s $work/weston.log ]] && tail -n 15 "$work/weston.log" >&2
    exit 77
}

step()
{
    echo "[$(date +%T.%N | cut -c1-12)] $mode: $*"
}

running()
{
    kill -0 "$game_pid" 2>/dev/null || fail "the program is no longer running"
}

# Keys and screenshots go to the Xvfb screen that weston's window covers.
key()
{
    DISPLAY=$xdisplay xdotool key "$@"
}

shot()
{
    "$import" -display "$xdisplay" -window root "$work/now.png" 2>/dev/null || fail "cannot take a screenshot"
}

# on_screen BOX WxH+X+Y: prints "x y width height" on the screen of BOX, the bounding box that
# ImageMagick found in that crop (with its one-pixel border); nothing when the box is empty.
on_screen()
{
    local ox=${2#*+} oy
    oy=${ox#*+}
    ox=${ox%%+*}
    [[ $1 =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 0
    echo "$((BASH_REMATCH[3] - 1 + ox)) $((BASH_REMATCH[4] - 1 + oy)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# bbox FILE WxH+X+Y COLOUR [OPTION...]: prints "x y width height" (screen coordinates) of the
# pixels of COLOUR (within 8%) in that part of the screen, or nothing when there are none. The
# options act on the mask of those pixels, white on black.
bbox()
{
    local box
    box=$("$convert" "$1" -crop "$2" +repage -fuzz 8% -fill black +opaque "$3" \
        -fill white -opaque "$3" "${@:4}" -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    on_screen "$box" "$2"
}

# ink FILE WxH+X+Y: like bbox, for what is not the windows' gold.
ink()
{
    local box
    box=$("$convert" "$1" -crop "$2" +repage -fuzz 25% -fill white -opaque "$gold" \
        -bordercolor white -border 1 -format '%@' info: 2>/dev/null)
    on_screen "$box" "$2"
}

# runs FILE Y X0 X1 COLOUR: how many runs of COLOUR (within 3%), 20 pixels long or longer, the
# row Y holds between X0 and X1.
runs()
{
    "$convert" "$1" -crop "$(($4 - $3))x1+$3+$2" +repage -fuzz 3% -fill black +opaque "$5" \
        -fill white -opaque "$5" -depth 8 gray:- 2>/dev/null \
        | od -An -v -tu1 | tr -s ' ' '\n' \
        | awk 'NF { if ($1 > 127) len++; else { if (len >= 20) n++; len = 0 } }
               END { if (len >= 20) n++; print n + 0 }'
}

# The client area of the window in front: the gold one, once weston's opening animation is over
# (the same on two screenshots in a row). Short runs of gold are not counted: the icon in a title
# bar has a gold background. Sets cx, cy, cw, ch; true when it is at least WIDTH wide.
client_box=""
client_at_least()
{
    shot
    local box
    box=$(bbox "$work/now.png" "${screen_w}x$((screen_h - panel_h))+0+$panel_h" "$gold" \
        -morphology Open Rectangle:41x1)
    [[ -n $box && $box == "$client_box" ]] || { client_box=$box; return 1; }
    read -r cx cy cw ch <<<"$box"
    ((cw >= $1))
}

# The falling word: what is drawn right of the labels and above the tallest basket (233 pixels).
# Sets word_x, word_y (client coordinates), from a new screenshot or from FILE.
find_word()
{
    (($#)) || shot
    local box
    box=$(ink "${1:-$work/now.png}" "$((cw - 260))x$((ch - 240))+$((cx + 250))+$cy")
    [[ -n $box ]] || return 1
    read -r word_x word_y _ _ <<<"$box"
    word_x=$((word_x - cx))
    word_y=$((word_y - cy))
}

# The label's left edge is where the program put it; its ink starts up to two pixels to the right,
# by the first letters' side bearing, which differs from word to word. A missed or doubled press
# is 10 pixels off.
ink_starts_at()
{
    ((word_x >= $1 && word_x <= $1 + 2))
}

word_moved_left()
{
    find_word && ink_starts_at $((cw / 2 - 10))
}

word_at_top()
{
    find_word && ((word_y < ch / 2))
}

# The five captions stand on one line 50 pixels above the bottom of the client area: their opaque
# background starts on that row and not above it. Sets captions (how many on that row).
captions_on_line()
{
    shot
    local line=$((cy + ch - 50))
    captions=$(runs "$work/now.png" "$line" "$cx" $((cx + cw)) "$face")
    ((captions == 5)) && (($(runs "$work/now.png" $((line - 1)) "$cx" $((cx + cw)) "$face") == 0))
}

# --- Native Wayland: the program's own protocol log tells its windows apart. A box is open when
# three of its toplevels are (start window, game window, box), and has the keyboard when the last
# keyboard entry came after the last toplevel was made.
wayland_toplevels()
{
    local made gone
    made=$(grep -c 'get_toplevel(new id' "$work/program.log")
    gone=$(grep -c 'xdg_toplevel@[0-9]*\.destroy()' "$work/program.log")
    echo $((made - gone))
}

box_open()
{
    if [[ $mode == native ]]; then
        (($(wayland_toplevels) == 3))
    else
        # The box is titled "Brozets", the rules "Brozets - Aide".
        local id
        for id in $(DISPLAY=$app_display xdotool search --onlyvisible --name '^Brozets' 2>/dev/null); do
            [[ $id != "$game_window" ]] && box_window=$id && return 0
        done
        return 1
    fi
}

box_closed()
{
    ! box_open
}

box_has_keyboard()
{
    if [[ $mode == native ]]; then
        awk '/get_toplevel\(new id/ { made = NR } /wl_keyboard@[0-9]+\.enter\(/ { entered = NR }
             END { exit !(entered > made) }' "$work/program.log"
    else
        [[ $(DISPLAY=$app_display xdotool getwindowfocus 2>/dev/null) == "$box_window" ]]
    fi
}

# --- A screen of our own, and weston on it.
mode=setup
command -v weston >/dev/null || skip "weston is not installed"
# A strip below weston's window, for the pointer to enter the window from.
Xvfb -displayfd 9 -screen 0 "${screen_w}x$((screen_h + 40))x24" -nolisten tcp -noreset \
    9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
poll 20 grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
xdisplay=":$(head -n 1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# start_weston [--xwayland]: weston's X11 output covers the whole Xvfb screen.
start_weston()
{
    socket=brozets-test-$$-$mode
    # Keys pressed as the test presses them never repeat: on a loaded machine a key's release can
    # come late enough to repeat it, and the test counts each press as one step of the word.
    printf '[core]\nidle-time=0\n[keyboard]\nrepeat-delay=10000\n' >"$work/weston.ini"
    DISPLAY=$xdisplay WAYLAND_DISPLAY= weston --backend=x11-backend.so --use-pixman \
        --width=$screen_w --height=$screen_h --socket="$socket" --config="$work/weston.ini" "$@" \
        >"$work/weston.log" 2>&1 &
    weston_pid=$!
    if ! poll 20 test -S "$XDG_RUNTIME_DIR/$socket"; then
        kill -0 "$weston_pid" 2>/dev/null || skip "weston cannot start here"
        fail "weston did not open its socket"
    fi
    # Its panel along the top, dark, once the shell has drawn it.
    dark_panel()
    {
        shot
        [[ $("$convert" "$work/now.png" -format '%[fx:p{640,8}.r < 0.3 && p{640,400}.r > 0.1]' info: 2>/dev/null) == 1 ]]
    }
    poll 20 dark_panel || fail "weston's desktop did not appear"
    # The pointer rests over the middle of the screen, where the game window will be. Weston
    # follows the pointer's moves from where it entered its window: it enters it now, from below,
    # even when it was already over the place where the window opened.
    DISPLAY=$xdisplay xdotool mousemove $((screen_w / 2)) $((screen_h + 20)) sleep 0.2 \
        mousemove $((screen_w / 2)) $((screen_h / 2))
}

# question_laid_out NAME: the question on the screen is laid out for the game window's client area
# as the compositor made it; its screenshot goes to OUTDIR/NAME-MODE.png.
question_laid_out()
{
    poll 10 captions_on_line || fail "$1: no five captions at $((ch - 50)), 50 pixels above the bottom of the ${cw}x$ch client area (found ${captions:-0})"
    step "$1: client area at $cx,$cy, ${cw}x$ch; five captions at $((ch - 50))"
    cp "$work/now.png" "$out/$1-$mode.png"
    # Every basket stands on the bottom edge: its picture reaches the last rows of the client area.
    # The baskets are at least 45 pixels apart; a basket's feet, less.
    local baskets
    baskets=$("$convert" "$work/now.png" -crop "${cw}x6+$cx+$((cy + ch - 8))" +repage -fuzz 25% -fill white \
        -opaque "$gold" -fill black +opaque white -scale "${cw}x1!" -threshold 99% -depth 8 gray:- 2>/dev/null \
        | od -An -v -tu1 | tr -s ' ' '\n' \
        | awk 'NF { x++; if ($1 < 128) { if (!seen || x - last > 30) n++; seen = 1; last = x } } END { print n + 0 }')
    ((baskets == 5)) || fail "$1: $baskets baskets reach the bottom of the client area, not 5"
    find_word "$out/$1-$mode.png" || fail "$1: no falling word"
    ink_starts_at $((cw / 2)) || fail "$1: the word starts at x $word_x, not at the middle of the client area ($((cw / 2)))"
    step "$1: word at $word_x,$word_y; five baskets on the bottom edge"
}

# The word pushed down into a basket: a box opens; Enter closes it, and the left arrow pressed right
# after it moves the next word.
arrow_after_box()
{
    local presses=0
    until box_open; do
        ((presses < 150)) || fail "no message box after $presses presses of the down arrow"
        running
        key --delay 15 Down Down Down Down Down
        presses=$((presses + 5))
    done
    poll 10 box_has_keyboard || fail "the message box does not get the keyboard"
    sleep 0.3
    shot
    cp "$work/now.png" "$out/message-$mode.png"
    step "message box after $presses presses of the down arrow"
    key --delay 100 Return Left
    poll 10 box_closed || fail "the box stays open after Enter"
    poll 15 word_at_top || fail "no new word at the top after the box"
    # The new word starts at the middle; one press of the left arrow puts it 10 pixels left.
    poll 3 word_moved_left || true
    cp "$work/now.png" "$out/after-box-$mode.png"
    ink_starts_at $((cw / 2 - 10)) \
        || fail "the left arrow pressed after Enter did not move the word: at x $word_x, from $((cw / 2))"
    step "the left arrow after Enter moved the word to x $word_x"
}

# The rules, opened with a click on "Regles" (32,112, 57x20) and closed from the keyboard (Tab from
# their text to their "OK", Space): the left arrow pressed right after moves the word again.
arrow_after_rules()
{
    find_word || fail "no falling word before the rules"
    local paused_x=$word_x
    DISPLAY=$xdisplay xdotool mousemove $((cx + 60)) $((cy + 122)) click 1
    poll 10 box_open || fail "no rules window after a click on Regles"
    poll 10 box_has_keyboard || fail "the rules window does not get the keyboard"
    sleep 0.5
    shot
    cp "$work/now.png" "$out/rules-$mode.png"
    key --delay 100 Tab space Left
    poll 10 box_closed || fail "the rules window stays open after Tab and Space"
    poll 3 word_at_x $((paused_x - 10)) || true
    cp "$work/now.png" "$out/after-rules-$mode.png"
    ((word_x == paused_x - 10)) \
        || fail "the left arrow pressed right after the rules closed did not move the word: at x $word_x, from $paused_x"
    step "the left arrow right after the rules moved the word to x $word_x"
}

word_at_x()
{
    find_word && ((word_x == $1))
}

# start_program: the start window appears.
start_program()
{
    step "starting the program"
    env "${app_env[@]}" "$program" >"$work/program.log" 2>&1 &
    game_pid=$!
    # The start window: a small gold client area.
    poll 20 client_at_least 600 || fail "no start window"
    running
    step "start window at $cx,$cy, ${cw}x$ch"
    ((cw == 688 && ch == 446)) || fail "the start window's client area is ${cw}x$ch, not 688x446"
}

game_window_shown()
{
    poll 20 client_at_least 1000 || fail "no game window"
    if [[ $mode == xwayland ]]; then
        game_window=$(DISPLAY=$app_display xdotool search --onlyvisible --name '^Brozets$' 2>/dev/null | head -n 1)
        [[ -n $game_window ]] || fail "no X window titled Brozets"
    fi
}

# play_first_question: the program started with app_env, a game started from the keyboard, its
# first question, a box and the rules; then weston ends.
play_first_question()
{
    start_program
    sleep 0.3
    key --delay 40 Tab space
    game_window_shown
    question_laid_out first-question
    arrow_after_box
    arrow_after_rules
    stop_weston
}

started=$(date +%s)

# --- Native.
mode=native
start_weston
app_env=(-u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1)
play_first_question

# --- Through XWayland. As on a Wayland desktop whose Qt has no wayland plugin, both displays are
# set. weston starts its X server when the first X client comes, on the display it names.
mode=xwayland
start_weston --xwayland
app_display=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$')
[[ -n $app_display ]] || fail "weston started no X server"
app_env=(WAYLAND_DISPLAY="$socket" DISPLAY="$app_display" QT_QPA_PLATFORM=xcb)
play_first_question

echo "played in $(($(date +%s) - started)) s; screenshots in $out"
