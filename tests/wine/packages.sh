#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The three Windows packages of this build under Wine: made a second time, a few seconds later,
# they have the same bytes; the zip holds the program and its notices, and its program starts
# with nothing beside it; the installer and the MSI each install silently into Program Files
# with a Start-menu entry that starts the program in its folder and an entry in the list of
# programs with its icon, folder and size; the program they installed starts; each refuses to
# install over the other; and each removes silently all it put there. In the build's own Wine prefix, which the other Windows tests share: they never look
# where these install.
#
#   packages.sh PACKAGES WINE_RUN PREFIX OBJDUMP PACKAGE_SCRIPT -- PACKAGE_COMMAND...
#
# PACKAGES is the folder the packages were made in; PACKAGE_COMMAND -DOUT=FOLDER -P
# PACKAGE_SCRIPT makes them again into FOLDER.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

if (($# < 7)) || [[ $6 != -- ]]; then
    echo "usage: $0 PACKAGES WINE_RUN PREFIX OBJDUMP PACKAGE_SCRIPT -- PACKAGE_COMMAND..." >&2
    exit 2
fi
packages=$1
wine_run=$2
prefix=$(realpath -m "$3")
objdump=$4
package_script=$5
shift 6
package_command=("$@")
work_folder
keep_going=1

wine() { "$wine_run" "$prefix" "$@"; }

shopt -s nullglob
zip=("$packages"/brozets-*-windows-x64.zip)
setup=("$packages"/brozets-*-setup.exe)
msi=("$packages"/brozets-*-x64.msi)
((${#zip[@]} == 1 && ${#setup[@]} == 1 && ${#msi[@]} == 1)) || {
    keep_going=0
    fail "not one zip, one installer and one MSI in $packages"
}
version=$(basename "${zip[0]}" | sed -E 's/^brozets-(.*)-windows-x64\.zip$/\1/')

# The same bytes a second time. Apart by more than two seconds, the resolution of a zip's times.
sleep 2.1
"${package_command[@]}" -DOUT="$work/again" -P "$package_script" >"$work/again.log" 2>&1 \
    || { cat "$work/again.log" >&2; fail "the packages cannot be made again"; }
for package in "${zip[0]}" "${setup[0]}" "${msi[0]}"; do
    cmp "$package" "$work/again/$(basename "$package")" \
        || fail "two makings of $(basename "$package") from one commit differ"
done

# What every package installs, beside the installer's own uninstaller.
expected_files=$(printf '%s\n' COPYRIGHT.txt LICENSE.txt MPL-2.0.txt README.md brozets.exe \
    words/{ADVERBES,CONJ,FEMININ,GROUP1,GROUP2,GROUP3,MASCULIN,NOMS,QUAL,VERBES}.txt)

files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# starts FOLDER: the program in FOLDER answers --version on the console, with the version.
starts()
{
    local out
    out=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$wine_run" "$prefix" "$1/brozets.exe" --version 2>&1)
    [[ $out == "brozets $version"* ]] || fail "the program in $1 does not start: $out"
}

# The zip: a folder Brozets with the program and its notices; the program links no library but
# Windows's own.
mkdir "$work/zip"
unzip -q "${zip[0]}" -d "$work/zip" || fail "cannot unpack the zip"
[[ $(files_in "$work/zip/Brozets") == "$expected_files" ]] \
    || fail "the zip holds: $(files_in "$work/zip/Brozets" | tr '\n' ' ')"
foreign=$("$objdump" -p "$work/zip/Brozets/brozets.exe" | sed -nE 's/^\s*DLL Name: //p' \
    | grep -viE '^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|shell32|user32|winmm)\.dll$')
[[ -z $foreign ]] || fail "the program needs libraries beside it: $foreign"
starts "$work/zip/Brozets"

program_files=$prefix/drive_c/Program\ Files/Brozets
# The Start menu of every account, where both packages put their entry, and the account's own,
# where neither may.
machine_menu=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Brozets.lnk
account_menu=$(echo "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs)/Brozets.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brozets'

# What an earlier run stopped midway left.
wine msiexec /x "${msi[0]}" /qn >/dev/null 2>&1
rm -rf "$program_files" "$machine_menu" "$account_menu"
wine reg delete "$uninstall_key" /f >/dev/null 2>&1

gone() { [[ ! -e $program_files && ! -e $machine_menu && ! -e $account_menu ]]; }

# installed NAME MENU_ENTRIES...: the files are in Program Files and one of the entries is there.
installed()
{
    local name=$1 entry found=0
    shift
    [[ $(files_in "$program_files" | grep -vx uninstall.exe) == "$expected_files" ]] \
        || fail "$name installs: $(files_in "$program_files" 2>/dev/null | tr '\n' ' ')"
    for entry in "$@"; do
        [[ -f $entry ]] && found=1
    done
    ((found)) || fail "$name makes no Start-menu entry"
    starts "$program_files"
}

# The folder a shortcut starts the program in, from the link's own bytes.
link_folder()
{
    python3 - "$1" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # a list of the target's identifiers
    at += 2 + struct.unpack_from("<H", data, at)[0]
if flags & 0x2:  # where the target is
    at += struct.unpack_from("<I", data, at)[0]
unicode = flags & 0x80
for present in (0x4, 0x8, 0x10):  # name, relative path, working folder
    if not flags & present:
        continue
    count = struct.unpack_from("<H", data, at)[0]
    size = count * 2 if unicode else count
    text = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "cp1252")
    at += 2 + size
    if present == 0x10:
        print(text.rstrip("\x00").rstrip("\\"))
PYTHON
}

# registry_value KEY NAME: the value as `reg query` tells it.
registry_value()
{
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -nE "s/^ *$2 +REG_[A-Z_]+ +//p"
}

# What the program's files take, in KiB, rounded up, as the list of programs shows it.
size_kb=$((($(find "$work/zip/Brozets" -type f -exec cat {} + | wc -c) + 1023) / 1024))

# entry_filled NAME KEY: the uninstall entry shows the program's icon, its folder and its size.
entry_filled()
{
    local icon location size
    icon=$(registry_value "$2" DisplayIcon)
    location=$(registry_value "$2" InstallLocation)
    size=$(registry_value "$2" EstimatedSize)
    # Windows Installer counts an MSI's size itself; Wine 8 writes 0 there, and ARPSIZE as Size.
    [[ $size == 0x0 ]] && size=$(registry_value "$2" Size)
    [[ -n $icon ]] || fail "$1's entry in the list of programs has no icon"
    [[ ${location%\\} == 'C:\Program Files\Brozets' ]] || fail "$1's entry gives the folder \"$location\""
    [[ -n $size ]] && (($(printf '%d' "$size") == size_kb)) \
        || fail "$1's entry gives the size \"$size\", not $size_kb KiB"
}

# The installer: /S installs without a question, its uninstaller with /S removes without one
# (from a copy of itself in the temporary folder, which ends after the one started).
wine "${setup[0]}" /S || fail "the installer ends in failure"
installed installer "$machine_menu"
[[ -f $program_files/uninstall.exe ]] || fail "the installer leaves no uninstaller"
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the installer is not in the list of programs"
[[ $(link_folder "$machine_menu") == 'C:\Program Files\Brozets' ]] \
    || fail "the installer's shortcut starts in \"$(link_folder "$machine_menu")\""
entry_filled installer "$uninstall_key"
# The MSI over it: refused, with the installer's copy left whole.
wine msiexec /i "${msi[0]}" /qn && fail "the MSI installs over the installer's copy"
# What it says, shown in a box when not quiet.
msiinfo export "${msi[0]}" LaunchCondition | grep -q "par son programme d'installation. D" \
    || fail "the MSI does not say why it refuses"
installed "the installer, after the MSI refused," "$machine_menu"
[[ -f $program_files/uninstall.exe ]] || fail "the MSI refused, the installer's uninstaller is gone"
wine 'C:\Program Files\Brozets\uninstall.exe' /S || fail "the uninstaller ends in failure"
poll 60 gone || fail "the uninstaller leaves: $(find "$program_files" "$machine_menu" 2>/dev/null)"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller leaves its key"

# The MSI, as a technician deploys it: msiexec /i, /qn, then /x.
wine msiexec /i "${msi[0]}" /qn || fail "msiexec cannot install the MSI"
# Per machine (ALLUSERS=1), its entry is in every account's Start menu on Windows; Wine 8's
# msiexec puts it into the account's own whatever ALLUSERS says (its ProgramMenuFolder is always
# the account's), so either is taken here.
installed MSI "$machine_menu" "$account_menu"
msiinfo export "${msi[0]}" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' || fail "the MSI is not per machine"
[[ ! -e $program_files/uninstall.exe ]] || fail "the MSI installs the installer's uninstaller"
menu_entry=$machine_menu
[[ -f $menu_entry ]] || menu_entry=$account_menu
[[ $(link_folder "$menu_entry") == 'C:\Program Files\Brozets' ]] \
    || fail "the MSI's shortcut starts in \"$(link_folder "$menu_entry")\""
product_code=$(msiinfo export "${msi[0]}" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
entry_filled MSI "HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\\$product_code"
# The installer over it: refused, its status not 0, nothing of its own left.
wine "${setup[0]}" /S && fail "the installer installs over the MSI's copy"
[[ ! -e $program_files/uninstall.exe ]] || fail "the installer refused, but left its uninstaller"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the installer refused, but its entry is in the list"
installed "the MSI, after the installer refused," "$machine_menu" "$account_menu"
wine msiexec /x "${msi[0]}" /qn || fail "msiexec cannot remove the MSI"
poll 30 gone || fail "removing the MSI leaves: $(find "$program_files" "$machine_menu" "$account_menu" 2>/dev/null)"

passed "The zip, the installer and the MSI: the same bytes again, installed, started and removed"
