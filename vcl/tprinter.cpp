/*
 * Prints by painting a PDF into a temporary file and handing that file to CUPS. beginDoc checks
 * the queue and sets up file, device and canvas; endDoc completes the PDF, submits it and keeps
 * the job id. finishJob returns the printer to idle, whether the job was sent or failed. While
 * m_printing is set, changing the setup or beginning another job throws.
 */
#include "vcl/tprinter.h"

#include "vcl/cupsjob.h"
#include "vcl/exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace vcl {

namespace {

// The abort procedure: the reader can go on using the windows, and the job
// goes on whatever happens meanwhile.
void handlePendingEvents()
{
    // Event handlers run inside this call and may reach the printer again, where the m_printing
    // checks meet them.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    finishJob();
}

const PrinterSetup &TPrinter::setup()
{
    // The system default is looked up on first use and then kept until a setter replaces it.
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
    const PrinterSetup jobSetup = setup();
    // Qt would quietly print on the default queue instead of a missing one.
    if (!cups::queueExists(jobSetup.name))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));

    auto spool =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/booklets-print-XXXXXX.pdf"));
    if (!spool->open())
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    // Closed so that QPrinter can write to it by name; the file stays on disk until the
    // QTemporaryFile object is destroyed.
    spool->close();

    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(spool->fileName());
    device->setResolution(jobSetup.resolution);
    device->setFullPage(false);
    if (jobSetup.pageLayout.isValid())
        device->setPageLayout(jobSetup.pageLayout);
    device->setColorMode(jobSetup.colorMode);
    device->setDocName(title());
    device->setCreator(QString());
    if (!m_canvas.begin(device.get(), handlePendingEvents))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));

    // Members are set only after the last check that can throw, so a failed start leaves
    // m_printing false and frees the local file and device. Moving the pointer does not move the
    // QPrinter the canvas was given.
    m_jobSetup = jobSetup;
    m_spool = std::move(spool);
    m_device = std::move(device);
    m_pageWidth = m_device->width();
    m_pageHeight = m_device->height();
    m_printing = true;
}

void TPrinter::endDoc()
{
    if (!m_printing)
        return;
    // Runs on a normal return and on a throw alike, so a refused job does not block the next one.
    const auto idle = qScopeGuard([this] { finishJob(); });
    // Ends the last page, handling pending events, and completes the PDF.
    const bool written = m_canvas.end();
    m_device.reset();
    if (!written)
        throw EPrinter(QStringLiteral("Printer refused the job: %1 (the document could not be spooled)")
                           .arg(m_jobSetup.name));
    m_lastJobId =
        cups::submitPdf(m_jobSetup.name, m_spool->fileName(), m_jobSetup.jobOptions(), handlePendingEvents);
}

void TPrinter::finishJob() noexcept
{
    // The canvas ends before the device it paints on is destroyed. After endDoc this is a second
    // call, and the destructor also comes here with no job begun.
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
