/*
 * Sends a finished PDF to a CUPS queue as one job, and looks up whether a queue exists and what
 * resolution it prints at. Each CUPS call goes through the table library() returns. Lookups share
 * the default connection, while a job is sent over a connection of its own. Sending runs in a
 * fixed order: open the file, connect, find the queue, create the job, start the document, write
 * the chunks, finish. A failure on the way ends in an EPrinter, and once the job exists it is
 * cancelled first.
 */
#include "vcl/cupsjob.h"

#include "vcl/cupslibrary.h"
#include "vcl/exceptions.h"

#include <QFile>
#include <memory>

namespace vcl::cups {

namespace {

// Chunks small enough that the windows stay responsive while a long job is sent.
constexpr qint64 kChunkSize = 16 * 1024;

struct HttpClose {
    void operator()(http_t *http) const { library().httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;

// The count of 1 fits because a named lookup returns a single destination, not a list. unique_ptr
// skips the deleter for a null pointer, so a failed lookup needs no special case.
struct DestFree {
    void operator()(cups_dest_t *dest) const { library().cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

struct DestInfoFree {
    void operator()(cups_dinfo_t *info) const { library().cupsFreeDestInfo(info); }
};
using DestInfo = std::unique_ptr<cups_dinfo_t, DestInfoFree>;

// "Queue/instance" names an lpoptions instance of Queue; CUPS jobs go to Queue.
QByteArray queuePart(const QString &queue)
{
    return queue.section(QLatin1Char('/'), 0, 0).toUtf8();
}

QByteArray instancePart(const QString &queue)
{
    // Takes everything after the first slash: "Laser/draft" gives "draft", plain "Laser" gives an
    // empty array.
    return queue.section(QLatin1Char('/'), 1).toUtf8();
}

Dest namedDest(http_t *http, const QString &queue)
{
    // An empty name is answered as no queue, without asking CUPS.
    if (queue.isEmpty())
        return nullptr;
    const QByteArray name = queuePart(queue);
    const QByteArray instance = instancePart(queue);
    // A null instance asks for the queue itself, so an empty one is passed as null.
    return Dest(library().cupsGetNamedDest(http, name.constData(),
                                           instance.isEmpty() ? nullptr : instance.constData()));
}

// What CUPS said, without the full stop the error box adds itself.
QString cupsSaid()
{
    QString said = QString::fromUtf8(library().cupsLastErrorString()).trimmed();
    while (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
}

// Turns a CUPS status into the sentence the user sees and never returns. Callers must fetch the
// status and text before making another CUPS call, which could replace both.
[[noreturn]] void refused(const QString &queue, ipp_status_t status, const QString &said)
{
    QString what;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        what = QStringLiteral("Printer is not accepting jobs: %1");
        break;
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
        what = QStringLiteral("Printer is no longer available: %1");
        break;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        what = QStringLiteral("Printing system is not answering; the job for %1 was not printed");
        break;
    default:
        what = QStringLiteral("Printer refused the job: %1");
        break;
    }
    // The queue name goes in before the CUPS text is appended, so a "%1" within that text stays as
    // it is.
    what = what.arg(queue);
    if (!said.isEmpty())
        what += QStringLiteral(" (CUPS: %1)").arg(said);
    throw EPrinter(what);
}

} // namespace

bool queueExists(const QString &queue)
{
    return namedDest(CUPS_HTTP_DEFAULT, queue) != nullptr;
}

int defaultResolution(const QString &queue)
{
    Dest dest = namedDest(CUPS_HTTP_DEFAULT, queue);
    if (!dest)
        return 0;
    DestInfo info(library().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info)
        return 0;
    ipp_attribute_t *attr =
        library().cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution");
    // The default is read as a resolution only if it carries that type; otherwise the answer is 0,
    // as for an unknown queue.
    if (!attr || library().ippGetValueTag(attr) != IPP_TAG_RESOLUTION)
        return 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    int yres = 0;
    const int xres = library().ippGetResolution(attr, 0, &yres, &units);
    // Device units are square, so the vertical resolution decides the font size.
    const int res = yres > 0 ? yres : xres;
    // Dots per centimetre become dots per inch: 118 gives 299.72, rounded to 300.
    return units == IPP_RES_PER_CM ? qRound(res * 2.54) : res;
}

int submitPdf(const QString &queue, const QString &pdfPath, const JobOptions &options,
              const std::function<void()> &pump)
{
    // Opened before CUPS is contacted, so an unreadable file leaves no job behind.
    QFile pdf(pdfPath);
    if (!pdf.open(QIODevice::ReadOnly))
        throw EPrinter(QStringLiteral("Printer refused the job: %1 (the spooled document cannot be read: %2)")
                           .arg(queue, pdf.errorString()));

    // A blocking connection, given up after 30000 milliseconds.
    Http http(library().httpConnect2(library().cupsServer(), library().ippPort(), nullptr, AF_UNSPEC,
                                     library().cupsEncryption(), 1, 30000, nullptr));
    if (!http)
        throw EPrinter(QStringLiteral("Printing system is not answering; the job for %1 was not printed "
                                      "(no connection to %2)")
                           .arg(queue, QString::fromUtf8(library().cupsServer())));

    // A queue deleted since the job began: cupsCreateJob would only say "No such
    // file or directory".
    if (!namedDest(http.get(), queue)) {
        // The last CUPS text is used only if the last status is an error; after a success it would
        // explain nothing, and "no such queue" is said instead.
        const QString said =
            library().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? cupsSaid() : QString();
        refused(queue, IPP_STATUS_ERROR_NOT_FOUND, said.isEmpty() ? QStringLiteral("no such queue") : said);
    }

    cups_option_t *cupsOptions = nullptr;
    int optionCount = 0;
    // Adding an option can move the array and change the count, so both are carried from one call
    // to the next.
    for (const auto &[name, value] : options)
        optionCount = library().cupsAddOption(name.constData(), value.constData(), optionCount, &cupsOptions);
    // Built after the loop, so it holds the final array and frees it on every way out, exceptions
    // included.
    struct OptionsFree {
        int count;
        cups_option_t *options;
        ~OptionsFree() { library().cupsFreeOptions(count, options); }
    } optionsFree{optionCount, cupsOptions};

    const QByteArray name = queuePart(queue);
    const int jobId = library().cupsCreateJob(http.get(), name.constData(), "", optionCount, cupsOptions);
    if (jobId == 0)
        refused(queue, library().cupsLastError(), cupsSaid());

    // From here a failure leaves a job behind on the queue; cancel it, over a
    // connection of its own as this one is mid-request, so that no half-sent
    // document waits there.
    const auto lost = [&](ipp_status_t status, const QString &said) {
        // The status and text arrive as arguments, already read, so this cancel request cannot
        // overwrite the reason reported afterwards.
        library().cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), jobId, 0);
        refused(queue, status, said);
    };

    // "Continue" means the server is ready for the document's bytes; the final 1 marks this as the
    // job's only document.
    if (library().cupsStartDocument(http.get(), name.constData(), jobId, "", CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        lost(library().cupsLastError(), cupsSaid());

    QByteArray chunk;
    // A file of 40000 bytes goes out as 16384, 16384 and 7232 bytes, with pump run after each.
    while (!pdf.atEnd()) {
        chunk = pdf.read(kChunkSize);
        if (chunk.isEmpty())
            break;
        if (library().cupsWriteRequestData(http.get(), chunk.constData(), size_t(chunk.size())) !=
            HTTP_STATUS_CONTINUE)
            lost(library().cupsLastError(), cupsSaid());
        if (pump)
            pump();
    }

    // The server's verdict on the document comes only here; statuses up to the compared one count
    // as success.
    const ipp_status_t finished = library().cupsFinishDocument(http.get(), name.constData());
    if (finished > IPP_STATUS_OK_EVENTS_COMPLETE)
        lost(finished, cupsSaid());
    return jobId;
}

} // namespace vcl::cups
