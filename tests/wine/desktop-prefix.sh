#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix for playing the Windows program on an X screen, as the tests of the real
# program (and of its packages) do; once, with a marker file. On top of what wine-run.sh makes,
# the designs' faces by the stand-ins of the Linux build: "MS Sans Serif" is Liberation Sans,
# "Comic Sans MS" is Comic Neue (Wine's font replacements), never a fallback. Wine's windows are
# handled by the X window manager, as in a prefix of a user's own.
#
# With --unmanaged, Wine places, sizes and frames its windows itself, unmanaged by the window
# manager, as Windows does: for a test that finds a window's client area inside the frame and
# the title-bar buttons that Windows draws, and the message box centred by that frame.
#
# With --dpi DPI, the screen's resolution is DPI (192 for a scale of 200 %) instead of 96.
# A prefix is made for one set of options.
#
#   desktop-prefix.sh [--unmanaged] [--dpi DPI] PREFIX
set -euo pipefail

unmanaged=0
dpi=""
while (($# > 1)); do
    case $1 in
    --unmanaged) unmanaged=1 ;;
    --dpi) dpi=${2:?--dpi needs a resolution}; shift ;;
    *) break ;;
    esac
    shift
done
(($# == 1)) || {
    echo "usage: $0 [--unmanaged] [--dpi DPI] PREFIX" >&2
    exit 2
}
prefix=$(realpath -m "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
made=$prefix/.brozets-desktop
((unmanaged)) && made+=-unmanaged
[[ -n $dpi ]] && made+=-$dpi
[[ -f $made ]] && exit 0

settings=(
    'HKCU\Software\Wine\Fonts\Replacements|MS Sans Serif|Liberation Sans'
    'HKCU\Software\Wine\Fonts\Replacements|Comic Sans MS|Comic Neue'
)
((unmanaged)) && settings+=('HKCU\Software\Wine\X11 Driver|Managed|N')
[[ -n $dpi ]] && settings+=("HKCU\\Control Panel\\Desktop|LogPixels|$dpi|REG_DWORD")
for setting in "${settings[@]}"; do
    IFS='|' read -r key name value type <<<"$setting"
    env -u DISPLAY "$here/wine-run.sh" "$prefix" reg add "$key" /v "$name" /t "${type:-REG_SZ}" /d "$value" /f \
        >/dev/null || {
        echo "$0: cannot set $name in $key" >&2
        exit 1
    }
done
WINEPREFIX=$prefix wineserver --wait
touch "$made"
