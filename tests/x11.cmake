# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Suites that need a real X server and window manager (x11-session.sh).
booklet_x11_test(tst_x11paste SOURCES tst_x11paste.cpp LIBS vcl)
booklet_x11_test(tst_x11windows SOURCES tst_x11windows.cpp booklet.h modal.h LIBS orvane_title kestrin_title)
# The programs themselves end within a second of Exit or Alt+F4 while their
# printing system says nothing or answers slowly.
booklet_x11_test(tst_x11printexit SOURCES tst_x11printexit.cpp cupstest.h fakescheduler.cpp fakescheduler.h
  LIBS vcl_printing Qt6::Widgets cups_client LABELS printing)
target_compile_definitions(tst_x11printexit PRIVATE
  BOOKLETS_ORVANE="$<TARGET_FILE:orvane>" BOOKLETS_KESTRIN="$<TARGET_FILE:kestrin>")
add_dependencies(tst_x11printexit orvane kestrin)
