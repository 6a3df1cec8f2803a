#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# x11-session.sh COMMAND [ARGS...]: runs COMMAND on an X server of its own
# with a window manager and a session bus, as a reader's desktop has them:
# Xvfb on a free display, openbox on it, and a D-Bus session bus in a runtime
# directory of its own. Waits until all are ready, runs COMMAND with DISPLAY
# set, stops them again, and exits with COMMAND's status (1, saying what is
# missing, when a tool is not installed).
set -uo pipefail
missing() { echo "x11-session: $1 is not installed (scripts/setup.sh installs $2)" >&2; exit 1; }
command -v Xvfb >/dev/null 2>&1 || missing Xvfb xvfb
command -v openbox >/dev/null 2>&1 || missing openbox openbox
command -v xprop >/dev/null 2>&1 || missing xprop x11-utils
command -v dbus-run-session >/dev/null 2>&1 || missing dbus-run-session dbus-bin
command -v dbus-daemon >/dev/null 2>&1 || missing dbus-daemon dbus-daemon
[ $# -gt 0 ] || { echo "usage: x11-session.sh COMMAND [ARGS...]" >&2; exit 2; }

# Without a session bus, Qt's D-Bus connection on X makes libdbus try to
# autolaunch one (dbus-launch), and libdbus loses the buffer it read that
# attempt's failure into. Each session has a bus of its own, and a runtime
# directory of its own for the sockets started on it, so sessions side by side
# never share one. X11_SESSION_BUS=own: the caller made the bus already; taken
# only where the caller's environment names one (the setting may have come
# down from a session whose bus this process does not have).
if [ -z "${X11_SESSION_INNER:-}" ] &&
  { [ "${X11_SESSION_BUS:-}" != own ] || [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; }; then
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  X11_SESSION_INNER=1 X11_SESSION_BUS=own XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@"
  exit $?
fi
unset X11_SESSION_INNER
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "x11-session: dbus-run-session gave no session bus" >&2
  exit 1
fi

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
