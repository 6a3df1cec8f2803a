#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# a11y-session.sh COMMAND [ARGS...]: runs COMMAND as on a screen reader's
# desktop: a session bus of its own with the accessibility bus awake and Qt's
# accessibility on, on an X server of its own with a window manager
# (x11-session.sh). Exits with COMMAND's status, or 1, saying what is missing,
# when D-Bus or the accessibility bus launcher is not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session dbus-send; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "a11y-session: $tool is not installed (scripts/setup.sh installs dbus-bin)" >&2
    exit 1
  fi
done
if [ -z "${A11Y_SESSION_INNER:-}" ]; then
  # A runtime directory of its own: the accessibility bus puts its socket
  # there, so sessions side by side never take over each other's.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  A11Y_SESSION_INNER=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@"
  exit $?
fi
# The accessibility bus starts on demand; Qt finds it only if it is up first.
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1; then
  echo "a11y-session: no accessibility bus (scripts/setup.sh installs at-spi2-core)" >&2
  exit 1
fi
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
X11_SESSION_BUS=own exec bash "$here/x11-session.sh" "$@"
