// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/tprinter.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupsjob.h"
#include "vcl/printing/cupslibrary.h"
#include "vcl/printing/offthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace vcl {

namespace {

// Runs at every page end: the events that came meanwhile are handled, so the
// reader can go on using the windows (another Print then fails with
// "Printing in progress"), and the job goes on whatever happens meanwhile.
void handlePendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Where libcups finds no scheduler at once.
constexpr char kNoScheduler[] = "/nonexistent/booklets-no-cups.sock";

// A PDF printer for the job's spool file. Qt asks CUPS for the default
// printer whenever it makes a QPrinter, even one that only writes a file;
// made off the windows' thread with no scheduler to ask, it asks nobody, and
// the PDF it writes is the same.
std::unique_ptr<QPrinter> newPdfPrinter()
{
    return std::move(*resultOffThread<std::unique_ptr<QPrinter>>(
        [] {
            cups::library().cupsSetServer(kNoScheduler);
            auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
            device->setOutputFormat(QPrinter::PdfFormat);
            return device;
        },
        std::nullopt));
}

} // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    finishJob();
}

const PrinterSetup &TPrinter::setup()
{
    if (!m_setup)
        m_setup = PrinterSetup::systemDefault();
    return *m_setup;
}

void TPrinter::setSetup(const PrinterSetup &setup)
{
    if (m_printing)
        throw EPrinter(QStringLiteral("Printing in progress"));
    m_setup = setup;
}

void TPrinter::setPrinterName(const QString &name)
{
    if (m_printing)
        throw EPrinter(QStringLiteral("Printing in progress"));
    m_setup = PrinterSetup::forPrinter(name);
}

void TPrinter::beginDoc()
{
    if (m_printing)
        throw EPrinter(QStringLiteral("Printing in progress"));
    // A job being started holds the printer object too: CUPS is asked off the
    // windows' thread, and a second Print meanwhile must not start another.
    m_printing = true;
    auto idle = qScopeGuard([this] { m_printing = false; });
    const PrinterSetup jobSetup = setup();
    // Qt would quietly print on the default queue instead of a missing one.
    if (!cups::queueExists(jobSetup.name))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));

    const QString folder = QDir::tempPath();
    auto spool = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/booklets-print-XXXXXX.pdf"));
    if (!spool->open())
        throw EPrinter(QStringLiteral("Cannot print: no print file can be made in %1 (%2)")
                           .arg(QDir::toNativeSeparators(folder), spool->errorString()));
    spool->close();

    std::unique_ptr<QPrinter> device = newPdfPrinter();
    device->setOutputFileName(spool->fileName());
    device->setResolution(jobSetup.resolution);
    device->setFullPage(false);
    if (jobSetup.pageLayout.isValid())
        device->setPageLayout(jobSetup.pageLayout);
    device->setColorMode(jobSetup.colorMode);
    device->setDocName(title());
    device->setCreator(QString());
    if (!m_canvas.begin(device.get(), handlePendingEvents))
        throw EPrinter(QStringLiteral("Cannot print: the print file %1 cannot be written")
                           .arg(QDir::toNativeSeparators(spool->fileName())));

    m_jobSetup = jobSetup;
    m_spool = std::move(spool);
    m_device = std::move(device);
    m_pageWidth = m_device->width();
    m_pageHeight = m_device->height();
    idle.dismiss();
}

void TPrinter::endDoc()
{
    if (!m_printing)
        return;
    const auto idle = qScopeGuard([this] { finishJob(); });
    // Ends the last page, handling pending events, and completes the PDF.
    const bool written = m_canvas.end();
    m_device.reset();
    if (!written)
        throw EPrinter(
            QStringLiteral("The job for %1 was not printed: the print file %2 could not be written")
                .arg(m_jobSetup.name, QDir::toNativeSeparators(m_spool->fileName())));
    // Sent off the windows' thread; the events that come meanwhile are handled.
    m_lastJobId = cups::submitPdf(m_jobSetup.name, m_spool->fileName(), m_jobSetup.jobOptions());
}

void TPrinter::finishJob() noexcept
{
    m_canvas.end();
    m_device.reset();
    // The spooled PDF goes, sent or not.
    m_spool.reset();
    m_printing = false;
}

TPrinter &Printer()
{
    static TPrinter printer;
    return printer;
}

} // namespace vcl
