// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "fakesurface.h"
#include "vcl/core/exceptions.h"
#include "viewer/pagelayout.h"
#include "viewer/printertextdevice.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <stdexcept>

using fake::DrawnRun;
using fake::FakePrinter;
using fake::Glyph;
using viewer::PrinterTextDevice;

namespace {

// A text view's lines, recording how the print operation reads them.
struct Lines : viewer::LineSource {
    // The text is set by the test; the counters and onRead let it check when and how often the
    // lines are read.
    QStringList text;
    int countReads = 0;
    QList<int> reads;
    std::function<void(int)> onRead;

    int lineCount() override
    {
        ++countReads;
        return int(text.size());
    }
    QString line(int i) override
    {
        reads.append(i);
        // Called after the index is recorded and before the text is handed out, so a hook that
        // throws stands for a view that fails in the middle of a read.
        if (onRead)
            onRead(i);
        return text.value(i);
    }
};

QStringList numberedLines(int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(QStringLiteral("Line %1").arg(i + 1));
    return result;
}

// Characters that differ from their neighbours, so that a wrong cut shows.
QString distinctText(qsizetype length)
{
    QString result;
    for (qsizetype i = 0; i < length; ++i)
        result.append(QChar(u'A' + char16_t(i % 26)));
    return result;
}

void printText(FakePrinter &printer, QStringView text)
{
    PrinterTextDevice device(printer);
    device.open();
    device.write(text);
    device.close();
}

// Returns the message of the EPrinter that the call throws, or an empty string if it throws
// nothing. Other exceptions pass through and fail the test.
template <typename F> QString printerError(F &&f)
{
    try {
        f();
    } catch (const vcl::EPrinter &e) {
        return e.message();
    }
    return {};
}

// The layout rules stated the straightforward way, for comparison: a part
// that does not fit is measured again after each character it drops.
void printByRemeasuring(FakePrinter &printer, QStringView text)
{
    printer.beginDoc();
    const qint64 width = printer.pageWidth();
    const qint64 height = printer.pageHeight();
    qint64 x = 0;
    qint64 y = 0;
    qint64 lineHeight = 0;
    // Ends a line. A line on which nothing was measured advances by the bare cell height, for
    // example 48, while one with text advances by its height plus 2, so 50.
    auto endLine = [&] {
        x = 0;
        const qint64 advance = lineHeight != 0 ? lineHeight : printer.cellHeight();
        y += advance;
        // The page turns when fewer than two further lines would fit. With a height of 3000 and an
        // advance of 50 the limit is 2900: a line may start at 2900, but the next would start at
        // 2950 and goes to the new page. On a very low page the limit is negative and every line
        // end turns the page.
        if (y > height - 2 * advance) {
            printer.newPage();
            y = 0;
        }
        // Cleared here and not at a form feed, so a line that continues after a form feed keeps
        // the height it had before.
        lineHeight = 0;
    };
    auto place = [&](QStringView run) {
        while (!run.isEmpty()) {
            qsizetype count = run.size();
            vcl::TextExtent extent = printer.textExtent(run);
            // Drops one character at a time from the end until the rest fits or nothing is left.
            // On a width of 2400 with characters of 25, a run of 100 starting at x = 0 is cut to
            // 96.
            while (count > 0 && x + extent.width > width)
                extent = printer.textExtent(run.first(--count));
            // At the start of a line one character is taken even if it is wider than the page.
            // Without this the loop would go on ending lines forever.
            if (count == 0 && x == 0)
                extent = printer.textExtent(run.first(++count));
            // The 2 is added when the height is stored, so a second run of height 48 is not above
            // the stored 50 and leaves it alone.
            if (extent.height > lineHeight)
                lineHeight = extent.height + 2;
            if (count > 0)
                printer.textOut(x, y, run.first(count));
            // If text is left over, the line ends and the rest is tried again from x = 0. This
            // also covers a count of 0 in mid-line, where nothing is drawn and the whole run moves
            // down.
            run = run.sliced(count);
            if (run.isEmpty())
                x += extent.width;
            else
                endLine();
        }
    };
    auto layOut = [&](QStringView load) {
        qsizetype start = 0;
        // Runs one step past the end, so that the text after the last control character is placed
        // as well. In that step c is 0 and no control action follows.
        for (qsizetype i = 0; i <= load.size(); ++i) {
            const char16_t c = i < load.size() ? load[i].unicode() : 0;
            if (i < load.size() && c != 9 && c != 10 && c != 12 && c != 13)
                continue;
            // A carriage return ends a run like the other three, but has no action below: the next
            // run goes on at the same x.
            place(load.sliced(start, i - start));
            start = i + 1;
            if (c == 9) {
                // At least 1, since the stop distance is used as a divisor and the average width
                // may be 0.
                const qint64 stop = std::max<qint64>(8 * printer.averageCharWidth(), 1);
                // With stops every 200, x = 198 gives 398 - 199 + 1 = 200, but x = 199 gives 399 -
                // 0 + 1 = 400: one unit before a stop, the tab skips it. With a distance of 1 each
                // tab moves by 2.
                x = x + stop - ((x + stop + 1) % stop) + 1;
                // A stop exactly at the width stays on the line. Only one beyond it ends the line,
                // and x is then 0, not the next stop.
                if (x > width)
                    endLine();
            } else if (c == 10) {
                endLine();
            } else if (c == 12) {
                printer.newPage();
                x = 0;
                y = 0;
            }
        }
    };
    // Loads as the device's buffer makes them.
    qsizetype loadStart = 0;
    // A load ends with a line feed or when it reaches BufferSize characters. The split matters
    // because a run does not reach across loads: text cut there is drawn as two runs.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i + 1 - loadStart == PrinterTextDevice::BufferSize || text[i].unicode() == 10) {
            layOut(text.sliced(loadStart, i + 1 - loadStart));
            loadStart = i + 1;
        }
    }
    layOut(text.sliced(loadStart));
    printer.endPage();
    printer.endDoc();
}

