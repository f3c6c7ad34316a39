#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from one build folder, a few seconds apart, and compares the
# bytes; checks that no file of it is newer than the commit it comes from, that the program has no
# .comment section, and, when lintian is there, that lintian finds nothing to say.
#
#   reproducible_deb.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

need_arguments 2 "BUILD_DIR SOURCE_DIR" "$@"
build=$1
source=$2
work_folder
export TZ=UTC

make_deb()
{
    (cd "$build" && cpack -G DEB -B "$work/$1" >"$work/$1.log" 2>&1) \
        || { cat "$work/$1.log" >&2; fail "cpack failed"; }
    ls "$work/$1"/brozets_*.deb
}

first=$(make_deb one) || exit 1
# Apart by more than a second, the resolution of the archives' times.
sleep 2
second=$(make_deb two) || exit 1
cmp "$first" "$second" || fail "two packages of one commit differ"

if epoch=$(git -c safe.directory="$source" -C "$source" log -1 --format=%ct 2>/dev/null); then
    latest=$(date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
    dpkg-deb --fsys-tarfile "$first" >"$work/data.tar" || fail "no data in the package"
    newer=$(tar -tvf "$work/data.tar" --full-time | awk -v latest="$latest" '$4 " " $5 > latest')
    [[ -z $newer ]] || fail "files newer than the commit ($latest):"$'\n'"$newer"
    ar tv "$first" | grep -q "$(date -d "@$epoch" '+%b %e %H:%M %Y') control.tar" \
        || fail "the package's parts do not bear the commit's time: $(ar tv "$first")"
fi

dpkg-deb -x "$first" "$work/root" || fail "cannot unpack the package"
! readelf -S "$work/root/usr/bin/brozets" | grep -q '\.comment' \
    || fail "the program has a .comment section"

if command -v lintian >/dev/null; then
    lintian --pedantic --display-info "$first" 2>&1 | grep -v 'running with root privileges' \
        >"$work/lintian.log"
    [[ ! -s $work/lintian.log ]] || { cat "$work/lintian.log" >&2; fail "lintian has something to say"; }
fi
passed "two packages of one commit, the same $(stat -c %s "$first") bytes"
