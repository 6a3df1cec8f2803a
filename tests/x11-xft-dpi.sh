#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# x11-xft-dpi.sh DPI COMMAND [ARGS...]: sets the X resource Xft.dpi on the
# current display, as a desktop's scaling setting does (Qt reads it as a
# scale of DPI / 96), then runs COMMAND.
set -euo pipefail
[ $# -gt 1 ] || { echo "usage: x11-xft-dpi.sh DPI COMMAND [ARGS...]" >&2; exit 2; }
dpi=$1
shift
# The form xrdb writes: name, colon, tab, value.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$dpi")"
exec "$@"