// The calls of a job that fits one page. Further pages add newPage, while drawn text is not among
// the calls and is checked through the printer's runs.
const QStringList oneJob{QStringLiteral("beginDoc"), QStringLiteral("endPage"), QStringLiteral("endDoc")};

} // namespace

// Each test works on its own FakePrinter, so none depends on another. Most expected numbers rest
// on its starting metrics: characters of 25 on a width of 2400, so 96 to a line, tab stops every
// 200, and a cell height of 48, which makes 50 for a line with text and 48 for an empty one.
class TestPrinterTextDevice : public QObject {
    Q_OBJECT

private slots:
    void plainPageWorkedExample();
    void headedPageWorkedExample();
    void longLineBreaksAtPageWidth();
    void tabStops_data();
    void tabStops();
    void tabOnlyLineAdvancesLikeEmptyLine();
    void chunkSizeMakesNoDifference_data();
    void chunkSizeMakesNoDifference();
    void bufferIsLaidOutWhenFullOrAtLineEnd();
    void bufferLoadsContinueThePosition();
    void carriageReturnChangesNothing_data();
    void carriageReturnChangesNothing();
    void formFeedKeepsLineHeight_data();
    void formFeedKeepsLineHeight();
    void lineEndingInBottomZoneLeavesEmptyPage_data();
    void lineEndingInBottomZoneLeavesEmptyPage();
    void trailingSpaceMovesToNextLineAlone();
    void emptyJobIsOnePage();
    void emptyViews();
    void characterWiderThanPage_data();
    void characterWiderThanPage();
    void zeroAverageWidth_data();
    void zeroAverageWidth();
    void highResolutionPositions();
    void highResolutionLineBreaks_data();
    void highResolutionLineBreaks();
    void printedLinesAreCut_data();
    void printedLinesAreCut();
    void openWhilePrinting();
    void openWithInvalidPrinter();
    void failedWriteEndsJob();
    void failedLineReadEndsJob();
    void failedCloseEndsJob_data();
    void failedCloseEndsJob();
    void droppedDeviceEndsJob();
    void useWhileClosedIsRefused();
    void layoutMatchesTheRemeasuringRule_data();
    void layoutMatchesTheRemeasuringRule();
};

void TestPrinterTextDevice::plainPageWorkedExample()
{
    FakePrinter printer;
    // The hook stands for setting the font: all measures must be taken after it.
    printer.cell = 10;
    // Deliberately wrong values that the hook replaces. Had the device measured before the hook,
    // the first line would stand at 10 and not at 48.
    printer.charWidth = 7;
    Lines lines;
    lines.text = numberedLines(130);
    lines.onRead = [&](int i) {
        // Each line is read only once the one before it has been printed.
        QCOMPARE(printer.runs.size(), qsizetype(i));
    };
    bool hookRan = false;
    viewer::printPlainPage(printer, lines, [&] {
        // The hook has to run after beginDoc and before anything is drawn.
        QCOMPARE(printer.calls, QStringList{QStringLiteral("beginDoc")});
        printer.cell = 48;
        printer.charWidth = 25;
        hookRan = true;
    });
    QVERIFY(hookRan);

    QList<DrawnRun> expected;
    for (int i = 0; i < 130; ++i) {
        if (i < 58) {
            expected.append({1, 0, 48 + 50 * i, lines.text[i]});
        } else {
            const int j = i - 58;
            expected.append({2 + j / 59, 0, 50 * (j % 59), lines.text[i]});
        }
    }
    QCOMPARE(printer.runs, expected);
    QCOMPARE(printer.runsOnPage(1).last().y, 2898);
    QCOMPARE(printer.runsOnPage(2).size(), 59);
    QCOMPARE(printer.runsOnPage(2).last().y, 2900);
    QCOMPARE(printer.pageCount(), 3);
    QCOMPARE(printer.calls.last(), QStringLiteral("endDoc"));
    // The number of lines is asked for once, and each line is read once and in order.
    QCOMPARE(lines.countReads, 1);
    QCOMPARE(lines.reads.size(), 130);
    for (int i = 0; i < lines.reads.size(); ++i)
        QCOMPARE(lines.reads[i], i);
    QVERIFY(!printer.printing());
}

