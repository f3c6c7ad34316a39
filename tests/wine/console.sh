#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's options under Wine, started as from a console: --version, --help and
# --check-words answer on its standard output and end with their status; an unknown option is
# refused on standard error with status 2. No window opens (no display is given).
#
#   console.sh BROZETS_EXE PREFIX
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1
need_arguments 2 "BROZETS_EXE PREFIX" "$@"
program=$1
prefix=$2
work_folder

# run ARGS...: the program's output in $work/out and $work/err, its status in $status.
run()
{
    env -u DISPLAY -u WAYLAND_DISPLAY "$here/wine-run.sh" "$prefix" "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
    tr -d '\r' <"$work/out" >"$work/out.txt"
}

run --version
((status == 0)) || fail "--version ends with $status"
[[ $(head -n 1 "$work/out.txt") == "brozets 1.1.0.0" ]] || fail "--version says: $(head -n 1 "$work/out.txt")"

run --help
((status == 0)) || fail "--help ends with $status"
grep -q -- '--check-words' "$work/out.txt" || fail "--help does not list --check-words"
grep -q 'Révise la grammaire française' "$work/out.txt" || fail "--help is not in UTF-8 French"

run --check-words
((status == 0)) || fail "--check-words ends with $status with no teacher's lists"
grep -q '^Types de mots :' "$work/out.txt" || fail "--check-words does not list the drills"
grep -q 'NOMS *1976 mots  liste du jeu' "$work/out.txt" || fail "--check-words does not count the embedded NOMS"

run --nonsense
((status == 2)) || fail "an unknown option ends with $status, not 2"
grep -q 'option inconnue' "$work/err" || fail "an unknown option is not refused on standard error"
[[ ! -s $work/out ]] || fail "an unknown option writes on standard output"
passed "the options answer on the console"
