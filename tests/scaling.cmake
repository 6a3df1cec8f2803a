# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The windows at every screen scale a desktop offers, whole and fractional,
# set by QT_SCALE_FACTOR and, once, by QT_SCREEN_SCALE_FACTORS.
booklet_test(tst_scaling SOURCES tst_scaling.cpp booklet.h scalesuite.h windows.h textgaps.h
  LIBS orvane_title kestrin_title)
set(scaling_env "QT_QPA_PLATFORM=offscreen;QT_ACCESSIBILITY=0")
set_tests_properties(tst_scaling PROPERTIES
  ENVIRONMENT "${scaling_env};QT_SCALE_FACTOR=1;BOOKLETS_EXPECTED_SCALE=1")
foreach(factor 1.25 1.5 1.75 2)
  string(REPLACE "." "_" suffix ${factor})
  add_test(NAME tst_scaling_${suffix} COMMAND tst_scaling)
  set_tests_properties(tst_scaling_${suffix} PROPERTIES
    ENVIRONMENT "${scaling_env};QT_SCALE_FACTOR=${factor};BOOKLETS_EXPECTED_SCALE=${factor}"
    TIMEOUT 300)
endforeach()
add_test(NAME tst_scaling_screen1_5 COMMAND tst_scaling)
set_tests_properties(tst_scaling_screen1_5 PROPERTIES
  ENVIRONMENT "${scaling_env};QT_SCREEN_SCALE_FACTORS=1.5;BOOKLETS_EXPECTED_SCALE=1.5"
  TIMEOUT 300)
