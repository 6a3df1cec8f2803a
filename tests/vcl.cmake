# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

booklet_test(tst_locatetext SOURCES tst_locatetext.cpp LIBS viewer_core)
booklet_test(tst_tmemo SOURCES tst_tmemo.cpp LIBS vcl)
qt_add_resources(tst_tmemo tst_tmemo_forms PREFIX /tests FILES forms/two-lines.txt)
booklet_test(tst_forms SOURCES tst_forms.cpp LIBS vcl)
booklet_test(tst_formloader SOURCES tst_formloader.cpp LIBS vcl)
booklet_test(tst_caption SOURCES tst_caption.cpp LIBS vcl)
qt_add_resources(tst_forms tst_forms_forms PREFIX /tests FILES forms/keys.ui forms/shown.ui forms/two-lines.txt)
booklet_test(tst_tabbednotebook SOURCES tst_tabbednotebook.cpp LIBS vcl)
qt_add_resources(tst_tabbednotebook tst_tabbednotebook_forms PREFIX /tests FILES forms/notebook.ui forms/two-lines.txt)
booklet_test(tst_platformchoice SOURCES tst_platformchoice.cpp LIBS vcl)
booklet_test(tst_fontlist SOURCES tst_fontlist.cpp LIBS vcl)
booklet_test(tst_messagebox SOURCES tst_messagebox.cpp LIBS vcl)
# The same boxes on a screen that Qt scales by one and a half.
add_test(NAME tst_messagebox_scaled COMMAND tst_messagebox)
set_tests_properties(tst_messagebox_scaled PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ACCESSIBILITY=0;QT_SCALE_FACTOR=1.5" TIMEOUT 300)
# Bitmaps and icons read from the source tree, beside Qt's own readers.
booklet_test(tst_pictures SOURCES tst_pictures.cpp LIBS vcl)
target_compile_definitions(tst_pictures PRIVATE BOOKLETS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
