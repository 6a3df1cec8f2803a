// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Printing as a reader waits for it: the real text view of a booklet window
// read line by line into the real printer canvas over a PDF printer. Each
// case runs beside a reference on the same page: Qt's own QTextDocument::print
// of the same text, or a one-pass line breaker drawing on the same canvas.

#include "benchmain.h"
#include "pagetexts.h"
#include "pdfhost.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/application/tapplication.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/ttabbednotebook.h"
#include "viewer/pagelayout.h"
#include "viewer/titleforms.h"
#include "viewer/unit3.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

const QString Sink = QStringLiteral("/dev/null");

struct ViewLines final : viewer::LineSource {
    explicit ViewLines(vcl::TMemo &view) : view(view) {}
    int lineCount() override { return view.lineCount(); }
    QString line(int i) override { return view.line(i); }
    vcl::TMemo &view;
};

// One title's booklet window on screen, its page views loaded as shipped.
struct Window {
    explicit Window(const viewer::Title &title)
    {
        vcl::Application->destroyForms();
        viewer::createTitleForms(*vcl::Application, title);
        viewer::TabbedNotebookDlg->show();
        QCoreApplication::processEvents();
    }
    vcl::TMemo &memo(int n)
    {
        auto *m = viewer::TabbedNotebookDlg->findChild<vcl::TMemo *>(QStringLiteral("Memo%1").arg(n));
        return *m;
    }
    // How many times over the State page's view holds its page, 0 for as
    // shipped; a new window starts with the shipped text again.
    int stateTimes = 0;
};

Window &window(const char *name)
{
    static std::unique_ptr<Window> current;
    static QString shown;
    if (!current || shown != QLatin1String(name)) {
        current.reset();
        current = std::make_unique<Window>(QLatin1String(name) == QLatin1String("orvane") ? orvane::title()
                                                                                          : kestrin::title());
        shown = QLatin1String(name);
    }
    return *current;
}

// The State page of title A, repeated `times` over in its own view, shown as
// the page a reader prints is.
vcl::TMemo &statePage(int times)
{
    Window &orvane = window("orvane");
    vcl::TMemo &view = orvane.memo(2);
    viewer::TabbedNotebookDlg->TabbedNotebook1->setPageIndex(1);
    if (orvane.stateTimes != times) {
        view.setText(pageText("orvane", 2).repeated(times));
        // Read once, as a page that has been printed before: its lines are
        // laid out from then on.
        view.lineCount();
        orvane.stateTimes = times;
    }
    return view;
}

void printOurs(PdfHost &host, vcl::TMemo &view, int points = 10)
{
    ViewLines lines(view);
    viewer::printPlainPage(host, lines,
                           [&] { host.canvas().setFont(QStringLiteral("Courier New"), points); });
}

// The least a printer layout can do on the same canvas: each line read from
// the view, its characters measured once, broken where the next one would
// pass the right edge, drawn part by part one below the other.
void printOnePass(PdfHost &host, vcl::TMemo &view, int points = 10)
{
    host.beginDoc();
    host.canvas().setFont(QStringLiteral("Courier New"), points);
    vcl::DrawingSurface &s = host.surface();
    const qint64 width = host.pageWidth();
    const qint64 height = host.pageHeight();
    const qint64 advance = s.cellHeight() + 2;
    qint64 y = 0;
    std::vector<qint64> widths;
    auto draw = [&](QStringView part) {
        s.textOut(0, y, part);
        y += advance;
        if (y > height - 2 * advance) {
            s.newPage();
            y = 0;
        }
    };
    const int count = view.lineCount();
    for (int i = 0; i < count; ++i) {
        const QString line = view.line(i);
        widths.resize(std::size_t(line.size()));
        s.charWidths(line, widths);
        qsizetype start = 0;
        qint64 x = 0;
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (c > start && x + widths[std::size_t(c)] > width) {
                draw(QStringView(line).sliced(start, c - start));
                start = c;
                x = 0;
            }
            x += widths[std::size_t(c)];
        }
        draw(QStringView(line).sliced(start));
    }
    host.endDoc();
}

