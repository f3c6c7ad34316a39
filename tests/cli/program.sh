#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started from a terminal: each option, an unknown one, and no display at all.
# None of these may need a display: the options answer before any window, and without a display
# the program must say so in one line and end with status 1, not Qt's abort.
#
#   program.sh BROZETS
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

need_arguments 1 BROZETS "$@"
program=$1
work_folder
# Every check is made: a failure is told, and counted for the end.
keep_going=1

# run NAME ARGS...: runs the program with no display; leaves $status, $work/NAME.out, .err.
run()
{
    local name=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        timeout 20 "$program" "$@" >"$work/$name.out" 2>"$work/$name.err"
    status=$?
}

lines()
{
    wc -l <"$1"
}

run help --help
((status == 0)) || fail "--help: status $status"
[[ $(head -n 1 "$work/help.out") == "Utilisation : brozets [OPTION]" ]] || fail "--help: $(head -n 1 "$work/help.out")"
grep -q -- '^  --version ' "$work/help.out" || fail "--help does not list --version"
[[ ! -s $work/help.err ]] || fail "--help wrote on standard error: $(cat "$work/help.err")"

run version --version
((status == 0)) || fail "--version: status $status"
[[ $(head -n 1 "$work/version.out") == "brozets 1.1.0.0" ]] || fail "--version: $(head -n 1 "$work/version.out")"
[[ ! -s $work/version.err ]] || fail "--version wrote on standard error"

# Qt's own options included: Qt must not read the command line.
for option in -reverse -platform --bogus words; do
    run unknown "$option"
    ((status == 2)) || fail "$option: status $status"
    [[ ! -s $work/unknown.out ]] || fail "$option wrote on standard output"
    (($(lines "$work/unknown.err") == 1)) || fail "$option: not one line: $(cat "$work/unknown.err")"
    grep -q "^brozets : .* « $option » ; « brozets --help » donne la liste des options\$" \
        "$work/unknown.err" || fail "$option: $(cat "$work/unknown.err")"
done

# No display: one French line with Qt's reason, status 1.
run nodisplay
((status == 1)) || fail "no display: status $status (134 is Qt's abort)"
[[ ! -s $work/nodisplay.out ]] || fail "no display: wrote on standard output"
(($(lines "$work/nodisplay.err") == 1)) || fail "no display: not one line: $(cat "$work/nodisplay.err")"
grep -q "^brozets : impossible d'ouvrir la fenêtre du jeu, aucun écran n'est accessible (Qt : could not connect to display)\$" \
    "$work/nodisplay.err" || fail "no display: $(cat "$work/nodisplay.err")"

# A display that is named but not there: the same, with the name Qt tried.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY=/nonexistent/brozets:0 \
    timeout 20 "$program" >"$work/gone.out" 2>"$work/gone.err"
status=$?
((status == 1)) || fail "missing display: status $status"
grep -q "(Qt : could not connect to display /nonexistent/brozets:0)\$" "$work/gone.err" \
    || fail "missing display: $(cat "$work/gone.err")"

# Qt's warnings of a start that succeeds in the end are still shown, as Qt writes them: here the
# Wayland platform fails and the offscreen one opens the windows.
env -u DISPLAY QT_QPA_PLATFORM="wayland;offscreen" WAYLAND_DISPLAY=brozets-none \
    XDG_RUNTIME_DIR="$work" timeout 3 "$program" >"$work/fallback.out" 2>"$work/fallback.err"
status=$?
((status == 124)) || fail "a start on the second platform: status $status, $(cat "$work/fallback.err")"
grep -q '^qt\.qpa\.plugin: Could not .*"wayland"' "$work/fallback.err" \
    || fail "Qt's warnings of the start were lost: $(cat "$work/fallback.err")"

passed "the command line and the start without a display behave"
