// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The printer object and its drawing surface: the font realised for the
// printer, measures and drawing on a PDF printer, and the job rules of the
// printer object on the real CUPS queue: one job at a time, sent while the
// windows go on.

#include "cupstest.h"
#include "fakescheduler.h"
#include "peer.h"
#include "vcl/core/exceptions.h"
#include "vcl/core/faces.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupsjob.h"
#include "vcl/printing/tprinter.h"
#include "vcl/printing/tprintercanvas.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>

using vcl::Printer;

namespace {

// A PDF printer at the given resolution with a page layout like the test
// queue's: margins that are not zero show where the printable area starts.
struct PdfPrinter {
    // Declared before the writer, whose file name comes from it, and destroyed after it, so the
    // writer is done with its file before the directory goes.
    QTemporaryDir dir;
    QPdfWriter printer{dir.filePath(QStringLiteral("out.pdf"))};

    explicit PdfPrinter(int dpi)
    {
        printer.setResolution(dpi);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(18, 36, 18, 36), QPageLayout::Point));
    }
    // The file is complete only after the canvas or painter has ended; the tests read it after
    // that.
    QString file() const { return dir.filePath(QStringLiteral("out.pdf")); }
    // Printable area's top-left corner in points from the page's top-left.
    QPointF origin() const { return printer.pageLayout().paintRect(QPageLayout::Point).topLeft(); }
};

// Sum of the glyphs' own advances, as a run measures without kerning.
// The glyphs' own advances, each in whole dots as a printer's character
// widths are, without kerning.
qint64 advancesOf(const QRawFont &raw, const QString &text)
{
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    qint64 sum = 0;
    // Rounded glyph by glyph, not at the end: ten advances of 7.4 make 70, where rounding the sum
    // would give 74.
    for (const QPointF &a : advances)
        sum += std::llround(a.x());
    return sum;
}

// One job, waited for until CUPS has answered; its failure, if any.
QString print(const QString &text, qint64 y = 0)
{
    // Made before the job is handed over, so its end finds the watch in place.
    cupstest::JobWatch watch;
    Printer().beginDoc();
    Printer().surface().textOut(0, y, text);
    Printer().surface().endPage();
    Printer().endDoc();
    const cupstest::JobWatch::End end = watch.wait();
    // Empty means that CUPS took the job. A wait that ran out gives a text of its own, so it
    // cannot pass for success.
    return end.ended ? end.failure : QStringLiteral("the job never ended");
}

// A document that reads well for a while and then fails, as a file on a
// failing disk does.
class FailingDocument final : public QIODevice {
public:
    // Opens itself, so it can go straight to a reader.
    explicit FailingDocument(QByteArray start) : m_start(std::move(start)) { open(QIODevice::ReadOnly); }
    // A sequential device has no size to ask for, so a reader learns of the end, or here of the
    // failure, only by reading on.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // After the last byte comes an error, never an end of file. Of 20000 bytes read at most
        // 16384 at a time, the calls give 16384, 3616 and then -1.
        if (m_at >= m_start.size()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(max, m_start.size() - m_at);
        memcpy(data, m_start.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_start;
    qint64 m_at = 0;
};

// A text run at a place on a page, in the regular or the bold face.
struct PlacedRun {
    int page = 0;
    // The run's top-left corner in printer dots, counted from the corner of the printable area and
    // not of the paper.
    qint64 x = 0, y = 0;
    QString text;
    bool bold = false;
};

// Joins the words in the order the PDF gives them. Line breaks and gaps become single spaces, so
// this checks what was printed and not where.
QString wordsOf(const cupstest::Pdf &pdf)
{
    QStringList words;
    for (const cupstest::Word &w : pdf.words)
        words << w.text;
    return words.join(QLatin1Char(' '));
}

} // namespace

// The tests share the one Printer() of the program, so a printer or font chosen in one is still
// there in the next. That makes the order of the slots matter, and it is why cleanup() puts back
// the server and ends a job left open.
class TestTPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Before anything changes the program-wide object.
    void startsWithDefaults();

    void realisesPointsAtPrinterResolution_data();
    void realisesPointsAtPrinterResolution();
    void runsMeasureWithoutKerning_data();
    void runsMeasureWithoutKerning();
    void drawsRunsTopLeftAtDots_data();
    void drawsRunsTopLeftAtDots();
    void drawsTextOpaqueOnWhite();
    void pagesLookAsRunByRunOpaqueDrawingMakesThem();
    void fontSettersKeepTheRest();

