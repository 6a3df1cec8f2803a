// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <cstring>
#include <memory>

namespace vcl::pdf {

// Text of a PDF file as it is put together: numbers, names and hex strings
// appended to one growing buffer. A page writes tens of thousands of
// numbers, so appending is a copy into room made ahead.
//
// Numbers are written as the Qt PDF engine writes them (at most nine
// significant digits, the fraction cut, not rounded), so that the same
// coordinates read back as the same values and the pages draw on the same
// dots whichever writer made them.
class Bytes {
public:
    QByteArrayView view() const { return QByteArrayView(m_text.get(), m_size); }
    QByteArray toByteArray() const { return QByteArray(m_text.get(), m_size); }
    qsizetype size() const { return m_size; }
    void truncate(qsizetype size) { m_size = std::min(size, m_size); }
    void clear() { m_size = 0; }
    void reserve(qsizetype capacity);

    Bytes &append(const char *text, qsizetype length)
    {
        // An empty view may have no data at all.
        if (length > 0)
            std::memcpy(room(length), text, std::size_t(length));
        return *this;
    }
    Bytes &operator<<(const char *text) { return append(text, qsizetype(std::strlen(text))); }
    Bytes &operator<<(QByteArrayView text) { return append(text.data(), text.size()); }
    Bytes &operator<<(const QByteArray &text) { return append(text.constData(), text.size()); }
    Bytes &operator<<(char c)
    {
        *room(1) = c;
        return *this;
    }
    // An integer, then a space.
    Bytes &integer(qint64 value);
    // A real number, then a space.
    Bytes &real(double value);
    // Four hex digits, as a two-byte code in a string.
    Bytes &hex4(quint32 value);

private:
    // `length` more bytes at the end, to be written.
    char *room(qsizetype length)
    {
        if (m_size + length > m_capacity)
            reserve(std::max(m_capacity * 2, m_size + length));
        char *at = m_text.get() + m_size;
        m_size += length;
        return at;
    }

    std::unique_ptr<char[]> m_text;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

} // namespace vcl::pdf
