// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

class QIODevice;

namespace vcl::cups {

class Connection;

// CUPS options of a job, as name, value pairs.
using JobOptions = QList<std::pair<QByteArray, QByteArray>>;

// Sends a document to the queue as one job with an empty title, on the
// request thread, and returns the CUPS job id once CUPS has accepted the
// whole document; a stopped queue holds it, which is not an error. Throws
// EPrinter "Printer selected is not valid" for a queue CUPS does not know,
// with nothing started; a job CUPS refuses or loses on the way, or one that
// cannot be read whole, throws EPrinter saying so, and CUPS is told to drop
// what it got of it. A scheduler that says nothing for the answer time, or
// closes the connection, ends the job with "Printing system is not answering;
// the job for QUEUE was not printed (…)".
int sendJob(Connection &connection, const QString &queue, QIODevice &document, const JobOptions &options);

} // namespace vcl::cups
