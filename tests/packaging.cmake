# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The desktop files the packages install: icons, and the packages themselves.
booklet_test(tst_desktopicons SOURCES tst_desktopicons.cpp LIBS vcl)
target_compile_definitions(tst_desktopicons PRIVATE BOOKLETS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_test(NAME packages COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packages-test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packages PROPERTIES TIMEOUT 300 LABELS packaging)
# The window class under a real X server, as the menu entry names it.
foreach(p "orvane|Orvane Disk|Orvane Listings" "kestrin|KD|Kestrin")
  string(REPLACE "|" ";" p "${p}")
  list(GET p 0 program)
  list(GET p 1 caption)
  list(GET p 2 booklet)
  add_test(NAME windowclass_${program}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/windowclass-test.sh
            $<TARGET_FILE:${program}> ${CMAKE_SOURCE_DIR}/packaging/${program}/com.example.${program}.desktop
            ${caption} ${booklet})
  set_tests_properties(windowclass_${program} PROPERTIES TIMEOUT 120 LABELS "x11;packaging")
endforeach()
# Once, outside the sanitizer build (they run no code of ours): the packages
# are the same bytes when built twice, and they install in a root of the base
# system and their dependencies alone and start there from their menu entries.
if(NOT (BOOKLETS_SANITIZE OR BOOKLETS_FUZZ))
  add_test(NAME packages_repeatable COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packages-repeatable-test.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(packages_repeatable PROPERTIES TIMEOUT 900 LABELS packaging)
  add_test(NAME packages_clean_root
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11-session.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/clean-root-test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(packages_clean_root PROPERTIES TIMEOUT 300 LABELS "x11;packaging")
endif()
