// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "viewer/title.h"

#include <QStringList>

namespace vcl {
class TMemo;
}

namespace viewer {

// A view's lines as its page prints them, read now: the line count once,
// then each display line, cut to the held-text limit.
QStringList printedLines(vcl::TMemo &view);

// Prints the lines of page `pageIndex` as one job, laid out as the title's
// pages print.
void printPage(const QStringList &lines, const Title &title, int pageIndex);

} // namespace viewer