    // On CUPS.
    void documentNameIsEmpty();
    void fontIsKeptFromJobToJob();
    void secondBeginDocLeavesTheJobAlone();
    void theJobIsSentWhileEventsAreHandled();
    void printAgainWhileTheJobIsSentFails();
    void invalidPrinterThenAGoodOne_data();
    void invalidPrinterThenAGoodOne();
    void readErrorWhileSendingEndsTheJob();
    void resolutionsNoPrinterHasAreUnknown_data();
    void resolutionsNoPrinterHasAreUnknown();

private:
    QTemporaryDir m_tmp;
    // Stays empty without CUPS; cleanupTestCase() then has nothing to remove.
    QString m_queue;
    // Where the queue's output lands. It holds the latest job's pages, so a test waits for its job
    // to finish before reading it.
    QString m_queuePdf;
};

void TestTPrinter::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // The printer object spools into the temporary directory; this one is
    // watched for files left behind.
    qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
    // Without CUPS the set-up still succeeds, and the tests that only draw on a PDF can run.
    if (cupstest::available()) {
        m_queue = cupstest::uniqueQueueName(QStringLiteral("tprinter"));
        m_queuePdf = cupstest::addQueue(m_queue);
        // A failure here keeps Qt Test from running the tests at all, so none of them meets a
        // queue that is not there.
        QVERIFY2(!m_queuePdf.isEmpty(), "cannot add a test queue");
    }
}

void TestTPrinter::cleanupTestCase()
{
    if (!m_queue.isEmpty())
        cupstest::removeQueue(m_queue);
}

void TestTPrinter::cleanup()
{
    // Back to the default server, also when a test stopped early while pointing at a slow or
    // missing one. This comes before the job is ended, so that a job left open goes to the real
    // CUPS.
    cupsSetServer(nullptr);
    // A job still open would make the next test's beginDoc() fail with "Printing in progress".
    if (Printer().printing())
        cupstest::endJob();
    // Checked after each test and row, so a spool file left behind is blamed on the test that left
    // it.
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());
}

void TestTPrinter::startsWithDefaults()
{
    const vcl::PrinterFont font = Printer().canvas().font();
    QCOMPARE(font.name, QStringLiteral("System"));
    QCOMPARE(font.size, 10);
    QCOMPARE(font.bold, false);
    QCOMPARE(font.italic, false);
    QCOMPARE(font.color, QColor(Qt::black));
    QVERIFY(!Printer().printing());
    QCOMPARE(Printer().title(), QString());

    CUPSTEST_REQUIRE();
    // No printer is chosen until a print dialog is confirmed; the dialog then
    // offers the system's default printer with its defaults: the test
    // queue's driver prints Letter at 600 dpi, 18 points in from the sides
    // and 36 from the top and bottom, and the page is laid out there.
    QVERIFY(!Printer().hasSetup());
    const vcl::cups::Printers all = cupstest::printers();
    QCOMPARE(all.defaultName, cupstest::queue());
    const vcl::cups::PrinterInfo *info = all.find(all.defaultName);
    // find() can come back with nothing, and the next line reads through the pointer.
    QVERIFY(info);
    const vcl::PrinterSetup setup = vcl::PrinterSetup::defaultsOf(*info);
    QCOMPARE(setup.name, cupstest::queue());
    QCOMPARE(setup.paper.keyword, QByteArray("na_letter_8.5x11in"));
    QCOMPARE(setup.pageLayout().pageSize().id(), QPageSize::Letter);
    QCOMPARE(setup.pageLayout().margins(QPageLayout::Point), QMarginsF(18, 36, 18, 36));
    QCOMPARE(setup.landscape, false);
    QCOMPARE(setup.resolution, 600);
}

void TestTPrinter::realisesPointsAtPrinterResolution_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    // Three resolutions with two faces give six rows. The two single rows after them add other
    // sizes and a third face.
    for (int dpi : {300, 600, 1200}) {
        const QByteArray at = QByteArray::number(dpi) + " dpi";
        QTest::newRow(("Courier New 10 at " + at).constData()) << dpi << QStringLiteral("Courier New") << 10;
        QTest::newRow(("System 10 at " + at).constData()) << dpi << QStringLiteral("System") << 10;
    }
    QTest::newRow("Courier New 12 at 600 dpi") << 600 << QStringLiteral("Courier New") << 12;
    QTest::newRow("Times New Roman 9 at 300 dpi") << 300 << QStringLiteral("Times New Roman") << 9;
}

