// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/core/drawingsurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QPagedPaintDevice;

namespace vcl {

namespace pdf {
class Document;
}

// The printer font as title code sets it: a Windows face, a size in points, a
// style and a colour. It is realised for whichever printer a job goes to.
struct PrinterFont {
    QString name = QStringLiteral("System");
    int size = 10;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;

    bool operator==(const PrinterFont &) const = default;
};

// The printer's drawing surface: the pages of the job in progress, in printer
// dots, measured and drawn in the canvas font. The font stays from job to job.
class TPrinterCanvas final : public DrawingSurface {
public:
    TPrinterCanvas() = default;
    ~TPrinterCanvas() override;
    TPrinterCanvas(const TPrinterCanvas &) = delete;
    TPrinterCanvas &operator=(const TPrinterCanvas &) = delete;

    const PrinterFont &font() const { return m_font; }
    void setFont(const PrinterFont &font);
    // Face and size; style and colour stay.
    void setFont(const QString &name, int points);
    void setFontName(const QString &name);
    void setFontSize(int points);
    void setFontStyle(bool bold, bool italic);
    void setFontColor(const QColor &color);

    // The font as realised on the printer: its character height is the point
    // size at the printer's vertical resolution, rounded to whole dots.
    QFont realizedFont() const;
    // The vertical dots per inch the font is realised for.
    int resolution() const { return m_dpi; }

    // Starts drawing on the first page of a device laid out for the printer,
    // at its resolution; false when it cannot be opened.
    bool begin(QPagedPaintDevice *device);
    // The same on a print file of the class library's own, drawn on the
    // same dots.
    bool begin(pdf::Document *document);
    // Ends the last page if the job has not, then finishes the document.
    bool end();
    bool isActive() const { return m_device != nullptr; }
    // Pages started so far in the job, 1 for the first.
    int pageNumber() const { return m_page; }

    // DrawingSurface
    qint64 cellHeight() override;
    qint64 averageCharWidth() override;
    TextExtent textExtent(QStringView run) override;
    void charWidths(QStringView run, std::span<qint64> widths) override;
    void textOut(qint64 x, qint64 y, QStringView run) override;
    void newPage() override;
    void endPage() override;

private:
    // A character as drawn in the job's font: its glyph, and the box its ink
    // covers, from the pen position on the baseline, rounded outwards to
    // whole dots and one dot wider on every side.
    struct Glyph {
        quint32 index = 0;
        QRect ink;
    };

    qint64 charWidth(QChar ch);
    const Glyph &glyph(QChar ch);
    Glyph makeGlyph(QChar ch);
    // Draws the glyphs laid down since the last call, in one run; or only
    // the first `count` of them.
    void flushGlyphs();
    void flushGlyphs(qsizetype count);
    void drawFallback(qint64 x, qint64 y, QStringView run);
    void blank(const QRectF &area);
    // The job's state made new for `device`.
    void started(QPaintDevice *device);
    bool coversInk(const QRect &area) const;
    qint64 measureCharWidth(QChar ch);
    QFontMetrics metrics();
    void fontChanged();
    void forgetMeasures();

    PrinterFont m_font;
    int m_dpi = 1200;
    // What the job is measured against, and drawn on: Qt's painter on a
    // paged device, or a print file of our own.
    QPaintDevice *m_device = nullptr;
    QPagedPaintDevice *m_printer = nullptr;
    pdf::Document *m_document = nullptr;
    QPainter m_painter;
    int m_page = 0;
    bool m_lastPageEnded = false;
    // What the job has measured in the current font; dropped when the font
    // or the job changes.
    std::optional<QFontMetrics> m_metrics;
    std::optional<QFontMetricsF> m_metricsF;
    std::optional<qint64> m_cellHeight;
    std::optional<qint64> m_averageCharWidth;
    std::optional<qint64> m_ascent;
    std::array<qint64, 256> m_latin1Widths{}; // -1 until measured
    QHash<char16_t, qint64> m_otherWidths;
    std::optional<QRawFont> m_rawFont;
    std::array<std::optional<Glyph>, 256> m_latin1Glyphs;
    QHash<char16_t, Glyph> m_otherGlyphs;
    // Glyphs laid down on the page and not yet drawn, at their page
    // positions; drawn together when the page, the font or the job ends, or
    // before a run's cell is blanked.
    QList<quint32> m_pendingGlyphs;
    QList<QPointF> m_pendingPositions;
    QList<char32_t> m_pendingCharacters;
    // Where the page has ink, run by run: a run's cell is blanked only where
    // it would cover some, since elsewhere the paper is white already.
    QList<QRect> m_pageInk;
    QRect m_pageInkBounds;
};

} // namespace vcl
