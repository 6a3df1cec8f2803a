// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Print from the booklet window's Print button, through the system's print
// dialog, on a real CUPS queue; the printed PDF is read back.

#include "booklet.h"
#include "cupstest.h"
#include "fakescheduler.h"
#include "modal.h"
#include "printrequest.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/printing/tprinter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>

using vcl::Printer;

namespace {

struct Printed {
    bool dialogShown = false;
    int jobId = 0;
    QStringList errors;
    // Why the request could not be followed to its end; empty when it was.
    QString failure;
    cupstest::Pdf pdf;
    // The PDF's text lines, top to bottom, page by page: the words of each.
    QList<QStringList> lines;
    QList<double> tops;
};

QStringList displayLines(vcl::TMemo *view)
{
    QStringList lines;
    for (int i = 0; i < view->lineCount(); ++i)
        lines << view->line(i);
    return lines;
}

// Why `p` holds no job to read, the request having gone wrong or no job
// having come back; empty when it holds one whose PDF has text.
QString whyNotPrinted(const Printed &p)
{
    if (!p.failure.isEmpty())
        return p.failure;
    if (p.jobId <= 0)
        return QStringLiteral("no job came back; the error boxes: [%1]")
            .arg(p.errors.join(QStringLiteral("; ")));
    if (p.lines.isEmpty())
        return QStringLiteral("job %1's PDF holds no text (%2 pages)").arg(p.jobId).arg(p.pdf.pages);
    return {};
}

// Stops the test, saying why, before anything reads a job that is not there.
#define VERIFY_PRINTED(p) QVERIFY2(whyNotPrinted(p).isEmpty(), qPrintable(whyNotPrinted(p)))

} // namespace

class TestPrinting : public BookletSuite {
    Q_OBJECT
private slots:
    void initTestCase();
    // Each case starts as a new run of a program would: the printer font at
    // its default, the pages upright.
    void init();
    void cleanupTestCase();
    void titleAPrintsAnEmptyLineThenTheViewsLinesInCourierNew();
    void federalPagePrintsAllSevenSections();
    void landscapeOnTheSecondRequestWidensTheLines();
    void cancellingPrintsNothing();
    void copiesHaveNoEffect();
    void printDuringARequestIsRefusedAndTheFirstJobCompletes();
    void aVanishedPrinterIsReportedAndALaterRequestWorks();
    void pageChangeAndExitDuringAJob();
    void titleBPrintsTheHeadingFirstInTheDefaultFont_data();
    void titleBPrintsTheHeadingFirstInTheDefaultFont();
    void titleBPrintsTheReadersEdits();
    void titleBEmptiedPagePrintsTheHeadingOnly();

private:
    Printed print(const Booklet &b, const std::function<void(QDialog *)> &adjust = {}, bool accept = true);
    QString m_queue, m_pdf;
};

void TestPrinting::initTestCase()
{
    CUPSTEST_REQUIRE();
    m_queue = cupstest::uniqueQueueName(QStringLiteral("button"));
    m_pdf = cupstest::addQueue(m_queue);
    QVERIFY(!m_pdf.isEmpty());
}

void TestPrinting::init()
{
    Printer().canvas().setFont(vcl::PrinterFont{});
    if (Printer().hasSetup()) {
        vcl::PrinterSetup upright = Printer().setup();
        upright.landscape = false;
        Printer().setSetup(upright);
    }
}

void TestPrinting::cleanupTestCase()
{
    if (!m_queue.isEmpty())
        cupstest::removeQueue(m_queue);
}