void TestPrinterTextDevice::headedPageWorkedExample()
{
    FakePrinter printer;
    Lines lines;
    lines.text = numberedLines(130);
    viewer::printHeadedPage(printer, lines, u"Sales by sealed bid");

    QList<DrawnRun> expected{{1, 0, 0, QStringLiteral("Sales by sealed bid")}};
    for (int i = 0; i < 130; ++i) {
        // The heading takes 50 and the empty line after it 48, so text starts at 98. That leaves
        // room for 57 lines, the last at 98 + 56 * 50 = 2898, one fewer than on a plain page.
        if (i < 57) {
            expected.append({1, 0, 98 + 50 * i, lines.text[i]});
        } else {
            const int j = i - 57;
            expected.append({2 + j / 59, 0, 50 * (j % 59), lines.text[i]});
        }
    }
    QCOMPARE(printer.runs, expected);
    QCOMPARE(printer.runsOnPage(1).size(), 58);
    QCOMPARE(printer.runsOnPage(1).last().y, 2898);
    QCOMPARE(lines.countReads, 1);
    QVERIFY(!printer.printing());
}

void TestPrinterTextDevice::longLineBreaksAtPageWidth()
{
    FakePrinter printer;
    // 100 characters need 2500 units, so the last four go to a line of their own and the following
    // text moves down by one more line.
    const QString line = distinctText(100);
    PrinterTextDevice device(printer);
    device.open();
    device.writeLine(u"first");
    device.writeLine(line);
    device.writeLine(u"after");
    device.close();

    const QList<DrawnRun> expected{{1, 0, 0, QStringLiteral("first")},
                                   {1, 0, 50, line.first(96)},
                                   {1, 0, 100, line.sliced(96)},
                                   {1, 0, 150, QStringLiteral("after")}};
    QCOMPARE(printer.runs, expected);
}

void TestPrinterTextDevice::tabStops_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("expectedX");
    QTest::addColumn<qint64>("expectedY");

    QTest::newRow("from 0") << qint64(0) << qint64(200) << qint64(0);
    QTest::newRow("from 198") << qint64(198) << qint64(200) << qint64(0);
    // One unit before the stop at 200, the tab goes on to 400.
    QTest::newRow("from 199") << qint64(199) << qint64(400) << qint64(0);
    QTest::newRow("from 200") << qint64(200) << qint64(400) << qint64(0);
    // A stop at the very edge keeps the line; the text after it does not fit.
    QTest::newRow("to the edge") << qint64(2390) << qint64(0) << qint64(50);
    // Past the edge the tab itself ends the line.
    QTest::newRow("past the edge") << qint64(2400) << qint64(0) << qint64(50);
}

void TestPrinterTextDevice::tabStops()
{
    QFETCH(qint64, start);
    QFETCH(qint64, expectedX);
    QFETCH(qint64, expectedY);

    FakePrinter printer;
    // Makes a single character as wide as the wanted start, so the tab begins exactly there. Row 0
    // leaves the character out.
    printer.widthOf[u'#'] = start;
    printText(printer, start > 0 ? u"#\tZ" : u"\tZ");

    QCOMPARE(printer.runs.last(), (DrawnRun{1, expectedX, expectedY, QStringLiteral("Z")}));
}

void TestPrinterTextDevice::tabOnlyLineAdvancesLikeEmptyLine()
{
    FakePrinter printer;
    // Tabs move the position but measure no text, so the line advances by 48 and not by 50.
    printText(printer, u"\t\t\r\nZ");
    QCOMPARE(printer.runs, (QList<DrawnRun>{{1, 0, 48, QStringLiteral("Z")}}));
}

void TestPrinterTextDevice::chunkSizeMakesNoDifference_data()
{
    QTest::addColumn<int>("chunk");
    // Sizes on both sides of the buffer's 128 characters, along with single characters and pieces
    // larger than the buffer.
    for (int chunk : {1, 7, 127, 128, 129, 300})
        QTest::addRow("%d", chunk) << chunk;
}

