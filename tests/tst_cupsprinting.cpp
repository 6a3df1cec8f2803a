// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// End to end on a real CUPS queue: the printer text device prints through the
// program's printer object and surface, CUPS prints the job to a PDF, and the
// PDF read back must hold every run the device drew where it drew it, in the
// font asked for, on the pages the layout made. Then the queues that hold,
// refuse or lose a job.

#include "cupstest.h"
#include "fakescheduler.h"
#include "peer.h"
#include "vcl/core/exceptions.h"
#include "vcl/printing/tprinter.h"
#include "viewer/pagelayout.h"
#include "viewer/printertextdevice.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <tuple>

using vcl::Printer;

namespace {

struct DrawnRun {
    int page = 0;
    qint64 x = 0;
    qint64 y = 0;
    QString text;
    // Width of the run's first k characters, measured as it was drawn.
    QList<qint64> prefix;
    qint64 cell = 0;
};

// The printer object as the device sees it, noting each run on its way to the
// real surface.
class RecordingHost final : public vcl::PrintJobHost, public vcl::DrawingSurface {
public:
    QList<DrawnRun> runs;
    int page = 0;
    // How the job ended once CUPS answered for it.
    cupstest::JobWatch::End end;

    bool printing() const override { return Printer().printing(); }
    void beginDoc() override
    {
        Printer().beginDoc();
        page = 1;
    }
    qint64 pageWidth() const override { return Printer().pageWidth(); }
    qint64 pageHeight() const override { return Printer().pageHeight(); }
    vcl::DrawingSurface &surface() override { return *this; }
    // Handed over, then waited for.
    void endDoc() override { end = cupstest::endJob(); }

    qint64 cellHeight() override { return real().cellHeight(); }
    qint64 averageCharWidth() override { return real().averageCharWidth(); }
    vcl::TextExtent textExtent(QStringView run) override { return real().textExtent(run); }
    void textOut(qint64 x, qint64 y, QStringView run) override
    {
        DrawnRun drawn{page, x, y, run.toString(), {}, real().cellHeight()};
        for (qsizetype k = 0; k <= run.size(); ++k)
            drawn.prefix.append(real().textExtent(run.left(k)).width);
        runs.append(drawn);
        real().textOut(x, y, run);
    }
    void newPage() override
    {
        real().newPage();
        ++page;
    }
    void endPage() override { real().endPage(); }

private:
    static vcl::DrawingSurface &real() { return Printer().surface(); }
};

class Lines final : public viewer::LineSource {
public:
    explicit Lines(QStringList lines) : m_lines(std::move(lines)) {}
    int lineCount() override { return int(m_lines.size()); }
    QString line(int i) override { return i < m_lines.size() ? m_lines[i] : QString(); }

private:
    QStringList m_lines;
};

// A page of a booklet: tabbed columns, lines too wide for the paper, enough
// lines for a second page.
QStringList bookletText()
{
    QStringList lines;
    lines << QStringLiteral("State Surplus Property Office\t1200 Harbor Row\t555-0142");
    lines << QStringLiteral("Lot\tItem\tOpening bid");
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("%1\tFiling cabinet, four drawers, grade %2\t$%3.00")
                     .arg(i)
                     .arg(QChar(u'A' + i % 4))
                     .arg(i * 5);
    QString wide;
    while (wide.size() < 255)
        wide += QStringLiteral("Sealed bids close at noon on the day of the sale. ");
    lines << wide.left(255);
    lines << QString();
    lines << QStringLiteral("Inspection by appointment: surplus@example.com");
    return lines;
}

struct ExpectedWord {
    int page = 0;
    double x = 0;   // points from the page's left edge
    double top = 0; // points from the page's top edge: the run's top
    double end = 0; // points, where the word's last character ends
    QString text;
};

// Words as pdftotext sees them: runs cut at spaces, and pieces that touch (a
// run continued from the next buffer load) joined again.
QList<ExpectedWord> expectedWords(const QList<DrawnRun> &runs, QPointF originDots, int dpi, double joinGap)
{
    const double pt = 72.0 / dpi;
    QList<ExpectedWord> words;
    for (const DrawnRun &run : runs) {
        qsizetype i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == QLatin1Char(' ')) {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < run.text.size() && run.text[j] != QLatin1Char(' '))
                ++j;
            const qint64 start = run.x + run.prefix[i];
            const qint64 end = run.x + run.prefix[j];
            ExpectedWord w{run.page, (originDots.x() + start) * pt, (originDots.y() + run.y) * pt,
                           (originDots.x() + end) * pt, run.text.mid(i, j - i)};
            if (!words.isEmpty() && words.last().page == w.page && words.last().top == w.top &&
                std::abs(w.x - words.last().end) < joinGap && i == 0) {
                words.last().text += w.text;
                words.last().end = w.end;
            } else {
                words.append(w);
            }
            i = j;
        }
    }
    return words;
}

} // namespace

class TestCupsPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void printedRunsStandWhereTheDevicePutThem_data();
    void printedRunsStandWhereTheDevicePutThem();
    void landscapeGivesAWiderPage();
    void stoppedQueueHoldsTheJob();
    void failedJobsRaiseAndLeaveThePrinterIdle_data();
    void failedJobsRaiseAndLeaveThePrinterIdle();

private:
    QString addQueue(const QString &what, const QStringList &options = {});
    void printAndCheckGood();

    QTemporaryDir m_tmp;
    cupstest::AddedQueues m_queues;
    QString m_good;
    QString m_goodPdf;
};

QString TestCupsPrinting::addQueue(const QString &what, const QStringList &options)
{
    const QString name = cupstest::uniqueQueueName(what);
    const QString pdf = cupstest::addQueue(name, options);
    if (pdf.isEmpty())
        return QString();
    m_queues << name;
    return pdf;
}

void TestCupsPrinting::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
    CUPSTEST_REQUIRE();
    m_goodPdf = addQueue(QStringLiteral("good"));
    QVERIFY(!m_goodPdf.isEmpty());
    m_good = m_queues.last();
}

void TestCupsPrinting::cleanup()
{
    cupsSetServer(nullptr);
    QVERIFY(!Printer().printing());
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());
}

void TestCupsPrinting::printedRunsStandWhereTheDevicePutThem_data()
{
    QTest::addColumn<QString>("face"); // empty: the printer object's default, never set
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("dpi");        // 0: the driver's own
    QTest::addColumn<bool>("fullSheet"); // a driver that prints A4 to its edges
    QTest::addColumn<QString>("font");   // as the PDF names it

    QTest::newRow("Courier New, title A form")
        << QStringLiteral("Courier New") << false << 0 << false << QStringLiteral("LiberationMono");
    QTest::newRow("default font, title B form")
        << QString() << false << 0 << false << QStringLiteral("LiberationSans-Bold");
    QTest::newRow("Courier New, landscape")
        << QStringLiteral("Courier New") << true << 0 << false << QStringLiteral("LiberationMono");
    QTest::newRow("Courier New, 300 dpi printer")
        << QStringLiteral("Courier New") << false << 300 << false << QStringLiteral("LiberationMono");
    QTest::newRow("Courier New, 1200 dpi printer")
        << QStringLiteral("Courier New") << false << 1200 << false << QStringLiteral("LiberationMono");
    QTest::newRow("Courier New, A4 printed to its edges")
        << QStringLiteral("Courier New") << false << 0 << true << QStringLiteral("LiberationMono");
    QTest::newRow("default font, A4 printed to its edges, landscape")
        << QString() << true << 0 << true << QStringLiteral("LiberationSans-Bold");
}