Printed TestPrinting::print(const Booklet &b, const std::function<void(QDialog *)> &adjust, bool accept)
{
    Printed p;
    const int before = vcl::TestPeer::lastJobId(Printer());
    const PrintRequest r = pressPrint(b, [&](QDialog *dialog) {
        if (!cupstest::choosePrinter(dialog, m_queue)) {
            p.failure = QStringLiteral("the test queue is not in the dialog");
            dialog->reject();
            return;
        }
        if (adjust)
            adjust(dialog);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    if (!r.ended && p.failure.isEmpty())
        p.failure = QStringLiteral("the request did not end");
    p.dialogShown = r.dialogShown;
    p.errors = r.errors;
    if (p.failure.isEmpty() && vcl::TestPeer::lastJobId(Printer()) != before) {
        p.jobId = vcl::TestPeer::lastJobId(Printer());
        if (!cupstest::waitForJob(p.jobId)) {
            const cupstest::Job j = cupstest::job(p.jobId);
            p.failure = QStringLiteral("job %1 did not complete (%2)")
                            .arg(p.jobId)
                            .arg(j.found ? QStringLiteral("IPP job state %1").arg(int(j.state))
                                         : QStringLiteral("the scheduler does not know it"));
            return p;
        }
        p.pdf = cupstest::readPdf(m_pdf);
        const cupstest::Lines lines = cupstest::linesOf(p.pdf, Printer().setup().landscape);
        p.lines = lines.words;
        p.tops = lines.tops;
    }
    return p;
}

void TestPrinting::titleAPrintsAnEmptyLineThenTheViewsLinesInCourierNew()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(1);
    const Printed p = print(b);
    QVERIFY(p.dialogShown);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QLatin1Char('\n'))));
    VERIFY_PRINTED(p);
    QCOMPARE(p.pdf.fonts, QStringList{"LiberationMono"});
    QCOMPARE(cupstest::job(p.jobId).name, QString());
    // The printed lines are the view's display lines, in order.
    QCOMPARE(p.lines, cupstest::wordsOf(displayLines(b.memo(2))));
    QVERIFY(p.pdf.pages > 1);
    // 10 points at the printer's resolution, and the first line one cell
    // height below the top of the printable area: the empty line.
    const QFont font = Printer().canvas().realizedFont();
    const int dpi = Printer().canvas().resolution();
    QCOMPARE(font.pixelSize(), qRound(10.0 * dpi / 72));
    const QFontMetrics fm(font);
    const double cellPt = (fm.ascent() + fm.descent()) * 72.0 / dpi;
    const double topPt = Printer().setup().pageLayout().paintRect(QPageLayout::Point).top();
    QVERIFY2(qAbs(p.tops.first() - (topPt + cellPt)) < 1.5,
             qPrintable(QStringLiteral("%1 vs %2").arg(p.tops.first()).arg(topPt + cellPt)));
    // A text line advances one cell height plus 2 dots.
    double pitch = 1e9;
    for (int i = 1; i < p.tops.size(); ++i) {
        if (p.tops[i] > p.tops[i - 1])
            pitch = qMin(pitch, p.tops[i] - p.tops[i - 1]);
    }
    QVERIFY2(qAbs(pitch - (cellPt + 2 * 72.0 / dpi)) < 0.05, qPrintable(QString::number(pitch)));
}

namespace {

void showFederalSection(const Booklet &b)
{
    b.clickTab(3);
    QVERIFY(!b.dlg()->PrintBtn->isEnabled());
    auto *list = static_cast<QAbstractScrollArea *>(b.get<QWidget>("ListBox1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 24));
    QVERIFY(b.dlg()->PrintBtn->isEnabled());
}

} // namespace

void TestPrinting::federalPagePrintsAllSevenSections()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    showFederalSection(b);
    // The whole section text prints, all seven sections, though one is shown;
    // it does not wrap, so each stored line is one printed line.
    const Printed p = print(b, [](QDialog *d) { cupstest::chooseOrientation(d, false); });
    VERIFY_PRINTED(p);
    QCOMPARE(p.lines, cupstest::wordsOf(displayLines(b.memo(4))));
    for (const char *heading : {"THE U.S. GOVERNMENT", "CUSTOMS", "RESOLUTION TRUST CORPORATION"})
        QVERIFY(p.lines.contains(QString::fromLatin1(heading).split(QLatin1Char(' '))));
}

void TestPrinting::landscapeOnTheSecondRequestWidensTheLines()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(1);
    const QList<QStringList> viewLines = cupstest::wordsOf(displayLines(b.memo(2)));
    const Printed portrait = print(b, [](QDialog *d) { cupstest::chooseOrientation(d, false); });
    VERIFY_PRINTED(portrait);
    const qint64 portraitWidth = Printer().pageWidth(), portraitHeight = Printer().pageHeight();
    QString openedWith;
    const Printed landscape = print(b, [&](QDialog *d) {
        openedWith = d->findChild<QComboBox *>(QStringLiteral("printers"))->currentText();
        cupstest::chooseOrientation(d, true);
    });
    VERIFY_PRINTED(landscape);
    // The second dialog opened with the printer chosen in the first.
    QCOMPARE(openedWith, m_queue);
    QVERIFY(Printer().setup().landscape);
    // Wider and lower printable area: the same lines on more pages.
    QVERIFY(Printer().pageWidth() > portraitWidth);
    QVERIFY(Printer().pageHeight() < portraitHeight);
    QCOMPARE(portrait.lines, viewLines);
    QCOMPARE(landscape.lines, viewLines);
    QVERIFY(landscape.pdf.pages > portrait.pdf.pages);
}

