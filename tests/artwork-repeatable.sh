#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# artwork-repeatable.sh SOURCE_DIR: runs the artwork generator on a copy of
# tools/artwork and checks that every file it writes is byte for byte the one
# committed, so no bitmap or icon drifts from its source.
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp -r "$src/tools/artwork" "$work/tools/"
python3 "$work/tools/artwork/make_artwork.py" >"$work/log" || { cat "$work/log" >&2; exit 1; }
status=0
count=0
while read -r path _; do
  count=$((count + 1))
  if ! cmp -s "$work/$path" "$src/$path"; then
    echo "FAIL: $path differs from what tools/artwork makes (run python3 tools/artwork/make_artwork.py)" >&2
    status=1
  fi
done < <(sed -n 's/^wrote //p' "$work/log")
[ "$count" -gt 0 ] || { echo "FAIL: the generator wrote nothing" >&2; exit 1; }
[ $status -eq 0 ] && echo "artwork: all $count files as committed"
exit $status
