#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# packages-repeatable-test.sh SOURCE_DIR: builds the packages twice with
# scripts/packages.sh, each time from a copy of the source of its own (at
# another path, its files dated differently), and checks that the two builds
# give the same bytes, every file in them dated as the last commit.
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

if git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
  # The copies read the last commit's date from the source's repository.
  GIT_DIR=$(git -C "$src" rev-parse --absolute-git-dir)
  export GIT_DIR
  unset SOURCE_DATE_EPOCH
  expected=$(git -C "$src" log -1 --format=%ct)
  files() { git -C "$src" ls-files -z --cached --others --exclude-standard; }
else
  export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1798707600}
  expected=$SOURCE_DATE_EPOCH
  files() { (cd "$src" && find . -path './build*' -prune -o ! -type d -print0); }
fi

# build NAME DATE: copies the source to NAME/src with every file dated DATE,
# and builds the packages from it in NAME/build.
build() {
  mkdir -p "$work/$1/src"
  files | (cd "$src" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
    tar -C "$src" --null -T - -cf - | tar -C "$work/$1/src" -xf -
  find "$work/$1/src" -exec touch -h -d "$2" {} +
  if ! BUILD_DIR=$work/$1/build bash "$work/$1/src/scripts/packages.sh" >"$work/$1.log" 2>&1; then
    tail -30 "$work/$1.log" >&2
    fail "scripts/packages.sh failed in $1"
    return 1
  fi
  grep '^packages: ' "$work/$1.log"
}
build first '2021-03-01 12:00' && build second-at-another-path '2022-07-15 06:30' || exit 1

when=$(TZ=UTC date -d "@$expected" '+%Y-%m-%d %H:%M:%S')
for deb in "$work"/first/build/packages/*.deb; do
  name=$(basename "$deb")
  other=$work/second-at-another-path/build/packages/$name
  [ -f "$other" ] || { fail "the second build made no $name"; continue; }
  if cmp -s "$deb" "$other"; then
    echo "$name: the same $(stat -c %s "$deb") bytes in both builds"
  else
    fail "$name differs between the two builds"
    for d in "$deb" "$other"; do
      mkdir -p "$d.x" && dpkg-deb -R "$d" "$d.x"
      (cd "$d.x" && find . -type f -exec md5sum {} + | sort -k2) >"$d.sums"
      dpkg-deb --fsys-tarfile "$d" | TZ=UTC tar -tv --full-time >"$d.list"
    done
    diff "$deb.sums" "$other.sums" >&2
    diff "$deb.list" "$other.list" >&2
  fi
  undated=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | grep -v -F " $when ")
  [ -z "$undated" ] || fail "$name: files not dated $when UTC (the last commit):"$'\n'"$undated"
done
ls "$work"/first/build/packages/*.deb >/dev/null 2>&1 || fail "the first build made no packages"
[ $status -eq 0 ] && echo "packages_repeatable: both builds give the same bytes"
exit $status
