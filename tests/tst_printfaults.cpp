// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Printing faults from the booklet window's Print button. A scheduler of the
// test's own stands in front of the real one and fails on cue at each moment
// of a request (when Print is pressed, while the dialog is open, between the
// dialog and the job, while the job is sent): it says nothing, answers slowly
// or closes the connection. Queues are stopped, refuse jobs or are deleted.
// Each fault gives its own behaviour or a true error box within its bound,
// the window shows a page switch within 200 ms all the while, no spool file
// is left, and the next job to a good queue prints the page whole. Every
// handler works while a request waits, the page prints as it was when Print
// was pressed, and Exit or Close during a wait ends the printing at once
// without a word.

#include "booklet.h"
#include "cupstest.h"
#include "fakescheduler.h"
#include "modal.h"
#include "printrequest.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/dialogs/tfinddialog.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/tprinter.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <thread>

using vcl::Printer;
using Mode = cupstest::FakeScheduler::Mode;

namespace {

// The page printed: the State page, long enough for several pages.
constexpr int kPage = 1;
constexpr int kView = 2;

constexpr qint64 kAnswerMs = std::chrono::milliseconds(vcl::cups::kAnswerTime).count();
// How soon a page switch must show while the printing system is asked.
constexpr qint64 kRepaintMs = 200;
// How long after CUPS falls silent the request must have given up: the answer
// time, one wait step, and room for a loaded machine.
constexpr qint64 kBoundMs = kAnswerMs + 5000;
// How soon the printing must have ended once the program ends.
constexpr qint64 kExitMs = 1000;

// Removes a queue, the window going on with its events meanwhile: the
// printing system's tool can take a while on a loaded machine, and the reader
// goes on switching pages. False when the tool has not ended within a minute.
[[nodiscard]] bool removeQueueMeanwhile(const QString &queue)
{
    std::atomic<bool> done = false;
    std::jthread remover([&] {
        cupstest::removeQueue(queue);
        done = true;
    });
    return QTest::qWaitFor([&] { return done.load(); }, 60000);
}

QList<QStringList> viewWords(vcl::TMemo *view)
{
    QStringList lines;
    for (int i = 0; i < view->lineCount(); ++i)
        lines << view->line(i);
    return cupstest::wordsOf(lines);
}

// While a request waits: the reader switches pages every 100 ms, and each
// switch must be painted; the page control is also asked to repaint every
// 20 ms, and the longest time the window went without a paint is noted.
class RepaintProbe final : public QObject {
public:
    explicit RepaintProbe(const Booklet &b) : m_b(b)
    {
        qApp->installEventFilter(this);
        QObject::connect(&m_switch, &QTimer::timeout, this, [this] { switchPage(); });
        QObject::connect(&m_ask, &QTimer::timeout, this, [this] {
            // Counted only while the window takes input: a dialog or box over
            // it is a wait of the reader's own.
            if (!takesInput())
                m_sinceGap.restart();
            m_b.notebook()->update();
        });
        m_switch.start(100);
        m_ask.start(20);
        m_sinceGap.start();
    }
    ~RepaintProbe() override { qApp->removeEventFilter(this); }

    int switches = 0;
    qint64 slowestSwitchMs = 0;
    qint64 longestGapMs = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (w->window() == m_b.dlg() && takesInput())
            longestGapMs = std::max(longestGapMs, m_sinceGap.restart());
        if (m_pending && (w == m_target || m_target->isAncestorOf(w))) {
            slowestSwitchMs = std::max(slowestSwitchMs, m_sinceSwitch.elapsed());
            m_pending = false;
        }
        return false;
    }

private:
    // Not under the print dialog, the About box or a message box.
    bool takesInput() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        return (!modal || modal == m_b.dlg()) && m_b.dlg()->isVisible();
    }

    void switchPage()
    {
        if (m_pending || !takesInput())
            return;
        const int next = m_b.notebook()->pageIndex() == kPage ? 4 : kPage;
        m_target = m_b.notebook()->pages().at(next);
        m_pending = true;
        m_sinceSwitch.start();
        m_b.clickTab(next);
        ++switches;
    }

    const Booklet &m_b;
    QTimer m_switch;
    QTimer m_ask;
    QElapsedTimer m_sinceSwitch;
    QElapsedTimer m_sinceGap;
    QWidget *m_target = nullptr;
    bool m_pending = false;
};

} // namespace

