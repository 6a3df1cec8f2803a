#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# windowclass-test.sh PROGRAM DESKTOP_FILE CAPTION BOOKLET_CAPTION: runs PROGRAM on the X
# server of x11-session.sh as a Wayland session would start it (a Wayland
# display named, no platform chosen), and checks that its windows come up on
# X11, carry the window class the menu entry's StartupWMClass names, and keep
# their own captions.
set -uo pipefail
program=$1 desktop=$2 caption=$3
name=$(basename "$program")
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$class" ] || { echo "FAIL: $desktop names no StartupWMClass" >&2; exit 1; }
expected="WM_CLASS(STRING) = \"$name\", \"$class\""
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-absent-$$ XDG_SESSION_TYPE=wayland "$program" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT

# The visible window of the program whose caption is $1.
window() {
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

check() {  # window id, what it is
  local got
  got=$(xprop -id "$1" WM_CLASS)
  echo "$2: $got"
  [ "$got" = "$expected" ] || fail "$2: $got, expected $expected"
}

title=$(window "$caption") || { echo "FAIL: no title screen \"$caption\"" >&2; exit 1; }
check "$title" "title screen \"$caption\""

# Continue has the focus: Enter opens the booklet window; Alt+A its About
# box, which Enter closes; Alt+S the find dialog.
xdotool windowactivate --sync "$title" key Return
booklet=$(window "$4") || fail "Continue opened no booklet window \"$4\""
if [ -n "${booklet:-}" ]; then
  check "$booklet" "booklet window \"$4\""
  xdotool windowactivate --sync "$booklet" key alt+a
  about=$(window About) || fail "Alt+A opened no About box"
  if [ -n "${about:-}" ]; then
    check "$about" "About box"
    xdotool windowactivate --sync "$about" key Return
  fi
  xdotool windowactivate --sync "$booklet" key alt+s
  find=$(window Find) || fail "Alt+S opened no find dialog"
  [ -n "${find:-}" ] && check "$find" "find dialog"
fi
exit $status
