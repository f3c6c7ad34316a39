# SPDX-License-Identifier: GPL-3.0-or-later
# Where the falling word is on the screen, for the shell tests that play the real program (on
# Linux, tests/xvfb; under Wine, tests/wine). The word is the only thing drawn in the game window
# in $upper_area (WIDTHxHEIGHT+X+Y, right of the labels and above the baskets, set by the test once
# the game window is known). The test defines `shot FILE` (a screenshot) and `ink FILE AREA` (the
# box "x y width height" of what is not gold there) and `running` (which fails the test once the
# program is gone), and has its $work folder. Sourced with
#
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/falling_word.sh"

upper_area=""

# find_word: sets word_x, word_y, word_w, word_h from a new screenshot; false if no word is seen.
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

# push_down_until MOST DELAY WHAT COMMAND...: the word pushed down with the down arrow, five presses
# DELAY milliseconds apart at a time, until COMMAND succeeds (WHAT, a box, opened); the test fails
# when the program is gone or MOST presses went by first. Sets presses, how many it took.
push_down_until()
{
    local most=$1 delay=$2 what=$3
    shift 3
    presses=0
    until "$@"; do
        ((presses < most)) || fail "no $what after $presses presses of the down arrow"
        running
        xdotool key --delay "$delay" Down Down Down Down Down
        presses=$((presses + 5))
    done
}