// The same text in the same face: "Courier New" is Liberation Mono, the
// printer's default "System" bold Liberation Sans.
QFont printFont(bool headed)
{
    QFont font(headed ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Mono"));
    font.setPointSize(10);
    font.setBold(headed);
    return font;
}

// A heading, when given, goes first with an empty line under it, as the
// headed page layout prints it.
void printTextDocument(PdfHost &host, vcl::TMemo &view, const QString &heading = {})
{
    QTextDocument doc;
    doc.setDefaultFont(printFont(!heading.isEmpty()));
    doc.setPlainText(heading.isEmpty() ? view.toPlainText()
                                       : heading + QStringLiteral("\n\n") + view.toPlainText());
    doc.print(&host.printer());
}

// A line of 255 characters each wider than the page.
vcl::TMemo &overWideLine()
{
    static vcl::TMemo *view = [] {
        auto *m = new vcl::TMemo;
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setText(QString(255, QLatin1Char('W')) + QStringLiteral("\r\n"));
        return m;
    }();
    return *view;
}

// Runs `print` on a new PDF printer for each iteration; making the printer
// asks CUPS for the default printer, which is no part of either layout, so
// it is left out of the time.
template <typename Print> void eachOnNewPrinter(benchmark::State &state, qreal widthMm, Print print)
{
    std::optional<PdfHost> host;
    for (auto _ : state) {
        state.PauseTiming();
        host.emplace(Sink, widthMm);
        state.ResumeTiming();
        print(*host);
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}

constexpr qreal A4 = 210;
constexpr qreal Narrow = 40;
// Narrower than one character of "Courier New" at 10 points (2.1 mm).
constexpr qreal Sliver = 2;

void page_orvane_state_ours(benchmark::State &state)
{
    vcl::TMemo &view = statePage(int(state.range(0)));
    eachOnNewPrinter(state, A4, [&](PdfHost &host) { printOurs(host, view); });
}
void page_orvane_state_textdocument(benchmark::State &state)
{
    vcl::TMemo &view = statePage(int(state.range(0)));
    eachOnNewPrinter(state, A4, [&](PdfHost &host) { printTextDocument(host, view); });
}

const QString KestrinHeading = QStringLiteral("Genealogical Experts");

void page_kestrin_largest_ours(benchmark::State &state)
{
    vcl::TMemo &view = window("kestrin").memo(5);
    viewer::TabbedNotebookDlg->TabbedNotebook1->setPageIndex(4);
    eachOnNewPrinter(state, A4, [&](PdfHost &host) {
        ViewLines lines(view);
        viewer::printHeadedPage(host, lines, KestrinHeading);
    });
}
void page_kestrin_largest_textdocument(benchmark::State &state)
{
    vcl::TMemo &view = window("kestrin").memo(5);
    viewer::TabbedNotebookDlg->TabbedNotebook1->setPageIndex(4);
    eachOnNewPrinter(state, A4, [&](PdfHost &host) { printTextDocument(host, view, KestrinHeading); });
}

void narrow_state_ours(benchmark::State &state)
{
    vcl::TMemo &view = statePage(1);
    eachOnNewPrinter(state, Narrow, [&](PdfHost &host) { printOurs(host, view); });
}
void narrow_state_onepass(benchmark::State &state)
{
    vcl::TMemo &view = statePage(1);
    eachOnNewPrinter(state, Narrow, [&](PdfHost &host) { printOnePass(host, view); });
}

void overwide_ours(benchmark::State &state)
{
    eachOnNewPrinter(state, Sliver, [](PdfHost &host) { printOurs(host, overWideLine()); });
}
void overwide_onepass(benchmark::State &state)
{
    eachOnNewPrinter(state, Sliver, [](PdfHost &host) { printOnePass(host, overWideLine()); });
}

} // namespace

// Each repetition prints for at least RepetitionSeconds, the longest
// documents once; a round of the table is the median of several such
// repetitions taken at different moments of the run (bench/table.py). A
// first job of each case is printed and thrown away, so that neither side's
// first repetition pays for the font caches the rest find filled.
constexpr double RepetitionSeconds = 0.15;
constexpr double WarmUpSeconds = 0.05;
#define PRINTING(name)                                                                                       \
    BENCHMARK(name)->MinTime(RepetitionSeconds)->MinWarmUpTime(WarmUpSeconds)->Unit(benchmark::kMillisecond)
PRINTING(page_orvane_state_ours)->Arg(1)->Arg(4)->Arg(16)->Arg(64);
PRINTING(page_orvane_state_textdocument)->Arg(1)->Arg(4)->Arg(16)->Arg(64);
PRINTING(page_kestrin_largest_ours);
PRINTING(page_kestrin_largest_textdocument);
PRINTING(narrow_state_ours);
PRINTING(narrow_state_onepass);
PRINTING(overwide_ours);
PRINTING(overwide_onepass);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
