// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>
#include <span>

namespace vcl {

struct TextExtent {
    qint64 width = 0;
    qint64 height = 0;
};

// What the printer text device draws on: the printer's current page, in device
// units (printer dots), measured in the surface's current font. Sizes are
// 64-bit so that a high-resolution page cannot wrap around.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Character-cell height of the current font: ascent plus descent.
    virtual qint64 cellHeight() = 0;
    virtual qint64 averageCharWidth() = 0;
    // Width and height of a run; widths add up character by character.
    virtual TextExtent textExtent(QStringView run) = 0;
    // The width of each character of a run, in order, into `widths` (one
    // entry per character): the terms that textExtent adds up.
    virtual void charWidths(QStringView run, std::span<qint64> widths)
    {
        for (qsizetype i = 0; i < run.size(); ++i)
            widths[std::size_t(i)] = textExtent(run.sliced(i, 1)).width;
    }
    // Draws a run with its top-left corner at (x, y) of the printable area.
    virtual void textOut(qint64 x, qint64 y, QStringView run) = 0;
    // Ends the current page and starts the next one.
    virtual void newPage() = 0;
    // Ends the current page; the job's last page.
    virtual void endPage() = 0;
};

// The printer object as the printer text device sees it: one job at a time.
class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    virtual bool printing() const = 0;
    // Starts the job and its first page. Throws EPrinter "Printing in progress"
    // while a job runs, "Printer selected is not valid" when the current
    // printer cannot be opened; either way no job is started.
    virtual void beginDoc() = 0;
    // Printable width and height in device units, valid while a job runs.
    virtual qint64 pageWidth() const = 0;
    virtual qint64 pageHeight() const = 0;
    virtual DrawingSurface &surface() = 0;
    // Ends the job after its last page has ended. Throws EPrinter when the
    // printing system refuses or loses the job; the host is idle afterwards
    // either way.
    virtual void endDoc() = 0;
};

} // namespace vcl