void TestPrinterTextDevice::chunkSizeMakesNoDifference()
{
    QFETCH(int, chunk);

    QString text;
    text += QStringLiteral("Short line\r\n");
    text += distinctText(100) + QStringLiteral("\r\n");
    text += distinctText(130) + QStringLiteral("\tcol\tcol\r\n");
    text += QStringLiteral("half\fway\r\n");
    text += QStringLiteral("a\rb\r\n");
    text += distinctText(300) + QStringLiteral("\r\n");
    // Twelve tabs reach 2400 and the thirteenth ends the line, so 70 tabs make five line ends and
    // leave the x at 1000.
    text += QString(70, u'\t') + QStringLiteral("x\r\n");
    text += distinctText(40); // no line end: laid out at close

    FakePrinter whole;
    printText(whole, text);

    FakePrinter chunked;
    PrinterTextDevice device(chunked);
    device.open();
    for (qsizetype at = 0; at < text.size(); at += chunk)
        device.write(QStringView(text).sliced(at, std::min<qsizetype>(chunk, text.size() - at)));
    device.close();

    // Makes sure that there is something to compare, as two empty lists would be equal too.
    QVERIFY(whole.runs.size() > 10);
    QCOMPARE(chunked.runs, whole.runs);
    QCOMPARE(chunked.calls, whole.calls);
}

void TestPrinterTextDevice::bufferIsLaidOutWhenFullOrAtLineEnd()
{
    FakePrinter printer;
    PrinterTextDevice device(printer);
    device.open();
    // One character short of a full buffer, so nothing is drawn yet; the next character fills it
    // and all 128 appear.
    device.write(distinctText(127));
    QVERIFY(printer.runs.isEmpty());
    device.write(u"!");
    QCOMPARE(printer.glyphs().size(), 128);

    device.write(u"ab");
    QCOMPARE(printer.glyphs().size(), 128);
    // The line feed lays out the two waiting characters before the buffer is full. The carriage
    // return and the line feed are not drawn themselves, hence 130.
    device.write(u"\r\n");
    QCOMPARE(printer.glyphs().size(), 130);

    device.write(u"cd");
    QCOMPARE(printer.glyphs().size(), 130);
    // Closing lays out what is still waiting, even without a line end.
    device.close();
    QCOMPARE(printer.glyphs().size(), 132);
}

void TestPrinterTextDevice::bufferLoadsContinueThePosition()
{
    // 300 characters without a line end make three loads, each starting
    // where the previous one stopped.
    FakePrinter printer;
    const QString text = distinctText(300);
    printText(printer, text);

    const QList<Glyph> glyphs = printer.glyphs();
    QCOMPARE(glyphs.size(), text.size());
    // The second load starts with character 128, which belongs at x = 32 * 25 = 800 on the second
    // line, not at the left edge.
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(glyphs[i], (Glyph{1, (i % 96) * 25, (i / 96) * 50, text[i]}));
}

void TestPrinterTextDevice::carriageReturnChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("mid-line") << QStringLiteral("abc\rdef\r\nxyz\r\n");
    QTest::newRow("several") << QStringLiteral("\r\r\rabc\r\r\n\rxyz");
    QTest::newRow("at the edge") << distinctText(96) + QStringLiteral("\rxy\r\nz");
    QTest::newRow("before a tab") << QStringLiteral("ab\r\tc\r\n");
}

void TestPrinterTextDevice::carriageReturnChangesNothing()
{
    QFETCH(QString, text);

    FakePrinter withReturns;
    printText(withReturns, text);
    FakePrinter without;
    printText(without, QString(text).remove(u'\r'));

    QVERIFY(!without.glyphs().isEmpty());
    // Compared character by character, because a carriage return splits a run: "abc\rdef" is drawn
    // as two runs, but each character must stand where it would without the return.
    QCOMPARE(withReturns.glyphs(), without.glyphs());
    QCOMPARE(withReturns.calls, without.calls);
}

void TestPrinterTextDevice::formFeedKeepsLineHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<DrawnRun>>("expected");

    // The height of "ab" survives the form feed, so the line end on page 2 advances by 50 although
    // nothing was drawn there. In the row with an empty line no height is known and the advance is
    // 48.
    QTest::newRow("after text") << QStringLiteral("ab\f\r\nz")
                                << QList<DrawnRun>{{1, 0, 0, QStringLiteral("ab")},
                                                   {2, 0, 50, QStringLiteral("z")}};
    QTest::newRow("text on both pages") << QStringLiteral("ab\fcd\r\nz")
                                        << QList<DrawnRun>{{1, 0, 0, QStringLiteral("ab")},
                                                           {2, 0, 0, QStringLiteral("cd")},
                                                           {2, 0, 50, QStringLiteral("z")}};
    QTest::newRow("on an empty line")
        << QStringLiteral("\f\r\nz") << QList<DrawnRun>{{2, 0, 48, QStringLiteral("z")}};
    QTest::newRow("mid-line x restarts") << QStringLiteral("ab\r\ncd\fef")
                                         << QList<DrawnRun>{{1, 0, 0, QStringLiteral("ab")},
                                                            {1, 0, 50, QStringLiteral("cd")},
                                                            {2, 0, 0, QStringLiteral("ef")}};
}

