// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// The printer canvas over a print file of a chosen page, as a print job
// host: what a real job draws on, without the printing system behind it.
// Its PDF printer is the page Qt's own printing is given.

#include "vcl/core/drawingsurface.h"
#include "vcl/printing/pdfdocument.h"
#include "vcl/printing/tprintercanvas.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <optional>

class PdfHost final : public vcl::PrintJobHost {
public:
    // A page `widthMm` by `heightMm` millimetres with no margins, at 1200 dots per inch.
    PdfHost(const QString &file, qreal widthMm = 210, qreal heightMm = 297)
        : m_layout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QPageLayout::Portrait,
                   QMarginsF(0, 0, 0, 0)),
          m_file(file), m_printer(file)
    {
        m_printer.setResolution(Resolution);
        m_printer.setPageLayout(m_layout);
    }
    // The same page for Qt's own printing.
    QPdfWriter &printer() { return m_printer; }
    vcl::TPrinterCanvas &canvas() { return m_canvas; }

    bool printing() const override { return m_canvas.isActive(); }
    // As the printer object starts a job: the print file made and opened.
    void beginDoc() override
    {
        if (!m_file.open(QIODevice::WriteOnly))
            return;
        m_document.emplace(&m_file, m_layout, Resolution);
        m_canvas.begin(&*m_document);
    }
    qint64 pageWidth() const override { return m_layout.paintRectPixels(Resolution).width(); }
    qint64 pageHeight() const override { return m_layout.paintRectPixels(Resolution).height(); }
    vcl::DrawingSurface &surface() override { return m_canvas; }
    void endDoc() override
    {
        m_canvas.end();
        m_document.reset();
        m_file.close();
    }

private:
    static constexpr int Resolution = 1200;
    QPageLayout m_layout;
    QFile m_file;
    std::optional<vcl::pdf::Document> m_document;
    QPdfWriter m_printer;
    vcl::TPrinterCanvas m_canvas;
};
