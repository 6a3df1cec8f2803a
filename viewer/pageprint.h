// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "viewer/title.h"

namespace vcl {
class TMemo;
}

namespace viewer {

// Prints the view of page `pageIndex` as one job, laid out as the title's
// pages print.
void printPage(vcl::TMemo &view, const Title &title, int pageIndex);

} // namespace viewer
