// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// The printer canvas over a PDF printer of a chosen page, as a print job
// host: what a real job draws on, without the printing system behind it.

#include "vcl/core/drawingsurface.h"
#include "vcl/printing/tprintercanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

class PdfHost final : public vcl::PrintJobHost {
public:
    // A page `widthMm` by `heightMm` millimetres with no margins, at 1200 dots per inch.
    PdfHost(const QString &file, qreal widthMm = 210, qreal heightMm = 297) : m_printer(file)
    {
        m_printer.setResolution(1200);
        m_printer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    QPdfWriter &printer() { return m_printer; }
    vcl::TPrinterCanvas &canvas() { return m_canvas; }

    bool printing() const override { return m_canvas.isActive(); }
    void beginDoc() override { m_canvas.begin(&m_printer); }
    qint64 pageWidth() const override { return m_printer.width(); }
    qint64 pageHeight() const override { return m_printer.height(); }
    vcl::DrawingSurface &surface() override { return m_canvas; }
    void endDoc() override { m_canvas.end(); }

private:
    QPdfWriter m_printer;
    vcl::TPrinterCanvas m_canvas;
};