class TestPrintFaults : public BookletSuite {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void faultIsReportedAndTheNextJobPrints_data();
    void faultIsReportedAndTheNextJobPrints();
    void stoppedQueueHoldsTheJobUntilStarted();
    void everyHandlerWorksWhileCupsSaysNothing();
    void printsThePageAsItWasWhenPrintWasPressed();
    void exitDuringAWaitEndsThePrintingAtOnce_data();
    void exitDuringAWaitEndsThePrintingAtOnce();

private:
    void nextJobPrintsWhole(const Booklet &b);

    QTemporaryDir m_tmp;
    QByteArray m_tmpEnv;
    cupstest::AddedQueues m_queues;
    QString m_good;
    QString m_goodPdf;
};

void TestPrintFaults::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_tmpEnv = m_tmp.path().toLocal8Bit();
    qputenv("TMPDIR", m_tmpEnv);
    CUPSTEST_REQUIRE();
    m_good = cupstest::uniqueQueueName(QStringLiteral("faults-good"));
    m_goodPdf = cupstest::addQueue(m_good);
    QVERIFY(!m_goodPdf.isEmpty());
    m_queues << m_good;
}

void TestPrintFaults::init()
{
    Printer().canvas().setFont(vcl::PrinterFont{});
}

void TestPrintFaults::cleanup()
{
    cupsSetServer(nullptr);
    qputenv("TMPDIR", m_tmpEnv);
    vcl::TestPeer::setPrintDialogShownHook({});
    QVERIFY(!Printer().printing());
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());
    verifyNoWindowLeft();
}

void TestPrintFaults::nextJobPrintsWhole(const Booklet &b)
{
    cupsSetServer(nullptr);
    qputenv("TMPDIR", m_tmpEnv);
    b.clickTab(kPage);
    const int before = vcl::TestPeer::lastJobId(Printer());
    const PrintRequest r = pressPrint(b, [&](QDialog *dialog) {
        QVERIFY(cupstest::choosePrinter(dialog, m_good));
        dialog->accept();
    });
    QVERIFY(r.ended);
    QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(QLatin1Char('\n'))));
    QVERIFY(vcl::TestPeer::lastJobId(Printer()) != before);
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QCOMPARE(cupstest::linesOf(cupstest::readPdf(m_goodPdf), false).words, viewWords(b.memo(kView)));
}