void TestTPrinter::realisesPointsAtPrinterResolution()
{
    QFETCH(int, dpi);
    QFETCH(QString, face);
    QFETCH(int, points);
    PdfPrinter pdf(dpi);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(face, points);
    QVERIFY(canvas.begin(&pdf.printer));

    // Asked for after begin(), since the size in dots depends on the printer's resolution.
    const QFont font = canvas.realizedFont();
    // A point is 1/72 inch: 10 points at 600 dpi are 83.3 dots, rounded to 83, and 9 points at 300
    // dpi are 37.5, rounded up to 38.
    const int emDots = int(std::lround(points * dpi / 72.0));
    QCOMPARE(font.pixelSize(), emDots);
    QCOMPARE(QFontInfo(font).family(), vcl::mappedFamily(face));
    QCOMPARE(font.bold(), vcl::faceIsBold(face));

    // The font's own design metrics at that em height.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    // Checks the font really loaded, not only the one asked for; a substitute would have other
    // metrics and spoil the comparisons below.
    QCOMPARE(raw.familyName(), vcl::mappedFamily(face));
    QCOMPARE(qRound(raw.pixelSize()), emDots);
    // The raw font's metrics have fractions while the canvas works in whole dots, so the checks
    // allow one dot of difference.
    const qreal cell = raw.ascent() + raw.descent();
    QVERIFY2(std::abs(canvas.cellHeight() - cell) <= 1.0,
             qPrintable(QStringLiteral("cell %1, font says %2").arg(canvas.cellHeight()).arg(cell)));
    QVERIFY2(std::abs(canvas.averageCharWidth() - raw.averageCharWidth()) <= 1.0,
             qPrintable(QStringLiteral("average %1, font says %2")
                            .arg(canvas.averageCharWidth())
                            .arg(raw.averageCharWidth())));
    // The same size in points whatever the resolution: within a dot.
    QVERIFY(std::abs(canvas.cellHeight() * 72.0 / dpi - cell * 72.0 / dpi) <= 72.0 / dpi);
    // The height of a run is the cell's, whatever its letters.
    QCOMPARE(canvas.textExtent(u"Hg").height, canvas.cellHeight());
    QVERIFY(canvas.end());
}

void TestTPrinter::runsMeasureWithoutKerning_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("run");
    // Pairs a kerning font would draw closer together.
    QTest::newRow("System, kerning pairs") << QStringLiteral("System") << QStringLiteral("AVAWAY To Ty.");
    QTest::newRow("Arial, kerning pairs") << QStringLiteral("Arial") << QStringLiteral("LT VA Wo Yo");
    QTest::newRow("Courier New, 60 x") << QStringLiteral("Courier New") << QString(60, QLatin1Char('x'));
    QTest::newRow("Courier New, text")
        << QStringLiteral("Courier New") << QStringLiteral("State Surplus Property Office, 555-0142");
}

void TestTPrinter::runsMeasureWithoutKerning()
{
    QFETCH(QString, face);
    QFETCH(QString, run);
    // The measures are compared exactly here, with no dot to spare, because both sides add up
    // whole-dot advances.
    PdfPrinter pdf(1200);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(face, 10);
    QVERIFY(canvas.begin(&pdf.printer));
    const QRawFont raw = QRawFont::fromFont(canvas.realizedFont());
    const qint64 expected = advancesOf(raw, run);
    const qint64 width = canvas.textExtent(run).width;
    QVERIFY2(width == expected,
             qPrintable(QStringLiteral("run %1 wide, its glyphs advance %2").arg(width).arg(expected)));
    // Widths add up exactly: a run measures as its two halves together.
    const qsizetype half = run.size() / 2;
    // "AVAWAY To Ty." splits after its sixth character into "AVAWAY" and " To Ty.". With kerning,
    // or with rounding of the total only, the two parts could differ from the whole.
    const qint64 parts = canvas.textExtent(QStringView(run).left(half)).width +
                         canvas.textExtent(QStringView(run).mid(half)).width;
    QCOMPARE(width, parts);
    // A fixed-pitch face: 8 average widths are 8 characters.
    if (face == QLatin1String("Courier New"))
        QCOMPARE(canvas.textExtent(u"xxxxxxxx").width, 8 * canvas.averageCharWidth());
    QVERIFY(canvas.end());
}

void TestTPrinter::drawsRunsTopLeftAtDots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::newRow("origin at 300 dpi") << 300 << qint64(0) << qint64(0);
    QTest::newRow("inside at 600 dpi") << 600 << qint64(1234) << qint64(2345);
    QTest::newRow("inside at 1200 dpi") << 1200 << qint64(4321) << qint64(9876);
}

