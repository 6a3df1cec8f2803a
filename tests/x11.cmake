# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Suites that need a real X server and window manager (x11-session.sh).
booklet_x11_test(tst_x11paste SOURCES tst_x11paste.cpp LIBS vcl)
booklet_x11_test(tst_x11windows SOURCES tst_x11windows.cpp booklet.h modal.h LIBS orvane_title kestrin_title)
