# The same look under any session: once plainly, once under a dark style
# override that would paint the standard buttons dark.
booklet_test(tst_look SOURCES tst_look.cpp booklet.h windows.h LIBS orvane_title kestrin_title)
add_test(NAME tst_look_darkstyle COMMAND tst_look)
set_tests_properties(tst_look_darkstyle PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ACCESSIBILITY=0;QT_STYLE_OVERRIDE=Adwaita-Dark"
  TIMEOUT 300)
