// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/locatetext.h"

#include <QString>

namespace viewer {

namespace {

// Upper case for a to z only.
void upperPlainLetters(QString &s, qsizetype from)
{
    QChar *d = s.data();
    for (qsizetype i = from; i < s.size(); ++i) {
        const char16_t c = d[i].unicode();
        if (c >= u'a' && c <= u'z')
            d[i] = QChar(char16_t(c - (u'a' - u'A')));
    }
}

} // namespace

qsizetype locateText(QStringView text, QStringView pattern, qsizetype start)
{
    if (pattern.isEmpty() || start < 0 || start > text.size() || pattern.size() > text.size() - start)
        return -1;
    QString haystack = text.toString();
    QString needle = pattern.toString();
    upperPlainLetters(haystack, start);
    upperPlainLetters(needle, 0);
    return haystack.indexOf(needle, start, Qt::CaseSensitive);
}

} // namespace viewer
