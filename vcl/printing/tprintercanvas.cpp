// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/tprintercanvas.h"

#include "vcl/core/faces.h"
#include "vcl/printing/pdfdocument.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vcl {

// Measures text in whole printer dots and lays it on the pages of a job, either through QPainter
// on a paged device or straight into a pdf::Document. A job runs from begin() to end(), and
// m_device is non-null just for that time. textOut() appends glyphs to three parallel pending
// lists, which flushGlyphs() draws in one run when the font changes, the page or job ends, or
// older text must be covered. Widths and glyphs are cached per font and job, and textOut()
// advances by the same charWidth() that the measuring calls use.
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

// Works from m_dpi, which keeps the last job's value between jobs and is 1200 before the first. 10
// points at 600 dpi give 10 * 600 / 72 = 83.3, so 83 dots; the lower bound of 1 is there because
// QFont takes no pixel size of zero.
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
    // Before the measures go: pending glyph indexes mean something only in the m_rawFont they were
    // taken from.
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
    // -1 marks a width not yet measured, since 0 is a valid width.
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
    if (!m_device)
        return QFontMetrics(realizedFont());
    if (!m_metrics)
        m_metrics.emplace(realizedFont(), m_device);
    return *m_metrics;
}

void TPrinterCanvas::started(QPaintDevice *device)
{
    m_dpi = device->logicalDpiY();
    forgetMeasures();
    m_pendingGlyphs.clear();
    m_pendingPositions.clear();
    m_pendingCharacters.clear();
    m_pageInk.clear();
    m_pageInkBounds = QRect();
    m_device = device;
    m_page = 1;
    m_lastPageEnded = false;
}

bool TPrinterCanvas::begin(QPagedPaintDevice *device)
{
    if (m_device || !device)
        return false;
    // The canvas state changes only once the painter has opened the device, so a failed begin()
    // leaves no job behind.
    if (!m_painter.begin(device))
        return false;
    started(device);
    m_printer = device;
    // Text is drawn opaque, its cell filled with white.
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(Qt::white);
    m_painter.setFont(realizedFont());
    m_painter.setPen(m_font.color);
    return true;
}

bool TPrinterCanvas::begin(pdf::Document *document)
{
    if (m_device || !document || document->ended())
        return false;
    started(&document->metricsDevice());
    m_document = document;
    return true;
}

bool TPrinterCanvas::end()
{
    if (!m_device)
        return false;
    if (!m_lastPageEnded)
        endPage();
    // Picks up text laid down after endPage(), which textOut() still accepts.
    flushGlyphs();
    m_pageInk.clear();
    m_pageInkBounds = QRect();
    const bool ended = m_document ? m_document->end() : m_painter.end();
    m_device = nullptr;
    m_printer = nullptr;
    m_document = nullptr;
    forgetMeasures();
    return ended;
}

qint64 TPrinterCanvas::cellHeight()
{
    if (m_device && m_cellHeight)
        return *m_cellHeight;
    const QFontMetrics fm = metrics();
    const qint64 height = qint64(fm.ascent()) + fm.descent();
    if (m_device)
        m_cellHeight = height;
    return height;
}

qint64 TPrinterCanvas::averageCharWidth()
{
    if (m_device && m_averageCharWidth)
        return *m_averageCharWidth;
    const qint64 width = metrics().averageCharWidth();
    if (m_device)
        m_averageCharWidth = width;
    return width;
}

qint64 TPrinterCanvas::measureCharWidth(QChar ch)
{
    // Whole dots per character, as the printer's character widths are: runs
    // add up exactly, and 8 average widths are 8 characters of a fixed-pitch
    // face, so tab stops fall on character columns.
    if (!m_device)
        return qint64(std::llround(QFontMetricsF(realizedFont()).horizontalAdvance(ch)));
    if (!m_metricsF)
        m_metricsF.emplace(realizedFont(), m_device);
    return qint64(std::llround(m_metricsF->horizontalAdvance(ch)));
}

