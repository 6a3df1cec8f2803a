// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/pdfdocument.h"

#include <QDateTime>
#include <QPainterPath>

namespace vcl::pdf {

// Turns drawing calls into PDF operators gathered in m_page, one page at a time, and hands
// finished pages to m_out. The constructor writes the setup that each page starts with; newPage()
// cuts the buffer back to it, and end() closes the last page before it writes what the pages refer
// to. That works because the numbers of the shared objects are reserved here, ahead of their
// bodies. m_faces carries the fonts and their drawn glyphs across pages until end(). Once m_ended
// is set, drawing calls do nothing.
Document::Document(QIODevice *device, const QPageLayout &layout, int resolution)
    : m_out(device), m_layout(layout), m_resolution(resolution > 0 ? resolution : 1200),
      m_area(layout.paintRectPixels(m_resolution)), m_metrics(m_resolution, m_area.size())
{
    m_info = m_out.reserve();
    m_catalog = m_out.reserve();
    m_pages = m_out.reserve();
    m_state = m_out.reserve();
    m_resources = m_out.reserve();
    // Dots to points, the first dot of the printable area at its place on
    // the paper, y down the page.
    const double scale = 72.0 / m_resolution;
    // Whole points, as the MediaBox in endPage() has them, so the flip in the matrix uses the same
    // sheet height. At 1200 dpi the scale is 0.06: a printable area 100 dots down an 842 point
    // sheet starts at y 836.
    const double paperHeight = layout.fullRectPoints().height();
    const QRect dots = layout.mode() == QPageLayout::FullPageMode ? QRect() : m_area;
    m_page.reserve(64 * 1024);
    m_page << "/GSa gs /CSp cs /CSp CS\n";
    m_page.real(scale) << "0 0 ";
    m_page.real(-scale).real(scale * dots.left()).real(paperHeight + -scale * dots.top()) << "cm\n";
    m_pageStart = m_page.size();
}

Document::~Document() = default;

// Tries the last face used before searching the rest. The reference points into m_faces and holds
// only until another face is added.
Document::FaceInUse &Document::faceOf(const QRawFont &font)
{
    const QString key = TrueTypeFace::keyOf(font);
    if (m_lastFace >= 0 && m_faces[std::size_t(m_lastFace)].key == key)
        return m_faces[std::size_t(m_lastFace)];
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (m_faces[i].key == key) {
            m_lastFace = qsizetype(i);
            return m_faces[i];
        }
    }
    // The entry is kept even when its font stays null, so the tables are examined once per face
    // and later calls go straight to outlines.
    FaceInUse added{key, nullptr};
    // A face whose licence keeps its outlines out of a file is drawn as
    // their shapes, as one without TrueType outlines is.
    if (TrueTypeFace::mayEmbed(font.fontTable("OS/2"))) {
        if (std::shared_ptr<const TrueTypeFace> face = TrueTypeFace::of(font))
            added.font = std::make_unique<Font>(std::move(face), m_out.reserve());
    }
    m_faces.push_back(std::move(added));
    m_lastFace = qsizetype(m_faces.size()) - 1;
    return m_faces.back();
}

// The callers here pass scn as op, which sets the fill colour. Alpha is not written: GSa, defined
// in end(), is opaque.
void Document::color(const QColor &c, const char *op)
{
    m_page << "/CSp cs ";
    m_page.real(double(c.redF())).real(double(c.greenF())).real(double(c.blueF())) << op << "\n/GSa gs\n";
}

// positions needs an entry for each glyph; characters may be shorter, and a glyph past its end is
// recorded with 0, unknown.
void Document::drawGlyphs(const QRawFont &font, std::span<const quint32> glyphs,
                          std::span<const QPointF> positions, std::span<const char32_t> characters,
                          const QColor &c)
{
    if (m_ended || glyphs.empty())
        return;
    FaceInUse &face = faceOf(font);
    if (!face.font) {
        drawOutlines(font, glyphs, positions, c);
        return;
    }
    m_page << "q\n";
    color(c, "scn");
    // The page matrix points y down, which would draw glyphs upside down; the -1 in Tm turns them
    // upright again. Because of it Td takes y negated: from (100, 200) to (150, 230) is written as
    // 50 -30 Td.
    m_page << "BT\n/F";
    m_page.integer(face.font->objectId()).real(font.pixelSize()) << "Tf 1 0 0 -1 0 0 Tm\n";
    // Each glyph moved to from the one before, as Qt's engine writes them.
    double lastX = 0, lastY = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const double x = positions[i].x();
        const double y = positions[i].y();
        m_page.real(x - lastX).real(lastY - y) << "Td <";
        m_page.hex4(glyphs[i]) << "> Tj\n";
        lastX = x;
        lastY = y;
        face.font->use(glyphs[i], i < characters.size() ? characters[i] : 0);
    }
    m_page << "ET\nQ\n";
}

