// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/cupsjob.h"
#include "vcl/printing/cupsprinters.h"

#include <QPageLayout>
#include <QString>

namespace vcl {

// The printer a job goes to and the settings it goes with, as the print
// dialog leaves them: a plain value the printer object keeps.
struct PrinterSetup {
    // The CUPS queue exactly as chosen, even when no such queue exists.
    QString name;
    // The paper with the printer's printable area on it, upright.
    cups::Paper paper = unknownPaper();
    bool landscape = false;
    // Dots per inch, the same both ways.
    int resolution = kFallbackResolution;

    // A resolution a printer does not state, or states beyond what any has,
    // counts as unknown: the job is laid out at this one instead.
    static constexpr int kFallbackResolution = 1200;
    // For a printer that names no paper: A4, printed to its edges.
    static cups::Paper unknownPaper() { return cups::Paper{QByteArray(), 21000, 29700}; }

    // The queue with its own defaults: its default paper, printable area,
    // orientation and resolution.
    static PrinterSetup defaultsOf(const cups::PrinterInfo &printer);

    // The paper, upright or turned, and where on it the page is laid out:
    // the printable area, turned with the paper.
    QPageLayout pageLayout() const;
    // The CUPS options that carry these settings into a job: always one copy.
    cups::JobOptions jobOptions() const;

    bool operator==(const PrinterSetup &) const = default;
};

} // namespace vcl
