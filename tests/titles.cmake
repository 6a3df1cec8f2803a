# Suites that run the programs' own forms, for both titles.
set(booklet_test_libs orvane_title kestrin_title)
booklet_test(tst_startup SOURCES tst_startup.cpp LIBS ${booklet_test_libs})
booklet_test(tst_layout SOURCES tst_layout.cpp LIBS ${booklet_test_libs})
booklet_test(tst_pagetexts SOURCES tst_pagetexts.cpp LIBS ${booklet_test_libs})
booklet_test(tst_search SOURCES tst_search.cpp LIBS ${booklet_test_libs})
booklet_test(tst_sectionmenu SOURCES tst_sectionmenu.cpp LIBS ${booklet_test_libs})
booklet_test(tst_about SOURCES tst_about.cpp LIBS ${booklet_test_libs})
booklet_test(tst_printing SOURCES tst_printing.cpp cupstest.h LIBS ${booklet_test_libs} LABELS printing)
