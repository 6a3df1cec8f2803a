// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/pageprint.h"

#include "vcl/controls/tmemo.h"
#include "vcl/printing/tprinter.h"
#include "viewer/heldtext.h"
#include "viewer/pagelayout.h"

namespace viewer {

namespace {

// A view's lines, each read from the view at the moment it is printed.
class MemoLines final : public LineSource {
public:
    explicit MemoLines(vcl::TMemo &view) : m_view(view) {}
    int lineCount() override { return m_view.lineCount(); }
    QString line(int i) override { return m_view.line(i); }

private:
    vcl::TMemo &m_view;
};

} // namespace

void printPage(vcl::TMemo &view, const Title &title, int pageIndex)
{
    MemoLines lines(view);
    vcl::TPrinter &printer = vcl::Printer();
    switch (title.pagePrint) {
    case Title::PagePrint::CourierNew:
        printPlainPage(printer, lines,
                       [&printer] { printer.canvas().setFont(QStringLiteral("Courier New"), 10); });
        return;
    case Title::PagePrint::Headed: {
        const QString heading = title.printHeadings.value(pageIndex);
        printHeadedPage(printer, lines, QStringView(heading).left(HeldTextLimit));
        return;
    }
    }
}

} // namespace viewer