void TestTPrinter::drawsRunsTopLeftAtDots()
{
    QFETCH(int, dpi);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    PdfPrinter pdf(dpi);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(QStringLiteral("Courier New"), 10);
    QVERIFY(canvas.begin(&pdf.printer));
    const qint64 cell = canvas.cellHeight();
    canvas.textOut(x, y, u"Top");
    // Ten cells lower, far enough for the two words to be found apart in the PDF.
    canvas.textOut(x, y + 10 * cell, u"Below");
    QVERIFY(canvas.end());

    const cupstest::Pdf read = cupstest::readPdf(pdf.file());
    QCOMPARE(read.words.size(), 2);
    // The size of one printer dot in points, the unit of the PDF's word boxes: 0.24 at 300 dpi.
    const double dot = 72.0 / dpi;
    const QPointF origin = pdf.origin();
    QCOMPARE(read.words[0].text, QStringLiteral("Top"));
    // At 600 dpi, x = 1234 is 148.08 points; with the left margin of 18 the word starts at 166.08.
    // Likewise y = 2345 gives 281.4 + 36 = 317.4 from the top.
    QVERIFY(std::abs(read.words[0].xMin - (origin.x() + x * dot)) <= dot);
    // The glyph box spans the character cell: its top is the run's top.
    QVERIFY2(
        std::abs(read.words[0].yMin - (origin.y() + y * dot)) <= 1.5 * dot,
        qPrintable(QStringLiteral("yMin %1, run top %2").arg(read.words[0].yMin).arg(origin.y() + y * dot)));
    QVERIFY(std::abs((read.words[0].yMax - read.words[0].yMin) - cell * dot) <= 1.5 * dot);
    // A distance between two runs leaves the margin out, so this checks the line step by itself.
    QVERIFY(std::abs((read.words[1].yMin - read.words[0].yMin) - 10 * cell * dot) <= dot);
    // The only font in the file is the one that stands in for Courier New.
    QCOMPARE(read.fonts, QStringList{QStringLiteral("LiberationMono")});
}

void TestTPrinter::drawsTextOpaqueOnWhite()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QFAIL("needs pdftoppm (scripts/setup.sh installs poppler-utils)");
    const int dpi = 300;
    PdfPrinter pdf(dpi);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(QStringLiteral("Courier New"), 10);
    QVERIFY(canvas.begin(&pdf.printer));
    const qint64 cell = canvas.cellHeight();
    const qint64 width = canvas.textExtent(u"MMMM").width;
    // Spaces drawn over text blank it: the run's cell is filled with white.
    canvas.textOut(0, 0, u"MMMM");
    // As many spaces as letters in a fixed-pitch face, so the two cells are the same size.
    canvas.textOut(0, 0, u"    ");
    canvas.textOut(0, 4 * cell, u"MMMM");
    QVERIFY(canvas.end());

    const QString base = pdf.dir.filePath(QStringLiteral("page"));
    QProcess render;
    // Rendered at the printer's own resolution, one pixel is one dot, so canvas positions can be
    // used on the image directly. With `-singlefile` the name gets no page number, only the
    // ending.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                  QStringLiteral("-singlefile"), pdf.file(), base});
    QVERIFY(render.waitForFinished(60000));
    QImage page(base + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    // The image shows the whole page while the canvas counts from the printable area. At 300 dpi
    // the margins of 18 and 36 points are 75 and 150 pixels.
    const QPoint origin = pdf.printer.pageLayout().paintRectPixels(dpi).topLeft();
    // Counts the pixels darker than middle grey in one run's cell, whose top is given in canvas
    // dots.
    const auto darkPixels = [&](qint64 top) {
        int dark = 0;
        for (qint64 py = top; py < top + cell; ++py)
            for (qint64 px = 0; px < width; ++px)
                dark += qGray(page.pixel(int(origin.x() + px), int(origin.y() + py))) < 128;
        return dark;
    };
    QCOMPARE(darkPixels(0), 0);
    // The same text left uncovered has to show, or a page on which nothing was drawn would pass
    // the check above.
    QVERIFY(darkPixels(4 * cell) > 0);
}

