// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/pdfbytes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vcl::pdf {

void Bytes::reserve(qsizetype capacity)
{
    if (capacity <= m_capacity)
        return;
    capacity = std::max<qsizetype>(capacity, 4096);
    std::unique_ptr<char[]> text(new char[std::size_t(capacity)]);
    if (m_size)
        std::memcpy(text.get(), m_text.get(), std::size_t(m_size));
    m_text = std::move(text);
    m_capacity = capacity;
}

Bytes &Bytes::integer(qint64 value)
{
    char text[24];
    char *end = text + sizeof text;
    char *p = end;
    *--p = ' ';
    const bool negative = value < 0;
    quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (negative)
        *--p = '-';
    return append(p, end - p);
}

Bytes &Bytes::real(double value)
{
    // What no page holds: written as 0 rather than as text no reader takes.
    if (!std::isfinite(value) || std::abs(value) > double(std::numeric_limits<quint32>::max()))
        return append("0 ", 2);
    // Page positions are whole dots: the same text as below, sooner.
    if (value == std::trunc(value))
        return integer(qint64(value));
    char text[40];
    int n = 0;
    if (value < 0) {
        text[n++] = '-';
        value = -value;
    }
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    quint32 units = quint32(whole);
    int digits = int(fraction * 1e9);
    if (digits == 1000000000) {
        ++units;
        digits = 0;
    }
    // Nine digits in all: each digit of the whole part takes one from the
    // fraction.
    char reversed[12];
    int wholeDigits = 0;
    for (quint32 u = units; u; u /= 10)
        reversed[wholeDigits++] = char('0' + u % 10);
    int place = 100000000;
    if (wholeDigits == 0) {
        text[n++] = '0';
    } else {
        for (int i = wholeDigits; i > 0; --i) {
            text[n++] = reversed[i - 1];
            place /= 10;
            digits /= 10;
        }
    }
    if (digits) {
        text[n++] = '.';
        for (; place; place /= 10)
            text[n++] = char('0' + (digits / place) % 10);
    }
    text[n++] = ' ';
    return append(text, n);
}

Bytes &Bytes::hex4(quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char text[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15], digits[(value >> 4) & 15],
                          digits[value & 15]};
    return append(text, 4);
}

} // namespace vcl::pdf
