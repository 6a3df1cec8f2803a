#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Takes the screenshots in docs/screenshots/ of both programs as a reader sees
# them: on an X server of its own with a window manager (tests/x11-session.sh:
# Xvfb and openbox), driven by keys and clicks through xdotool, captured with
# ImageMagick's import, each cropped to the window and its frame.
#   scripts/screenshots.sh             programs from build/ (or BUILD_DIR)
#   PROGRAMS_DIR=/usr/bin scripts/screenshots.sh   the installed programs
# OUT_DIR chooses another folder for the pictures.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${1:-}" != --in-session ]; then
  for tool in xdotool import xwininfo; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (apt-get install xdotool imagemagick x11-utils)" >&2; exit 1; }
  done
  exec bash "$top/tests/x11-session.sh" bash "${BASH_SOURCE[0]}" --in-session
fi

programs=${PROGRAMS_DIR:-${BUILD_DIR:-$top/build}/programs}
out=${OUT_DIR:-$top/docs/screenshots}
mkdir -p "$out"
pid=

# The visible window of the running program whose caption is $1.
window() {
  for _ in $(seq 150); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  echo "screenshots: no window \"$1\"" >&2
  return 1
}

# The frame the window manager put around window $1: "X Y W H" on the screen.
frame() {
  local w=$1 parent
  while :; do
    parent=$(xwininfo -tree -id "$w" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    xwininfo -tree -id "$parent" | grep -q 'Parent window id: 0x0' && break
    xwininfo -id "$parent" | grep -q '(the root window)' && break
    w=$parent
  done
  xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} /Border width/ {b=$NF}
    END {print x-b, y-b, w+2*b, h+2*b}'
}

# shot NAME WINDOW...: the screen area the windows' frames cover.
shot() {
  local name=$1 x0=100000 y0=100000 x1=0 y1=0 x y w h
  shift
  sleep 0.4   # let the last paint reach the screen
  for win in "$@"; do
    read -r x y w h < <(frame "$win")
    [ "$x" -lt "$x0" ] && x0=$x
    [ "$y" -lt "$y0" ] && y0=$y
    [ $((x + w)) -gt "$x1" ] && x1=$((x + w))
    [ $((y + h)) -gt "$y1" ] && y1=$((y + h))
  done
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -strip "$out/$name.png"
  echo "wrote $out/$name.png ($((x1 - x0)) x $((y1 - y0)))"
}

key() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; shift; xdotool key --delay 80 "$@"; }

start() {
  "$programs/$1" &
  pid=$!
}

finish() {
  wait "$pid"
  pid=
}

# Orvane: title screen, the State page, the Federal page's menu and a section
# chosen from it, a search with its match, the About box.
start orvane
title=$(window "Orvane Disk")
shot orvane-title "$title"
key "$title" Return
booklet=$(window "Orvane Listings")
key "$booklet" Right
shot orvane-booklet "$booklet"
key "$booklet" Right Right
shot orvane-menu "$booklet"
# "Postal Service", where it stands at the scale Qt draws at.
at=$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { print int(200 * s) }')
xdotool mousemove --window "$booklet" "$at" "$at" click 1
xdotool mousemove 0 0
shot orvane-section "$booklet"
key "$booklet" alt+s
find=$(window Find)
xdotool type --delay 40 "sealed bid"
shot orvane-find "$booklet" "$find"
key "$find" Return
shot orvane-match "$booklet"
key "$booklet" alt+a
about=$(window About)
shot orvane-about "$about"
key "$about" Return
key "$booklet" alt+e
finish

# Kestrin: title screen, the first page, a search with its match, the About box.
start kestrin
title=$(window KD)
shot kestrin-title "$title"
key "$title" Return
booklet=$(window Kestrin)
shot kestrin-booklet "$booklet"
key "$booklet" alt+s
find=$(window Find)
xdotool type --delay 40 "heir searches"
shot kestrin-find "$booklet" "$find"
key "$find" Return
shot kestrin-match "$booklet"
key "$booklet" alt+a
about=$(window About)
shot kestrin-about "$about"
key "$about" Return
key "$booklet" alt+e
finish
