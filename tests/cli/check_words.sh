#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `brozets --check-words`, the real program as a teacher runs it from a terminal, with data
# folders of the test's own making: the folders it reads, the lists with their counts and
# sources, the problems, a teacher's set-up (REGLAGES.txt) beside them, and its exit status. It
# needs no display.
#
#   check_words.sh BROZETS
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

need_arguments 1 BROZETS "$@"
program=$1
work_folder
# Every check is made: a failure is told, and counted for the end.
keep_going=1

# check NAME: runs --check-words with $work/home and $work/school as the data folders and no
# display; leaves $status and $work/NAME.out, .err.
check()
{
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/school:$work/district" \
        timeout 20 "$program" --check-words >"$work/$1.out" 2>"$work/$1.err"
    status=$?
    [[ ! -s $work/$1.err ]] || fail "$1: wrote on standard error: $(cat "$work/$1.err")"
}

has()
{
    grep -qxF -- "$2" "$work/$1.out" || fail "$1: no line \"$2\" in:
$(cat "$work/$1.out")"
}

hasnt()
{
    ! grep -qF -- "$2" "$work/$1.out" || fail "$1: \"$2\" in:
$(cat "$work/$1.out")"
}

# Nothing set up: every list is the game's, and that is fine.
check none
((status == 0)) || fail "nothing set up: status $status"
has none "Dossiers lus, dans l'ordre (le premier qui a une liste l'emporte) :"
has none "  $work/home/brozets/words (absent)"
has none "  $work/school/brozets/words (absent)"
has none "  NOMS      1976 mots  liste du jeu"
has none "  CONJ        17 mots  liste du jeu"
has none "  GROUP3     172 mots  liste du jeu"
has none "Toutes les listes trouvées sont utilisables."
hasnt none "Réglages"

# A teacher's set-up, REGLAGES.txt, beside the lists: what it sets, its list counted with the
# others, its faults told at their lines, and the exit status.
setup_home=$work/home/brozets/words
setup_school=$work/school/brozets/words
mkdir -p "$setup_home" "$setup_school"

# A good set-up in the school's folder, in UTF-8: what it sets, its list in use.
printf 'brozets-reglages 1\r\nexercice = Genre des noms\r\nquestions = 10\r\nvitesse = 32\r\ncatégories = NOMS, CONJ\r\n[FEMININ]\r\nécole\r\nfête\r\nleçon\r\n' \
    >"$setup_school/REGLAGES.txt"
check setup_good
((status == 0)) || fail "a good set-up: status $status"
has setup_good "Réglages : $setup_school/REGLAGES.txt"
has setup_good "  exercice au départ : Genre des noms"
has setup_good "  catégories : NOMS, CONJ"
has setup_good "  questions : 10"
has setup_good "  vitesse : 32 pixels par seconde"
has setup_good "  FEMININ      3 mots  $setup_school/REGLAGES.txt"
has setup_good "Toutes les listes trouvées sont utilisables."
hasnt setup_good "Fichiers ignorés"

# One in the account's folder comes first; its faults are told at their lines, status 1.
printf 'brozets-reglages 1\nquestions = 25\nrevue = oui\n[CONJ]\net\nou2\n' >"$setup_home/reglages.txt"
check setup_bad
((status == 1)) || fail "a bad set-up: status $status"
has setup_bad "Réglages : $setup_home/reglages.txt"
has setup_bad "  revue des erreurs : oui"
hasnt setup_bad "  questions :"
has setup_bad "Problèmes des réglages (laissés de côté) :"
has setup_bad "  - ligne 2 : « questions = 25 » : une partie a de 5 à 20 questions"
has setup_bad "  - ligne 6, « ou2 » : caractère « 2 » non permis"
has setup_bad "  - ligne 4 : la liste CONJ de ces réglages n'est pas utilisée"
has setup_bad "  CONJ        17 mots  liste du jeu"

rm "$setup_home/reglages.txt" "$setup_school/REGLAGES.txt"

