#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where brozets.exe looks for a teacher's lists under Wine, as `--check-words` tells it: with the
# tests' NO_TEACHER_LISTS_COMMAND, only the two folders of the build that do not exist; with
# folders of the test's own, %APPDATA%\Brozets\words first, then %PROGRAMDATA%\Brozets\words,
# read through the wide environment (the account's folder is named in letters Windows-1252 does
# not have); with %APPDATA% empty, the machine's folder alone; a teacher's set-up, REGLAGES.txt,
# beside the account's lists, good and bad.
#
#   teacher_folders.sh WINE_RUN PREFIX PROGRAM -- NO_TEACHER_LISTS_COMMAND...
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

if (($# < 5)) || [[ $4 != -- ]]; then
    echo "usage: $0 WINE_RUN PREFIX PROGRAM -- NO_TEACHER_LISTS_COMMAND..." >&2
    exit 2
fi
wine_run=$1
prefix=$2
program=$3
shift 4
no_lists=("$@")
with_environment=${no_lists[0]}
work_folder
keep_going=1
# Wine reads its arguments in the locale's character set.
export LC_ALL=C.UTF-8

# check_words VARIABLES... : the program's --check-words, started with VARIABLES set.
check_words()
{
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$wine_run" "$prefix" "$with_environment" "$@" \
        -- "$program" --check-words 2>&1 | tr -d '\r'
    return "${PIPESTATUS[0]}"
}

# The folders the output lists, one a line, between its first line and the first blank one.
folders_told() { sed -n '2,/^$/p' <<<"$1" | sed '/^$/d'; }

windows_path() { sed 's|/|\\|g' <<<"$1"; }

# NO_TEACHER_LISTS_COMMAND: its two folders, absent.
out=$("$wine_run" "$prefix" "${no_lists[@]:0:${#no_lists[@]}-1}" -- "$program" --check-words 2>&1 | tr -d '\r')
status=${PIPESTATUS[0]}
((status == 0)) || fail "with no lists, --check-words ends with status $status: $out"
expected=""
for setting in "${no_lists[@]:1:${#no_lists[@]}-2}"; do
    expected+="  $(windows_path "${setting#*=}")\\Brozets\\words (absent)"$'\n'
done
[[ $(folders_told "$out") == "${expected%$'\n'}" ]] \
    || fail "with NO_TEACHER_LISTS_COMMAND, the folders read are:"$'\n'"$(folders_told "$out")"$'\n'"not:"$'\n'"$expected"

# The account's and the machine's folders, each with a list; NOMS in both, the account's wins.
account=$work/Łucja
machine=$work/ecole
mkdir -p "$account/Brozets/words" "$machine/Brozets/words"
printf 'loup\nchien\n' >"$account/Brozets/words/NOMS.txt"
printf 'chat\n' >"$machine/Brozets/words/NOMS.txt"
printf 'courir\n' >"$machine/Brozets/words/verbes.txt"
out=$(check_words "APPDATA=Z:$account" "PROGRAMDATA=Z:$machine")
status=$?
((status == 0)) || fail "--check-words ends with status $status: $out"
folders=$(folders_told "$out")
[[ $(wc -l <<<"$folders") == 2 && $(sed -n 1p <<<"$folders") == *'ucja\Brozets\words' \
    && $(sed -n 2p <<<"$folders") == "  $(windows_path "Z:$machine")\\Brozets\\words" ]] \
    || fail "the folders read are, in this order:"$'\n'"$folders"
grep -qE '^  NOMS +2 mots  .*ucja\\Brozets\\words\\NOMS\.txt$' <<<"$out" \
    || fail "NOMS is not the account's list: $(grep NOMS <<<"$out")"
grep -qE '^  VERBES +1 mot  .*\\ecole\\Brozets\\words\\verbes\.txt$' <<<"$out" \
    || fail "VERBES is not the machine's list: $(grep VERBES <<<"$out")"

# An empty %APPDATA% is none: the machine's folder alone, its NOMS in use.
out=$(check_words "APPDATA=" "PROGRAMDATA=Z:$machine")
[[ $(folders_told "$out") == "  $(windows_path "Z:$machine")\\Brozets\\words" ]] \
    || fail "with APPDATA empty, the folders read are:"$'\n'"$(folders_told "$out")"
grep -qE '^  NOMS +1 mot  .*\\ecole\\Brozets\\words\\NOMS\.txt$' <<<"$out" \
    || fail "with APPDATA empty, NOMS is not the machine's: $(grep NOMS <<<"$out")"

# A teacher's set-up beside the account's lists: what it sets, its list counted with the others;
# a bad one told at its lines, with status 1.
printf 'brozets-reglages 1\r\nquestions = 10\r\nvitesse = 32\r\n[CONJ]\r\net\r\ndonc\r\n' \
    >"$account/Brozets/words/REGLAGES.txt"
out=$(check_words "APPDATA=Z:$account" "PROGRAMDATA=Z:$machine")
status=$?
((status == 0)) || fail "a good set-up: --check-words ends with status $status: $out"
grep -qE '^R.glages : .*ucja\\Brozets\\words\\REGLAGES\.txt$' <<<"$out" \
    && grep -qx '  questions : 10' <<<"$out" && grep -qx '  vitesse : 32 pixels par seconde' <<<"$out" \
    || fail "the set-up is not reported: $out"
grep -qE '^  CONJ +2 mots  .*\\REGLAGES\.txt$' <<<"$out" || fail "CONJ is not the set-up's list: $(grep CONJ <<<"$out")"
printf 'brozets-reglages 1\nquestions = 30\nvitesse = 16\nrevue = peut-etre\n' >"$account/Brozets/words/REGLAGES.txt"
out=$(check_words "APPDATA=Z:$account" "PROGRAMDATA=Z:$machine")
status=$?
((status == 1)) || fail "a bad set-up: --check-words ends with status $status: $out"
for line in "Problèmes des réglages (laissés de côté) :" \
    "  - ligne 2 : « questions = 30 » : une partie a de 5 à 20 questions" \
    "  vitesse : 16 pixels par seconde"; do
    grep -qxF -- "$line" <<<"$out" || fail "a bad set-up: no line \"$line\" in: $out"
done
grep -qE '^  - ligne 4 : « revue = peut-etre »' <<<"$out" || fail "a bad set-up: its line 4 is not told: $out"
grep -qx '  questions :.*' <<<"$out" && fail "a bad set-up: its number of questions is used: $out"

passed "A teacher's lists under Wine: %APPDATA%, then %PROGRAMDATA%, from the wide environment"