// The canvas draws a page's glyphs together and blanks a run's cell only
// over ink: its pages look as drawing each run on its own white cell makes
// them, at the job's own dots.
void TestTPrinter::pagesLookAsRunByRunOpaqueDrawingMakesThem()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("needs pdftoppm (poppler-utils)");
    const int dpi = 300;
    // Same resolution and page layout for both, so the two results can be compared pixel by pixel.
    PdfPrinter ours(dpi), plain(dpi);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(QStringLiteral("Courier New"), 10);
    QVERIFY(canvas.begin(&ours.printer));
    const qint64 cell = canvas.cellHeight();
    const qint64 column = canvas.textExtent(u"M").width;
    // Later runs lie over earlier ones, so the order is part of the test. Pages must not go back,
    // because each change of the page number starts a new page. The runs cover touching lines,
    // blanking by spaces, partial overlap and a change of face in mid-page.
    const QList<PlacedRun> runs = {
        {0, 0, 0, QStringLiteral("Descenders gjpqy_, accents \u00c1\u00c7\u00e7, and |}{[]")},
        {0, 0, cell + 2, QStringLiteral("The next line, 2 dots below")},
        {0, 16 * column, cell + 2, QStringLiteral("after a tab")},
        {0, 0, 2 * cell + 4, QStringLiteral("Overwritten by spaces")},
        {0, 0, 2 * cell + 4, QStringLiteral("            ")},
        {0, column / 2, 3 * cell + 6, QStringLiteral("Half a column under the next")},
        {0, 0, 3 * cell + 6 + cell / 2, QStringLiteral("Drawn half a line lower")},
        {0, 0, 5 * cell, QStringLiteral("Bold in the middle of a page"), true},
        {0, 3 * column, 5 * cell + cell / 3, QStringLiteral("Regular over bold")},
        {1, 0, 0, QStringLiteral("The second page")},
        {1, 0, cell + 2, QStringLiteral("And its second line")},
    };
    // Each run's font and whole-dot glyph positions, as the canvas measures.
    struct Measured {
        QFont font;
        QList<QPointF> positions;
        qint64 width = 0;
    };
    // Filled while the canvas draws and used afterwards for the plain drawing, so both pages rest
    // on the same fonts and positions.
    QList<Measured> measured;
    int page = 0;
    for (const PlacedRun &run : runs) {
        if (run.page != page) {
            canvas.newPage();
            page = run.page;
        }
        canvas.setFontStyle(run.bold, false);
        // Taken after the style is set, so a bold run keeps the bold font for its second drawing.
        Measured m{canvas.realizedFont(), {}, 0};
        // Glyphs are placed by their baseline but runs by their top. The ascent is measured for
        // the PDF writer, since metrics for the screen would be those of another resolution.
        const qint64 baseline = run.y + QFontMetrics(m.font, &ours.printer).ascent();
        for (const QChar c : run.text) {
            // Each character starts where the widths before it end: with x = 100 and widths of 25,
            // at 100, 125 and 150. One position for each QChar fits here because each character of
            // these runs is a single one.
            m.positions.append(QPointF(qreal(run.x + m.width), qreal(baseline)));
            m.width += canvas.textExtent(QStringView(&c, 1)).width;
        }
        measured.append(m);
        canvas.textOut(run.x, run.y, run.text);
    }
    QVERIFY(canvas.end());

    // The same runs one by one, each on its cell filled white.
    QPainter p;
    QVERIFY(p.begin(&plain.printer));
    page = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const PlacedRun &run = runs[i];
        if (run.page != page) {
            plain.printer.newPage();
            page = run.page;
        }
        const QRawFont raw = QRawFont::fromFont(measured[i].font);
        // The white cell goes down just before its own run, so it covers whatever earlier runs
        // left there but none of this run's ink.
        p.fillRect(QRectF(qreal(run.x), qreal(run.y), qreal(measured[i].width), qreal(cell)), Qt::white);
        QGlyphRun glyphs;
        glyphs.setRawFont(raw);
        glyphs.setGlyphIndexes(raw.glyphIndexesForString(run.text));
        glyphs.setPositions(measured[i].positions);
        // The positions already count from the page's printable corner, so the run itself is drawn
        // at the origin.
        p.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    QVERIFY(p.end());

    const QList<QImage> got =
        cupstest::renderedPages(ours.file(), dpi, ours.dir.filePath(QStringLiteral("page")));
    const QList<QImage> want =
        cupstest::renderedPages(plain.file(), dpi, plain.dir.filePath(QStringLiteral("page")));
    // Checked before the loop, which takes page n from both lists.
    QCOMPARE(got.size(), 2);
    QCOMPARE(want.size(), got.size());
    for (qsizetype n = 0; n < got.size(); ++n) {
        QCOMPARE(got[n].size(), want[n].size());
        int differ = 0, most = 0;
        for (int y = 0; y < got[n].height(); ++y) {
            // Read as one byte for each pixel, which takes the rendered pages to be 8-bit grey.
            const uchar *a = got[n].constScanLine(y);
            const uchar *b = want[n].constScanLine(y);
            for (int x = 0; x < got[n].width(); ++x) {
                const int d = std::abs(int(a[x]) - int(b[x]));
                differ += d != 0;
                most = std::max(most, d);
            }
        }
        // No tolerance: one pixel off by one level fails. The number and the largest difference in
        // the message tell a slight shift of shade from missing text.
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("page %1: %2 pixels differ, by up to %3 of 255")
                                             .arg(n + 1)
                                             .arg(differ)
                                             .arg(most)));
    }
}

void TestTPrinter::fontSettersKeepTheRest()
{
    vcl::TPrinterCanvas canvas;
    canvas.setFontStyle(true, true);
    canvas.setFontColor(Qt::darkBlue);
    // The canvas has not begun on any printer; the settings are kept all the same. Face and size
    // change together here while bold, italic and colour stay.
    canvas.setFont(QStringLiteral("Courier New"), 12);
    QCOMPARE(canvas.font(),
             (vcl::PrinterFont{QStringLiteral("Courier New"), 12, true, true, QColor(Qt::darkBlue)}));
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(9);
    QCOMPARE(canvas.font(), (vcl::PrinterFont{QStringLiteral("Arial"), 9, true, true, QColor(Qt::darkBlue)}));
}

