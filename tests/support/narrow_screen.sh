# SPDX-License-Identifier: GPL-3.0-or-later
# A game of "Types de mots" on a screen narrower than the one the game is laid out for, for the
# shell tests that play the real program there (tests/xvfb/narrow_screen.sh on Linux,
# tests/wine/narrow_screen.sh under Wine): its five baskets all on the screen side by side, none
# over another, and a word steered over a basket judged by the one it is seen to fall into.
# The words come from a teacher's lists of one word each, whose letters tell the word's basket:
# each letter is a band of ink down the falling word, with the window's gold between them.
# Here are what falling_word.sh needs (`shot FILE`, `ink FILE AREA`), and the test's `on_failure`
# (the screen then goes to $failure_shot) and `running` (the program started as game_pid). The test
# has its $work folder, and sets $gold, game_window and the game window's client on the screen,
# gx gy gw gh. Sourced, with falling_word.sh, with
#
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/narrow_screen.sh"

on_failure()
{
    [[ -s $work/program.log ]] && { echo "--- the program's output:" >&2; cat "$work/program.log" >&2; }
    [[ -n ${DISPLAY:-} ]] && import -window root "$failure_shot" 2>/dev/null \
        && echo "screen at the failure: $failure_shot" >&2
}

running()
{
    kill -0 "$game_pid" 2>/dev/null || fail "the program is no longer running"
}

# A screenshot, whatever FILE's name, in ImageMagick's own format: quicker to write and read than
# PNG, while the word falls.
shot()
{
    import -window root -depth 8 "miff:$1" 2>/dev/null || fail "cannot take a screenshot"
}