// Code units below 256 have a slot in an array, the others go through a hash. Outside a job
// nothing is cached, so the array's initial zeros are never taken for widths.
qint64 TPrinterCanvas::charWidth(QChar ch)
{
    if (!m_device)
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

// Sums widths already rounded: three characters of 83.4 dots give 3 * 83 = 249, where rounding the
// sum would give 250. textOut() moves its pen by the same widths, so this is also the width of its
// cell.
TextExtent TPrinterCanvas::textExtent(QStringView run)
{
    qint64 width = 0;
    for (const QChar ch : run)
        width += charWidth(ch);
    return {width, cellHeight()};
}

// Writes one entry per UTF-16 code unit, so `widths` must hold at least run.size() of them.
void TPrinterCanvas::charWidths(QStringView run, std::span<qint64> widths)
{
    for (qsizetype i = 0; i < run.size(); ++i)
        widths[std::size_t(i)] = charWidth(run[i]);
}

TPrinterCanvas::Glyph TPrinterCanvas::makeGlyph(QChar ch)
{
    if (!m_rawFont)
        m_rawFont = QRawFont::fromFont(QFont(realizedFont(), m_device));
    Glyph g;
    quint32 index = 0;
    int count = 1;
    // `count` goes in as the room in `index` and comes out as the number of glyphs found. If the
    // font lacks the character, the index stays 0, the font's missing glyph.
    if (m_rawFont->glyphIndexesForChars(&ch, 1, &index, &count) && count == 1)
        g.index = index;
    const QRectF box = m_rawFont->boundingRect(g.index);
    // y grows downwards from the baseline, so ink above it is negative. A box from 1.4 to 8.2
    // across becomes 1 to 9, then 0 to 10 with the extra dot.
    g.ink = QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                  QPoint(int(std::ceil(box.right())), int(std::ceil(box.bottom()))))
                .adjusted(-1, -1, 1, 1);
    return g;
}

// Use the reference before the next call: an insert into the hash may move its entries. Forgetting
// the measures ends it too.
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
    // The bounds also span gaps: with ink at the top and the bottom of a page, an area in the
    // middle meets them but no single run.
    return std::any_of(m_pageInk.cbegin(), m_pageInk.cend(),
                       [&](const QRect &ink) { return ink.intersects(area); });
}

void TPrinterCanvas::flushGlyphs(qsizetype count)
{
    // Must return before m_rawFont is used, which is empty until makeGlyph() has run in the
    // current font; a pending glyph implies that it has.
    if (count == 0)
        return;
    if (m_document) {
        m_document->drawGlyphs(*m_rawFont, std::span(m_pendingGlyphs).first(std::size_t(count)),
                               std::span(m_pendingPositions).first(std::size_t(count)),
                               std::span(m_pendingCharacters).first(std::size_t(count)), m_font.color);
        m_pendingGlyphs.remove(0, count);
        m_pendingPositions.remove(0, count);
        m_pendingCharacters.remove(0, count);
        return;
    }
    QGlyphRun glyphRun;
    glyphRun.setRawFont(*m_rawFont);
    glyphRun.setGlyphIndexes(m_pendingGlyphs.first(count));
    glyphRun.setPositions(m_pendingPositions.first(count));
    m_painter.drawGlyphRun(QPointF(0, 0), glyphRun);
    m_pendingGlyphs.remove(0, count);
    m_pendingPositions.remove(0, count);
    m_pendingCharacters.remove(0, count);
}

void TPrinterCanvas::flushGlyphs()
{
    flushGlyphs(m_pendingGlyphs.size());
}

void TPrinterCanvas::textOut(qint64 x, qint64 y, QStringView run)
{
    if (!m_device || run.isEmpty())
        return;
    // Each glyph at the whole-dot position the layout counted with.
    if (!m_ascent)
        m_ascent = metrics().ascent();
    const qint64 baseline = y + *m_ascent;
    // The number of glyphs pending before this run: the point to roll back to for the fallback,
    // and how many to draw first when the cell must be blanked.
    const qsizetype before = m_pendingGlyphs.size();
    // The edges start inverted so that the first glyph sets all four; the run is not empty here,
    // so they end as a real box.
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    qint64 pen = x;
    for (const QChar ch : run) {
        // Characters beyond the 16-bit range take two code units and one
        // glyph; Qt lays those out itself.
        if (ch.isSurrogate()) {
            // The whole run is taken back, since the fallback draws it from its start and the
            // characters before the surrogate would otherwise appear twice.
            m_pendingGlyphs.resize(before);
            m_pendingPositions.resize(before);
            m_pendingCharacters.resize(before);
            drawFallback(x, y, run);
            return;
        }
        const Glyph &g = glyph(ch);
        m_pendingGlyphs.append(g.index);
        m_pendingPositions.append(QPointF(qreal(pen), qreal(baseline)));
        m_pendingCharacters.append(ch.unicode());
        left = std::min(left, g.ink.left() + int(pen));
        top = std::min(top, g.ink.top() + int(baseline));
        right = std::max(right, g.ink.right() + int(pen));
        bottom = std::max(bottom, g.ink.bottom() + int(baseline));
        pen += charWidth(ch);
    }
    // Opaque on white: the run's cell is blanked before its glyphs are
    // drawn, over whatever the page holds there.
    const QRect cell(int(x), int(y), int(pen - x), int(cellHeight()));
    // Asked before this run's own ink is recorded, or the run would meet itself. With 5 glyphs
    // pending and 3 added, the first 5 are drawn, the cell is blanked over them, and the 3 stay
    // pending to go on top.
    if (coversInk(cell)) {
        flushGlyphs(before);
        blank(QRectF(cell));
    }
    const QRect ink(QPoint(left, top), QPoint(right, bottom));
    m_pageInk.append(ink);
    m_pageInkBounds |= ink;
}