void TestTPrinter::documentNameIsEmpty()
{
    CUPSTEST_REQUIRE();
    cupstest::useQueue(m_queue);
    print(QStringLiteral("Untitled job"));
    // print() returns once CUPS has answered, which can be before the queue has written its
    // output, so the test waits for the job itself.
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QCOMPARE(Printer().title(), QString());
    const cupstest::Job job = cupstest::job(vcl::TestPeer::lastJobId(Printer()));
    QCOMPARE(job.printer, m_queue);
    QCOMPARE(job.name, QString());
    const cupstest::Pdf pdf = cupstest::readPdf(m_queuePdf);
    // The name must stay empty in the PDF too, not only in what CUPS lists.
    QCOMPARE(pdf.title, QString());
    QCOMPARE(wordsOf(pdf), QStringLiteral("Untitled job"));
}

void TestTPrinter::fontIsKeptFromJobToJob()
{
    CUPSTEST_REQUIRE();
    cupstest::useQueue(m_queue);
    // Set while no job is open; the next beginDoc() has to bring the font to the printer's
    // resolution.
    Printer().canvas().setFontStyle(true, false);
    Printer().canvas().setFont(QStringLiteral("Courier New"), 12);
    print(QStringLiteral("First"));
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));

    Printer().beginDoc();
    QCOMPARE(Printer().canvas().font(),
             (vcl::PrinterFont{QStringLiteral("Courier New"), 12, true, false, QColor(Qt::black)}));
    // At 600 dpi, 12 points are 12 * 600 / 72 = 100 dots.
    QCOMPARE(Printer().canvas().realizedFont().pixelSize(),
             int(std::lround(12 * Printer().canvas().resolution() / 72.0)));
    Printer().surface().textOut(0, 0, u"Second");
    QCOMPARE(cupstest::endJob().failure, QString());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    const cupstest::Pdf pdf = cupstest::readPdf(m_queuePdf);
    QCOMPARE(wordsOf(pdf), QStringLiteral("Second"));
    // One font name means that the whole second job was in bold, though nothing set the style
    // after the first.
    QCOMPARE(pdf.fonts, QStringList{QStringLiteral("LiberationMono-Bold")});

    // A default-made font puts the program-wide canvas back for the tests that follow.
    Printer().canvas().setFont(vcl::PrinterFont{});
}

void TestTPrinter::secondBeginDocLeavesTheJobAlone()
{
    CUPSTEST_REQUIRE();
    cupstest::useQueue(m_queue);
    Printer().canvas().setFont(QStringLiteral("Courier New"), 10);
    Printer().beginDoc();
    // Noted before the refused call, to show afterwards that the page is still the same one.
    const qint64 width = Printer().pageWidth();
    const qint64 cell = Printer().surface().cellHeight();
    Printer().surface().textOut(0, 0, u"Running job");
    try {
        Printer().beginDoc();
        // Reached only if nothing was thrown. It leaves the test at once, and cleanup() then ends
        // the job that is still open.
        QFAIL("a second job began");
    } catch (const vcl::EPrinter &e) {
        QCOMPARE(e.message(), QStringLiteral("Printing in progress"));
    }
    // The running job goes on where it was.
    QVERIFY(Printer().printing());
    QCOMPARE(Printer().pageNumber(), 1);
    QCOMPARE(Printer().pageWidth(), width);
    // Drawn after the refusal and found on the same page below: the refused call neither ended the
    // job nor began a page.
    Printer().surface().textOut(0, 2 * cell, u"goes on");
    Printer().surface().endPage();
    QCOMPARE(cupstest::endJob().failure, QString());
    QVERIFY(!Printer().printing());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    const cupstest::Pdf pdf = cupstest::readPdf(m_queuePdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(wordsOf(pdf), QStringLiteral("Running job goes on"));
}

void TestTPrinter::theJobIsSentWhileEventsAreHandled()
{
    CUPSTEST_REQUIRE();
    cupstest::useQueue(m_queue);
    // A scheduler that holds each answer back: the job takes a while to send.
    cupstest::FakeScheduler slow(cupstest::FakeScheduler::Mode::Slow);
    QVERIFY(slow.isListening());
    // Long enough to see that the program goes on while the job is sent: three answers take about
    // 900 ms, in which a 10 ms timer can fire some ninety times.
    slow.setDelay(std::chrono::milliseconds(300));
    cupsSetServer(slow.address().constData());
    Printer().beginDoc();
    Printer().surface().textOut(0, 0, u"Page one");
    int ticks = 0;
    int ticksWhilePrinting = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        // Adds one only while the job is in progress, so ticks after its end do not count.
        ticksWhilePrinting += Printer().printing();
    });
    // Started before endDoc() on purpose: if that call handled events or waited in an event loop,
    // the timer could fire inside it and the count below would not be 0.
    tick.start(10);
    cupstest::JobWatch watch;
    Printer().endDoc();
    // Handed over, not waited for: still in progress, and no event ran yet.
    QVERIFY(Printer().printing());
    QCOMPARE(ticks, 0);
    const cupstest::JobWatch::End end = watch.wait();
    tick.stop();
    // Back to the real CUPS before the job is looked up there; the slow one is needed only for
    // sending.
    cupsSetServer(nullptr);
    QVERIFY(end.ended);
    QCOMPARE(end.failure, QString());
    QVERIFY(!Printer().printing());
    // The event loop went on while CUPS took its time (three answers, each
    // held back 300 ms): timers fired all along.
    QVERIFY2(ticksWhilePrinting >= 10, qPrintable(QString::number(ticksWhilePrinting)));
    QVERIFY(cupstest::waitForJob(end.jobId));
    QCOMPARE(wordsOf(cupstest::readPdf(m_queuePdf)), QStringLiteral("Page one"));
}

