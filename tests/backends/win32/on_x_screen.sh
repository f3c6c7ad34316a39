#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program of the Windows build under Wine on a virtual X screen of its own, with no
# window manager: Wine places, frames and activates its windows itself, as Windows does.
#
#   on_x_screen.sh COMMAND...
#
# COMMAND is the whole command line, Wine's launcher first (tests/wine/wine-run.sh PREFIX ...).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/testlib.sh" || exit 1
(($# >= 1)) || {
    echo "usage: $0 COMMAND..." >&2
    exit 2
}
# A server of the prefix's still running from the program before (it outlives it by a few
# seconds) holds that program's desktop, on no screen or on one gone since: this program's windows
# would be made there, or not at all. It is let end first, so that this one starts its own here.
if [[ $(basename "$1") == wine-run.sh && -d $2 ]]; then
    WINEPREFIX=$(realpath "$2") timeout 60 wineserver --wait ||
        WINEPREFIX=$(realpath "$2") wineserver --kill
fi
work_folder
start_xvfb 20 1024x768x24 -noreset
"$@"