void TestPrinterTextDevice::formFeedKeepsLineHeight()
{
    QFETCH(QString, text);
    QFETCH(QList<DrawnRun>, expected);

    FakePrinter printer;
    printText(printer, text);
    QCOMPARE(printer.runs, expected);
    QCOMPARE(printer.pageCount(), 2);
}

void TestPrinterTextDevice::lineEndingInBottomZoneLeavesEmptyPage_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("pages");
    QTest::newRow("57 lines") << 57 << 1;
    QTest::newRow("58 lines") << 58 << 2;
    QTest::newRow("59 lines") << 59 << 2;
}

void TestPrinterTextDevice::lineEndingInBottomZoneLeavesEmptyPage()
{
    QFETCH(int, lineCount);
    QFETCH(int, pages);

    FakePrinter printer;
    Lines lines;
    lines.text = numberedLines(lineCount);
    viewer::printPlainPage(printer, lines);

    QCOMPARE(printer.pageCount(), pages);
    QCOMPARE(printer.runs.size(), lineCount);
    QCOMPARE(printer.runsOnPage(1).size(), std::min(lineCount, 58));
    QCOMPARE(printer.calls.mid(printer.calls.size() - 2), oneJob.mid(1));
}

void TestPrinterTextDevice::trailingSpaceMovesToNextLineAlone()
{
    FakePrinter printer;
    // The space is character 97 and does not fit. It is not dropped at the break but takes a line
    // of its own, which pushes the next line to 100.
    const QString line = distinctText(96) + u' ';
    PrinterTextDevice device(printer);
    device.open();
    device.writeLine(line);
    device.writeLine(u"next");
    device.close();

    const QList<DrawnRun> expected{
        {1, 0, 0, line.first(96)}, {1, 0, 50, QStringLiteral(" ")}, {1, 0, 100, QStringLiteral("next")}};
    QCOMPARE(printer.runs, expected);
}

void TestPrinterTextDevice::emptyJobIsOnePage()
{
    FakePrinter printer;
    PrinterTextDevice device(printer);
    device.open();
    QVERIFY(printer.printing());
    // Closing without having written anything still ends the page and the document.
    device.close();

    QCOMPARE(printer.calls, oneJob);
    QVERIFY(printer.runs.isEmpty());
    QVERIFY(!printer.printing());
    QVERIFY(!device.isOpen());
}

void TestPrinterTextDevice::emptyViews()
{
    FakePrinter plain;
    Lines none;
    // With no lines to print, the job still has its one page, and the heading below is printed all
    // the same.
    viewer::printPlainPage(plain, none);
    QCOMPARE(plain.calls, oneJob);
    QVERIFY(plain.runs.isEmpty());

    FakePrinter headed;
    viewer::printHeadedPage(headed, none, u"Heading");
    QCOMPARE(headed.calls, oneJob);
    QCOMPARE(headed.runs, (QList<DrawnRun>{{1, 0, 0, QStringLiteral("Heading")}}));
}

void TestPrinterTextDevice::characterWiderThanPage_data()
{
    QTest::addColumn<qint64>("wide");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<DrawnRun>>("expected");

    const QString w = QStringLiteral("W");
    const QString z = QStringLiteral("z");
    // One unit too wide, about twice the page, and a width that does not fit in 32 bits.
    for (qint64 wide : {qint64(2401), qint64(5000), qint64(1) << 40}) {
        const QByteArray tag = QByteArray::number(wide);
        QTest::newRow(tag + " alone")
            << wide << QStringLiteral("W\r\nz") << QList<DrawnRun>{{1, 0, 0, w}, {1, 0, 50, z}};
        // W does not fit after "ab" and moves to the next line, where it is drawn although it is
        // too wide. It leaves the position beyond the edge, so "cd" starts another line.
        QTest::newRow(tag + " after text") << wide << QStringLiteral("abWcd\r\nz")
                                           << QList<DrawnRun>{{1, 0, 0, QStringLiteral("ab")},
                                                              {1, 0, 50, w},
                                                              {1, 0, 100, QStringLiteral("cd")},
                                                              {1, 0, 150, z}};
        QTest::newRow(tag + " twice") << wide << QStringLiteral("WW\r\nz")
                                      << QList<DrawnRun>{{1, 0, 0, w}, {1, 0, 50, w}, {1, 0, 100, z}};
        // The carriage returns make W a run of its own. The breaks must fall in the same places as
        // when it stands inside a longer run.
        QTest::newRow(tag + " own run")
            << wide << QStringLiteral("ab\rW\rcd")
            << QList<DrawnRun>{
                   {1, 0, 0, QStringLiteral("ab")}, {1, 0, 50, w}, {1, 0, 100, QStringLiteral("cd")}};
    }
}