void TestPrinting::cancellingPrintsNothing()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    const int before = vcl::TestPeer::lastJobId(Printer());
    const Printed p = print(b, {}, false);
    QVERIFY2(p.failure.isEmpty(), qPrintable(p.failure));
    QVERIFY(p.dialogShown);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QLatin1Char('\n'))));
    QCOMPARE(vcl::TestPeer::lastJobId(Printer()), before);
}

void TestPrinting::copiesHaveNoEffect()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(5);
    const Printed p = print(b, [](QDialog *d) {
        if (auto *copies = d->findChild<QSpinBox *>(QStringLiteral("copies")))
            copies->setValue(3);
    });
    VERIFY_PRINTED(p);
    QCOMPARE(cupstest::job(p.jobId).copies, 1);
    QCOMPARE(p.pdf.pages, 1);
}

void TestPrinting::printDuringARequestIsRefusedAndTheFirstJobCompletes()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(1);
    // A scheduler that holds each answer back, so that the request takes a
    // while: the printers asked for, then the job sent.
    cupstest::FakeScheduler slow(cupstest::FakeScheduler::Mode::Slow);
    QVERIFY(slow.isListening());
    slow.setDelay(std::chrono::milliseconds(400));
    cupsSetServer(slow.address().constData());
    // Print pressed again while the printers are asked for and while the
    // job is sent: refused at once each time, without a dialog.
    int dialogs = 0;
    QStringList pressedAgain;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        const QString phase = Printer().printing() ? QStringLiteral("job") : QStringLiteral("printers");
        if (!b.dlg()->PrintDialog1->busy() || pressedAgain.contains(phase) ||
            QApplication::activeModalWidget())
            return;
        pressedAgain << phase;
        b.dlg()->PrintBtn->click();
    });
    again.start(20);
    const Printed first = print(b, [&](QDialog *) { ++dialogs; });
    again.stop();
    cupsSetServer(nullptr);
    QCOMPARE(pressedAgain, (QStringList{QStringLiteral("printers"), QStringLiteral("job")}));
    QCOMPARE(dialogs, 1);
    QCOMPARE(first.errors, (QStringList{"Orvane|Printing in progress.", "Orvane|Printing in progress."}));
    VERIFY_PRINTED(first);
    QCOMPARE(first.lines, cupstest::wordsOf(displayLines(b.memo(2))));
    QVERIFY(!Printer().printing());
}

void TestPrinting::aVanishedPrinterIsReportedAndALaterRequestWorks()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    const QString gone = cupstest::uniqueQueueName(QStringLiteral("gone"));
    QVERIFY(!cupstest::addQueue(gone).isEmpty());
    const int before = vcl::TestPeer::lastJobId(Printer());
    const Printed failed = print(b, [&](QDialog *d) {
        cupstest::choosePrinter(d, gone);
        cupstest::removeQueue(gone);
    });
    QVERIFY2(failed.failure.isEmpty(), qPrintable(failed.failure));
    QCOMPARE(failed.errors, QStringList{"Orvane|Printer selected is not valid."});
    QCOMPARE(vcl::TestPeer::lastJobId(Printer()), before);
    QVERIFY(!Printer().printing());
    const Printed later = print(b);
    QVERIFY(later.errors.isEmpty());
    VERIFY_PRINTED(later);
    QVERIFY(later.jobId > before);
}

