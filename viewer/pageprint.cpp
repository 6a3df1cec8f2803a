// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/pageprint.h"

#include "vcl/controls/tmemo.h"
#include "vcl/printing/tprinter.h"
#include "viewer/heldtext.h"
#include "viewer/pagelayout.h"

namespace viewer {

namespace {

// Lets the page layouts read a string list. It holds a reference, so the list must outlive it; an
// index past the end gives an empty string through value().
class Lines final : public LineSource {
public:
    explicit Lines(const QStringList &lines) : m_lines(lines) {}
    int lineCount() override { return int(m_lines.size()); }
    QString line(int i) override { return m_lines.value(i); }

private:
    const QStringList &m_lines;
};

} // namespace

// Takes a copy of the view's lines, so later edits to the view do not change what is printed.
QStringList printedLines(vcl::TMemo &view)
{
    QStringList lines;
    const int count = view.lineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << view.line(i).left(HeldTextLimit);
    return lines;
}

void printPage(const QStringList &text, const Title &title, int pageIndex)
{
    Lines lines(text);
    vcl::TPrinter &printer = vcl::Printer();
    switch (title.pagePrint) {
    case Title::PagePrint::CourierNew:
        // The font is set in the hook because the canvas must already belong to the begun job.
        printPlainPage(printer, lines,
                       [&printer] { printer.canvas().setFont(QStringLiteral("Courier New"), 10); });
        return;
    case Title::PagePrint::Headed: {
        // A page index without a heading gives an empty one, and the page still prints.
        const QString heading = title.printHeadings.value(pageIndex);
        printHeadedPage(printer, lines, QStringView(heading).left(HeldTextLimit));
        return;
    }
    }
}

} // namespace viewer
