// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vcl::pdf {

// Text of a PDF file as it is put together: numbers, names and hex strings
// appended to one growing buffer.
//
// Numbers are written as the Qt PDF engine writes them (at most nine
// significant digits, the fraction cut, not rounded), so that the same
// coordinates read back as the same values and the pages draw on the same
// dots whichever writer made them.
class Bytes {
public:
    QByteArray &data() { return m_data; }
    const QByteArray &data() const { return m_data; }
    qsizetype size() const { return m_data.size(); }
    void clear() { m_data.clear(); }

    Bytes &operator<<(const char *text)
    {
        m_data.append(text);
        return *this;
    }
    Bytes &operator<<(const QByteArray &text)
    {
        m_data.append(text);
        return *this;
    }
    Bytes &operator<<(char c)
    {
        m_data.append(c);
        return *this;
    }
    // An integer, then a space.
    Bytes &integer(qint64 value);
    // A real number, then a space.
    Bytes &real(double value);
    // Four hex digits, as a two-byte code in a string.
    Bytes &hex4(quint32 value);

private:
    QByteArray m_data;
};

} // namespace vcl::pdf
