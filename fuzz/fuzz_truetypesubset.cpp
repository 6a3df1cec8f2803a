// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Reads a face from tables of any content and makes subsets of it: whatever
// the tables say, reading and subsetting stay inside them, and a face that
// is read makes a subset that is a font file with its tables in place.
//
// Input: the lengths of head, hhea, maxp, hmtx and loca (2 bytes each, big
// end first), those tables one after the other, and glyf from the rest. The
// glyphs used are the first 64 of the face and each tenth byte of glyf taken
// as a glyph index.

#include "vcl/printing/truetypeface.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 10)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    QByteArray tables[5];
    size_t at = 10;
    for (int i = 0; i < 5; ++i) {
        const size_t length = std::min<size_t>(size - at, size_t((data[2 * i] << 8) | data[2 * i + 1]));
        tables[i] = QByteArray(bytes + at, qsizetype(length));
        at += length;
    }
    const QByteArray glyf(bytes + at, qsizetype(size - at));
    const auto face =
        vcl::pdf::TrueTypeFace::fromTables(tables[0], tables[1], tables[2], tables[3], tables[4], glyf);
    if (!face)
        return 0;

    std::vector<quint32> used;
    for (quint32 g = 1; g < 64 && g < quint32(face->glyphCount()); ++g)
        used.push_back(g);
    for (qsizetype i = 0; i < glyf.size(); i += 10)
        used.push_back(quint8(glyf[i]));
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (const quint32 g : used)
        (void)face->advance(g);

    const QByteArray subset = face->subset(used);
    // The font file header, then as many table records as it says.
    if (subset.size() < 12 || subset.left(4) != QByteArray("\x00\x01\x00\x00", 4))
        std::abort();
    const int tableCount = (quint8(subset[4]) << 8) | quint8(subset[5]);
    if (tableCount < 6 || subset.size() < 12 + 16 * tableCount)
        std::abort();
    return 0;
}
