#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian source package, fetched once through apt (which checks it against the signed archive)
# into build-deps/ at the top of the tree, shared by every build; prints the folder it unpacked.
#
#   debian-source.sh PACKAGE FILE
#
# PACKAGE is the source package's name; FILE, a path inside the unpacked source that shows it is
# whole (CMakeLists.txt, cpp/qrcodegen.cpp).
set -euo pipefail

(($# == 2)) || {
    echo "usage: $0 PACKAGE FILE" >&2
    exit 2
}
package=$1
file=$2
top=$(cd "$(dirname "$0")/.." && pwd)
cache=$top/build-deps
mkdir -p "$cache"

unpacked() {
    find "$cache" -maxdepth 1 -type d -name "$package-[0-9]*" 2>/dev/null | sort | tail -n 1
}

src=$(unpacked)
if [[ -n $src && -f $src/$file ]]; then
    echo "$src"
    exit 0
fi
# apt-get source with the machine's own Debian mirrors, as deb-src lines in an apt configuration
# of our own, so that the machine's is left as it is.
apt=$cache/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
rm -f "$apt/sources.list.d/"*
n=0
for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$((n++)).sources"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >"$apt/sources.list.d/$((n++)).list"
done
options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
echo "Fetching $package's Debian source into $cache" >&2
# A mirror without sources for one suite is no reason to stop: the source is looked for next.
apt-get "${options[@]}" -qq update >&2 || true
# Without Debian's own changes when the mirror lacks them (the .debian.tar.xz) but has the rest:
# then the upstream tarball, checked against the .dsc that apt checked against the archive, is
# unpacked as it is.
orig_only() {
    local dsc tarball sum version
    dsc=$(find "$cache" -maxdepth 1 -name "${package}_*.dsc" | sort | tail -n 1)
    [[ -n $dsc ]] || return 1
    tarball=$(find "$cache" -maxdepth 1 -name "${package}_*.orig.tar.*" | sort | tail -n 1)
    [[ -n $tarball ]] || return 1
    sum=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | awk -v f="$(basename "$tarball")" '$3 == f { print $1 }')
    [[ -n $sum && $(sha256sum "$tarball" | cut -d' ' -f1) == "$sum" ]] || {
        echo "$0: $(basename "$tarball") does not match $(basename "$dsc")" >&2
        return 1
    }
    version=$(basename "$tarball")
    version=${version#"${package}_"}
    version=${version%%.orig.tar.*}
    echo "Unpacking $(basename "$tarball") alone: the mirror has not Debian's changes" >&2
    mkdir -p "$cache/$package-$version"
    tar -xf "$tarball" -C "$cache/$package-$version" --strip-components=1
}
(cd "$cache" && apt-get "${options[@]}" -qq source "$package" >&2) || orig_only || {
    echo "$0: could not fetch $package's source from the Debian mirrors" >&2
    exit 1
}
src=$(unpacked)
[[ -n $src && -f $src/$file ]] || {
    echo "$0: $package's source was fetched but not unpacked" >&2
    exit 1
}
echo "$src"