void TestCupsPrinting::printedRunsStandWhereTheDevicePutThem()
{
    QFETCH(QString, face);
    QFETCH(bool, landscape);
    QFETCH(int, dpi);
    QFETCH(bool, fullSheet);
    QFETCH(QString, font);

    QString queue = m_good;
    QString queuePdf = m_goodPdf;
    if (dpi || fullSheet) {
        const QStringList options = fullSheet ? QStringList{QStringLiteral("--full-sheet")}
                                              : QStringList{QStringLiteral("--dpi"), QString::number(dpi)};
        queuePdf = addQueue(fullSheet ? QStringLiteral("full") : QStringLiteral("dpi%1").arg(dpi), options);
        QVERIFY(!queuePdf.isEmpty());
        queue = m_queues.last();
    }
    vcl::PrinterSetup setup = cupstest::setupOf(queue);
    setup.landscape = landscape;
    Printer().setSetup(setup);
    // The page is laid out in the printable area the driver declares.
    const QMarginsF margins = setup.pageLayout().margins(QPageLayout::Point);
    if (fullSheet) {
        QCOMPARE(setup.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(margins, QMarginsF(0, 0, 0, 0));
    } else {
        QCOMPARE(setup.pageLayout().pageSize().id(), QPageSize::Letter);
        // 18 points in from the sides of the sheet and 36 from its ends.
        QCOMPARE(margins, landscape ? QMarginsF(36, 18, 36, 18) : QMarginsF(18, 36, 18, 36));
    }
    if (dpi)
        QCOMPARE(Printer().setup().resolution, dpi);
    const int res = Printer().setup().resolution;
    Printer().canvas().setFont(vcl::PrinterFont{});

    RecordingHost host;
    Lines lines(bookletText());
    if (face.isEmpty()) {
        viewer::printHeadedPage(host, lines, u"Sales of surplus property, by county");
    } else {
        viewer::printPlainPage(host, lines, [&] { Printer().canvas().setFont(face, 10); });
    }
    QVERIFY(!Printer().printing());
    QCOMPARE(host.end.failure, QString());
    const qint64 width = Printer().pageWidth();
    const int jobId = host.end.jobId;
    QVERIFY(cupstest::waitForJob(jobId));
    QVERIFY(!host.runs.isEmpty());
    const qint64 cell = host.runs.first().cell;

    const cupstest::Pdf pdf = cupstest::readPdf(queuePdf);
    QCOMPARE(pdf.pages, host.page);
    QVERIFY(host.page >= 2);
    QCOMPARE(pdf.fonts, QStringList{font});
    // The settings went with the job: one copy, its orientation, resolution
    // and paper, and the driver set the printer up with them.
    const cupstest::Job job = cupstest::job(jobId);
    QCOMPARE(job.copies, 1);
    QCOMPARE(job.orientation, landscape ? int(IPP_ORIENT_LANDSCAPE) : int(IPP_ORIENT_PORTRAIT));
    QCOMPARE(job.resolution, res);
    QCOMPARE(job.media, QString::fromUtf8(setup.paper.keyword));
    QVERIFY(pdf.header.contains("@PJL SET RESOLUTION=" + QByteArray::number(res)));
    // Lines too wide were broken within the page's width.
    qint64 widest = 0;
    for (const DrawnRun &run : host.runs)
        widest = std::max(widest, run.x + run.prefix.last());
    QVERIFY(widest <= width);
    QVERIFY(widest > width / 2);

    const QRect paint = setup.pageLayout().paintRectPixels(res);
    // pdftotext starts a new word at a gap of a tenth of the font size.
    const QList<ExpectedWord> expected = expectedWords(host.runs, paint.topLeft(), res, 1.0);
    QList<ExpectedWord> want = expected;
    QList<cupstest::PlacedWord> got = cupstest::placed(pdf, landscape);
    cupstest::sortByPlace(want);
    cupstest::sortByPlace(got);
    QCOMPARE(got.size(), want.size());
    const double dot = 72.0 / res;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString where =
            QStringLiteral("word %1 '%2' on page %3 at (%4, %5) pt; printed '%6' on page %7 at (%8, %9)")
                .arg(i)
                .arg(want[i].text)
                .arg(want[i].page)
                .arg(want[i].x)
                .arg(want[i].top)
                .arg(got[i].text)
                .arg(got[i].page)
                .arg(got[i].x)
                .arg(got[i].top);
        QVERIFY2(got[i].text == want[i].text && got[i].page == want[i].page, qPrintable(where));
        QVERIFY2(std::abs(got[i].x - want[i].x) <= dot + 0.01, qPrintable(where));
        QVERIFY2(std::abs(got[i].top - want[i].top) <= 1.5 * dot + 0.01, qPrintable(where));
        // The glyph box is the character cell of the 10-point font.
        QVERIFY2(std::abs(got[i].height - cell * dot) <= 1.5 * dot, qPrintable(where));
    }
}

void TestCupsPrinting::landscapeGivesAWiderPage()
{
    const QString wide = bookletText().at(bookletText().size() - 3);
    qint64 widths[2] = {};
    qsizetype firstPart[2] = {};
    int linesPerPage[2] = {};
    for (int turned = 0; turned < 2; ++turned) {
        vcl::PrinterSetup setup = cupstest::setupOf(m_good);
        setup.landscape = turned;
        Printer().setSetup(setup);
        RecordingHost host;
        QStringList text{wide};
        for (int i = 0; i < 60; ++i)
            text << QStringLiteral("Line %1").arg(i);
        Lines lines(text);
        viewer::printPlainPage(host, lines,
                               [] { Printer().canvas().setFont(QStringLiteral("Courier New"), 10); });
        QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
        widths[turned] = Printer().pageWidth();
        QVERIFY(host.runs.size() > 2);
        firstPart[turned] = host.runs[0].text.size();
        for (const DrawnRun &run : host.runs)
            linesPerPage[turned] += run.page == 1;
    }
    QVERIFY(widths[1] > widths[0]);
    QVERIFY(firstPart[1] > firstPart[0]);
    QVERIFY(linesPerPage[1] < linesPerPage[0]);
}

