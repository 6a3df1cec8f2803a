# Suites that need a real X server and window manager (x11-session.sh).
booklet_x11_test(tst_x11paste SOURCES tst_x11paste.cpp LIBS vcl)
