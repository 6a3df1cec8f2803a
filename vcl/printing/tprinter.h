// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/core/drawingsurface.h"
#include "vcl/printing/cupsprinters.h"
#include "vcl/printing/printersetup.h"
#include "vcl/printing/requestthread.h"
#include "vcl/printing/tprintercanvas.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace vcl {

namespace pdf {
class Document;
}

// The program-wide printer object: the current printer and its settings, the
// job in progress and the drawing surface with its font.
//
// No window ever waits on the printing system. A job is drawn at once into a
// PDF at the printer's resolution and page layout, then handed to CUPS through
// libcups on the printer object's request thread (vcl/requestthread.h), so
// that a queue refusing or losing it is reported instead of silently lost;
// the printers the print dialog offers are asked for on that thread too. A
// scheduler that says nothing for the answer time (vcl/printing/cupsconnection.h)
// ends the request with "Printing system is not answering". The object lives
// from its first use to the end of the application, which stops its thread.
class TPrinter final : public QObject, public PrintJobHost {
    Q_OBJECT
public:
    TPrinter();
    ~TPrinter() override;

    TPrinterCanvas &canvas() { return m_canvas; }

    // The current printer: none until a confirmed print dialog chooses one
    // (the dialog opens with the system's default printer then).
    bool hasSetup() const { return m_setup.has_value(); }
    const PrinterSetup &setup() const;
    // Makes it the current printer. Throws EPrinter "Printing in progress"
    // while a job is in progress, and the current printer stays.
    void setSetup(const PrinterSetup &setup);

    // Asks CUPS for its printers and what each offers, off the windows'
    // thread; `answered` gets what CUPS said, or its error, on the windows'
    // thread, unless `context` is gone by then.
    using PrintersAnswered = std::function<void(const cups::Outcome<cups::Printers> &)>;
    void askForPrinters(QObject *context, PrintersAnswered answered);
    // Whether a request to CUPS, for printers or for a job, is under way.
    bool busy() const { return m_requests.busy(); }

    // The job's document name: the program never sets one.
    QString title() const { return QString(); }
    // Pages started in the job in progress, 1 for the first.
    int pageNumber() const { return m_canvas.pageNumber(); }

    // PrintJobHost. Printing from the start of beginDoc until CUPS has
    // answered for the job that endDoc handed over.
    bool printing() const override { return m_printing; }
    void beginDoc() override;
    qint64 pageWidth() const override { return m_pageWidth; }
    qint64 pageHeight() const override { return m_pageHeight; }
    DrawingSurface &surface() override { return m_canvas; }
    void endDoc() override;

    // Ends the request under way within the wait step and every one after
    // it, answering none: for the end of the run.
    void shutDown();

signals:
    // The job endDoc handed over has ended: CUPS accepted it as `jobId`, or
    // it was not printed, for the reason `failure` says.
    void jobEnded(int jobId, const QString &failure);

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    void jobAnswered(const cups::Outcome<int> &outcome);
    void dropJob() noexcept;

    std::optional<PrinterSetup> m_setup;
    bool m_printing = false;
    // The settings the job in progress goes with.
    PrinterSetup m_jobSetup;
    std::unique_ptr<QTemporaryFile> m_spool;
    std::unique_ptr<pdf::Document> m_device;
    // After the device: the canvas paints on it and must end first.
    TPrinterCanvas m_canvas;
    qint64 m_pageWidth = 0;
    qint64 m_pageHeight = 0;
    // The CUPS id of the last job CUPS accepted; 0 before the first.
    int m_lastJobId = 0;
    // Last: stopped and joined first, while everything its requests answer
    // to still exists.
    cups::RequestThread m_requests;
};

// The one printer object of the run, made at its first use.
TPrinter &Printer();
// Ends it, as the end of the application does: the request under way gives up
// within the wait step, the request thread is joined and nothing it was asked
// is answered any more. A later Printer() makes a new one.
void endPrinter();

} // namespace vcl
