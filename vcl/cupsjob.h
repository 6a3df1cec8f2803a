#pragma once

#include "vcl/printersetup.h"

#include <QString>
#include <functional>

namespace vcl::cups {

// Whether CUPS knows the queue right now. False when CUPS does not answer.
bool queueExists(const QString &queue);

// The queue's default resolution in dots per inch, 0 when CUPS does not say.
int defaultResolution(const QString &queue);

// Sends a finished PDF to the queue as one job with an empty title and returns
// the CUPS job id once CUPS has accepted the whole document; a stopped queue
// holds it, which is not an error. A job CUPS refuses or loses on the way
// throws EPrinter saying what CUPS said. pump runs between the chunks sent.
int submitPdf(const QString &queue, const QString &pdfPath, const JobOptions &options,
              const std::function<void()> &pump);

} // namespace vcl::cups
