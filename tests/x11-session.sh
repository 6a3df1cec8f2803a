#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# x11-session.sh COMMAND [ARGS...]: runs COMMAND on an X server of its own
# with a window manager, as a reader's desktop has one: Xvfb on a free display
# and openbox on it. Waits until both are ready, runs COMMAND with DISPLAY set,
# stops both again, and exits with COMMAND's status (77, a skip for CTest, when
# Xvfb or openbox is missing).
set -uo pipefail
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "x11-session: $tool is not installed (apt-get install xvfb openbox x11-utils); skipped" >&2
    exit 77
  fi
done
[ $# -gt 0 ] || { echo "usage: x11-session.sh COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb=; wm=
stop_servers() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  wm=; xvfb=
}
trap 'stop_servers; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

# Xvfb on display N; it writes the number once it accepts clients, or exits
# when the display is taken.
start_xvfb() {
  : >"$work/display"
  Xvfb ":$1" -displayfd 3 -screen 0 "${X11_SESSION_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$work/display" && return 0
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  grep -q '^[0-9]' "$work/display"
}

# openbox is ready once it has announced itself on the root window.
start_openbox() {
  HOME=${HOME:-$work} openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

# A free display well above the ones people use by hand. Other sessions start
# at the same time: a display taken meanwhile, or one whose server goes away
# before openbox is up, is given up for the next.
started=
for n in $(seq $((200 + $$ % 400)) 699) $(seq 200 699); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  if ! start_xvfb "$n"; then
    stop_servers
    continue
  fi
  export DISPLAY=:$n
  if start_openbox; then
    started=yes
    break
  fi
  stop_servers
  attempts=$(( ${attempts:-0} + 1 ))
  [ "$attempts" -ge 5 ] && break
done
if [ -z "$started" ]; then
  echo "x11-session: no X server with openbox could be started:" >&2
  cat "$work/xvfb.log" "$work/openbox.log" 2>/dev/null >&2
  exit 1
fi

"$@"
