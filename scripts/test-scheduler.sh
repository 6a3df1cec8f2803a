# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Sourced by a run that prints (". scripts/test-scheduler.sh WHO"): starts a
# CUPS scheduler of the run's own with the test queue, takes its variables
# (CUPS_SERVER among them), and stops it when the run exits. Without it the
# run stops there, WHO saying why.
trap 'exit 130' INT TERM
cups_env=$(bash "$top/scripts/cups-test-env.sh" start --owner $$) ||
  { echo "$1: the test scheduler could not be started (see above)" >&2; exit 1; }
eval "$cups_env"
trap 'bash "$top/scripts/cups-test-env.sh" stop' EXIT
