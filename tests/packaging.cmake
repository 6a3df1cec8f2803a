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
