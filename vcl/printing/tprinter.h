// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/core/drawingsurface.h"
#include "vcl/printing/printersetup.h"
#include "vcl/printing/tprintercanvas.h"

#include <QString>
#include <memory>
#include <optional>

class QPrinter;
class QTemporaryFile;

namespace vcl {

// The program-wide printer object: the current printer and its settings, the
// job in progress and the drawing surface with its font.
//
// A job is drawn with Qt into a PDF at the printer's resolution and page
// layout, then handed to CUPS through libcups, so that a queue refusing or
// losing it is reported instead of Qt's silent success. CUPS is only ever
// asked off the windows' thread, and a scheduler that says nothing for the
// answer time (vcl/cupsconnection.h) ends the request with "Printing system
// is not answering". At each page end and while CUPS is asked, pending events
// are handled: the windows stay usable and nothing cancels the job.
class TPrinter final : public PrintJobHost {
public:
    TPrinter();
    ~TPrinter() override;
    TPrinter(const TPrinter &) = delete;
    TPrinter &operator=(const TPrinter &) = delete;

    TPrinterCanvas &canvas() { return m_canvas; }

    // The current printer: the system's default with its defaults until a
    // confirmed print dialog chooses another.
    const PrinterSetup &setup();
    // Makes it the current printer. Throws EPrinter "Printing in progress"
    // while a job is in progress, and the current printer stays.
    void setSetup(const PrinterSetup &setup);
    // The named queue with its defaults; an unknown name fails at the next job.
    void setPrinterName(const QString &name);

    // The job's document name: the program never sets one.
    QString title() const { return QString(); }
    // The CUPS id of the last job CUPS accepted; 0 before the first.
    int lastJobId() const { return m_lastJobId; }
    // Pages started in the job in progress, 1 for the first.
    int pageNumber() const { return m_canvas.pageNumber(); }

    // PrintJobHost. Printing from the start of beginDoc, while CUPS is asked
    // about the printer, to the end of endDoc.
    bool printing() const override { return m_printing; }
    void beginDoc() override;
    qint64 pageWidth() const override { return m_pageWidth; }
    qint64 pageHeight() const override { return m_pageHeight; }
    DrawingSurface &surface() override { return m_canvas; }
    void endDoc() override;

private:
    void finishJob() noexcept;

    std::optional<PrinterSetup> m_setup;
    bool m_printing = false;
    // The settings the job in progress goes with.
    PrinterSetup m_jobSetup;
    std::unique_ptr<QTemporaryFile> m_spool;
    std::unique_ptr<QPrinter> m_device;
    // After the device: the canvas paints on it and must end first.
    TPrinterCanvas m_canvas;
    qint64 m_pageWidth = 0;
    qint64 m_pageHeight = 0;
    int m_lastJobId = 0;
};

// The one printer object of the run.
TPrinter &Printer();

} // namespace vcl