void TestPrintFaults::faultIsReportedAndTheNextJobPrints_data()
{
    // fault: what goes wrong; when: from the press ("press"), while the
    // dialog is open ("dialog"), once it is confirmed and before the job is
    // sent ("confirmed"), or while the job is sent ("job"); dialog: whether
    // the dialog shows; message: the error box's text, %1 the queue, %2 the
    // scheduler, %3 the spool folder; empty for none.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("message");
    const QString seconds = QString::number(vcl::cups::kAnswerTime.count());
    const QString silent = QStringLiteral("Printing system is not answering: CUPS at %2 said nothing for ") +
                           seconds + QStringLiteral(" seconds.");
    const QString silentJob =
        QStringLiteral("Printing system is not answering; the job for %1 was not printed "
                       "(CUPS at %2 said nothing for ") +
        seconds + QStringLiteral(" seconds).");
    QTest::newRow("no printer at all") << "gone"
                                       << "press" << false << QString();
    QTest::newRow("scheduler gone between the dialog and the job")
        << "gone"
        << "confirmed" << true
        << QStringLiteral(
               "Printing system is not answering; the job for %1 was not printed (no connection to %2).");
    QTest::newRow("scheduler silent from the start") << "silent"
                                                     << "press" << false << silent;
    QTest::newRow("scheduler silent after the dialog opened") << "silent"
                                                              << "dialog" << true << silentJob;
    QTest::newRow("scheduler silent between the dialog and the job") << "silent"
                                                                     << "confirmed" << true << silentJob;
    QTest::newRow("scheduler silent while the job is sent") << "silent"
                                                            << "job" << true << silentJob;
    QTest::newRow("scheduler answering slowly") << "slow"
                                                << "press" << true << QString();
    QTest::newRow("scheduler closing the connection at Print")
        << "closing"
        << "press" << false
        << QStringLiteral("Printing system is not answering: CUPS at %2 closed the connection.");
    QTest::newRow("scheduler closing the connection while the job is sent")
        << "closing"
        << "job" << true
        << QStringLiteral("Printing system is not answering; the job for %1 was not printed (CUPS at %2 "
                          "closed the connection).");
    QTest::newRow("queue rejecting jobs")
        << "rejecting"
        << "press" << true << QStringLiteral("Printer is not accepting jobs: %1 (CUPS: ");
    QTest::newRow("queue deleted between the dialog and the job")
        << "deleted"
        << "confirmed" << true << QStringLiteral("Printer selected is not valid.");
    QTest::newRow("queue deleted while the job is sent")
        << "deleted"
        << "job" << true << QStringLiteral("Printer is no longer available: %1 (CUPS: ");
    QTest::newRow("spool folder cannot be written")
        << "no spool folder"
        << "confirmed" << true << QStringLiteral("Cannot print: no print file can be made in %3 (");
}

