# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Where windows stand and at what scale the programs start.
booklet_test(tst_placementrule SOURCES tst_placementrule.cpp LIBS vcl_platform)
booklet_test(tst_scalefactor SOURCES tst_scalefactor.cpp LIBS vcl_platform)
# Each program started with good and bad scales on an X server of its own.
foreach(p "orvane|Orvane Disk" "kestrin|KD")
  string(REPLACE "|" ";" p "${p}")
  list(GET p 0 program)
  list(GET p 1 caption)
  add_test(NAME scalefactor_${program}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/scalefactor-test.sh
            $<TARGET_FILE:${program}> ${caption})
  set_tests_properties(scalefactor_${program} PROPERTIES TIMEOUT 120 LABELS x11)
endforeach()