void TestTPrinter::printAgainWhileTheJobIsSentFails()
{
    CUPSTEST_REQUIRE();
    cupstest::useQueue(m_queue);
    const vcl::PrinterSetup first = Printer().setup();
    vcl::PrinterSetup other = first;
    // Differs from the first only in its orientation, so a change that slipped through would show
    // in the comparison at the end.
    other.landscape = !first.landscape;
    cupstest::FakeScheduler slow(cupstest::FakeScheduler::Mode::Slow);
    QVERIFY(slow.isListening());
    slow.setDelay(std::chrono::milliseconds(300));
    cupsSetServer(slow.address().constData());
    Printer().beginDoc();
    Printer().surface().textOut(0, 0, u"First");
    cupstest::JobWatch watch;
    Printer().endDoc();
    // A Print pressed while the job is sent: refused, and the printer stays.
    QTest::qWait(100);
    // 100 ms are less than the 300 that a single answer takes, so the job is still on its way. The
    // check makes sure of it, or the refusals below would mean nothing.
    QVERIFY(Printer().printing());
    // First a new job, then another printer set-up; the two must be refused in the same words.
    for (const bool setup : {false, true}) {
        try {
            if (setup)
                Printer().setSetup(other);
            else
                Printer().beginDoc();
            QFAIL("a second request went through");
        } catch (const vcl::EPrinter &e) {
            QCOMPARE(e.message(), QStringLiteral("Printing in progress"));
        }
    }
    const cupstest::JobWatch::End end = watch.wait();
    cupsSetServer(nullptr);
    QCOMPARE(end.failure, QString());
    // The set-up is the one from before the refused change.
    QCOMPARE(Printer().setup(), first);
    QVERIFY(cupstest::waitForJob(end.jobId));
    QCOMPARE(wordsOf(cupstest::readPdf(m_queuePdf)), QStringLiteral("First"));
}

void TestTPrinter::invalidPrinterThenAGoodOne_data()
{
    // The fault names the branch the test takes to bring the trouble about; the message is what
    // the user should get from it.
    QTest::addColumn<QString>("fault");
    // %1: the queue. A printer without a name is refused at once; the others
    // when CUPS is asked for the job.
    QTest::addColumn<QString>("message");
    QTest::newRow("never existed") << QStringLiteral("unknown")
                                   << QStringLiteral("Printer selected is not valid");
    QTest::newRow("queue removed since chosen")
        << QStringLiteral("removed") << QStringLiteral("Printer selected is not valid");
    QTest::newRow("CUPS not answering")
        << QStringLiteral("no cups")
        << QStringLiteral(
               "Printing system is not answering; the job for %1 was not printed (no connection to "
               "/nonexistent/booklets-cups.sock)");
    QTest::newRow("no name") << QStringLiteral("empty") << QStringLiteral("Printer selected is not valid");
}

