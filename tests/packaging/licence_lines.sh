#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project says under which licence it is, in its first lines: a file
# added without it would ship with no licence of its own.
#
#   licence_lines.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh" || exit 1

need_arguments 1 "SOURCE_DIR" "$@"
cd "$1" || fail "no folder $1"
line='SPDX-License-Identifier: GPL-3.0-or-later'

checked=0
missing=()
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    head -n 3 "$file" | grep -qF "$line" || missing+=("$file")
done < <(find . -type d \( -name .git -o -name node_modules -o -name 'build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.sh' -o -name '*.py' \
    -o -name CMakeLists.txt -o -name Makefile -o -path ./.ci/run \) -print0)

# Run in the wrong folder, it would find nothing and pass.
((checked > 0)) || fail "no source file found under $1"
((${#missing[@]} == 0)) || fail "no licence line in: ${missing[*]}"
echo "$checked source files, each with its licence line"
