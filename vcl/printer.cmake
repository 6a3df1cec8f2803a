# The printer object, its drawing surface, the print dialog and the CUPS job.
add_library(vcl_printer STATIC
  printersetup.cpp
  cupsjob.cpp
  tprintercanvas.cpp
  tprinter.cpp
  tprintdialog.cpp
)
target_include_directories(vcl_printer PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vcl_printer PUBLIC vcl_core Qt6::Widgets Qt6::PrintSupport)
# Debian's libcups2-dev ships no pkg-config file; CMake's own FindCups works
# with or without one.
if(TARGET PkgConfig::CUPS)
  target_link_libraries(vcl_printer PUBLIC PkgConfig::CUPS)
else()
  find_package(Cups REQUIRED)
  target_link_libraries(vcl_printer PUBLIC Cups::Cups)
endif()
