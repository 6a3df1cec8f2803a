#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The monkey soak of both programs at length, with printing on a real CUPS
# queue:  bash scripts/soak.sh [STEPS [SEED]]   (100000 steps and seed 1 unless
# given). A failure names the program, the seed and the step, and the steps
# that led to it; the same seed replays the same steps.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$top/build}
bash "$top/scripts/setup.sh"

# A CUPS scheduler of the soak's own, so test runs beside it never meet it.
. "$top/scripts/test-scheduler.sh" soak

export QT_QPA_PLATFORM=offscreen QT_ACCESSIBILITY=0
export BOOKLETS_SOAK_STEPS=${1:-100000} BOOKLETS_SOAK_SEED=${2:-1}
# The soak names a step that hangs itself; QtTest's own limit would end a
# long soak that is merely long.
export QTEST_FUNCTION_TIMEOUT=86400000
echo "soak: $BOOKLETS_SOAK_STEPS steps per program, seed $BOOKLETS_SOAK_SEED"
status=0
"$BUILD_DIR/tests/tst_soak" -maxwarnings 0 || status=$?
[ $status -eq 0 ] || echo "soak FAILED with seed $BOOKLETS_SOAK_SEED" >&2
exit $status
