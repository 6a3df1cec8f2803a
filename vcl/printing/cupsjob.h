// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/printersetup.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cups/ipp.h>

// The program's requests to CUPS. Each runs on a thread of its own over a
// connection of its own while the windows go on handling their events, and
// ends within the answer time (vcl/cupsconnection.h) when CUPS takes the
// connection and says nothing: then it throws EPrinter "Printing system is
// not answering".
namespace vcl::cups {

// The queues CUPS offers, in its order, and the default one.
struct Queues {
    QStringList names;
    QString defaultName;
};
// Empty when no scheduler takes the connection.
Queues queues();

// Whether CUPS knows the queue right now; false when no scheduler takes the
// connection.
bool queueExists(const QString &queue);

// The queue's default resolution in dots per inch, 0 when CUPS does not say.
int defaultResolution(const QString &queue);
// A resolution as a printer states it, in dots per inch; 0 for one no
// printer has.
int dotsPerInch(int value, ipp_res_t units);

// Sends a finished PDF to the queue as one job with an empty title and returns
// the CUPS job id once CUPS has accepted the whole document; a stopped queue
// holds it, which is not an error. A job CUPS refuses or loses on the way, or
// one that cannot be read whole, throws EPrinter saying so, and CUPS is told
// to drop what it got of it.
int submitPdf(const QString &queue, const QString &pdfPath, const JobOptions &options);
// The same for a document already open for reading; it is read on another
// thread and nothing else may use it meanwhile.
int submitDocument(const QString &queue, QIODevice &document, const JobOptions &options);

} // namespace vcl::cups
