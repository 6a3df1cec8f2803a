# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Suites that run the programs' own forms, for both titles.
set(booklet_test_libs orvane_title kestrin_title)
booklet_test(tst_startup SOURCES tst_startup.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_layout SOURCES tst_layout.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_pagetexts SOURCES tst_pagetexts.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_search SOURCES tst_search.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_sectionmenu SOURCES tst_sectionmenu.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_about SOURCES tst_about.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_printing SOURCES tst_printing.cpp booklet.h cupstest.h LIBS ${booklet_test_libs} cups_client LABELS printing)
booklet_test(tst_kestrin SOURCES tst_kestrin.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_artwork SOURCES tst_artwork.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_orvaneviews SOURCES tst_orvaneviews.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_pageviews SOURCES tst_pageviews.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_arrowkeys SOURCES tst_arrowkeys.cpp booklet.h LIBS ${booklet_test_libs})
booklet_test(tst_soak SOURCES tst_soak.cpp booklet.h cupstest.h LIBS ${booklet_test_libs} cups_client LABELS soak)
# The soak's own watchdog ends a step that hangs; a long soak outlasts QtTest's.
set_property(TEST tst_soak APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=600000")
