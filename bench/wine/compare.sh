#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine beside the Linux build, in one run: each on an X screen of its own
# (1280x800), the Linux build's fall_cpu_bench and the Windows build's wine_fall_bench, each as
# long. Prints their own lines, then one of the two side by side: ticks a second (goal 64 +- 1)
# and the share of a core while a word falls, and the ratio of Wine's to Linux's.
#
#   compare.sh FALL_CPU_BENCH WINE_FALL_BENCH_EXE PREFIX [SECONDS]
set -uo pipefail
(($# >= 3)) || {
    echo "usage: $0 FALL_CPU_BENCH WINE_FALL_BENCH_EXE PREFIX [SECONDS]" >&2
    exit 2
}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
linux_bench=$1
wine_bench=$2
prefix=$3
seconds=${4:-10}

linux=$(bash "$here/../on-xvfb.sh" "$linux_bench" "$seconds") || {
    echo "$linux"
    exit 1
}
echo "$linux"
# Unmanaged, as the figures have always been taken.
bash "$here/../../tests/wine/desktop-prefix.sh" --unmanaged "$prefix" || exit 1
wine=$(WINEPREFIX=$prefix WINEDEBUG=-all bash "$here/../on-xvfb.sh" wine "$wine_bench" "$seconds" | tr -d '\r') || {
    echo "$wine"
    exit 1
}
echo "$wine"

linux_ticks=$(sed -n 's/.* \([0-9.]*\) ticks\/s over.*/\1/p' <<<"$linux")
linux_cpu=$(sed -n 's/.*word falling \([0-9.]*\)% of a core.*/\1/p' <<<"$linux")
wine_ticks=$(sed -n 's/.*: \([0-9.]*\) ticks\/s over.*/\1/p' <<<"$wine")
wine_cpu=$(sed -n 's/.*word falling \([0-9.]*\)% of a core.*/\1/p' <<<"$wine")
[[ -n $linux_ticks && -n $linux_cpu && -n $wine_ticks && -n $wine_cpu ]] || {
    echo "compare: cannot read the figures of both benchmarks" >&2
    exit 1
}
awk -v lt="$linux_ticks" -v lc="$linux_cpu" -v wt="$wine_ticks" -v wc="$wine_cpu" 'BEGIN {
    printf "wine vs linux: %.1f vs %.1f ticks/s; word falling %.2f%% vs %.2f%% of a core: %.1fx\n",
        wt, lt, wc, lc, (lc > 0 ? wc / lc : 0) }'
