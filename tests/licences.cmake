# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Every file names who holds it and its licence, as the REUSE tool reads it
# (once: the sanitizer build's suite would only repeat it).
if(NOT (BOOKLETS_SANITIZE OR BOOKLETS_FUZZ))
  add_test(NAME reuse_lint COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/reuse-test.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(reuse_lint PROPERTIES TIMEOUT 120)
endif()