void TestPrinterTextDevice::characterWiderThanPage()
{
    QFETCH(qint64, wide);
    QFETCH(QString, text);
    QFETCH(QList<DrawnRun>, expected);

    FakePrinter printer;
    printer.widthOf[u'W'] = wide;
    printText(printer, text);
    QCOMPARE(printer.runs, expected);
    QCOMPARE(printer.calls, oneJob);
}

void TestPrinterTextDevice::zeroAverageWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DrawnRun>("expected");

    // The stops fall at every device unit, so a tab moves on by two.
    QTest::newRow("from 0") << QStringLiteral("\tZ") << DrawnRun{1, 2, 0, QStringLiteral("Z")};
    QTest::newRow("from 25") << QStringLiteral("a\tZ") << DrawnRun{1, 27, 0, QStringLiteral("Z")};
    // 1200 tabs reach the edge, the next one ends the line, 99 more reach 198.
    QTest::newRow("past the edge") << QString(1300, u'\t') + u'Z'
                                   << DrawnRun{1, 198, 48, QStringLiteral("Z")};
}

void TestPrinterTextDevice::zeroAverageWidth()
{
    QFETCH(QString, text);
    QFETCH(DrawnRun, expected);

    FakePrinter printer;
    // Eight times an average width of 0 would put the stops at a distance of 0; the expected
    // positions follow from a distance of 1.
    printer.average = 0;
    printText(printer, text);
    QCOMPARE(printer.runs.last(), expected);
}

void TestPrinterTextDevice::highResolutionPositions()
{
    // A legal-size page at 2400 dots per inch and more: positions well past
    // what 16 bits hold.
    FakePrinter printer;
    printer.width = 19200;
    printer.height = 40000;
    printer.cell = 400;
    printer.charWidth = 200;
    Lines lines;
    lines.text = numberedLines(250);
    viewer::printPlainPage(printer, lines);

    QList<DrawnRun> expected;
    int page = 1;
    // Follows the page rule with an advance of 402 and a limit of 40000 - 804 = 39196. Page 1
    // starts at 400 after the empty line and holds 97 lines, the last at 400 + 96 * 402 = 38992.
    qint64 y = printer.cell;
    const qint64 advance = printer.cell + 2;
    for (const QString &line : std::as_const(lines.text)) {
        expected.append({page, 0, y, line});
        y += advance;
        if (y > printer.height - 2 * advance) {
            ++page;
            y = 0;
        }
    }
    QCOMPARE(printer.runs, expected);
    // Confirms that the case really reaches beyond a signed 16-bit number.
    QVERIFY(printer.runsOnPage(1).last().y > 32767);
    QCOMPARE(printer.pageCount(), page);
}

void TestPrinterTextDevice::highResolutionLineBreaks_data()
{
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("charWidth");

    // 128 characters of 300 measure 38400 and break after 64. In the next row 64000 fits the page
    // of 70000 on one line, and in the last 76800 breaks after 66.
    QTest::newRow("run wider than 16 bits") << qint64(19200) << qint64(300);
    QTest::newRow("page wider than 16 bits") << qint64(70000) << qint64(500);
    QTest::newRow("both") << qint64(40000) << qint64(600);
}

void TestPrinterTextDevice::highResolutionLineBreaks()
{
    QFETCH(qint64, width);
    QFETCH(qint64, charWidth);

    FakePrinter printer;
    printer.width = width;
    printer.height = 40000;
    printer.cell = 400;
    printer.charWidth = charWidth;
    // Exactly one buffer load, so the breaks come from the page width alone and not from the end
    // of a load.
    const QString text = distinctText(PrinterTextDevice::BufferSize);
    printText(printer, text);

    // Rounded down, as a character that fits only in part goes to the next line: 40000 / 600 gives
    // 66.
    const qsizetype perLine = qsizetype(width / charWidth);
    QList<DrawnRun> expected;
    for (qsizetype at = 0; at < text.size(); at += perLine)
        expected.append({1, 0, 402 * (at / perLine), text.sliced(at, std::min(perLine, text.size() - at))});
    QCOMPARE(printer.runs, expected);
}

void TestPrinterTextDevice::printedLinesAreCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("printed");
    QTest::newRow("254") << 254 << 254;
    QTest::newRow("255") << 255 << 255;
    // The first length to lose anything: a line is printed up to 255 characters and the rest is
    // left out, not moved to the next line.
    QTest::newRow("256") << 256 << 255;
    QTest::newRow("400") << 400 << 255;
}

