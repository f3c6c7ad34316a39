#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop matches the program's windows to its menu entry by StartupWMClass: the program, run
# on a virtual X screen of its own, must give its windows that class.
#
#   wm_class.sh BROZETS DESKTOP_ENTRY
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

need_arguments 2 "BROZETS DESKTOP_ENTRY" "$@"
program=$1
entry=$2
work_folder

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $expected ]] || fail "$entry has no StartupWMClass"

start_xvfb 10 1024x768x24

# windows_shown: sets $windows to the program's mapped windows, if it shows any yet.
windows_shown()
{
    windows=$(xdotool search --onlyvisible --name 'Brozets' 2>/dev/null) && [[ -n $windows ]] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
    return 1
}
background game_pid "$program" >"$work/program.log" 2>&1
poll 20 windows_shown || fail "no window of the program was shown"

for window in $windows; do
    class=$(xprop -id "$window" WM_CLASS) || fail "no WM_CLASS on window $window"
    # WM_CLASS(STRING) = "instance", "class"
    [[ $class == *", \"$expected\"" ]] \
        || fail "window $window: $class, but the desktop entry says StartupWMClass=$expected"
done
passed "the program's windows have the class $expected of the desktop entry"
