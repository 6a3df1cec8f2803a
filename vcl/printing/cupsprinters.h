// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cups/ipp.h>

namespace vcl::cups {

class Connection;

// A paper a printer offers, as CUPS names and measures it. Sizes are in
// hundredths of a millimetre, upright.
struct Paper {
    // The PWG media name, which a job asks for.
    QByteArray keyword;
    int width = 0;
    int length = 0;
    // The printer's printable area on it: how far it stays from each edge.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Paper &) const = default;
};

// A queue as CUPS describes it, with what the print dialog offers for it.
struct PrinterInfo {
    QString name;
    QString location;
    // Its make and model.
    QString type;
    QList<Paper> papers;
    // Into papers; -1 when the printer names no paper of its own.
    int defaultPaper = -1;
    // Dots per inch, as the printer offers them.
    QList<int> resolutions;
    int defaultResolution = 0;
    bool landscapeByDefault = false;
};

// The queues CUPS offers, in its order, and the default one.
struct Printers {
    QList<PrinterInfo> printers;
    QString defaultName;

    bool isEmpty() const { return printers.isEmpty(); }
    const PrinterInfo *find(const QString &name) const;
};

// Asks CUPS for its queues and what each offers; on the request thread.
// Empty when no scheduler takes the connection or CUPS has no queue. Throws
// EPrinter "Printing system is not answering" when CUPS says nothing in time
// or closes the connection without an answer.
Printers askForPrinters(Connection &connection);

// A resolution as a printer states it, in dots per inch; 0 for one no
// printer has.
int dotsPerInch(int value, ipp_res_t units);

} // namespace vcl::cups
