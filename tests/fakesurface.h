// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// A printer with exact metrics for tests: it is both the job host and the
// drawing surface, and records every job call, page call and drawn run.

#include "vcl/core/drawingsurface.h"
#include "vcl/core/exceptions.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace fake {

struct DrawnRun {
    int page = 0; // 1 for the job's first page
    qint64 x = 0;
    qint64 y = 0;
    QString text;

    bool operator==(const DrawnRun &) const = default;
};

// One drawn character, for checks that must not depend on how text was cut
// into runs.
struct Glyph {
    int page = 0;
    qint64 x = 0;
    qint64 y = 0;
    QChar c;

    bool operator==(const Glyph &) const = default;
};

// How a failed comparison names what was drawn at a place on a page.
inline char *drawnAt(int page, qint64 x, qint64 y, const QString &what)
{
    return qstrdup(
        QStringLiteral("page %1 (%2, %3) %4").arg(page).arg(x).arg(y).arg(what).toUtf8().constData());
}

inline char *toString(const DrawnRun &run)
{
    return drawnAt(run.page, run.x, run.y, QStringLiteral("\"%1\"").arg(run.text));
}

inline char *toString(const Glyph &glyph)
{
    return drawnAt(glyph.page, glyph.x, glyph.y, QStringLiteral("'%1'").arg(glyph.c));
}

class FakePrinter : public vcl::PrintJobHost, public vcl::DrawingSurface {
public:
    // Page and font metrics; change them freely, also while a job runs.
    qint64 width = 2400;
    qint64 height = 3000;
    qint64 cell = 48;
    qint64 average = 25;
    qint64 charWidth = 25;
    QHash<char16_t, qint64> widthOf; // characters whose width is not charWidth
    bool printerValid = true;
    QString endDocError;                         // endDoc throws this, after going idle
    std::function<void(const QString &)> onCall; // runs before each recorded call; may throw

    // What happened, in order: "beginDoc", "newPage", "endPage", "endDoc".
    QStringList calls;
    QList<DrawnRun> runs;
    int page = 0; // the page being drawn, 0 when no job runs

    qint64 widthOfChar(QChar c) const { return widthOf.value(c.unicode(), charWidth); }
    qint64 widthOfText(QStringView text) const
    {
        qint64 sum = 0;
        for (QChar c : text)
            sum += widthOfChar(c);
        return sum;
    }

    int pageCount() const
    {
        return int(calls.count(QStringLiteral("beginDoc")) + calls.count(QStringLiteral("newPage")));
    }

    QList<DrawnRun> runsOnPage(int p) const
    {
        QList<DrawnRun> result;
        for (const DrawnRun &run : runs)
            if (run.page == p)
                result.append(run);
        return result;
    }

    QList<Glyph> glyphs() const
    {
        QList<Glyph> result;
        for (const DrawnRun &run : runs) {
            qint64 x = run.x;
            for (QChar c : run.text) {
                result.append({run.page, x, run.y, c});
                x += widthOfChar(c);
            }
        }
        return result;
    }

    // PrintJobHost
    bool printing() const override { return m_printing; }
    void beginDoc() override
    {
        if (m_printing)
            throw vcl::EPrinter(QStringLiteral("Printing in progress"));
        if (!printerValid)
            throw vcl::EPrinter(QStringLiteral("Printer selected is not valid"));
        record(QStringLiteral("beginDoc"));
        m_printing = true;
        page = 1;
    }
    qint64 pageWidth() const override { return width; }
    qint64 pageHeight() const override { return height; }
    vcl::DrawingSurface &surface() override { return *this; }
    void endDoc() override
    {
        m_printing = false;
        page = 0;
        record(QStringLiteral("endDoc"));
        if (!endDocError.isEmpty())
            throw vcl::EPrinter(endDocError);
    }

    // DrawingSurface
    qint64 cellHeight() override { return cell; }
    qint64 averageCharWidth() override { return average; }
    vcl::TextExtent textExtent(QStringView run) override { return {widthOfText(run), cell}; }
    void textOut(qint64 x, qint64 y, QStringView run) override
    {
        if (onCall)
            onCall(QStringLiteral("textOut"));
        runs.append({page, x, y, run.toString()});
    }
    void newPage() override
    {
        record(QStringLiteral("newPage"));
        ++page;
    }
    void endPage() override { record(QStringLiteral("endPage")); }

private:
    void record(const QString &call)
    {
        if (onCall)
            onCall(call);
        calls.append(call);
    }

    bool m_printing = false;
};

} // namespace fake
