#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# accessible-tree.sh PROGRAM [--watch SECONDS | --rows]: starts PROGRAM
# (orvane or kestrin, from the build, or plain: the booklet window built the
# plain Qt way, tests/plainqt) on $DISPLAY as a screen reader's desktop has it
# (a session bus with the accessibility bus awake, Qt's accessibility on) and
# prints its accessible tree over AT-SPI; with --watch, prints what the
# program reports (window activation, focus, selection) while you use it for
# SECONDS; with --rows, walks through the program and prints what a screen
# reader is given at each point. The program is ended afterwards.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}
case "${1:-}" in
  orvane) app=Orvane; binary=programs/orvane ;;
  kestrin) app="Kestrin Disk"; binary=programs/kestrin ;;
  plain) app="Plain Booklet"; binary=tests/plain_booklet ;;
  *) echo "usage: accessible-tree.sh orvane|kestrin|plain [--watch SECONDS | --rows]" >&2; exit 2 ;;
esac
prog=$1; shift
[ -n "${DISPLAY:-}" ] || { echo "accessible-tree: set DISPLAY to an X server with a window manager" >&2; exit 2; }
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  # A runtime directory of its own for the accessibility bus's socket.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$prog" "$@"
  exit $?
fi
# Qt finds the accessibility bus only if it is up before the program starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$build/$binary" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
/usr/bin/python3 "$top/scripts/accessible-tree.py" "$app" "$@"
