# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The same look under any session: once plainly, once under a dark style
# override that would paint the standard buttons dark.
booklet_test(tst_look SOURCES tst_look.cpp booklet.h windows.h LIBS orvane_title kestrin_title)
add_test(NAME tst_look_darkstyle COMMAND tst_look)
set_tests_properties(tst_look_darkstyle PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ACCESSIBILITY=0;QT_STYLE_OVERRIDE=Adwaita-Dark"
  TIMEOUT 300)
# And on X under a dark KDE desktop: its colours, font and style from the
# session's kdeglobals, which Qt's own KDE platform theme reads.
add_test(NAME tst_look_darkdesktop COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh $<TARGET_FILE:tst_look>)
set_tests_properties(tst_look_darkdesktop PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_ACCESSIBILITY=0;QT_STYLE_OVERRIDE=Adwaita-Dark;XDG_CURRENT_DESKTOP=KDE;KDE_SESSION_VERSION=5;KDE_FULL_SESSION=true;XDG_CONFIG_HOME=${CMAKE_CURRENT_SOURCE_DIR}/dark-session"
  TIMEOUT 300 LABELS x11)
# On X as a plain desktop has it, and under a GTK desktop's platform theme
# (qt6-gtk-platformtheme), named both ways a session names it: its icons,
# and keys under which Return presses the focused button or opens a list.
add_test(NAME tst_look_x11 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh $<TARGET_FILE:tst_look>)
set_tests_properties(tst_look_x11 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_ACCESSIBILITY=0"
  TIMEOUT 300 LABELS x11)
add_test(NAME tst_look_gtk3 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh $<TARGET_FILE:tst_look>)
set_tests_properties(tst_look_gtk3 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_ACCESSIBILITY=0;QT_QPA_PLATFORMTHEME=gtk3;XDG_CURRENT_DESKTOP=GNOME"
  TIMEOUT 300 LABELS x11)