void TestPrintFaults::faultIsReportedAndTheNextJobPrints()
{
    QFETCH(QString, fault);
    QFETCH(QString, when);
    QFETCH(bool, dialog);
    QFETCH(QString, message);
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(kPage);

    QString queue = m_good;
    if (fault == QLatin1String("rejecting") || fault == QLatin1String("deleted")) {
        queue = cupstest::uniqueQueueName(fault);
        const QStringList options =
            fault == QLatin1String("rejecting") ? QStringList{QStringLiteral("--rejecting")} : QStringList{};
        QVERIFY(!cupstest::addQueue(queue, options).isEmpty());
        m_queues << queue;
    }
    // Every request of the program goes through the test's own scheduler.
    cupstest::FakeScheduler scheduler;
    QVERIFY(scheduler.isListening());
    const QByteArray gone = cupstest::closedSchedulerAddress();
    const QByteArray address = fault == QLatin1String("gone") ? gone : scheduler.address();
    cupsSetServer(scheduler.address().constData());
    // A folder not even root may write in (Qt takes /tmp for one that is
    // not a folder at all).
    const QString spoolFolder = QStringLiteral("/sys");

    QElapsedTimer silentFor;
    const auto inflict = [&] {
        if (fault == QLatin1String("gone")) {
            cupsSetServer(gone.constData());
        } else if (fault == QLatin1String("no spool folder")) {
            qputenv("TMPDIR", spoolFolder.toLocal8Bit());
        } else if (fault == QLatin1String("deleted") && when == QLatin1String("job")) {
            // Once CUPS has said the queue is there, before the job is made.
            scheduler.setDelay(std::chrono::milliseconds(1500));
            scheduler.setMode(Mode::Slow);
            const int seen = scheduler.requests();
            QTimer::singleShot(0, b.dlg(), [&, seen] {
                QVERIFY(QTest::qWaitFor([&] { return scheduler.requests() > seen; }));
                QVERIFY(removeQueueMeanwhile(queue));
                m_queues.removeAll(queue);
            });
        } else if (fault == QLatin1String("deleted")) {
            QVERIFY(removeQueueMeanwhile(queue));
            m_queues.removeAll(queue);
        } else if (fault != QLatin1String("rejecting")) {
            const Mode mode = fault == QLatin1String("silent") ? Mode::Silent
                              : fault == QLatin1String("slow") ? Mode::Slow
                                                               : Mode::Closing;
            scheduler.setDelay(std::chrono::milliseconds(700));
            // The job's queue check and its creation pass; the document
            // meets the fault.
            if (when == QLatin1String("job"))
                scheduler.changeAfter(2, mode);
            else
                scheduler.setMode(mode);
            silentFor.start();
        }
    };
    if (when == QLatin1String("press"))
        inflict();

    const int before = vcl::TestPeer::lastJobId(Printer());
    qint64 boxAfterSilenceMs = -1;
    RepaintProbe probe(b);
    const PrintRequest r = pressPrint(
        b,
        [&](QDialog *d) {
            QVERIFY(cupstest::choosePrinter(d, queue));
            if (when == QLatin1String("dialog") || when == QLatin1String("job"))
                inflict();
            if (when == QLatin1String("confirmed"))
                QObject::connect(d, &QDialog::accepted, b.dlg(), inflict);
            d->accept();
        },
        int(2 * kBoundMs));
    if (silentFor.isValid() && !r.errors.isEmpty())
        boxAfterSilenceMs = silentFor.elapsed();
    cupsSetServer(nullptr);
    qInfo("the request took %lld ms; page switches shown within %lld ms (%d of them), the window "
          "repainted at least every %lld ms",
          r.elapsedMs, probe.slowestSwitchMs, probe.switches, probe.longestGapMs);
    QVERIFY(r.ended);
    QVERIFY(!Printer().printing());
    QCOMPARE(vcl::TestPeer::lastJobId(Printer()) != before, message.isEmpty() && dialog);
    QCOMPARE(r.dialogShown, dialog);
    QVERIFY2(probe.slowestSwitchMs <= kRepaintMs, qPrintable(QString::number(probe.slowestSwitchMs)));
    if (message.isEmpty()) {
        QCOMPARE(r.errors, QStringList());
    } else {
        const QString expected =
            QStringLiteral("Orvane|") + QString(message)
                                            .replace(QLatin1String("%1"), queue)
                                            .replace(QLatin1String("%2"), QString::fromLatin1(address))
                                            .replace(QLatin1String("%3"), spoolFolder);
        QCOMPARE(r.errors.size(), 1);
        QVERIFY2(r.errors.first().startsWith(expected), qPrintable(r.errors.first()));
        QVERIFY(r.errors.first().endsWith(QLatin1Char('.')));
    }
    if (fault == QLatin1String("silent")) {
        // Given up once CUPS had said nothing for the answer time.
        QVERIFY2(boxAfterSilenceMs >= kAnswerMs - 1500 && boxAfterSilenceMs <= kBoundMs,
                 qPrintable(QString::number(boxAfterSilenceMs)));
        QVERIFY(probe.switches >= 10);
    }
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());
    nextJobPrintsWhole(b);
}

void TestPrintFaults::stoppedQueueHoldsTheJobUntilStarted()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(kPage);
    const QString queue = cupstest::uniqueQueueName(QStringLiteral("faults-stopped"));
    const QString pdf = cupstest::addQueue(queue, {QStringLiteral("--stopped")});
    QVERIFY(!pdf.isEmpty());
    m_queues << queue;

    const int before = vcl::TestPeer::lastJobId(Printer());
    const PrintRequest r = pressPrint(b, [&](QDialog *dialog) {
        QVERIFY(cupstest::choosePrinter(dialog, queue));
        dialog->accept();
    });
    // Not an error, and nothing waits for the stopped printer.
    QVERIFY(r.ended);
    QCOMPARE(r.errors, QStringList());
    QVERIFY(vcl::TestPeer::lastJobId(Printer()) != before);
    const int jobId = vcl::TestPeer::lastJobId(Printer());
    const cupstest::Job held = cupstest::job(jobId);
    QVERIFY2(held.state == IPP_JSTATE_PENDING || held.state == IPP_JSTATE_HELD,
             qPrintable(QStringLiteral("job state %1").arg(held.state)));
    QVERIFY(!QFileInfo::exists(pdf));

    bool ok = false;
    cupstest::run(QStringLiteral("cupsenable"), {queue}, &ok);
    QVERIFY(ok);
    QVERIFY(cupstest::waitForJob(jobId));
    QCOMPARE(cupstest::linesOf(cupstest::readPdf(pdf), false).words, viewWords(b.memo(kView)));
    nextJobPrintsWhole(b);
}