void TestPrinterTextDevice::printedLinesAreCut()
{
    QFETCH(int, length);
    QFETCH(int, printed);

    const QString line = distinctText(length);
    Lines lines;
    lines.text = QStringList{line, QStringLiteral("next")};

    FakePrinter plain;
    viewer::printPlainPage(plain, lines);
    FakePrinter headed;
    viewer::printHeadedPage(headed, lines, u"H");

    for (FakePrinter *printer : {&plain, &headed}) {
        QString drawn;
        // A long line is drawn in several runs, so they are joined again before the comparison.
        // The text of the next line has to follow the cut directly.
        for (const DrawnRun &run : printer->runs)
            drawn += run.text;
        const QString heading = printer == &headed ? QStringLiteral("H") : QString();
        QCOMPARE(drawn, heading + line.first(printed) + QStringLiteral("next"));
    }
}

void TestPrinterTextDevice::openWhilePrinting()
{
    FakePrinter printer;
    PrinterTextDevice first(printer);
    first.open();

    PrinterTextDevice second(printer);
    // The refused device must stay closed and must not end the job that the first one is running.
    QCOMPARE(printerError([&] { second.open(); }), QStringLiteral("Printing in progress"));
    QVERIFY(!second.isOpen());
    Lines lines;
    lines.text = numberedLines(3);
    QCOMPARE(printerError([&] { viewer::printHeadedPage(printer, lines, u"H"); }),
             QStringLiteral("Printing in progress"));
    // The job is opened before the view is asked for its lines, so a refused request does not
    // touch the view.
    QCOMPARE(lines.countReads, 0);

    // The running job goes on undisturbed.
    first.writeLine(u"still mine");
    first.close();
    QCOMPARE(printer.calls, oneJob);
    QCOMPARE(printer.runs, (QList<DrawnRun>{{1, 0, 0, QStringLiteral("still mine")}}));
    QVERIFY(!printer.printing());

    // A refusal leaves nothing behind in the device: it can be opened as soon as the printer is
    // free.
    second.open();
    QVERIFY(printer.printing());
    second.close();
    QVERIFY(!printer.printing());
}

void TestPrinterTextDevice::openWithInvalidPrinter()
{
    FakePrinter printer;
    printer.printerValid = false;
    PrinterTextDevice device(printer);
    QCOMPARE(printerError([&] { device.open(); }), QStringLiteral("Printer selected is not valid"));
    QVERIFY(!device.isOpen());
    QVERIFY(!printer.printing());

    Lines lines;
    lines.text = numberedLines(3);
    bool hookRan = false;
    QCOMPARE(printerError([&] { viewer::printPlainPage(printer, lines, [&] { hookRan = true; }); }),
             QStringLiteral("Printer selected is not valid"));
    // The hook needs an open job, so it must not run when beginDoc is refused. No call is recorded
    // either.
    QVERIFY(!hookRan);
    QCOMPARE(lines.countReads, 0);
    QVERIFY(printer.calls.isEmpty());
    QVERIFY(!printer.printing());

    // A later request tries again.
    printer.printerValid = true;
    viewer::printPlainPage(printer, lines);
    QCOMPARE(printer.calls, oneJob);
    QCOMPARE(printer.runs.size(), 3);
}

void TestPrinterTextDevice::failedWriteEndsJob()
{
    FakePrinter printer;
    printer.onCall = [](const QString &call) {
        if (call == QStringLiteral("textOut"))
            throw vcl::EPrinter(QStringLiteral("Out of paper"));
    };
    PrinterTextDevice device(printer);
    device.open();
    // The line end makes the device lay out at once, so the error comes out of writeLine itself.
    // The device ends page and document before the caller sees the error.
    QCOMPARE(printerError([&] { device.writeLine(u"abc"); }), QStringLiteral("Out of paper"));
    QVERIFY(!device.isOpen());
    QVERIFY(!printer.printing());
    QCOMPARE(printer.calls, oneJob);

    printer.onCall = nullptr;
    device.open();
    device.writeLine(u"again");
    device.close();
    // The same device starts afresh: "again" stands at the top, and neither the lost text nor its
    // position carries over.
    QCOMPARE(printer.runs, (QList<DrawnRun>{{1, 0, 0, QStringLiteral("again")}}));
    QCOMPARE(printer.calls, oneJob + oneJob);
}

void TestPrinterTextDevice::failedLineReadEndsJob()
{
    FakePrinter printer;
    Lines lines;
    lines.text = numberedLines(5);
    lines.onRead = [](int i) {
        if (i == 3)
            throw std::runtime_error("view gone");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, viewer::printHeadedPage(printer, lines, u"H"));
    QVERIFY(!printer.printing());
    QCOMPARE(printer.calls, oneJob);
    QCOMPARE(printer.runs.size(), 4);
}

void TestPrinterTextDevice::failedCloseEndsJob_data()
{
    QTest::addColumn<QString>("failingCall");
    QTest::newRow("end of page") << QStringLiteral("endPage");
    QTest::newRow("end of document") << QStringLiteral("endDoc");
}

