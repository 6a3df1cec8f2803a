// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupsjob.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupslibrary.h"

#include <QFile>
#include <cmath>
#include <memory>
#include <vector>

namespace vcl::cups {

namespace {

// Pieces small enough that a job is read and sent a little at a time.
constexpr qint64 kChunkSize = 16 * 1024;
// Resolutions beyond this are no printer's.
constexpr double kMaxDotsPerInch = 100000;

struct DestsFree {
    int count;
    cups_dest_t *dests;
    ~DestsFree() { library().cupsFreeDests(count, dests); }
};

// "Queue/instance" names an lpoptions instance of Queue; CUPS jobs go to Queue.
QByteArray queuePart(const QString &queue)
{
    return queue.section(QLatin1Char('/'), 0, 0).toUtf8();
}

struct IppFree {
    void operator()(ipp_t *ipp) const { library().ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFree>;

// The queue's own attributes as CUPS holds them now; null when CUPS does not
// know the queue or no scheduler takes the connection. cupsGetNamedDest is not
// used: on a silent scheduler it goes on looking over a connection of its own
// for minutes.
Ipp queueAttributes(Connection &connection, const QString &queue, std::initializer_list<const char *> wanted)
{
    if (queue.isEmpty() || !connection.http())
        return nullptr;
    char uri[HTTP_MAX_URI];
    library().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                               library().ippPort(), "/printers/%s", queuePart(queue).constData());
    ipp_t *request = library().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    library().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    library().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                           library().cupsUser());
    const std::vector<const char *> names(wanted);
    library().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                            int(names.size()), nullptr, names.data());
    Ipp response(library().cupsDoRequest(connection.http(), request, "/"));
    if (connection.silent())
        notAnswering(connection.server());
    if (!response || library().ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return nullptr;
    return response;
}

// What CUPS said, without the full stop the error box adds itself.
QString cupsSaid()
{
    QString said = QString::fromUtf8(library().cupsLastErrorString()).trimmed();
    while (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
}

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
    what = what.arg(queue);
    if (!said.isEmpty())
        what += QStringLiteral(" (CUPS: %1)").arg(said);
    throw EPrinter(what);
}

[[noreturn]] void jobNotAnswered(const Connection &connection, const QString &queue)
{
    throw EPrinter(QStringLiteral("Printing system is not answering; the job for %1 was not printed (CUPS at "
                                  "%2 said nothing for %3 seconds)")
                       .arg(queue, connection.server().name())
                       .arg(kAnswerTime.count()));
}

// Connects for a job and makes sure the queue is still there: for a queue
// deleted since the job began, cupsCreateJob would only say "No such file or
// directory".
void connectForJob(Connection &connection, const QString &queue)
{
    if (!connection.http())
        throw EPrinter(QStringLiteral("Printing system is not answering; the job for %1 was not printed "
                                      "(no connection to %2)")
                           .arg(queue, connection.server().name()));
    Ipp known;
    try {
        known = queueAttributes(connection, queue, {"printer-name"});
    } catch (const EPrinter &) {
        jobNotAnswered(connection, queue);
    }
    if (!known) {
        const QString said =
            library().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? cupsSaid() : QString();
        refused(queue, IPP_STATUS_ERROR_NOT_FOUND, said.isEmpty() ? QStringLiteral("no such queue") : said);
    }
}

// An empty job with the options on the queue; its id.
int createJob(Connection &connection, const QString &queue, const JobOptions &options)
{
    cups_option_t *cupsOptions = nullptr;
    int optionCount = 0;
    for (const auto &[name, value] : options)
        optionCount = library().cupsAddOption(name.constData(), value.constData(), optionCount, &cupsOptions);
    struct OptionsFree {
        int count;
        cups_option_t *options;
        ~OptionsFree() { library().cupsFreeOptions(count, options); }
    } optionsFree{optionCount, cupsOptions};

    const int jobId = library().cupsCreateJob(connection.http(), queuePart(queue).constData(), "",
                                              optionCount, cupsOptions);
    if (jobId == 0) {
        if (connection.silent())
            jobNotAnswered(connection, queue);
        refused(queue, library().cupsLastError(), cupsSaid());
    }
    return jobId;
}

// The document into the job, whole, piece by piece. On any failure the job
// is cancelled, over a connection of its own as this one is mid-request, so
// that no half-sent document waits on the queue.
void sendDocument(Connection &connection, const QString &queue, int jobId, QIODevice &document)
{
    const QByteArray name = queuePart(queue);
    const auto cancel = [&] {
        if (connection.silent())
            return;
        Connection other(connection.server());
        if (other.http())
            library().cupsCancelJob2(other.http(), name.constData(), jobId, 0);
    };
    const auto lost = [&](ipp_status_t status, const QString &said) {
        const bool silent = connection.silent();
        cancel();
        if (silent)
            jobNotAnswered(connection, queue);
        refused(queue, status, said);
    };

    if (library().cupsStartDocument(connection.http(), name.constData(), jobId, "", CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        lost(library().cupsLastError(), cupsSaid());

    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = document.read(chunk.data(), chunk.size());
        if (read < 0) {
            const QString why = document.errorString();
            cancel();
            throw EPrinter(
                QStringLiteral("The job for %1 was not printed: the print file could not be read (%2)")
                    .arg(queue, why));
        }
        if (read == 0)
            break;
        if (library().cupsWriteRequestData(connection.http(), chunk.constData(), size_t(read)) !=
            HTTP_STATUS_CONTINUE)
            lost(library().cupsLastError(), cupsSaid());
    }

    const ipp_status_t finished = library().cupsFinishDocument(connection.http(), name.constData());
    if (finished > IPP_STATUS_OK_EVENTS_COMPLETE)
        lost(finished, cupsSaid());
}

} // namespace

Queues queues()
{
    return offThread<Queues>([] {
        Queues found;
        Connection connection(Server::current());
        if (!connection.http())
            return found;
        cups_dest_t *dests = nullptr;
        const int count = library().cupsGetDests2(connection.http(), &dests);
        const DestsFree owner{count, dests};
        if (connection.silent())
            notAnswering(connection.server());
        for (int i = 0; i < count; ++i) {
            QString name = QString::fromUtf8(dests[i].name);
            if (dests[i].instance)
                name += QLatin1Char('/') + QString::fromUtf8(dests[i].instance);
            if (dests[i].is_default)
                found.defaultName = name;
            found.names << name;
        }
        return found;
    });
}

bool queueExists(const QString &queue)
{
    return offThread<bool>([queue] {
        Connection connection(Server::current());
        return queueAttributes(connection, queue, {"printer-name"}) != nullptr;
    });
}

int dotsPerInch(int value, ipp_res_t units)
{
    const double dpi = units == IPP_RES_PER_CM ? value * 2.54 : double(value);
    if (!(dpi >= 1 && dpi <= kMaxDotsPerInch))
        return 0;
    return int(std::lround(dpi));
}

int defaultResolution(const QString &queue)
{
    return offThread<int>([queue] {
        Connection connection(Server::current());
        const Ipp attributes = queueAttributes(connection, queue, {"printer-resolution-default"});
        if (!attributes)
            return 0;
        ipp_attribute_t *attr =
            library().ippFindAttribute(attributes.get(), "printer-resolution-default", IPP_TAG_RESOLUTION);
        if (!attr)
            return 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        int yres = 0;
        const int xres = library().ippGetResolution(attr, 0, &yres, &units);
        // Device units are square, so the vertical resolution decides the font size.
        return dotsPerInch(yres > 0 ? yres : xres, units);
    });
}

int submitDocument(const QString &queue, QIODevice &document, const JobOptions &options)
{
    // Waited for to the end: the work reads the document.
    QIODevice *source = &document;
    return offThread<int>(
        [queue, source, options] {
            Connection connection(Server::current());
            connectForJob(connection, queue);
            const int jobId = createJob(connection, queue, options);
            sendDocument(connection, queue, jobId, *source);
            return jobId;
        },
        Waiting::ToTheEnd);
}

int submitPdf(const QString &queue, const QString &pdfPath, const JobOptions &options)
{
    QFile pdf(pdfPath);
    if (!pdf.open(QIODevice::ReadOnly))
        throw EPrinter(QStringLiteral("The job for %1 was not printed: the print file could not be read (%2)")
                           .arg(queue, pdf.errorString()));
    return submitDocument(queue, pdf, options);
}

} // namespace vcl::cups
