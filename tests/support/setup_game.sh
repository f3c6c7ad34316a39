# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests that play the real program by a teacher's set-up share (on Linux,
# tests/xvfb; under Wine, tests/wine): the set-up and the lists they write, the baskets a word
# goes to, the steering, the pictures of the words asked, and the rows of text a window shows.
# The test has its $work folder, its game window's client area (gx gy gw gh), the falling word
# (falling_word.sh), `fail`, `step`, `ink` and `check_layout`. Sourced with
#
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/setup_game.sh"

convert=${convert:-convert}

# The teacher's lists: the nouns are long words and the verbs short ones, so that the height of
# the falling word (a letter a line) tells its basket.
setup_words=(NOMS "bibliothèque ordinateur hippopotame anniversaire" VERBES "lire dire voir rire")
setup_pace=16

# write_setup FOLDER QUESTIONS: REGLAGES.txt in FOLDER, the teacher's lists beside it: two
# categories of "Types de mots", QUESTIONS questions, the slowest pace, the review of mistakes.
write_setup()
{
    mkdir -p "$1" || fail "cannot make $1"
    printf 'brozets-reglages 1\r\n# La semaine des noms et des verbes\r\nexercice = Types de mots\r\ncategories = NOMS, VERBES\r\nquestions = %d\r\nvitesse = %d\r\nrevue = oui\r\n' \
        "$2" "$setup_pace" >"$1/REGLAGES.txt"
    local k
    for ((k = 0; k < ${#setup_words[@]}; k += 2)); do
        tr ' ' '\n' <<<"${setup_words[k + 1]}" >"$1/${setup_words[k]}.txt"
    done
}

# setup_game_shown: the game window just opened, with the falling word: first its pace, over two
# seconds, told as the fall is told elsewhere. A loaded machine only slows the word (missed ticks
# are dropped), so a word faster than halfway to the game's own 64 pixels a second falls at a pace
# that is not the set-up's. Then the set-up's two baskets (nothing at the bottom left, as in a game
# of five), laid out as any game's.
setup_game_shown()
{
    poll 15 find_word || fail "no falling word"
    local t0 t1 y0 speed
    t0=$(date +%s%N)
    find_word
    y0=$word_y
    sleep 2
    find_word
    t1=$(date +%s%N)
    speed=$(((word_y - y0) * 10000000000 / (t1 - t0)))
    step "the word falls at $((speed / 10)).$((speed % 10)) pixels a second (set to $setup_pace)"
    ((word_y > y0)) || fail "the word does not fall"
    ((speed < (setup_pace + 64) * 10 / 2)) \
        || fail "the word falls at $((speed / 10)) pixels a second, not at the set-up's $setup_pace"
    [[ -z $(ink "$work/now.png" "1x200+$((gx + 100))+$((gy + gh - 208))") ]] \
        || fail "a basket at the bottom left: not the set-up's two categories"
    local b
    for b in 1 2; do
        [[ -n $(ink "$work/now.png" "1x200+$(basket_centre $b)+$((gy + gh - 208))") ]] \
            || fail "no basket $b of two"
    done
    check_layout "$work/now.png"
}

# word_basket: the basket of the falling word, 1 (the nouns') or 2 (the verbs').
word_basket()
{
    if ((word_h > 100)); then echo 1; else echo 2; fi
}

# basket_centre N: the centre of basket N of two, as the game spreads them across the window.
basket_centre()
{
    echo $((gx + gw * (300 + ($1 - 1) * 424) / 1024))
}

# steer_to X: the arrow keys bring the falling word's centre within 10 pixels of X.
steer_to()
{
    local steps=$(((word_x + word_w / 2 - $1) / 10)) key=Left
    ((steps < 0)) && steps=$((-steps)) key=Right
    ((steps > 0)) && xdotool key --delay 5 $(printf "$key %.0s" $(seq 1 "$steps"))
    return 0
}

# steer_off: the word goes off the window's left edge, to be missed.
steer_off()
{
    xdotool key --delay 5 $(printf 'Left %.0s' $(seq 1 $(((word_x - gx + word_w) / 10 + 5))))
}

# aim_word NAME QUESTION WRONG...: waits for the word of question QUESTION of a game, keeps its
# picture as drawn at the top in $work/NAME-QUESTION.png, and steers it into its basket, or, when
# QUESTION is one of WRONG, off the window's left edge (when odd: missed) or into the other basket
# (when even: wrong). Sets aimed to right, missed or wrong.
aim_word()
{
    local name=$1 question=$2 basket wrong
    shift 2
    running
    if ((question == 1)); then
        poll 15 find_word || fail "$name: no falling word"
    else
        poll 15 word_above 200 || fail "$name, question $question: no word at the top"
    fi
    word_picture "$work/$name-$question.png"
    basket=$(word_basket)
    aimed=right
    for wrong in "$@"; do
        ((wrong == question)) && aimed=wrong
    done
    [[ $aimed == wrong ]] && ((question % 2)) && aimed=missed
    case $aimed in
    missed) steer_off ;;
    wrong) steer_to "$(basket_centre $((3 - basket)))" ;;
    right) steer_to "$(basket_centre "$basket")" ;;
    esac
}

# word_picture FILE: the falling word as drawn now, cut out of the last screenshot.
word_picture()
{
    "$convert" "$work/now.png" -crop "${word_w}x$word_h+$word_x+$word_y" +repage "$1"
}

# same_picture A B: the two pictures are of the same word: the same size, and at most a few
# pixels apart (a screenshot taken while the word is drawn anew).
same_picture()
{
    local a b difference
    a=$("$convert" "$1" -format '%wx%h' info: 2>/dev/null)
    b=$("$convert" "$2" -format '%wx%h' info: 2>/dev/null)
    [[ -n $a && $a == "$b" ]] || return 1
    difference=$(compare -metric AE "$1" "$2" null: 2>&1)
    [[ $difference =~ ^[0-9.e+]+ ]] || return 1
    ((${difference%%.*} * 20 <= ${a%x*} * ${a#*x}))
}

# replay_asks COUNT PLANTED...: the COUNT words of the replay ($work/replay-N.png) are the words
# of the game's questions PLANTED ($work/game-N.png), each of them once.
replay_asks()
{
    local count=$1 question planted found
    shift
    (($# == count)) || fail "the replay asks $count words for $# mistakes"
    for ((question = 1; question <= count; ++question)); do
        found=0
        for planted in "$@"; do
            same_picture "$work/replay-$question.png" "$work/game-$planted.png" && found=1
        done
        ((found)) || fail "the replay's word $question is none of the game's mistakes"
    done
    for planted in "$@"; do
        found=0
        for ((question = 1; question <= count; ++question)); do
            same_picture "$work/replay-$question.png" "$work/game-$planted.png" && found=1
        done
        ((found)) || fail "the mistake of question $planted is not asked again in the replay"
    done
}

# text_rows FILE WxH+X+Y: the rows of text in that part of the screen: runs of pixel rows holding
# dark ink, apart from one another by rows of none.
text_rows()
{
    local height=${2#*x}
    height=${height%%+*}
    "$convert" "$1" -crop "$2" +repage -colorspace gray -threshold 40% -negate -scale "1x$height!" \
        -depth 8 txt:- 2>/dev/null | sed -n 's/.*gray(\([0-9]*\).*/\1/p' \
        | awk '{ ink = $1 > 0; if (ink && !before) ++rows; before = ink } END { print rows + 0 }'
}
