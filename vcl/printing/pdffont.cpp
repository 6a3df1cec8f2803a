// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/pdffont.h"

#include <QHashFunctions>
#include <algorithm>
#include <cmath>

namespace vcl::pdf {

// Keeps what pages draw in one face and, once drawing is over, writes it as a composite PDF font.
// use() fills the glyph list and two tables, both sized here by glyph count so that its single
// bounds test covers both. write() sorts the list and gives it to widths(), the face's subset()
// and toUnicode(). Codes in the text are glyph indices throughout. The face must not be null, as
// the initialisers already read it.
Font::Font(std::shared_ptr<const TrueTypeFace> face, int objectId)
    : m_face(std::move(face)), m_objectId(objectId), m_used(std::size_t(m_face->glyphCount()), false),
      m_characters(std::size_t(m_face->glyphCount()), 0)
{
}

namespace {

// Above U+FFFF a character takes a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D83D and
// DE00. Values past U+10FFFF become U+FFFD.
void utf16(Bytes &out, char32_t c)
{
    if (c >= 0x10000 && c <= 0x10FFFF) {
        c -= 0x10000;
        out.hex4(0xD800 + (c >> 10)).hex4(0xDC00 + (c & 0x3FF));
    } else {
        out.hex4(c > 0xFFFF ? 0xFFFD : c);
    }
}

} // namespace

QByteArray Font::toUnicode(const std::vector<quint32> &glyphs) const
{
    std::vector<quint32> mapped;
    for (const quint32 g : glyphs)
        if (m_characters[g])
            mapped.push_back(g);
    Bytes out;
    out << "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block may hold at most 100 entries, so 250 glyphs go out as 100, 100 and 50.
    for (std::size_t i = 0; i < mapped.size(); i += 100) {
        const std::size_t n = std::min<std::size_t>(100, mapped.size() - i);
        out.integer(qint64(n)) << "beginbfchar\n";
        for (std::size_t k = i; k < i + n; ++k) {
            out << '<';
            out.hex4(mapped[k]) << "> <";
            utf16(out, m_characters[mapped[k]]);
            out << ">\n";
        }
        out << "endbfchar\n";
    }
    out << "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
    return out.toByteArray();
}

// Expects ascending glyphs without repeats. Glyphs 3, 4, 5 and 9 give one list from 3 and another
// from 9; with 2048 units to the em an advance of 1229 is written as 600.
QByteArray Font::widths(const std::vector<quint32> &glyphs) const
{
    // Runs of consecutive glyphs share one list.
    Bytes out;
    out << "[ ";
    const double scale = 1000.0 / m_face->unitsPerEm();
    for (std::size_t i = 0; i < glyphs.size();) {
        std::size_t end = i + 1;
        while (end < glyphs.size() && glyphs[end] == glyphs[end - 1] + 1)
            ++end;
        out.integer(glyphs[i]) << "[ ";
        for (std::size_t k = i; k < end; ++k)
            out.integer(std::lround(m_face->advance(glyphs[k]) * scale));
        out << "] ";
        i = end;
    }
    out << ']';
    return out.toByteArray();
}

void Font::write(ObjectWriter &out) const
{
    std::vector<quint32> glyphs = m_glyphs;
    // use() lists a glyph once, so sorting is enough for the runs in widths(), and the tag does
    // not depend on drawing order.
    std::sort(glyphs.begin(), glyphs.end());
    const TrueTypeFace &face = *m_face;

    QByteArray name = face.postScriptName();
    if (name.isEmpty())
        name = "Font" + QByteArray::number(m_objectId);
    // Six capitals that differ with the glyphs held, as subsets are named.
    QByteArray tag(6, 'A');
    size_t seed = qHashRange(glyphs.cbegin(), glyphs.cend(), size_t(m_objectId));
    // Base 26 digits, lowest first: a seed of 30 gives EBAAAA.
    for (char &c : tag) {
        c = char('A' + seed % 26);
        seed /= 26;
    }

    const int descendant = out.reserve();
    const int descriptor = out.reserve();
    const int file = out.reserve();
    const int unicode = out.reserve();

    Bytes &type0 = out.begin(m_objectId);
    type0 << "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" << name << "\n/Encoding /Identity-H\n"
          << "/DescendantFonts [";
    type0.integer(descendant) << "0 R]\n/ToUnicode ";
    type0.integer(unicode) << "0 R>>";

    Bytes &cid = out.begin(descendant);
    cid << "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" << name
        << "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n/FontDescriptor ";
    // The identity map means that subset() has to keep the face's own glyph numbers.
    cid.integer(descriptor) << "0 R\n/CIDToGIDMap /Identity\n/W " << widths(glyphs) << " >>";

    const double scale = 1000.0 / face.unitsPerEm();
    Bytes &d = out.begin(descriptor);
    d << "<< /Type /FontDescriptor\n/FontName /" << tag << '+' << name << "\n/Flags 4 \n/FontBBox [";
    d.real(face.xMin() * scale).real(face.descender() * scale).real(face.xMax() * scale);
    d.real(face.ascender() * scale) << "]\n/ItalicAngle 0 \n/Ascent ";
    d.real(face.ascender() * scale) << "\n/Descent ";
    d.real(face.descender() * scale) << "\n/CapHeight ";
    d.real(face.ascender() * scale) << "\n/StemV 80 \n/FontFile2 ";
    d.integer(file) << "0 R\n>>";

    const QByteArray subset = face.subset(glyphs);
    // stream() puts /Length right after the entries, so they must end in a line break. The data is
    // not compressed, so Length1 equals Length.
    out.stream(file, "/Length1 " + QByteArray::number(subset.size()) + "\n", subset);
    out.stream(unicode, QByteArray(), toUnicode(glyphs));
}

} // namespace vcl::pdf
