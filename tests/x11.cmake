# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Suites that need a real X server and window manager (x11-session.sh).
booklet_x11_test(tst_x11paste SOURCES tst_x11paste.cpp LIBS vcl)
# The windows suite also plays a window manager's part itself, with libxcb.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
booklet_x11_test(tst_x11windows SOURCES tst_x11windows.cpp booklet.h modal.h windows.h
  LIBS orvane_title kestrin_title PkgConfig::XCB)
# Where every window stands on a screen smaller than the windows, on a large
# one, and at a scale of one and a half; there too the About box reopens
# where it was moved (on the small screen the window manager puts a window
# larger than the screen back at its corner as it maps it again).
foreach(variant "screen-200x200|X11_SESSION_SCREEN=200x200x24|"
                "screen-3840x2160|X11_SESSION_SCREEN=3840x2160x24|aboutReopensWhereItWasMoved"
                "scale-1_5|QT_SCALE_FACTOR=1.5|aboutReopensWhereItWasMoved,aWindowMovedRightAfterItMapsStaysThere")
  string(REPLACE "|" ";" variant "${variant}")
  list(GET variant 0 name)
  list(GET variant 1 env)
  list(GET variant 2 more)
  string(REPLACE "," ";" more "${more}")
  add_test(NAME tst_x11windows_${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh
    $<TARGET_FILE:tst_x11windows> everyWindowStandsWhereItBelongs ${more})
  set_tests_properties(tst_x11windows_${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_ACCESSIBILITY=0;${env}" TIMEOUT 300 LABELS x11)
endforeach()
# The programs themselves end within a second of Exit or Alt+F4 while their
# printing system says nothing or answers slowly.
booklet_x11_test(tst_x11printexit SOURCES tst_x11printexit.cpp cupstest.h fakescheduler.cpp fakescheduler.h
  LIBS vcl_printing Qt6::Widgets cups_client LABELS printing)
target_compile_definitions(tst_x11printexit PRIVATE
  BOOKLETS_ORVANE="$<TARGET_FILE:orvane>" BOOKLETS_KESTRIN="$<TARGET_FILE:kestrin>")
add_dependencies(tst_x11printexit orvane kestrin)
# The X session the suites run in always gives them a session bus that answers.
add_test(NAME x11_session COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session-test.sh)
set_tests_properties(x11_session PROPERTIES TIMEOUT 120 LABELS x11)
