// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/tprintercanvas.h"

#include "vcl/core/faces.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vcl {

TPrinterCanvas::~TPrinterCanvas()
{
    if (m_painter.isActive())
        m_painter.end();
}

void TPrinterCanvas::setFont(const PrinterFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    fontChanged();
}

void TPrinterCanvas::setFont(const QString &name, int points)
{
    PrinterFont font = m_font;
    font.name = name;
    font.size = points;
    setFont(font);
}

void TPrinterCanvas::setFontName(const QString &name)
{
    setFont(name, m_font.size);
}

void TPrinterCanvas::setFontSize(int points)
{
    setFont(m_font.name, points);
}

void TPrinterCanvas::setFontStyle(bool bold, bool italic)
{
    PrinterFont font = m_font;
    font.bold = bold;
    font.italic = italic;
    setFont(font);
}

void TPrinterCanvas::setFontColor(const QColor &color)
{
    PrinterFont font = m_font;
    font.color = color;
    setFont(font);
}

QFont TPrinterCanvas::realizedFont() const
{
    QFont font(mappedFamily(m_font.name));
    // The em height in dots: 10 points stay 10 points at any resolution.
    font.setPixelSize(std::max(1, int(std::lround(m_font.size * double(m_dpi) / 72.0))));
    font.setBold(m_font.bold || faceIsBold(m_font.name));
    font.setItalic(m_font.italic);
    // Run widths add up character by character.
    font.setKerning(false);
    // Outlines at their design widths: at printer resolutions hinting only
    // makes the widths depend on the size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

void TPrinterCanvas::fontChanged()
{
    flushGlyphs();
    forgetMeasures();
    if (m_painter.isActive()) {
        m_painter.setFont(realizedFont());
        m_painter.setPen(m_font.color);
    }
}

void TPrinterCanvas::forgetMeasures()
{
    m_metrics.reset();
    m_metricsF.reset();
    m_cellHeight.reset();
    m_averageCharWidth.reset();
    m_ascent.reset();
    m_latin1Widths.fill(-1);
    m_otherWidths.clear();
    m_rawFont.reset();
    m_latin1Glyphs.fill(std::nullopt);
    m_otherGlyphs.clear();
}

// Cached for the job only, so that no font outlives the application when the
// program-wide printer object is destroyed at exit.
QFontMetrics TPrinterCanvas::metrics()
{
    if (!m_printer)
        return QFontMetrics(realizedFont());
    if (!m_metrics)
        m_metrics.emplace(realizedFont(), m_printer);
    return *m_metrics;
}

bool TPrinterCanvas::begin(QPagedPaintDevice *device)
{
    if (m_printer || !device)
        return false;
    m_dpi = device->logicalDpiY();
    forgetMeasures();
    m_pendingGlyphs.clear();
    m_pendingPositions.clear();
    m_pageInk.clear();
    m_pageInkBounds = QRect();
    if (!m_painter.begin(device))
        return false;
    m_printer = device;
    m_page = 1;
    m_lastPageEnded = false;
    // Text is drawn opaque, its cell filled with white.
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(Qt::white);
    m_painter.setFont(realizedFont());
    m_painter.setPen(m_font.color);
    return true;
}

bool TPrinterCanvas::end()
{
    if (!m_printer)
        return false;
    if (!m_lastPageEnded)
        endPage();
    flushGlyphs();
    m_pageInk.clear();
    m_pageInkBounds = QRect();
    const bool ended = m_painter.end();
    m_printer = nullptr;
    forgetMeasures();
    return ended;
}

qint64 TPrinterCanvas::cellHeight()
{
    if (m_printer && m_cellHeight)
        return *m_cellHeight;
    const QFontMetrics fm = metrics();
    const qint64 height = qint64(fm.ascent()) + fm.descent();
    if (m_printer)
        m_cellHeight = height;
    return height;
}

qint64 TPrinterCanvas::averageCharWidth()
{
    if (m_printer && m_averageCharWidth)
        return *m_averageCharWidth;
    const qint64 width = metrics().averageCharWidth();
    if (m_printer)
        m_averageCharWidth = width;
    return width;
}

qint64 TPrinterCanvas::measureCharWidth(QChar ch)
{
    // Whole dots per character, as the printer's character widths are: runs
    // add up exactly, and 8 average widths are 8 characters of a fixed-pitch
    // face, so tab stops fall on character columns.
    if (!m_printer)
        return qint64(std::llround(QFontMetricsF(realizedFont()).horizontalAdvance(ch)));
    if (!m_metricsF)
        m_metricsF.emplace(realizedFont(), m_printer);
    return qint64(std::llround(m_metricsF->horizontalAdvance(ch)));
}

qint64 TPrinterCanvas::charWidth(QChar ch)
{
    if (!m_printer)
        return measureCharWidth(ch);
    // A page measures the same few characters over and over.
    const char16_t u = ch.unicode();
    if (u < m_latin1Widths.size()) {
        qint64 &width = m_latin1Widths[u];
        if (width < 0)
            width = measureCharWidth(ch);
        return width;
    }
    const auto found = m_otherWidths.constFind(u);
    if (found != m_otherWidths.constEnd())
        return *found;
    const qint64 width = measureCharWidth(ch);
    m_otherWidths.insert(u, width);
    return width;
}

TextExtent TPrinterCanvas::textExtent(QStringView run)
{
    qint64 width = 0;
    for (const QChar ch : run)
        width += charWidth(ch);
    return {width, cellHeight()};
}

void TPrinterCanvas::charWidths(QStringView run, std::span<qint64> widths)
{
    for (qsizetype i = 0; i < run.size(); ++i)
        widths[std::size_t(i)] = charWidth(run[i]);
}

TPrinterCanvas::Glyph TPrinterCanvas::makeGlyph(QChar ch)
{
    if (!m_rawFont)
        m_rawFont = QRawFont::fromFont(m_painter.font());
    Glyph g;
    quint32 index = 0;
    int count = 1;
    if (m_rawFont->glyphIndexesForChars(&ch, 1, &index, &count) && count == 1)
        g.index = index;
    const QRectF box = m_rawFont->boundingRect(g.index);
    g.ink = QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                  QPoint(int(std::ceil(box.right())), int(std::ceil(box.bottom()))))
                .adjusted(-1, -1, 1, 1);
    return g;
}

