// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupsjob.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupslibrary.h"

#include <QIODevice>

namespace vcl::cups {

namespace {

// Pieces small enough that a job is read and sent a little at a time.
constexpr qint64 kChunkSize = 16 * 1024;

// "Queue/instance" names an lpoptions instance of Queue; CUPS jobs go to Queue.
QByteArray queuePart(const QString &queue)
{
    return queue.section(QLatin1Char('/'), 0, 0).toUtf8();
}

// What CUPS said, without the full stop the error box adds itself.
QString cupsSaid()
{
    QString said = QString::fromUtf8(library().cupsLastErrorString()).trimmed();
    while (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
}

// `why` names the scheduler as %1.
[[noreturn]] void notPrinted(const Connection &connection, const QString &queue, const QString &why)
{
    throw EPrinter(QStringLiteral("Printing system is not answering; the job for %1 was not printed (%2)")
                       .arg(queue, why.arg(connection.server().name())));
}

// After each call on the connection: the program stopped waiting, or CUPS
// said nothing in time.
void checkAnswered(const Connection &connection, const QString &queue)
{
    if (connection.silent())
        notPrinted(connection, queue,
                   QStringLiteral("CUPS at %1 said nothing for ") + QString::number(kAnswerTime.count()) +
                       QStringLiteral(" seconds"));
    connection.checkAnswered();
}

[[noreturn]] void refused(const Connection &connection, const QString &queue, ipp_status_t status,
                          const QString &said)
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
    case IPP_STATUS_ERROR_INTERNAL:
        // libcups' own status for a connection that ended without an answer.
        notPrinted(connection, queue, QStringLiteral("CUPS at %1 closed the connection"));
    default:
        what = QStringLiteral("Printer refused the job: %1");
        break;
    }
    what = what.arg(queue);
    if (!said.isEmpty())
        what += QStringLiteral(" (CUPS: %1)").arg(said);
    throw EPrinter(what);
}

// Whether CUPS knows the queue right now.
bool queueKnown(Connection &connection, const QString &queue)
{
    char uri[HTTP_MAX_URI];
    library().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                               library().ippPort(), "/printers/%s", queuePart(queue).constData());
    ipp_t *request = library().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    library().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    library().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                           library().cupsUser());
    library().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                           "printer-name");
    const Ipp response(library().cupsDoRequest(connection.http(), request, "/"));
    checkAnswered(connection, queue);
    if (!response)
        refused(connection, queue, library().cupsLastError(), cupsSaid());
    return library().ippGetStatusCode(response.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The job's start: a scheduler to send it to, and a queue CUPS knows.
void checkQueue(Connection &connection, const QString &queue)
{
    if (!connection.http()) {
        checkAnswered(connection, queue);
        notPrinted(connection, queue, QStringLiteral("no connection to %1"));
    }
    if (queue.isEmpty() || !queueKnown(connection, queue))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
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
    checkAnswered(connection, queue);
    if (jobId == 0) {
        const ipp_status_t status = library().cupsLastError();
        const QString said = cupsSaid();
        // For a queue deleted since it was looked up, cupsCreateJob says only
        // "No such file or directory".
        if (status == IPP_STATUS_ERROR_INTERNAL && !queueKnown(connection, queue))
            refused(connection, queue, IPP_STATUS_ERROR_NOT_FOUND, QStringLiteral("no such queue"));
        refused(connection, queue, status, said);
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
        if (connection.silent() || connection.stop().requested())
            return;
        Connection other(connection.server(), connection.stop());
        if (other.http())
            library().cupsCancelJob2(other.http(), name.constData(), jobId, 0);
    };
    const auto check = [&] {
        if (connection.silent() || connection.stop().requested()) {
            cancel();
            checkAnswered(connection, queue);
        }
    };
    const auto lost = [&](ipp_status_t status, const QString &said) {
        cancel();
        refused(connection, queue, status, said);
    };

    const http_status_t started =
        library().cupsStartDocument(connection.http(), name.constData(), jobId, "", CUPS_FORMAT_PDF, 1);
    check();
    if (started != HTTP_STATUS_CONTINUE)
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
        const http_status_t written =
            library().cupsWriteRequestData(connection.http(), chunk.constData(), size_t(read));
        check();
        if (written != HTTP_STATUS_CONTINUE)
            lost(library().cupsLastError(), cupsSaid());
    }

    const ipp_status_t finished = library().cupsFinishDocument(connection.http(), name.constData());
    check();
    if (finished > IPP_STATUS_OK_EVENTS_COMPLETE)
        lost(finished, cupsSaid());
}

} // namespace

int sendJob(Connection &connection, const QString &queue, QIODevice &document, const JobOptions &options)
{
    checkQueue(connection, queue);
    const int jobId = createJob(connection, queue, options);
    sendDocument(connection, queue, jobId, document);
    return jobId;
}

} // namespace vcl::cups
