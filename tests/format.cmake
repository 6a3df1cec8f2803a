# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The sources keep the committed .clang-format style. Once, outside the
# sanitizer build: the check reads the sources, it runs nothing built.
if(NOT (BOOKLETS_SANITIZE OR BOOKLETS_FUZZ))
  find_program(CLANG_FORMAT clang-format)
  if(CLANG_FORMAT)
    file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/vcl/*.cpp ${CMAKE_SOURCE_DIR}/vcl/*.h
      ${CMAKE_SOURCE_DIR}/viewer/*.cpp ${CMAKE_SOURCE_DIR}/viewer/*.h
      ${CMAKE_SOURCE_DIR}/titles/*.cpp ${CMAKE_SOURCE_DIR}/titles/*.h
      ${CMAKE_SOURCE_DIR}/programs/*.cpp ${CMAKE_SOURCE_DIR}/programs/*.h
      ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h
      ${CMAKE_SOURCE_DIR}/fuzz/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.cpp)
    add_test(NAME clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
  else()
    add_test(NAME clang_format COMMAND sh -c
      "echo 'clang-format is not installed (scripts/setup.sh installs it): format not checked' >&2; exit 1")
  endif()
endif()
