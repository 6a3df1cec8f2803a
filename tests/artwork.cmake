# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Every committed bitmap and icon is what tools/artwork makes from its source.
# Once, outside the sanitizer build: the generator is Python, none of the
# code a build compiles.
if(NOT (BOOKLETS_SANITIZE OR BOOKLETS_FUZZ))
  add_test(NAME artwork_repeatable COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/artwork-repeatable.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(artwork_repeatable PROPERTIES TIMEOUT 300)
endif()
