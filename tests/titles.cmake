# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Suites that run the programs' own forms, for both titles.
set(booklet_test_libs orvane_title kestrin_title)
foreach(suite startup layout pagetexts search sectionmenu about kestrin artwork orvaneviews pageviews arrowkeys)
  booklet_test(tst_${suite} SOURCES tst_${suite}.cpp booklet.h LIBS ${booklet_test_libs})
endforeach()
booklet_test(tst_printing SOURCES tst_printing.cpp booklet.h cupstest.h fakescheduler.cpp fakescheduler.h printrequest.h
  LIBS ${booklet_test_libs} cups_client LABELS printing)
booklet_test(tst_soak SOURCES tst_soak.cpp booklet.h cupstest.h LIBS ${booklet_test_libs} cups_client LABELS soak)
# The soak's own watchdog ends a step that hangs; a long soak outlasts QtTest's.
set_property(TEST tst_soak APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=600000")
