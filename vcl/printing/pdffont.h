// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/pdfobjectwriter.h"
#include "vcl/printing/truetypeface.h"

#include <memory>
#include <vector>

namespace vcl::pdf {

// One face as a print file uses it: the glyphs drawn in it, each with the
// character it stands for, written at the end of the job as a Type 0 font of
// the face's subset, glyph indices for codes, with a map back to the text.
class Font {
public:
    Font(std::shared_ptr<const TrueTypeFace> face, int objectId);

    // The object pages name it by.
    int objectId() const { return m_objectId; }
    // A glyph drawn for `character` (0 when unknown); the first character
    // it is drawn for is the one the text reads.
    void use(quint32 glyph, char32_t character)
    {
        if (glyph >= m_characters.size())
            return;
        if (!m_used[glyph]) {
            m_used[glyph] = true;
            m_glyphs.push_back(glyph);
        }
        if (m_characters[glyph] == 0)
            m_characters[glyph] = character;
    }

    // Writes the font and the objects it is made of.
    void write(ObjectWriter &out) const;

private:
    QByteArray toUnicode(const std::vector<quint32> &glyphs) const;
    QByteArray widths(const std::vector<quint32> &glyphs) const;

    std::shared_ptr<const TrueTypeFace> m_face;
    int m_objectId;
    std::vector<bool> m_used;
    std::vector<char32_t> m_characters;
    std::vector<quint32> m_glyphs; // in the order first drawn
};

} // namespace vcl::pdf
