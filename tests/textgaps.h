// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tmemo.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <climits>

// The gaps of one displayed line as drawn: runs of ink-free columns within the
// line, each either where a space stands or between two letters.
struct LineGaps {
    QString text;
    int widestBetweenLetters = 0;
    int narrowestAtSpace = INT_MAX;
    int spaces = 0;
    int spacesSeen = 0;
};

inline bool inkAt(const QImage &image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        if (qGray(image.pixel(x, y)) < 160)
            return true;
    }
    return false;
}

// The view's visible lines, read back from `image`, its viewport as drawn at
// scale `f` (device pixels). A glyph drawn away from where the text was
// measured shows as a gap inside a word as wide as a space, or as a space
// closed up.
inline QList<LineGaps> drawnLines(vcl::TMemo *view, const QImage &image, qreal f)
{
    const qreal shift = -view->horizontalScrollBar()->value();
    QList<LineGaps> lines;
    for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + line.textStart());
            const QRect caret = view->cursorRect(cursor);
            if (caret.top() < 0)
                continue;
            if (caret.bottom() >= view->viewport()->height())
                return lines;
            const int top = qCeil((caret.top() + 1) * f);
            const int bottom = qMin(qFloor((caret.bottom() - 1) * f), image.height() - 1);
            LineGaps gaps;
            gaps.text = block.text().mid(line.textStart(), line.textLength());
            QList<int> spaceCentres;
            for (int k = 0; k < gaps.text.size(); ++k) {
                if (gaps.text[k] != QLatin1Char(' '))
                    continue;
                const int at = line.textStart() + k;
                const qreal left = line.cursorToX(at) + shift, right = line.cursorToX(at + 1) + shift;
                spaceCentres << qFloor((left + right) / 2 * f);
            }
            int first = -1, last = -1;
            // The outermost columns may hold the frame beside a viewport read
            // from the screen; the text starts well inside them.
            for (int x = 2; x < image.width() - 2; ++x) {
                if (inkAt(image, x, top, bottom)) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            }
            for (int centre : spaceCentres) {
                if (centre > first && centre < last)
                    ++gaps.spaces;
            }
            for (int x = first; first >= 0 && x <= last;) {
                if (inkAt(image, x, top, bottom)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x <= last && !inkAt(image, x, top, bottom))
                    ++x;
                const int width = x - start;
                const int atSpaces = int(std::count_if(spaceCentres.cbegin(), spaceCentres.cend(),
                                                       [&](int c) { return c >= start && c < x; }));
                if (atSpaces > 0) {
                    gaps.spacesSeen += atSpaces;
                    gaps.narrowestAtSpace = qMin(gaps.narrowestAtSpace, width);
                } else {
                    gaps.widestBetweenLetters = qMax(gaps.widestBetweenLetters, width);
                }
            }
            lines << gaps;
        }
    }
    return lines;
}

// Each space shows as a gap of its own, wider than any gap between letters.
inline void verifyEvenlySpaced(const QList<LineGaps> &lines)
{
    QVERIFY(lines.size() >= 5);
    for (const LineGaps &line : lines) {
        if (line.spaces == 0)
            continue;
        const QString what = QStringLiteral("\"%1\": widest gap between letters %2 px, narrowest space %3 px")
                                 .arg(line.text)
                                 .arg(line.widestBetweenLetters)
                                 .arg(line.narrowestAtSpace);
        QVERIFY2(line.spacesSeen == line.spaces, qPrintable(what));
        QVERIFY2(line.widestBetweenLetters < line.narrowestAtSpace, qPrintable(what));
    }
}
