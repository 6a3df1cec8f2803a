# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The printer object, its surface, the print dialog and real printing on CUPS.
# The CUPS cases need the environment printed by scripts/cups-test-env.sh start
# (the run's own scheduler) and fail without it; each program prints on queues
# of its own, so the programs can run side by side.
booklet_test(tst_tprinter SOURCES tst_tprinter.cpp cupstest.h fakescheduler.cpp fakescheduler.h LIBS vcl_printing Qt6::Widgets cups_client LABELS printing)
# The print file of the class library's own, read back with poppler's tools.
booklet_test(tst_pdfdocument SOURCES tst_pdfdocument.cpp cupstest.h LIBS vcl_printing Qt6::Widgets cups_client LABELS printing)
booklet_test(tst_printdialog SOURCES tst_printdialog.cpp cupstest.h LIBS vcl_dialogs cups_client LABELS printing)
booklet_test(tst_cupsprinting SOURCES tst_cupsprinting.cpp cupstest.h fakescheduler.cpp fakescheduler.h LIBS vcl_printing viewer_core Qt6::Widgets cups_client LABELS printing)
# Printing faults from the Print button: queues that hold, refuse or vanish,
# schedulers that are gone or silent, no printer, no spool folder.
booklet_test(tst_printfaults SOURCES tst_printfaults.cpp booklet.h cupstest.h fakescheduler.cpp fakescheduler.h
  LIBS orvane_title kestrin_title cups_client LABELS printing)
# The test printing environment: a scheduler of each run's own, apart from the
# machine's and from other runs', gone without a trace when the run ends.
# Once, outside the sanitizer build: it runs the script and CUPS alone.
if(NOT (BOOKLETS_SANITIZE OR BOOKLETS_FUZZ))
  add_test(NAME cups_test_env COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cupsenv-test.sh
    ${CMAKE_SOURCE_DIR}/scripts/cups-test-env.sh)
  set_tests_properties(cups_test_env PROPERTIES TIMEOUT 120 LABELS printing)
endif()
