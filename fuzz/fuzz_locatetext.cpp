// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Locates a pattern in a text from a start position and compares the answer
// with a plain search: at each position from the start on, every character
// of the pattern equal to the text's, letters a to z matched in either case
// and nothing else folded.
//
// Input: the start position (2 bytes, signed), the pattern's length (1),
// then the characters of the pattern and of the text, one byte each: bytes
// below 0xF0 are Latin-1, the sixteen above stand for characters that a
// Unicode-aware fold would pair with plain letters or with each other (the
// Kelvin sign, the dotless and dotted capital I, the long s, ...).

#include "viewer/locatetext.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char16_t Tricky[16] = {
    0x212A, // KELVIN SIGN: folds to k
    0x0130, // LATIN CAPITAL LETTER I WITH DOT ABOVE
    0x0131, // LATIN SMALL LETTER DOTLESS I
    0x017F, // LATIN SMALL LETTER LONG S
    0x212B, // ANGSTROM SIGN: folds to U+00E5
    0x1E9E, // LATIN CAPITAL LETTER SHARP S
    0x0178, // LATIN CAPITAL LETTER Y WITH DIAERESIS, the upper case of U+00FF
    0x2013, // EN DASH
    0xFF21, // FULLWIDTH LATIN CAPITAL LETTER A
    0xFF41, // FULLWIDTH LATIN SMALL LETTER A
    0x0391, // GREEK CAPITAL LETTER ALPHA
    0x03B1, // GREEK SMALL LETTER ALPHA
    0xD800, // a lone high surrogate
    0xDC00, // a lone low surrogate
    0x2029, // PARAGRAPH SEPARATOR
    0xFFFF, // a noncharacter
};

QChar charOf(uint8_t b)
{
    return b >= 0xF0 ? QChar(Tricky[b - 0xF0]) : QChar(char16_t(b));
}

char16_t plainUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

qsizetype plainSearch(QStringView text, QStringView pattern, qsizetype start)
{
    if (pattern.isEmpty() || start < 0)
        return -1;
    for (qsizetype p = start; p + pattern.size() <= text.size(); ++p) {
        qsizetype i = 0;
        while (i < pattern.size() && plainUpper(text[p + i].unicode()) == plainUpper(pattern[i].unicode()))
            ++i;
        if (i == pattern.size())
            return p;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const qsizetype start = int16_t(uint16_t(data[0] | data[1] << 8));
    const std::size_t patternLength = std::min<std::size_t>(data[2], size - 3);
    QString pattern, text;
    for (std::size_t i = 0; i < patternLength; ++i)
        pattern += charOf(data[3 + i]);
    for (std::size_t i = 3 + patternLength; i < size; ++i)
        text += charOf(data[i]);

    const qsizetype found = viewer::locateText(text, pattern, start);
    const qsizetype expected = plainSearch(text, pattern, start);
    if (found != expected) {
        std::fprintf(stderr, "located at %lld, a plain search finds %lld\n", (long long)found,
                     (long long)expected);
        std::abort();
    }
    return 0;
}
