// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/pagelayout.h"

#include "viewer/heldtext.h"
#include "viewer/printertextdevice.h"

#include <algorithm>

namespace viewer {

namespace {

void writeLines(PrinterTextDevice &device, LineSource &lines)
{
    // The count is taken once, so lines added to the source during printing are not picked up.
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i) {
        const QString line = lines.line(i);
        // first() needs a length within the string, hence the minimum: 300 characters give 255,
        // and 40 stay 40.
        device.writeLine(QStringView(line).first(std::min(line.size(), HeldTextLimit)));
    }
}

} // namespace

void printPlainPage(vcl::PrintJobHost &host, LineSource &lines,
                    const std::function<void()> &beforeFirstMeasure)
{
    PrinterTextDevice device(host);
    device.open();
    // Calling an empty std::function would throw, and the hook is optional.
    if (beforeFirstMeasure)
        beforeFirstMeasure();
    device.writeLine();
    writeLines(device, lines);
    device.close();
}

void printHeadedPage(vcl::PrintJobHost &host, LineSource &lines, QStringView heading)
{
    PrinterTextDevice device(host);
    device.open();
    // The heading is written at the length the caller gives it; writeLines cuts only the source's
    // lines.
    device.writeLine(heading);
    device.writeLine();
    writeLines(device, lines);
    device.close();
}

} // namespace viewer
