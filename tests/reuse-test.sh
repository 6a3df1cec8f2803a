#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# reuse-test.sh SOURCE_DIR: every file of the checkout says who holds it and
# under which licence, as the REUSE tool reads it: two header lines in the
# file, or an entry in .reuse/dep5 for a file that cannot carry a comment.
set -uo pipefail
src=$1
command -v reuse >/dev/null || { echo "FAIL: reuse is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
# Without git, the tool would read the build folders too.
git -C "$src" rev-parse --git-dir >/dev/null 2>&1 || { echo "reuse-test: needs a git checkout (reuse lint reads the files git tracks)" >&2; exit 1; }
if out=$(cd "$src" && reuse lint 2>&1); then
  sed -n '/^# SUMMARY/,$p' <<<"$out"
  exit 0
fi
echo "$out"
echo "FAIL: some files say nothing of their licence (listed above). Give each its two header lines," \
     "with 'python3 scripts/licence-headers.py FILE...', or, when it cannot carry a comment, name it in .reuse/dep5." >&2
exit 1
