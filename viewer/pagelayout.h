// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/core/drawingsurface.h"

#include <QString>
#include <QStringView>
#include <functional>

namespace viewer {

// The lines of a text view as the page layouts read them.
struct LineSource {
    virtual ~LineSource() = default;
    virtual int lineCount() = 0;
    // Line i without its line break; past the end it reads as an empty line.
    virtual QString line(int i) = 0;
};

// The two ways a page is laid out as one print job on a printer text device.
// Each line is cut to the held-text limit before it is written.

// Prints an empty line, then the source's lines. The hook runs right after
// the job has begun and before anything is measured, so a font set there
// applies to the whole job.
void printPlainPage(vcl::PrintJobHost &host, LineSource &lines,
                    const std::function<void()> &beforeFirstMeasure = {});
// Prints the heading, an empty line, then the source's lines.
void printHeadedPage(vcl::PrintJobHost &host, LineSource &lines, QStringView heading);

} // namespace viewer