const TPrinterCanvas::Glyph &TPrinterCanvas::glyph(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < m_latin1Glyphs.size()) {
        std::optional<Glyph> &g = m_latin1Glyphs[u];
        if (!g)
            g = makeGlyph(ch);
        return *g;
    }
    auto found = m_otherGlyphs.constFind(u);
    if (found == m_otherGlyphs.constEnd())
        found = m_otherGlyphs.insert(u, makeGlyph(ch));
    return *found;
}

bool TPrinterCanvas::coversInk(const QRect &area) const
{
    // Text goes down the page: a run below all ink so far is the rule.
    if (!m_pageInkBounds.intersects(area))
        return false;
    return std::any_of(m_pageInk.cbegin(), m_pageInk.cend(),
                       [&](const QRect &ink) { return ink.intersects(area); });
}

void TPrinterCanvas::flushGlyphs(qsizetype count)
{
    if (count == 0)
        return;
    QGlyphRun glyphRun;
    glyphRun.setRawFont(*m_rawFont);
    glyphRun.setGlyphIndexes(m_pendingGlyphs.first(count));
    glyphRun.setPositions(m_pendingPositions.first(count));
    m_painter.drawGlyphRun(QPointF(0, 0), glyphRun);
    m_pendingGlyphs.remove(0, count);
    m_pendingPositions.remove(0, count);
}

void TPrinterCanvas::flushGlyphs()
{
    flushGlyphs(m_pendingGlyphs.size());
}

void TPrinterCanvas::textOut(qint64 x, qint64 y, QStringView run)
{
    if (!m_printer || run.isEmpty())
        return;
    // Each glyph at the whole-dot position the layout counted with.
    if (!m_ascent)
        m_ascent = metrics().ascent();
    const qint64 baseline = y + *m_ascent;
    const qsizetype before = m_pendingGlyphs.size();
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    qint64 pen = x;
    for (const QChar ch : run) {
        // Characters beyond the 16-bit range take two code units and one
        // glyph; Qt lays those out itself.
        if (ch.isSurrogate()) {
            m_pendingGlyphs.resize(before);
            m_pendingPositions.resize(before);
            drawFallback(x, y, run);
            return;
        }
        const Glyph &g = glyph(ch);
        m_pendingGlyphs.append(g.index);
        m_pendingPositions.append(QPointF(qreal(pen), qreal(baseline)));
        left = std::min(left, g.ink.left() + int(pen));
        top = std::min(top, g.ink.top() + int(baseline));
        right = std::max(right, g.ink.right() + int(pen));
        bottom = std::max(bottom, g.ink.bottom() + int(baseline));
        pen += charWidth(ch);
    }
    // Opaque on white: the run's cell is blanked before its glyphs are
    // drawn, over whatever the page holds there.
    const QRect cell(int(x), int(y), int(pen - x), int(cellHeight()));
    if (coversInk(cell)) {
        flushGlyphs(before);
        m_painter.fillRect(QRectF(cell), m_painter.background());
    }
    const QRect ink(QPoint(left, top), QPoint(right, bottom));
    m_pageInk.append(ink);
    m_pageInkBounds |= ink;
}

// The run drawn as Qt lays it out, on its blanked cell. Its ink is not
// known glyph by glyph: it is taken to reach a cell's height around the run.
void TPrinterCanvas::drawFallback(qint64 x, qint64 y, QStringView run)
{
    flushGlyphs();
    const qint64 cell = cellHeight();
    const QRectF area(qreal(x), qreal(y), qreal(textExtent(run).width), qreal(cell));
    m_painter.fillRect(area, m_painter.background());
    m_painter.drawText(QPointF(qreal(x), qreal(y + metrics().ascent())), run.toString());
    const QRect ink = area.toAlignedRect().adjusted(-int(cell), -int(cell), int(cell), int(cell));
    m_pageInk.append(ink);
    m_pageInkBounds |= ink;
}

void TPrinterCanvas::newPage()
{
    if (!m_printer)
        return;
    flushGlyphs();
    m_pageInk.clear();
    m_pageInkBounds = QRect();
    m_printer->newPage();
    ++m_page;
    m_lastPageEnded = false;
}

void TPrinterCanvas::endPage()
{
    if (!m_printer)
        return;
    flushGlyphs();
    m_lastPageEnded = true;
}

} // namespace vcl