void TestPrinterTextDevice::failedCloseEndsJob()
{
    QFETCH(QString, failingCall);

    FakePrinter printer;
    printer.onCall = [&](const QString &call) {
        if (call == failingCall)
            throw vcl::EPrinter(QStringLiteral("Printer is off line"));
    };
    PrinterTextDevice device(printer);
    device.open();
    device.write(u"pending");
    // Closing first draws the waiting text, then ends the page and the document. Whichever of the
    // two fails, the caller gets the error, and device and printer are both left closed.
    QCOMPARE(printerError([&] { device.close(); }), QStringLiteral("Printer is off line"));
    QVERIFY(!device.isOpen());
    QVERIFY(!printer.printing());
    QCOMPARE(printer.runs, (QList<DrawnRun>{{1, 0, 0, QStringLiteral("pending")}}));

    printer.onCall = nullptr;
    device.open();
    QVERIFY(printer.printing());
    device.close();
    QVERIFY(!printer.printing());
}

void TestPrinterTextDevice::droppedDeviceEndsJob()
{
    FakePrinter printer;
    {
        PrinterTextDevice device(printer);
        device.open();
        device.writeLine(u"drawn");
        // Without a line end this text is still in the buffer when the device goes out of scope.
        // The destructor ends the job but does not draw it, unlike close().
        device.write(u"still buffered");
    }
    QVERIFY(!printer.printing());
    QCOMPARE(printer.calls, oneJob);
    QCOMPARE(printer.runs, (QList<DrawnRun>{{1, 0, 0, QStringLiteral("drawn")}}));
}

void TestPrinterTextDevice::useWhileClosedIsRefused()
{
    FakePrinter printer;
    PrinterTextDevice device(printer);
    // Writing to or closing a device that is not open is a caller's mistake and raises
    // logic_error, not a printer error, before the printer is called.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, device.write(u"x"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, device.close());
    QVERIFY(printer.calls.isEmpty());
}

void TestPrinterTextDevice::layoutMatchesTheRemeasuringRule_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed is the row name and decides the whole case, so a failing row can be run again by
    // itself with the same page and text.
    for (quint32 seed = 1; seed <= 400; ++seed)
        QTest::newRow(QByteArray::number(seed)) << seed;
}

// Random pages, metrics and lines (narrow pages, characters of no width and
// characters wider than the page among them), each printed by the device and
// by the straightforward rule: the same runs at the same places, the same
// pages.
void TestPrinterTextDevice::layoutMatchesTheRemeasuringRule()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // The upper end of bounded() is exclusive, so 1 is added to let pick return high as well.
    auto pick = [&random](qint64 low, qint64 high) { return qint64(random.bounded(low, high + 1)); };

    FakePrinter device;
    // One page in four is at most 60 units wide, where even ordinary characters often do not fit.
    device.width = random.bounded(4) == 0 ? pick(1, 60) : pick(60, 3000);
    device.height = pick(1, 4000);
    device.cell = pick(0, 80);
    device.average = pick(0, 40);
    device.charWidth = pick(0, 50);
    const QString alphabet = QStringLiteral("abcdefgh ABC-.,\u00e9\u2013\u4e2d");
    for (QChar c : alphabet) {
        const int kind = random.bounded(10);
        // About one character in ten has no width and one in ten is at least as wide as the page,
        // so the forced single character and runs that do not move the position both occur.
        device.widthOf[c.unicode()] = kind == 0 ? 0 : kind == 1 ? device.width + pick(0, 100) : pick(1, 60);
    }
    QString text;
    const int lines = random.bounded(1, 40);
    for (int l = 0; l < lines; ++l) {
        const int length = random.bounded(0, 300);
        for (int i = 0; i < length; ++i) {
            // Tabs, carriage returns and form feeds each turn up about once in 40 characters,
            // which puts them in the middle of runs as well as at the edges.
            const int kind = random.bounded(40);
            text += kind == 0   ? QChar(u'\t')
                    : kind == 1 ? QChar(u'\r')
                    : kind == 2 ? QChar(u'\f')
                                : alphabet[random.bounded(alphabet.size())];
        }
        text += QStringLiteral("\r\n");
    }
    // Copied before anything is printed, so that both printers have the same metrics and start
    // with empty records.
    FakePrinter reference = device;

    printText(device, text);
    printByRemeasuring(reference, text);
    QCOMPARE(device.runs, reference.runs);
    // The runs show where the text went. The calls also catch a page turned at the end, on which
    // nothing was drawn.
    QCOMPARE(device.calls, reference.calls);
}

// No application object is created, as these tests use the fake printer and no windows.
QTEST_APPLESS_MAIN(TestPrinterTextDevice)
#include "tst_printertextdevice.moc"