void TestPrintFaults::everyHandlerWorksWhileCupsSaysNothing()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(kPage);
    cupstest::FakeScheduler silent(Mode::Silent);
    QVERIFY(silent.isListening());
    cupsSetServer(silent.address().constData());

    // While the printers are asked for, the reader presses Print again,
    // searches the page, opens About, and switches pages all along.
    QStringList steps;
    QTimer::singleShot(500, b.dlg(), [&] {
        b.dlg()->PrintBtn->click();
        steps << QStringLiteral("print again");
    });
    QTimer::singleShot(1500, b.dlg(), [&] {
        vcl::TFindDialog *find = b.openFind();
        QVERIFY(find);
        findEdit(find)->setText(QStringLiteral("the"));
        // The page the search looks at: the probe goes on switching pages.
        const int page = b.notebook()->pageIndex();
        QTest::mouseClick(findNextButton(find), Qt::LeftButton);
        QTRY_VERIFY(!findDialogOpen(find));
        QVERIFY(b.memo(page + 1)->selLength() > 0);
        steps << QStringLiteral("search");
    });
    QTimer::singleShot(3000, b.dlg(), [&] {
        WhenModal close([&](QWidget *w) {
            QTest::qWait(300);
            if (w == viewer::AboutBox)
                steps << QStringLiteral("about");
            viewer::AboutBox->OKButton->click();
        });
        b.dlg()->AboutBtn->click();
    });
    RepaintProbe probe(b);
    const PrintRequest r = pressPrint(
        b, [](QDialog *d) { d->reject(); }, int(2 * kBoundMs));
    cupsSetServer(nullptr);
    qInfo("page switches shown within %lld ms (%d of them), the window repainted at least every %lld ms",
          probe.slowestSwitchMs, probe.switches, probe.longestGapMs);

    QCOMPARE(steps, (QStringList{"print again", "search", "about"}));
    QVERIFY(r.ended);
    QVERIFY(!r.dialogShown);
    QCOMPARE(r.errors.size(), 2);
    QCOMPARE(r.errors.first(), QStringLiteral("Orvane|Printing in progress."));
    QVERIFY2(r.errors.last().startsWith(QStringLiteral("Orvane|Printing system is not answering")),
             qPrintable(r.errors.last()));
    QVERIFY(probe.switches >= 10);
    QVERIFY2(probe.slowestSwitchMs <= kRepaintMs, qPrintable(QString::number(probe.slowestSwitchMs)));
    nextJobPrintsWhole(b);
}

void TestPrintFaults::printsThePageAsItWasWhenPrintWasPressed()
{
    // Title B's pages can be edited, also while the printers are asked for.
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(1);
    vcl::TMemo *view = b.memo(2);
    QStringList lines;
    for (int i = 0; i < view->lineCount(); ++i)
        lines << view->line(i);
    cupstest::FakeScheduler slow(Mode::Slow);
    QVERIFY(slow.isListening());
    slow.setDelay(std::chrono::milliseconds(1000));
    cupsSetServer(slow.address().constData());

    bool edited = false;
    QTimer::singleShot(300, b.dlg(), [&] {
        view->setFocus();
        view->setSelStart(0);
        QTest::keyClicks(view, QStringLiteral("Zanzibar Records Desk"));
        QTest::keyClick(view, Qt::Key_Return);
        edited = true;
    });
    const PrintRequest r = pressPrint(b, [&](QDialog *d) {
        QVERIFY(edited);
        QVERIFY(cupstest::choosePrinter(d, m_good));
        d->accept();
    });
    cupsSetServer(nullptr);
    QVERIFY(r.ended);
    QCOMPARE(r.errors, QStringList());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    const QList<QStringList> printed = cupstest::linesOf(cupstest::readPdf(m_goodPdf), false).words;
    QCOMPARE(printed.mid(1), cupstest::wordsOf(lines));
    // The edit stands in the view, and the next Print takes it.
    QVERIFY(view->line(0).startsWith(QLatin1String("Zanzibar Records Desk")));
    const PrintRequest again = pressPrint(b, [&](QDialog *d) {
        QVERIFY(cupstest::choosePrinter(d, m_good));
        d->accept();
    });
    QCOMPARE(again.errors, QStringList());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QCOMPARE(cupstest::linesOf(cupstest::readPdf(m_goodPdf), false).words.value(1),
             (QStringList{"Zanzibar", "Records", "Desk"}));
}

