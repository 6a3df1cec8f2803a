// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/tprinter.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupsjob.h"
#include "vcl/printing/pdfdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace vcl {

// Draws a job into a temporary PDF and hands that file to CUPS on the request thread. beginDoc()
// makes the file, the PDF device and the canvas session; endDoc() finishes them and posts the
// sending; jobAnswered() takes the result, clears the job and emits jobEnded(). m_printing stays
// set over that whole span, so beginDoc() and setSetup() throw until the answer has come.
TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    shutDown();
}

const PrinterSetup &TPrinter::setup() const
{
    static const PrinterSetup none;
    return m_setup ? *m_setup : none;
}

void TPrinter::setSetup(const PrinterSetup &setup)
{
    if (m_printing)
        throw EPrinter(QStringLiteral("Printing in progress"));
    m_setup = setup;
}

void TPrinter::askForPrinters(QObject *context, PrintersAnswered answered)
{
    // Read on the calling thread and copied into the work, which makes it current on the request
    // thread.
    const cups::Server server = cups::Server::current();
    m_requests.post<cups::Printers>(
        context,
        [server](cups::Stop &stop) {
            server.makeCurrent();
            cups::Connection connection(server, stop);
            return cups::askForPrinters(connection);
        },
        std::move(answered));
}

void TPrinter::beginDoc()
{
    if (m_printing)
        throw EPrinter(QStringLiteral("Printing in progress"));
    const PrinterSetup jobSetup = setup();
    if (jobSetup.name.isEmpty())
        throw EPrinter(QStringLiteral("Printer selected is not valid"));

    const QString folder = QDir::tempPath();
    auto spool = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/booklets-print-XXXXXX.pdf"));
    if (!spool->open())
        throw EPrinter(QStringLiteral("Cannot print: no print file can be made in %1 (%2)")
                           .arg(QDir::toNativeSeparators(folder), spool->errorString()));

    // A PDF laid out for the printer: its paper, orientation and printable
    // area, in its dots.
    auto device = std::make_unique<pdf::Document>(spool.get(), jobSetup.pageLayout(), jobSetup.resolution);
    device->setTitle(title());
    // Until this succeeds the job lives in locals, so a throw leaves the members as they were and
    // removes the temporary file.
    if (!m_canvas.begin(device.get()))
        throw EPrinter(QStringLiteral("Cannot print: the print file %1 cannot be written")
                           .arg(QDir::toNativeSeparators(spool->fileName())));

    m_printing = true;
    m_jobSetup = jobSetup;
    m_spool = std::move(spool);
    m_device = std::move(device);
    m_pageWidth = m_device->width();
    m_pageHeight = m_device->height();
}

void TPrinter::endDoc()
{
    // m_device is already gone while a job waits for its answer, so a second call does not send it
    // twice.
    if (!m_printing || !m_device)
        return;
    // A throw below must clear the job, or m_printing would stay set and no further job could
    // begin.
    auto dropped = qScopeGuard([this] { dropJob(); });
    // Ends the last page and completes the PDF.
    const bool written = m_canvas.end();
    m_device.reset();
    if (!written || !m_spool->flush())
        throw EPrinter(
            QStringLiteral("The job for %1 was not printed: the print file %2 could not be written")
                .arg(m_jobSetup.name, QDir::toNativeSeparators(m_spool->fileName())));
    // Closing keeps the file on disk; it is removed when dropJob() destroys the QTemporaryFile,
    // after the answer.
    m_spool->close();

    const cups::Server server = cups::Server::current();
    const QString queue = m_jobSetup.name;
    const QString path = m_spool->fileName();
    const cups::JobOptions options = m_jobSetup.jobOptions();
    m_requests.post<int>(
        this,
        [server, queue, path, options](cups::Stop &stop) {
            QFile pdf(path);
            if (!pdf.open(QIODevice::ReadOnly))
                throw EPrinter(
                    QStringLiteral("The job for %1 was not printed: the print file could not be read (%2)")
                        .arg(queue, pdf.errorString()));
            server.makeCurrent();
            cups::Connection connection(server, stop);
            return cups::sendJob(connection, queue, pdf, options);
        },
        [this](const cups::Outcome<int> &outcome) { jobAnswered(outcome); });
    dropped.dismiss();
}

void TPrinter::jobAnswered(const cups::Outcome<int> &outcome)
{
    int jobId = 0;
    QString failure;
    try {
        jobId = outcome.get();
        m_lastJobId = jobId;
    } catch (const Exception &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    // Before the signal, so that a slot may call beginDoc() at once. jobId is still 0 if the
    // request failed.
    dropJob();
    emit jobEnded(jobId, failure);
}

void TPrinter::dropJob() noexcept
{
    // Does nothing when endDoc() has already ended the canvas; in a job cut short it must come
    // before the device is destroyed.
    m_canvas.end();
    m_device.reset();
    // The spooled PDF goes, sent or not.
    m_spool.reset();
    m_printing = false;
}

void TPrinter::shutDown()
{
    // Joined first, since the work may be reading the spool file that dropJob() removes.
    m_requests.stop();
    dropJob();
}

namespace {

TPrinter *g_printer = nullptr;

} // namespace

void endPrinter()
{
    delete g_printer;
    g_printer = nullptr;
}

TPrinter &Printer()
{
    if (!g_printer) {
        g_printer = new TPrinter;
        // While the application ends: its request thread is joined and
        // nothing of the printer object outlives the run.
        static const bool ending = [] {
            // Registered once for the run, even if endPrinter() was called and a new object made:
            // the routine deletes whichever one g_printer holds then.
            qAddPostRoutine(endPrinter);
            return true;
        }();
        Q_UNUSED(ending);
    }
    return *g_printer;
}

} // namespace vcl