# ink FILE WxH+X+Y: "x y width height" of what is not the windows' gold there, or nothing.
ink()
{
    local box ox=${2#*+} oy
    oy=${ox#*+}
    ox=${ox%%+*}
    box=$(convert "$1" -crop "$2" +repage -fuzz 25% -fill white -opaque "$gold" \
        -bordercolor white -border 1 -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) \
        || return 0
    echo "$((BASH_REMATCH[3] - 1 + ox)) $((BASH_REMATCH[4] - 1 + oy)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# The lists of the five baskets, in their order, and each one's word, of 4, 5, 3, 6 and 2 letters:
# letters that neither rise above the others nor go below the line, so that no two touch.
narrow_lists=(NOMS VERBES QUAL ADVERBES CONJ)
narrow_words=(eaux semer mou encore or)
declare -A basket_of_letters=([4]=1 [5]=2 [3]=3 [6]=4 [2]=5)

# make_narrow_lists FOLDER: the five lists, in FOLDER.
make_narrow_lists()
{
    mkdir -p "$1" || return 1
    local i
    for i in 0 1 2 3 4; do
        printf '%s\n' "${narrow_words[i]}" >"$1/${narrow_lists[i]}.txt" || return 1
    done
}

# laid N: N pixels of the game's layout, 1,024 of them across the game window, on the screen.
laid()
{
    echo $(($1 * gw / 1024))
}

# picture_runs FILE X Y WIDTH HEIGHT: "start end" (screen columns) of each run of columns that are
# not all the window's gold in that strip of the screen. The pictures are drawn on the window's
# gold, which their JPEG gives back exactly in their flat parts: what is seen is each basket itself.
picture_runs()
{
    convert "$1" -crop "${4}x$5+$2+$3" +repage -fill white +opaque "$gold" -fill black -opaque "$gold" \
        -scale "${4}x1!" -depth 8 txt:- 2>/dev/null | awk -v ox="$2" -F '[,: ]+' '
        NR > 1 { x = $1; picture = index($0, "#000000") == 0
                 if (picture && !open) { start = x; open = 1 }
                 if (!picture && open) { print start + ox, x - 1 + ox; open = 0 } }
        END { if (open) print start + ox, x + ox }'
}

# find_baskets FILE: the baskets along the window's bottom edge, seen in the strip that the lowest
# of them fills: five runs of picture, each at least 100 pixels of the layout wide (a JPEG's few
# stray pixels beside a basket are none), with the window's gold before the first, between each two
# and after the last. Sets basket_left[1..5], basket_right[1..5].
find_baskets()
{
    local strip=$(laid 100) runs count=0 start end
    runs=$(picture_runs "$1" "$gx" $((gy + gh - $(laid 3) - strip)) "$gw" "$strip")
    basket_left=() basket_right=()
    while read -r start end; do
        [[ -n $start ]] && ((end - start + 1 >= $(laid 20))) || continue
        count=$((count + 1))
        basket_left[count]=$start basket_right[count]=$end
    done <<<"$runs"
    ((count == 5)) || fail "$count baskets along the bottom of the game window, not five side by side: $(tr '\n' ' ' <<<"$runs")"
    local i
    for i in 1 2 3 4 5; do
        ((basket_right[i] - basket_left[i] + 1 >= $(laid 100))) \
            || fail "basket $i is $((basket_right[i] - basket_left[i] + 1)) pixels wide on the screen: cut or covered"
    done
    ((basket_left[1] > gx && basket_right[5] < gx + gw - 1)) \
        || fail "the baskets run from x ${basket_left[1]} to ${basket_right[5]}: not all inside the game window at $gx, $gw wide"
}

# word_letters FILE: the letters of the word found last (find_word): its bands of ink, top to
# bottom.
word_letters()
{
    convert "$1" -crop "${word_w}x${word_h}+$word_x+$word_y" +repage -fill white +opaque "$gold" \
        -fill black -opaque "$gold" -scale "1x$word_h!" -depth 8 txt:- 2>/dev/null | awk '
        NR > 1 { ink = index($0, "#000000") == 0; if (ink && !open) bands++; open = ink }
        END { print bands + 0 }'
}

# The score, Label8 at 32,40 in the layout, as its pixels.
score_pixels()
{
    convert "$1" -crop "$(laid 110)x$(laid 16)+$((gx + $(laid 32)))+$((gy + $(laid 40)))" +repage \
        -format '%#' info: 2>/dev/null
}

# The mapped window titled exactly $1, other than $2.
titled_other()
{
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $id != "${2:-}" ]] && { echo "$id"; return 0; }
    done
    return 1
}

narrow_box()
{
    narrow_box_window=$(titled_other Brozets "$game_window")
}

# drop_word: the word pushed down with the down arrow until a box opens, which Enter closes; the
# game window has the keyboard again.
drop_word()
{
    push_down_until 300 10 box narrow_box
    box_has_keyboard()
    {
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$narrow_box_window" ]]
    }
    poll 10 box_has_keyboard || fail "the box does not have the keyboard"
    xdotool key Return
    poll 10 bash -c "! xwininfo -id $narrow_box_window 2>/dev/null | grep -q IsViewable" \
        || fail "the box stays open after Enter"
    poll 10 game_has_keyboard || fail "the game window does not have the keyboard back"
}

game_has_keyboard()
{
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$game_window" ]]
}

# judge_over BASKET: the word found last (find_word, in now.png) steered until its middle is over
# that basket as seen on the screen,
# then pushed down until a box opens, which Enter closes. Sets verdict: "right" when the score went
# up, else "wrong"; "unseen" when the box opened before the word was seen over the basket.
judge_over()
{
    local target=$((basket_left[$1] + (basket_right[$1] - basket_left[$1]) / 2)) before steps key
    before=$(score_pixels "$work/now.png")
    steps=$(((target - word_x - word_w / 2) / $(laid 10)))
    key=Right
    ((steps < 0)) && key=Left steps=$((-steps))
    ((steps > 0)) && xdotool key --delay 10 $(printf "$key %.0s" $(seq 1 "$steps"))
    # Its middle over the basket, a step of the arrows inside either edge.
    upper_area=$(word_area_across)
    # On a loaded machine the word may fall out of sight before a screenshot sees it there: the box
    # then opens first, and the word is not judged here.
    local gone=0
    over()
    {
        narrow_box && { gone=1; return 0; }
        find_word && ((word_x + word_w / 2 >= basket_left[$1] + $(laid 10)
            && word_x + word_w / 2 <= basket_right[$1] - $(laid 10)))
    }
    poll 10 over "$1" || fail "the word's middle is at x $((word_x + word_w / 2)), not over basket $1 (${basket_left[$1]} to ${basket_right[$1]})"
    drop_word
    # The score is counted before the next word comes.
    poll 15 new_word || fail "no next word of the lists after the box"
    verdict=wrong
    [[ $(score_pixels "$work/now.png") != "$before" ]] && verdict=right
    ((gone)) && verdict=unseen
    return 0
}

# The areas where the falling word is looked for: right of the labels, from the top down to the
# tallest basket, where each word comes; across the whole window, below the labels.
word_area_top()
{
    echo "$((gw - $(laid 250)))x$((gh - $(laid 240)))+$((gx + $(laid 250)))+$gy"
}
word_area_across()
{
    echo "${gw}x$((gh - $(laid 240) - $(laid 145)))+$gx+$((gy + $(laid 145)))"
}

# new_word: a new word, in the upper third of the window, all of its letters those of a word of the
# lists. Sets own, the basket it belongs to.
new_word()
{
    upper_area=$(word_area_top)
    find_word && ((word_y < gy + gh / 3)) || return 1
    own=${basket_of_letters[$(word_letters "$work/now.png")]:-}
    [[ -n $own ]]
}

# play_narrow QUESTIONS: so many words judged, each dropped into its own basket at odd ones and
# into the next one (the first after the last) at even ones: right in its own, wrong in another.
# A word not seen over its basket in time is not counted, three times as many words at most.
play_narrow()
{
    local question=0 words word_own target expected
    # The word on the screen already may have fallen too far to be steered in time: let it go.
    drop_word
    poll 15 new_word || fail "no word of the lists at the top"
    for ((words = 1; question < $1; ++words)); do
        ((words <= 3 * $1)) || fail "only $question words of $((words - 1)) seen over a basket in time"
        word_own=$own target=$own expected=right
        if ((question % 2 == 1)); then
            target=$((own % 5 + 1)) expected=wrong
        fi
        # Then the next word is the one that came after the box.
        judge_over "$target"
        echo "word $words: a word of basket $word_own dropped into basket $target: $verdict"
        [[ $verdict == unseen ]] && continue
        [[ $verdict == "$expected" ]] \
            || fail "a word of basket $word_own dropped where basket $target is seen was judged $verdict"
        question=$((question + 1))
    done
}

# narrow_game SHOT: the game just started, its falling word seen (the screen is then kept as SHOT)
# and its five baskets found, and six words judged by them.
narrow_game()
{
    upper_area=$(word_area_top)
    poll 15 find_word || fail "no falling word"
    convert "$work/now.png" "$1" || fail "cannot keep the screenshot"
    find_baskets "$work/now.png"
    echo "baskets on the screen: $(for i in 1 2 3 4 5; do echo -n "${basket_left[i]}-${basket_right[i]} "; done)"
    play_narrow 6
}
