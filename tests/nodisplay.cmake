# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Each program started without a display: one line of its own, status 1.
foreach(program orvane kestrin)
  add_test(NAME nodisplay_${program}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/nodisplay-test.sh $<TARGET_FILE:${program}>)
  set_tests_properties(nodisplay_${program} PROPERTIES TIMEOUT 60 LABELS startup)
endforeach()