# A good list in the user's folder, another in the school's: used, with their counts.
mkdir -p "$work/home/brozets/words" "$work/school/brozets/words" "$work/district/brozets/words"
printf '\xef\xbb\xbf# Noms de la semaine\r\néléphant\r\ncœur\r\n' >"$work/home/brozets/words/noms.txt"
printf 'et\nou\n' >"$work/school/brozets/words/CONJ.txt"
printf 'mais\n' >"$work/district/brozets/words/CONJ.txt"
check good
((status == 0)) || fail "good lists: status $status"
has good "  $work/home/brozets/words"
has good "  NOMS         2 mots  $work/home/brozets/words/noms.txt"
has good "  CONJ         2 mots  $work/school/brozets/words/CONJ.txt"
has good "  VERBES     997 mots  liste du jeu"
has good "Toutes les listes trouvées sont utilisables."

# A bad one: told, left to the game's list, status 1; the good ones still apply.
printf 'manger\ncourir2\n' >"$work/school/brozets/words/VERBES.txt"
check bad
((status == 1)) || fail "a bad list: status $status"
has bad "  VERBES     997 mots  liste du jeu"
has bad "  NOMS         2 mots  $work/home/brozets/words/noms.txt"
has bad "  $work/school/brozets/words/VERBES.txt : non utilisé, la liste VERBES du jeu est prise à sa place"
has bad "  - ligne 2, « courir2 » : caractère « 2 » non permis"
has bad "1 fichier n'est pas utilisé."

# A word in two lists of one drill is a warning only.
rm "$work/school/brozets/words/VERBES.txt"
printf 'et\nchat\n' >"$work/home/brozets/words/ADVERBES.txt"
check shared
((status == 0)) || fail "a shared word: status $status"
has shared "  $work/school/brozets/words/CONJ.txt : utilisé, à vérifier"
has shared "  - ligne 1, « et » : aussi dans la liste ADVERBES (ADVERBES.txt) : il est jugé selon la liste d'où il est tiré"

# An emoji is one character the game does not show: told once, and as one character.
printf 'grand\nchat\xf0\x9f\x98\x80\n' >"$work/home/brozets/words/QUAL.txt"
check emoji
((status == 1)) || fail "an emoji: status $status"
has emoji "  - ligne 2, « chat? » : caractère U+1F600 non permis"
told=$(grep -c 'U+1F600' "$work/emoji.out")
((told == 1)) || fail "emoji: told $told times in:
$(cat "$work/emoji.out")"
rm "$work/home/brozets/words/QUAL.txt"

# What is no text file, or too big, is told and does not hang the check.
mkfifo "$work/home/brozets/words/QUAL.txt"
head -c 1048577 /dev/zero >"$work/home/brozets/words/GROUP1.txt"
check files
((status == 1)) || fail "no text files: status $status"
has files "  - ce n'est pas un fichier ordinaire"
has files "  - fichier trop gros : 1048577 octets, une liste en fait au plus 1 Mio (1048576 octets)"
has files "2 fichiers ne sont pas utilisés."

# A file that cannot be read. The super-user reads any file, so as root the check runs as nobody,
# from a copy of the program in the work folder: nobody may not reach the program where it was
# built (a clone under /root, or under a folder made by mktemp -d, is mode 700).
rm "$work/home/brozets/words/QUAL.txt" "$work/home/brozets/words/GROUP1.txt"
printf 'chat\n' >"$work/home/brozets/words/FEMININ.txt"
chmod 000 "$work/home/brozets/words/FEMININ.txt"
as=()
runs=$program
if ((EUID == 0)); then
    chmod 755 "$work"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    runs=$work/bin/brozets
    install -D -m 755 "$program" "$runs"
    "${as[@]}" test -x "$runs" || fail "nobody cannot reach $runs: the work folder lies under a folder only its owner may enter"
fi
"${as[@]}" env -u DISPLAY XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/school" \
    timeout 20 "$runs" --check-words >"$work/unreadable.out" 2>&1
status=$?
((status == 1)) || fail "an unreadable file: status $status"
has unreadable "  - le fichier ne peut pas être lu : accès refusé"

passed "--check-words reads the folders, tells the problems and ends with the right status"
