// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/pdfbytes.h"
#include "vcl/printing/pdffont.h"
#include "vcl/printing/pdfmetricsdevice.h"
#include "vcl/printing/pdfobjectwriter.h"

#include <QColor>
#include <QPageLayout>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <memory>
#include <span>
#include <vector>

class QIODevice;

namespace vcl::pdf {

// A print job's PDF, written as it is drawn: pages of glyphs and white cells
// at the printer's dots, each page out as soon as it ends, and at the end the
// subset of each face the job drew in, its outlines as the face has them.
// Pages, text and fills are written operator for operator as Qt's PDF engine
// writes them, so every glyph lands on the same spot whichever made the file.
class Document {
public:
    // Pages of `layout`, at `resolution` dots per inch, written to `device`.
    Document(QIODevice *device, const QPageLayout &layout, int resolution);
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    int resolution() const { return m_resolution; }
    // The printable area in dots.
    qint64 width() const { return m_area.width(); }
    qint64 height() const { return m_area.height(); }
    // What fonts for the pages are measured against.
    QPaintDevice &metricsDevice() { return m_metrics; }
    void setTitle(const QString &title) { m_title = title; }

    // Glyphs of `font` with their baseline origins in dots from the
    // printable area's top-left, and the character each stands for.
    void drawGlyphs(const QRawFont &font, std::span<const quint32> glyphs, std::span<const QPointF> positions,
                    std::span<const char32_t> characters, const QColor &color);
    void fillRect(const QRectF &rect, const QColor &color);
    void newPage();
    // Ends the last page and the file; false when the device failed.
    bool end();
    bool ended() const { return m_ended; }

private:
    struct FaceInUse {
        QString key;
        std::unique_ptr<Font> font; // null: drawn as outlines
    };
    FaceInUse &faceOf(const QRawFont &font);
    void color(const QColor &color, const char *op);
    void drawOutlines(const QRawFont &font, std::span<const quint32> glyphs,
                      std::span<const QPointF> positions, const QColor &color);
    void endPage();

    ObjectWriter m_out;
    QPageLayout m_layout;
    int m_resolution;
    QRect m_area;
    MetricsDevice m_metrics;
    QString m_title;
    int m_info, m_catalog, m_pages, m_state, m_resources;
    std::vector<int> m_pageIds;
    Bytes m_page;
    qsizetype m_pageStart = 0;
    std::vector<FaceInUse> m_faces;
    qsizetype m_lastFace = -1;
    bool m_ended = false;
};

} // namespace vcl::pdf
