#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# scalefactor-test.sh PROGRAM CAPTION: on the X server of x11-session.sh,
# starts PROGRAM with scales a session may set, good and bad. A bad one (0, a
# negative one, not a number, too small, too large for the screen) is refused
# with one line naming the variable, and the program starts at scale 1: its
# title screen, CAPTION, comes up 427 x 147 on the X server.
set -uo pipefail
program=$1 caption=$2
name=$(basename "$program")
status=0
# Qt's own note about a missing runtime folder would be a second line.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
screen=$(xwininfo -root | sed -n 's/.*-geometry \([0-9]*x[0-9]*\).*/\1/p')

# The size of the title screen on the X server, or "none".
title_size() { # pid
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$w")" = "$caption" ]; then
        xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
        return
      fi
    done
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  echo none
}

check() { # VARIABLE VALUE EXPECTED_SIZE EXPECTED_STDERR
  local variable=$1 value=$2 size=$3 said=$4 got err
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    "$variable=$value" \
    "$program" 2>"$runtime/err" &
  local pid=$!
  got=$(title_size $pid)
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  err=$(cat "$runtime/err")
  if [ "$got" != "$size" ] || [ "$err" != "$said" ]; then
    echo "FAIL $name, $variable=$value: title screen $got, said:"
    printf '%s\n' "$err" | sed 's/^/    /'
    echo "  wanted $size and: ${said:-nothing}"
    status=1
  else
    echo "PASS $name, $variable=$value: $got${said:+, \"$said\"}"
  fi
}

refused() { # VARIABLE VALUE WHY
  echo "$name: $1=$2 is not a usable scale ($3); starting at scale 1"
}

check QT_SCALE_FACTOR 0 427x147 "$(refused QT_SCALE_FACTOR 0 'it must be above 0')"
check QT_SCALE_FACTOR -1 427x147 "$(refused QT_SCALE_FACTOR -1 'it must be above 0')"
check QT_SCALE_FACTOR abc 427x147 "$(refused QT_SCALE_FACTOR abc 'not a number')"
check QT_SCALE_FACTOR 1e-9 427x147 "$(refused QT_SCALE_FACTOR 1e-9 'at least 0.25')"
check QT_SCALE_FACTOR 100 427x147 \
  "$(refused QT_SCALE_FACTOR 100 "at most 2 on this ${screen/x/ x } screen")"
check QT_SCREEN_SCALE_FACTORS 100 427x147 \
  "$(refused QT_SCREEN_SCALE_FACTORS 100 "at most 2 on this ${screen/x/ x } screen")"
# Good ones are taken as they are, without a word.
check QT_SCALE_FACTOR 2 854x294 ""
check QT_SCREEN_SCALE_FACTORS 1.5 641x221 ""
exit $status
