#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Sets everything up (packages, builds), starts a CUPS scheduler of the run's
# own with the test print queues, runs the whole test suite on the offscreen
# platform, then the suite and the fuzz targets of the sanitizer build, and
# stops what it started.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$top/build}
bash "$top/scripts/setup.sh"
# The printing tests' scheduler, beside any the machine runs.
. "$top/scripts/test-scheduler.sh" test
# The same suite again, and each fuzz target for a few seconds, under
# AddressSanitizer and UndefinedBehaviorSanitizer in a build of their own.
asan=$(bash "$top/scripts/sanitize-build.sh")
# The suites whose code starts threads once more, under ThreadSanitizer.
tsan=$(bash "$top/scripts/tsan-build.sh")

export QT_QPA_PLATFORM=offscreen
# Most suites spend their time waiting on timers, X servers and the scheduler,
# not computing: twice as many at once as there are cores (up to 8, where the
# longest suite already sets the time) keep a small machine busy.
cores=$(nproc)
jobs=$((2 * cores))
[ "$jobs" -le 8 ] || jobs=$((cores > 8 ? cores : 8))
jobs=${CTEST_PARALLEL_LEVEL:-$jobs}
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$jobs" --timeout 300 "$@") || status=1
echo "== under AddressSanitizer and UndefinedBehaviorSanitizer ($asan)"
# A report ends the test; tests/lsan.supp lists the leaks of system libraries.
# The package check runs no code of ours, so it runs in the main build only.
(cd "$asan" &&
  LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --parallel "$jobs" --timeout 300 -E '^packages$' "$@") || status=1
echo "== under ThreadSanitizer ($tsan)"
# A report ends the test; tests/tsan.supp passes over Qt's and the X
# libraries' own threads.
(cd "$tsan" &&
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$top/tests/tsan.supp \
  ctest --output-on-failure --parallel "$jobs" --timeout 300 -L threads "$@") || status=1
exit $status
