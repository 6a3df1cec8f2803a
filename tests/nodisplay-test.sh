#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# A program started without a display says so in one line of its own on
# standard error and exits with status 1, never with Qt's abort.
#   nodisplay-test.sh PROGRAM
set -u
program=$1
name=$(basename "$program")
failed=0

check() { # check WHAT EXPECTED-LINE ENV...
    local what=$1 expected=$2
    shift 2
    local err rc
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$program" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" != 1 ] || [ "$err" != "$expected" ]; then
        echo "FAIL $name, $what: status $rc, said:"
        printf '%s\n' "$err" | sed 's/^/    /'
        echo "  wanted status 1 and: $expected"
        failed=1
    else
        echo "PASS $name, $what"
    fi
}

check "DISPLAY not set" "$name: cannot open its windows: there is no display (DISPLAY is not set)"
# A display number no X server of this machine uses.
check "display not there" "$name: cannot open its windows: the display :1999 cannot be reached" DISPLAY=:1999
check "platform not there" "$name: cannot open its windows: the Qt platform \"wayland\" cannot be started" \
    QT_QPA_PLATFORM=wayland
exit $failed
