# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# What a screen reader finds in both programs, read through QAccessible.
# The suite also builds the plain Qt booklet window (plainqt.cmake) to compare
# what Qt's own widgets report in the same run.
booklet_test(tst_accessibility SOURCES tst_accessibility.cpp accessibletree.h booklet.h
  LIBS orvane_title kestrin_title plainqt_booklet)

# What it is told as the reader moves about: Qt reports focus changes only
# while a screen reader listens, so this suite runs with a session bus and
# accessibility on, on an X server of its own (a11y-session.sh).
add_executable(tst_accessibility_events tst_accessibility_events.cpp accessibletree.h booklet.h)
target_link_libraries(tst_accessibility_events PRIVATE orvane_title kestrin_title Qt6::DBus Qt6::Test)
target_include_directories(tst_accessibility_events PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME tst_accessibility_events
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/a11y-session.sh $<TARGET_FILE:tst_accessibility_events>)
set_tests_properties(tst_accessibility_events PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb"
  TIMEOUT 300
  LABELS "x11")
