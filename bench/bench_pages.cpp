// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The two per-request costs a reader waits for, each beside a reference run
// over the same text: a search of the longest page, and laying that page out
// for printing. Read the ratio of each pair.

#include "fakesurface.h"
#include "vcl/core/windows1252.h"
#include "viewer/locatetext.h"
#include "viewer/printertextdevice.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString statePage()
{
    QFile f(QStringLiteral(BOOKLETS_SOURCE_DIR "/titles/orvane/pages/memo2.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return vcl::fromWindows1252(f.readAll());
}

const QString &text()
{
    static const QString t = statePage();
    return t;
}

// A pattern found only near the end: the whole page is searched.
const QString kPattern = QStringLiteral("wyoming");

void locate_ours(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(viewer::locateText(text(), kPattern, 0));
}

void locate_reference_indexOf(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(text().indexOf(kPattern, 0, Qt::CaseInsensitive));
}

void layout_ours(benchmark::State &state)
{
    const QStringList lines = text().split(QStringLiteral("\r\n"));
    for (auto _ : state) {
        fake::FakePrinter printer;
        viewer::PrinterTextDevice device(printer);
        device.open();
        for (const QString &line : lines)
            device.writeLine(line);
        device.close();
        benchmark::DoNotOptimize(printer.runs.size());
    }
}

// The least any layout must do on the same surface: measure and draw every
// line once, one below the other.
void layout_reference_drawLines(benchmark::State &state)
{
    const QStringList lines = text().split(QStringLiteral("\r\n"));
    for (auto _ : state) {
        fake::FakePrinter printer;
        printer.beginDoc();
        qint64 y = 0;
        for (const QString &line : lines) {
            printer.textOut(0, y, line);
            y += printer.textExtent(line).height;
        }
        printer.endPage();
        printer.endDoc();
        benchmark::DoNotOptimize(printer.runs.size());
    }
}

} // namespace

BENCHMARK(locate_ours);
BENCHMARK(locate_reference_indexOf);
BENCHMARK(layout_ours);
BENCHMARK(layout_reference_drawLines);
BENCHMARK_MAIN();