void TestPrintFaults::exitDuringAWaitEndsThePrintingAtOnce_data()
{
    // when: as above; how: the Exit button, or Close from the window menu
    // (Alt+F4), which the window manager sends as a close.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("how");
    for (const char *how : {"Exit", "Close"}) {
        QTest::addRow("%s while CUPS says nothing when Print is pressed", how) << "silent"
                                                                               << "press" << how;
        QTest::addRow("%s while CUPS says nothing to the job", how) << "silent"
                                                                    << "job" << how;
        QTest::addRow("%s while CUPS answers slowly", how) << "slow"
                                                           << "press" << how;
    }
}

void TestPrintFaults::exitDuringAWaitEndsThePrintingAtOnce()
{
    QFETCH(QString, fault);
    QFETCH(QString, when);
    QFETCH(QString, how);
    Booklet b(orvane::title());
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    cupstest::FakeScheduler scheduler;
    QVERIFY(scheduler.isListening());
    scheduler.setDelay(std::chrono::milliseconds(2000));
    const Mode mode = fault == QLatin1String("silent") ? Mode::Silent : Mode::Slow;
    if (when == QLatin1String("press"))
        scheduler.setMode(mode);
    else
        scheduler.changeAfter(2, mode);

    bool waited = false;
    QElapsedTimer sinceExit;
    ErrorBoxes errors;
    WhenModal inBooklet(
        [&](QWidget *) {
            b.clickTab(kPage);
            cupsSetServer(scheduler.address().constData());
            vcl::TestPeer::setPrintDialogShownHook([&](QDialog *d) {
                cupstest::choosePrinter(d, m_good);
                d->accept();
            });
            QTimer::singleShot(when == QLatin1String("job") ? 1500 : 500, b.dlg(), [&] {
                waited = Printer().busy();
                sinceExit.start();
                if (how == QLatin1String("Exit"))
                    QTest::mouseClick(b.dlg()->ExitBtn, Qt::LeftButton);
                else
                    b.dlg()->close();
            });
            QTest::mouseClick(b.dlg()->PrintBtn, Qt::LeftButton);
        },
        [](QWidget *w) { return w == viewer::TabbedNotebookDlg; });
    QTest::mouseClick(viewer::TitleScr->Button1, Qt::LeftButton);
    // The booklet window's run is over.
    const qint64 closedAfterMs = sinceExit.isValid() ? sinceExit.elapsed() : -1;
    QVERIFY(waited);
    QVERIFY2(closedAfterMs >= 0 && closedAfterMs < kExitMs, qPrintable(QString::number(closedAfterMs)));
    QVERIFY(!b.dlg()->isVisible());

    // What the program's end does to the printer object: the request under
    // way gives up at once and is answered by nobody.
    QElapsedTimer ending;
    ending.start();
    vcl::endPrinter();
    const qint64 endedAfterMs = ending.elapsed();
    qInfo("the window closed after %lld ms, the printing ended %lld ms after that", closedAfterMs,
          endedAfterMs);
    QVERIFY2(endedAfterMs < kExitMs, qPrintable(QString::number(endedAfterMs)));
    QTest::qWait(200);
    QCOMPARE(errors.texts, QStringList());
    cupsSetServer(nullptr);
    vcl::TestPeer::setPrintDialogShownHook({});
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());

    // The next run of the printer object prints.
    QVERIFY(b.open());
    nextJobPrintsWhole(b);
}

BOOKLET_TEST_MAIN(TestPrintFaults)
#include "tst_printfaults.moc"