void TestCupsPrinting::stoppedQueueHoldsTheJob()
{
    const QString pdfPath = addQueue(QStringLiteral("stopped"), {QStringLiteral("--stopped")});
    QVERIFY(!pdfPath.isEmpty());
    const QString queue = m_queues.last();
    cupstest::useQueue(queue);
    RecordingHost host;
    Lines lines({QStringLiteral("Held until the printer starts")});
    // Not an error, and nothing waits for the stopped printer.
    viewer::printPlainPage(host, lines);
    QVERIFY(!Printer().printing());
    QCOMPARE(host.end.failure, QString());
    const int jobId = vcl::TestPeer::lastJobId(Printer());
    QVERIFY(jobId > 0);
    const cupstest::Job held = cupstest::job(jobId);
    QCOMPARE(held.printer, queue);
    QVERIFY2(held.state == IPP_JSTATE_PENDING || held.state == IPP_JSTATE_HELD,
             qPrintable(QStringLiteral("job state %1").arg(held.state)));
    QVERIFY(!QFileInfo::exists(pdfPath));

    // Started again, the printer prints it.
    bool ok = false;
    cupstest::run(QStringLiteral("cupsenable"), {queue}, &ok);
    QVERIFY(ok);
    QVERIFY(cupstest::waitForJob(jobId));
    QStringList words;
    for (const cupstest::Word &w : cupstest::readPdf(pdfPath).words)
        words << w.text;
    QCOMPARE(words.join(QLatin1Char(' ')), QStringLiteral("Held until the printer starts"));
}

void TestCupsPrinting::failedJobsRaiseAndLeaveThePrinterIdle_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // the start of the error's message
    QTest::newRow("queue rejecting jobs")
        << QStringLiteral("rejecting") << QStringLiteral("Printer is not accepting jobs: %1 (CUPS: ");
    QTest::newRow("queue removed before the job is sent")
        << QStringLiteral("removed") << QStringLiteral("Printer selected is not valid");
    QTest::newRow("queue removed while the job is sent")
        << QStringLiteral("removed while sent")
        << QStringLiteral("Printer is no longer available: %1 (CUPS: ");
    QTest::newRow("CUPS gone mid-job")
        << QStringLiteral("no cups")
        << QStringLiteral("Printing system is not answering; the job for %1 was "
                          "not printed (no connection to ");
}

void TestCupsPrinting::failedJobsRaiseAndLeaveThePrinterIdle()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QString queue = m_good;
    if (fault != QLatin1String("no cups")) {
        const QStringList options =
            fault == QLatin1String("rejecting") ? QStringList{QStringLiteral("--rejecting")} : QStringList{};
        QVERIFY(!addQueue(QString(fault).replace(QLatin1Char(' '), QLatin1Char('-')), options).isEmpty());
        queue = m_queues.last();
    }
    cupstest::useQueue(queue);
    const int jobBefore = vcl::TestPeer::lastJobId(Printer());

    // Answers held back, so that the queue can go while the job is sent.
    cupstest::FakeScheduler slow(cupstest::FakeScheduler::Mode::Slow);
    QVERIFY(slow.isListening());
    slow.setDelay(std::chrono::milliseconds(1500));

    RecordingHost host;
    viewer::PrinterTextDevice device(host);
    device.open();
    device.writeLine(u"This job never reaches paper");
    if (fault == QLatin1String("removed")) {
        cupstest::removeQueue(queue);
        m_queues.removeAll(queue);
    } else if (fault == QLatin1String("no cups")) {
        cupsSetServer("/nonexistent/booklets-cups.sock");
    } else if (fault == QLatin1String("removed while sent")) {
        // Once CUPS has said the queue is there, and before the job is made.
        cupsSetServer(slow.address().constData());
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitFor([&] { return slow.requests() >= 1; }));
            cupstest::removeQueue(queue);
            m_queues.removeAll(queue);
        });
    }
    device.close();
    cupsSetServer(nullptr);
    QVERIFY(host.end.ended);
    const QString raised = host.end.failure;
    QVERIFY2(raised.startsWith(QString(message).replace(QLatin1String("%1"), queue)), qPrintable(raised));
    QVERIFY(!raised.endsWith(QLatin1Char('.')));
    QVERIFY(!Printer().printing());
    QCOMPARE(vcl::TestPeer::lastJobId(Printer()), jobBefore);
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());

    // The program goes on: the next job on a good queue prints.
    printAndCheckGood();
}

void TestCupsPrinting::printAndCheckGood()
{
    cupstest::useQueue(m_good);
    RecordingHost host;
    Lines lines({QStringLiteral("Next job prints")});
    viewer::printPlainPage(host, lines);
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QStringList words;
    for (const cupstest::Word &w : cupstest::readPdf(m_goodPdf).words)
        words << w.text;
    QCOMPARE(words.join(QLatin1Char(' ')), QStringLiteral("Next job prints"));
}

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
