# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The booklet window built the plain Qt way, which the accessibility suites and
# scripts/accessible-tree.sh compare the programs with. Not installed.
add_library(plainqt_booklet STATIC plainqt/plainbooklet.cpp plainqt/plainbooklet.h)
target_link_libraries(plainqt_booklet PUBLIC Qt6::Widgets Qt6::PrintSupport)
target_include_directories(plainqt_booklet PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/plainqt)
add_executable(plain_booklet plainqt/main.cpp)
target_link_libraries(plain_booklet PRIVATE plainqt_booklet)
