# What a screen reader finds in both programs, read through QAccessible.
booklet_test(tst_accessibility SOURCES tst_accessibility.cpp accessibletree.h LIBS orvane_title kestrin_title)