// A face without TrueType outlines, or one whose licence keeps them out of
// the file, is drawn as its outlines' shapes.
void Document::drawOutlines(const QRawFont &font, std::span<const quint32> glyphs,
                            std::span<const QPointF> positions, const QColor &c)
{
    m_page << "q\n";
    color(c, "scn");
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const QPainterPath path = font.pathForGlyph(glyphs[i]).translated(positions[i]);
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element el = path.elementAt(e);
            if (el.isMoveTo()) {
                m_page.real(el.x).real(el.y) << "m\n";
            } else if (el.isLineTo()) {
                m_page.real(el.x).real(el.y) << "l\n";
            } else if (el.isCurveTo() && e + 2 < path.elementCount()) {
                // Qt stores a curve as three elements: the first control point in el, then the
                // second control point and the end point, which the loop must skip.
                const QPainterPath::Element c1 = path.elementAt(e + 1);
                const QPainterPath::Element c2 = path.elementAt(e + 2);
                m_page.real(el.x).real(el.y).real(c1.x).real(c1.y).real(c2.x).real(c2.y) << "c\n";
                e += 2;
            }
        }
    }
    m_page << "f\nQ\n";
}

void Document::fillRect(const QRectF &rect, const QColor &c)
{
    if (m_ended)
        return;
    m_page << "q\n";
    color(c, "scn");
    m_page.real(rect.x()).real(rect.y()).real(rect.width()).real(rect.height()) << "re\nf\nQ\n";
}

void Document::endPage()
{
    const int contents = m_out.reserve();
    const int page = m_out.reserve();
    // stream() copies the page into the writer's output, so newPage() may cut m_page back right
    // after.
    m_out.stream(contents, QByteArray(), m_page.view());
    Bytes &p = m_out.begin(page);
    const QRect paper = m_layout.fullRectPoints();
    p << "<<\n/Type /Page\n/Parent ";
    p.integer(m_pages) << "0 R\n/Contents ";
    p.integer(contents) << "0 R\n/Resources ";
    p.integer(m_resources) << "0 R\n/MediaBox [0 0 " << QByteArray::number(double(paper.width()), 'f') << ' '
                           << QByteArray::number(double(paper.height()), 'f') << "]\n>>";
    m_pageIds.push_back(page);
}

void Document::newPage()
{
    if (m_ended)
        return;
    endPage();
    m_page.truncate(m_pageStart);
}

bool Document::end()
{
    if (m_ended)
        return false;
    endPage();
    m_ended = true;

    // The glyph lists are complete only now that no page can draw again.
    for (const FaceInUse &face : m_faces)
        if (face.font)
            face.font->write(m_out);

    Bytes &resources = m_out.begin(m_resources);
    resources << "<<\n/ColorSpace <<\n/CSp /DeviceRGB\n/CSpg /DeviceGray\n>>\n/ExtGState <<\n/GSa ";
    resources.integer(m_state) << "0 R\n>>\n/Font <<\n";
    for (const FaceInUse &face : m_faces) {
        if (!face.font)
            continue;
        resources << "/F";
        // The number goes in twice, as part of the name and as the reference: /F6 6 0 R.
        resources.integer(face.font->objectId()).integer(face.font->objectId()) << "0 R\n";
    }
    resources << ">>\n>>";

    m_out.begin(m_state) << "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n"
                            "/SMask /None>>";

    Bytes &pages = m_out.begin(m_pages);
    pages << "<<\n/Type /Pages\n/Kids\n[\n";
    for (const int id : m_pageIds)
        pages.integer(id) << "0 R\n";
    pages << "]\n/Count ";
    pages.integer(qint64(m_pageIds.size())) << "\n>>";

    m_out.begin(m_catalog) << "<<\n/Type /Catalog\n/Pages " << QByteArray::number(m_pages) << " 0 R\n>>";

    Bytes &info = m_out.begin(m_info);
    info << "<<\n/Title ";
    if (m_title.isEmpty()) {
        info << "()";
    } else {
        info << "<FEFF";
        // UTF-16 in hex after its byte order mark: the title Aé becomes FEFF004100E9.
        for (const QChar c : m_title)
            info.hex4(c.unicode());
        info << '>';
    }
    info << "\n/Creator ()\n/CreationDate (D:"
         << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() << "Z)\n>>";
    return m_out.finish(m_catalog, m_info);
}

} // namespace vcl::pdf