// The run drawn as Qt lays it out, on its blanked cell. Its ink is not
// known glyph by glyph: it is taken to reach a cell's height around the run.
void TPrinterCanvas::drawFallback(qint64 x, qint64 y, QStringView run)
{
    // The fallback draws at once, so older text has to be on the page before the blanking covers
    // it.
    flushGlyphs();
    const qint64 cell = cellHeight();
    const QRectF area(qreal(x), qreal(y), qreal(textExtent(run).width), qreal(cell));
    blank(area);
    const QPointF baseline(qreal(x), qreal(y + metrics().ascent()));
    if (m_document) {
        QTextLayout layout(run.toString(), QFont(realizedFont(), m_device), m_device);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // Layout positions count from the top of the line; taking off its ascent puts the line's
        // baseline on ours.
        const QPointF origin = baseline - QPointF(0, line.ascent());
        const QList<uint> codes = run.toUcs4();
        for (const QGlyphRun &glyphs : layout.glyphRuns()) {
            const QRawFont raw = glyphs.rawFont();
            QList<quint32> indexes = glyphs.glyphIndexes();
            QList<QPointF> positions = glyphs.positions();
            for (QPointF &p : positions)
                p += origin;
            // Each glyph reads as the first character of the run it draws.
            QList<char32_t> characters(indexes.size(), 0);
            // Characters are tried in run order, so where two share a glyph the first one stays. A
            // glyph that no single character maps to, such as a ligature, keeps 0.
            for (const uint code : codes) {
                const QChar pair[2] = {QChar::highSurrogate(code), QChar::lowSurrogate(code)};
                const QChar single(char16_t(code & 0xffff));
                const bool wide = QChar::requiresSurrogates(code);
                quint32 found[2] = {0, 0};
                int n = 2;
                if (!raw.glyphIndexesForChars(wide ? pair : &single, wide ? 2 : 1, found, &n) || n != 1)
                    continue;
                const quint32 glyph = found[0];
                for (qsizetype i = 0; i < indexes.size(); ++i)
                    if (indexes[i] == glyph && !characters[i])
                        characters[i] = code;
            }
            m_document->drawGlyphs(raw, indexes, positions, characters, m_font.color);
        }
    } else {
        m_painter.drawText(baseline, run.toString());
    }
    // With a cell height of 100, a run 300 wide at (500, 200) counts as ink from 400 to 900 across
    // and from 100 to 400 down.
    const QRect ink = area.toAlignedRect().adjusted(-int(cell), -int(cell), int(cell), int(cell));
    m_pageInk.append(ink);
    m_pageInkBounds |= ink;
}

void TPrinterCanvas::blank(const QRectF &area)
{
    if (m_document)
        m_document->fillRect(area, Qt::white);
    else
        m_painter.fillRect(area, m_painter.background());
}

void TPrinterCanvas::newPage()
{
    if (!m_device)
        return;
    // Pending glyphs belong to the page being left, so they are drawn before the device moves on.
    flushGlyphs();
    m_pageInk.clear();
    m_pageInkBounds = QRect();
    if (m_document)
        m_document->newPage();
    else
        m_printer->newPage();
    ++m_page;
    m_lastPageEnded = false;
}

// Draws what is pending without starting another page. The flag tells end() that the page needs no
// ending, and newPage() resets it.
void TPrinterCanvas::endPage()
{
    if (!m_device)
        return;
    flushGlyphs();
    m_lastPageEnded = true;
}

} // namespace vcl
