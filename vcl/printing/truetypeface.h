// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QRawFont>
#include <memory>
#include <span>
#include <vector>

namespace vcl::pdf {

// One TrueType face as a print job embeds it: the tables a subset of it is
// made of, read once in the run and kept, and the subset of the glyphs a job
// drew, with every glyph at its own index so that the job's glyph indices
// stand in the file as they are.
class TrueTypeFace {
public:
    // The face `font` is drawn with, read once and kept for the rest of the
    // run; null when it has no TrueType outlines (a CFF face) or its tables
    // do not hold together.
    static std::shared_ptr<const TrueTypeFace> of(const QRawFont &font);
    // What tells faces apart in a run: family, style name, weight and slant.
    static QString keyOf(const QRawFont &font);
    // Whether a face whose OS/2 table is `os2` lets a print file carry its
    // outlines: not when its licence allows only installing it where it is
    // (restricted, with neither the preview-and-print nor the editable
    // permission) or only its bitmaps. A face without the table may be.
    static bool mayEmbed(QByteArrayView os2);
    // A face from its tables, for the suites and the fuzz target.
    static std::shared_ptr<const TrueTypeFace> fromTables(const QByteArray &head, const QByteArray &hhea,
                                                          const QByteArray &maxp, const QByteArray &hmtx,
                                                          const QByteArray &loca, const QByteArray &glyf);

    int glyphCount() const { return int(m_offsets.size()) - 1; }
    int unitsPerEm() const { return m_unitsPerEm; }
    int ascender() const { return m_ascender; }
    int descender() const { return m_descender; }
    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    // The glyph's advance in font units.
    int advance(quint32 glyph) const;
    // The face's PostScript name, without spaces; may be empty.
    const QByteArray &postScriptName() const { return m_postScriptName; }

    // A font file of the face holding the outlines of `glyphs` (sorted, no
    // repeats), of the glyphs they are made of, and of glyph 0; every other
    // glyph is empty.
    QByteArray subset(std::span<const quint32> glyphs) const;

private:
    TrueTypeFace() = default;
    bool read(const QByteArray &head, const QByteArray &hhea, const QByteArray &maxp, const QByteArray &hmtx,
              const QByteArray &loca, const QByteArray &glyf);
    QByteArrayView glyphData(quint32 glyph) const;
    // The glyphs a composite glyph is made of directly, added to `into`.
    void addComponents(quint32 glyph, std::vector<quint32> &into) const;

    QByteArray m_head, m_hhea, m_maxp, m_hmtx, m_glyf, m_os2, m_name, m_cvt, m_fpgm, m_prep;
    std::vector<quint32> m_offsets; // into m_glyf, one more than there are glyphs
    int m_unitsPerEm = 1000;
    int m_ascender = 0;
    int m_descender = 0;
    int m_xMin = 0;
    int m_xMax = 0;
    int m_metricCount = 0;
    QByteArray m_postScriptName;
};

} // namespace vcl::pdf
