#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# x11-session-test.sh: the command x11-session.sh runs always has a session
# bus that answers: one of its own, also where the caller says it made one
# (X11_SESSION_BUS=own) but has none; the caller's where it has one.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail=0
# Prints the bus address the command sees once the bus has answered.
probe='[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null &&
  echo "$DBUS_SESSION_BUS_ADDRESS"'

check() { # WHAT EXPECTED-ADDRESS-OR-EMPTY COMMAND...
  local what=$1 expected=$2
  shift 2
  local seen
  if ! seen=$("$@" 2>/dev/null); then
    echo "FAIL: $what: the command found no session bus that answers"
    fail=1
  elif [ -n "$expected" ] && [ "$seen" != "$expected" ]; then
    echo "FAIL: $what: the command was on $seen, not the caller's $expected"
    fail=1
  else
    echo "ok: $what"
  fi
}

check "no bus given" "" \
  env -u DBUS_SESSION_BUS_ADDRESS -u X11_SESSION_BUS bash "$here/x11-session.sh" sh -c "$probe"
check "a bus said to be there but missing" "" \
  env -u DBUS_SESSION_BUS_ADDRESS X11_SESSION_BUS=own bash "$here/x11-session.sh" sh -c "$probe"
# A bus of the caller's: X11_SESSION_BUS=own keeps the command on it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check "the caller's bus" "from-caller" \
  env XDG_RUNTIME_DIR="$runtime" dbus-run-session -- sh -c \
  'out=$(X11_SESSION_BUS=own bash "$1" sh -c "$2") && [ "$out" = "$DBUS_SESSION_BUS_ADDRESS" ] && echo from-caller' \
  sh "$here/x11-session.sh" "$probe"
exit $fail
