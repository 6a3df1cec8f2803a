# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Every window on a real X server at each scale a session may set: by
# QT_SCALE_FACTOR, by QT_SCREEN_SCALE_FACTORS and by the X resource Xft.dpi.
# Screenshots land in build/screenshots/<scale>/ to be looked at by hand.
booklet_x11_test(tst_x11scaling SOURCES tst_x11scaling.cpp booklet.h scalesuite.h windows.h textgaps.h
  LIBS orvane_title kestrin_title)
set(x11scaling_env "QT_QPA_PLATFORM=xcb;QT_ACCESSIBILITY=0")
set(x11scaling_shots ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(tst_x11scaling PROPERTIES
  ENVIRONMENT "${x11scaling_env};BOOKLETS_EXPECTED_SCALE=1;BOOKLETS_SCREENSHOTS=${x11scaling_shots}/scale-1")
# x11scaling_variant(NAME SCALE ENV [WRAPPER...]): one more run at SCALE.
function(x11scaling_variant name scale env)
  add_test(NAME tst_x11scaling_${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh ${ARGN}
    $<TARGET_FILE:tst_x11scaling>)
  set_tests_properties(tst_x11scaling_${name} PROPERTIES
    ENVIRONMENT "${x11scaling_env};${env};BOOKLETS_EXPECTED_SCALE=${scale};BOOKLETS_SCREENSHOTS=${x11scaling_shots}/${name}"
    TIMEOUT 300 LABELS x11)
endfunction()
foreach(factor 1.25 1.5 1.75 2)
  string(REPLACE "." "_" suffix ${factor})
  x11scaling_variant(scale-${suffix} ${factor} "QT_SCALE_FACTOR=${factor}")
endforeach()
x11scaling_variant(screen-1_25 1.25 "QT_SCREEN_SCALE_FACTORS=1.25")
# Xft.dpi 144 is a scale of 1.5; the resource is set on the server first.
x11scaling_variant(xftdpi-144 1.5 "" bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-xft-dpi.sh 144)