void TestPrinting::pageChangeAndExitDuringAJob()
{
    Booklet b(orvane::title());
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    cupstest::FakeScheduler slow(cupstest::FakeScheduler::Mode::Slow);
    QVERIFY(slow.isListening());
    slow.setDelay(std::chrono::milliseconds(400));
    const int before = vcl::TestPeer::lastJobId(Printer());
    bool exitPressed = false;
    QList<QStringList> expected;
    cupstest::JobWatch watch;
    ErrorBoxes errors;
    QTimer meanwhile;
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
        if (!Printer().printing() || exitPressed)
            return;
        // The reader goes to another page and presses Exit while it prints:
        // the window closes at once.
        b.clickTab(4);
        exitPressed = true;
        QTest::mouseClick(b.dlg()->ExitBtn, Qt::LeftButton);
    });
    WhenModal inBooklet(
        [&](QWidget *) {
            b.clickTab(1);
            expected = cupstest::wordsOf(displayLines(b.memo(2)));
            vcl::TestPeer::setPrintDialogShownHook([&](QDialog *d) {
                cupstest::choosePrinter(d, m_queue);
                d->accept();
            });
            cupsSetServer(slow.address().constData());
            meanwhile.start(10);
            QTest::mouseClick(b.dlg()->PrintBtn, Qt::LeftButton);
        },
        [](QWidget *w) { return w == viewer::TabbedNotebookDlg; });
    QTest::mouseClick(viewer::TitleScr->Button1, Qt::LeftButton);
    // The booklet window's run has ended with the job still on its way.
    const bool printingWhenClosed = Printer().printing();
    meanwhile.stop();
    QVERIFY(exitPressed);
    QVERIFY(printingWhenClosed);
    QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), int(vcl::mrOk));
    QVERIFY(!b.dlg()->isVisible());
    // The job, already on its way, is sent while the program lives on; the
    // page printed is the one chosen at the start.
    const cupstest::JobWatch::End end = watch.wait();
    cupsSetServer(nullptr);
    vcl::TestPeer::setPrintDialogShownHook({});
    QCOMPARE(end.failure, QString());
    QVERIFY(end.jobId > before);
    QVERIFY(cupstest::waitForJob(end.jobId));
    QCOMPARE(cupstest::linesOf(cupstest::readPdf(m_pdf), false).words, expected);
    QCOMPARE(errors.texts, QStringList());
}

void TestPrinting::titleBPrintsTheHeadingFirstInTheDefaultFont_data()
{
    QTest::addColumn<int>("page");
    for (int i = 0; i < 5; ++i)
        QTest::addRow("%s", qPrintable(kestrin::printHeadings()[i])) << i;
}

void TestPrinting::titleBPrintsTheHeadingFirstInTheDefaultFont()
{
    QFETCH(int, page);
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(page);
    const Printed p = print(b, [](QDialog *d) { cupstest::chooseOrientation(d, false); });
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QLatin1Char('\n'))));
    VERIFY_PRINTED(p);
    const QStringList heading = kestrin::printHeadings()[page].split(QLatin1Char(' '));
    QCOMPARE(p.lines.first(), heading);
    // The printer's own font, never set by this title: "System" 10 points.
    QCOMPARE(Printer().canvas().font().name, QStringLiteral("System"));
    QCOMPARE(Printer().canvas().font().size, 10);
    QCOMPARE(p.pdf.fonts.size(), 1);
    QVERIFY2(p.pdf.fonts.first().startsWith(QLatin1String("LiberationSans")),
             qPrintable(p.pdf.fonts.join(',')));
    // Heading at the very top; the view's lines, wrapped as the view wraps
    // them, after an empty line.
    const double topPt = Printer().setup().pageLayout().paintRect(QPageLayout::Point).top();
    QVERIFY(qAbs(p.tops.first() - topPt) < 1.5);
    QCOMPARE(p.lines.mid(1), cupstest::wordsOf(displayLines(b.memo(page + 1))));
    QVERIFY(p.tops.size() >= 3);
    QVERIFY(p.tops[1] - p.tops[0] > 1.9 * (p.tops[2] - p.tops[1]) - 1);
}

void TestPrinting::titleBPrintsTheReadersEdits()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(1);
    vcl::TMemo *view = b.memo(2);
    view->setFocus();
    view->setSelStart(0);
    QTest::keyClicks(view, QStringLiteral("Zanzibar Records Desk"));
    QTest::keyClick(view, Qt::Key_Return);
    const Printed p = print(b);
    VERIFY_PRINTED(p);
    QCOMPARE(p.lines.value(1), (QStringList{"Zanzibar", "Records", "Desk"}));
}

void TestPrinting::titleBEmptiedPagePrintsTheHeadingOnly()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(4);
    vcl::TMemo *view = b.memo(5);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(view->text(), QString());
    const Printed p = print(b);
    VERIFY_PRINTED(p);
    QCOMPARE(p.lines, (QList<QStringList>{{"EXPERT", "SOURCES"}}));
    QCOMPARE(p.pdf.pages, 1);
}

BOOKLET_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