void TestTPrinter::invalidPrinterThenAGoodOne()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    CUPSTEST_REQUIRE();
    // A job that fails must not leave a new number behind, so this one has to be the same
    // afterwards.
    const int jobBefore = vcl::TestPeer::lastJobId(Printer());
    QString queue = m_queue;
    if (fault == QLatin1String("unknown")) {
        queue = QStringLiteral("Booklets-NoSuchPrinter");
        cupstest::useQueue(queue);
    } else if (fault == QLatin1String("removed")) {
        queue = cupstest::uniqueQueueName(QStringLiteral("gone"));
        QVERIFY(!cupstest::addQueue(queue).isEmpty());
        cupstest::useQueue(queue);
        // The queue really was there when it was chosen. Only then is it removed, which leaves the
        // printer object with a name CUPS no longer knows.
        QCOMPARE(Printer().setup().name, queue);
        cupstest::removeQueue(queue);
    } else if (fault == QLatin1String("no cups")) {
        cupstest::useQueue(m_queue);
        // A name starting with a slash is taken as the path of a local socket, and nothing listens
        // at this one.
        cupsSetServer("/nonexistent/booklets-cups.sock");
    } else {
        vcl::PrinterSetup nameless = cupstest::setupOf(m_queue);
        nameless.name.clear();
        Printer().setSetup(nameless);
    }

    QString raised;
    try {
        Printer().beginDoc();
        // Getting past beginDoc() is right for the other faults, which show only when the job is
        // sent. A printer without a name has to throw before this.
        QVERIFY(fault != QLatin1String("empty"));
        Printer().surface().textOut(0, 0, u"Never printed");
        const cupstest::JobWatch::End end = cupstest::endJob();
        QVERIFY(end.ended);
        raised = end.failure;
    } catch (const vcl::EPrinter &e) {
        // The other way round: only the missing name may throw; the rest report through the end of
        // the job.
        QCOMPARE(fault, QStringLiteral("empty"));
        raised = e.message();
    }
    // Only one message holds a %1, and replacing leaves the others as they are.
    QCOMPARE(raised, QString(message).replace(QLatin1String("%1"), queue));
    QVERIFY(!Printer().printing());
    QCOMPARE(vcl::TestPeer::lastJobId(Printer()), jobBefore);
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());

    // A later request tries again, here with a good printer.
    cupsSetServer(nullptr);
    cupstest::useQueue(m_queue);
    QCOMPARE(print(QStringLiteral("Good printer")), QString());
    // A new number shows that the good job reached CUPS after the failure.
    QVERIFY(vcl::TestPeer::lastJobId(Printer()) != jobBefore);
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QCOMPARE(wordsOf(cupstest::readPdf(m_queuePdf)), QStringLiteral("Good printer"));
}

void TestTPrinter::readErrorWhileSendingEndsTheJob()
{
    CUPSTEST_REQUIRE();
    // The start of a real document, more than one piece of it, then a read error.
    PdfPrinter pdf(300);
    vcl::TPrinterCanvas canvas;
    QVERIFY(canvas.begin(&pdf.printer));
    // Sixty lines, each one cell below the last, to make the document longer than a single piece.
    for (int line = 0; line < 60; ++line)
        canvas.textOut(0, line * canvas.cellHeight(),
                       QStringLiteral("Line %1 of a document cut short").arg(line));
    QVERIFY(canvas.end());
    QFile file(pdf.file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    FailingDocument document(file.read(20000));

    // Counts the queue's jobs that are not finished, of every user since the fourth argument is 0.
    // The list is freed here, so callers get only the number.
    const auto unfinished = [&] {
        cups_job_t *jobs = nullptr;
        const int n =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, m_queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(n, jobs);
        return n;
    };
    QString raised;
    const vcl::cups::JobOptions options = cupstest::setupOf(m_queue).jobOptions();
    try {
        vcl::cups::Stop stop;
        vcl::cups::Connection connection(vcl::cups::Server::current(), stop);
        // Called directly and not through Printer(), which makes its own document; only this way
        // can a failing one be sent.
        vcl::cups::sendJob(connection, m_queue, document, options);
    } catch (const vcl::EPrinter &e) {
        raised = e.message();
    }
    QCOMPARE(raised,
             QStringLiteral(
                 "The job for %1 was not printed: the print file could not be read (Input/output error)")
                 .arg(m_queue));
    // What CUPS got of it was cancelled, not left to print.
    QCOMPARE(unfinished(), 0);

    cupstest::useQueue(m_queue);
    // The queue has to go on working after the cut-off job, and its output must hold this job
    // alone.
    print(QStringLiteral("Whole job"));
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QCOMPARE(wordsOf(cupstest::readPdf(m_queuePdf)), QStringLiteral("Whole job"));
}

void TestTPrinter::resolutionsNoPrinterHasAreUnknown_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("perCm");
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300 << false << 300;
    // An inch is 2.54 cm: 118 * 2.54 = 299.72, which rounds to the 300 dpi it stands for.
    QTest::newRow("118 dots per cm") << 118 << true << 300;
    // 472 * 2.54 = 1198.88 rounds to 1199, not to 1200: the value is converted and not moved to a
    // usual resolution.
    QTest::newRow("472 dots per cm") << 472 << true << 1199;
    // Times 2.54 this no longer fits an int, so the answer has to be 0, the value for unknown, and
    // not a number that wrapped round.
    QTest::newRow("largest per cm") << std::numeric_limits<int>::max() << true << 0;
    QTest::newRow("largest per inch") << std::numeric_limits<int>::max() << false << 0;
    QTest::newRow("none") << 0 << false << 0;
    // A resolution below zero is unknown as well, instead of becoming -300.
    QTest::newRow("negative per cm") << -118 << true << 0;
}

void TestTPrinter::resolutionsNoPrinterHasAreUnknown()
{
    QFETCH(int, value);
    QFETCH(bool, perCm);
    QFETCH(int, dpi);
    QCOMPARE(vcl::cups::dotsPerInch(value, perCm ? IPP_RES_PER_CM : IPP_RES_PER_INCH), dpi);
}

QTEST_MAIN(TestTPrinter)
#include "tst_tprinter.moc"
