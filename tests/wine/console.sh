#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's options under Wine, started as from a console: --version, --help and
# --check-words answer on its standard output and end with their status; an unknown option is
# refused on standard error with status 2. No window opens (no display is given). French either
# way: UTF-8 bytes into a pipe; in a console (cmd's, which Wine shows on a terminal), letters the
# console shows as such whatever its code page.
#
#   console.sh BROZETS_EXE PREFIX WITH_ENVIRONMENT
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/testlib.sh" || exit 1
need_arguments 3 "BROZETS_EXE PREFIX WITH_ENVIRONMENT" "$@"
program=$1
prefix=$2
with_environment=$3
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
grep -q '« brozets --help »' "$work/err" || fail "an unknown option's refusal is not in UTF-8"
[[ ! -s $work/out ]] || fail "an unknown option writes on standard output"
# A teacher's list with a problem, for the accented words and the quotation marks of the report.
mkdir -p "$work/account/Brozets/words" "$work/machine"
printf 'l0up\n' >"$work/account/Brozets/words/NOMS.txt"
lists=("APPDATA=Z:$work/account" "PROGRAMDATA=Z:$work/machine" --)

# Into a pipe: UTF-8 bytes.
env -u DISPLAY -u WAYLAND_DISPLAY "$here/wine-run.sh" "$prefix" "$with_environment" "${lists[@]}" \
    "$program" --check-words >"$work/out" 2>"$work/err"
grep -q '^Problèmes :' "$work/out" || fail "--check-words into a pipe is not in UTF-8: $(grep -a Probl "$work/out")"
grep -q '« l0up »' "$work/out" || fail "--check-words into a pipe does not quote in UTF-8: $(grep -a l0up "$work/out")"
grep -q 'Â«' "$work/out" && fail "--check-words into a pipe writes UTF-8 twice over"

# In a console: cmd's, on a terminal of the test's own, which Wine writes in the locale's UTF-8.
# The program writes there as into a console of any code page.
export LC_ALL=C.UTF-8
in_console()
{
    local command
    command=$(printf '%q ' env -u DISPLAY -u WAYLAND_DISPLAY "$here/wine-run.sh" "$prefix" cmd /c "$@")
    timeout 120 script -qec "$command" /dev/null </dev/null | tr -d '\r' >"$work/console.txt"
}
windows_program=$(WINEPREFIX=$prefix winepath -w "$program" 2>/dev/null)
windows_with_environment=$(WINEPREFIX=$prefix winepath -w "$with_environment" 2>/dev/null)
in_console "$windows_program" --help
grep -q 'Révise la grammaire française' "$work/console.txt" \
    || fail "--help in a console: $(grep -a 'vise' "$work/console.txt")"
in_console "$windows_with_environment" "${lists[@]}" "$windows_program" --check-words
grep -q '^Problèmes :' "$work/console.txt" \
    || fail "--check-words in a console: $(grep -a 'Probl' "$work/console.txt")"
grep -q '« l0up »' "$work/console.txt" \
    || fail "--check-words in a console quotes: $(grep -a 'l0up' "$work/console.txt")"
in_console "$windows_program" --nonsense
grep -q '« brozets --help »' "$work/console.txt" \
    || fail "an unknown option's refusal in a console: $(grep -a 'help' "$work/console.txt")"
grep -q 'Ã' "$work/console.txt" && fail "the console shows UTF-8 read as another code page"
passed "the options answer on the console, in French in a pipe and in a console"
