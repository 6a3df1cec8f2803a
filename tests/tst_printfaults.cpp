// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Printing faults from the booklet window's Print button on real CUPS queues:
// a queue that is stopped, refuses jobs or is deleted, a scheduler that is
// gone or says nothing, no printer at all and a spool folder that cannot be
// written. Each gives its own behaviour or a true error box within the
// answer time, never a hang or a silent success, and the next job to a good
// queue prints the page whole.

#include "booklet.h"
#include "cupstest.h"
#include "modal.h"
#include "silentscheduler.h"
#include "testmain.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/tprinter.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

using vcl::Printer;

namespace {

// The page printed: the State page, long enough for several pages.
constexpr int kPage = 1;
constexpr int kView = 2;

// The longest a request may take: the answer time and the work limit's
// margin, with room for a loaded machine. Past it the request hung.
constexpr qint64 kBoundMs = 2 * std::chrono::milliseconds(vcl::cups::kWorkLimit).count();

struct Request {
    bool dialogShown = false;
    QStringList errors;
    qint64 elapsedMs = 0;
};

QList<QStringList> viewWords(vcl::TMemo *view)
{
    QStringList lines;
    for (int i = 0; i < view->lineCount(); ++i)
        lines << view->line(i);
    return cupstest::wordsOf(lines);
}

// Notes and closes every error box shown while it lives, however long the
// request takes to show it.
class ErrorBoxes {
public:
    explicit ErrorBoxes(std::function<void()> onShown = {}) : m_onShown(std::move(onShown))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (m_onShown)
                m_onShown();
            texts << box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        });
        m_poll.start(10);
    }
    QStringList texts;

private:
    QTimer m_poll;
    std::function<void()> m_onShown;
};

// Runs step once the job in progress has ended its first page, from the
// events handled there.
void atFirstPageEnd(QObject *context, std::function<void()> step, int attempts = 20000)
{
    QTimer::singleShot(1, context, [context, step = std::move(step), attempts]() mutable {
        if (Printer().printing() && Printer().pageNumber() >= 2) {
            step();
            return;
        }
        if (attempts > 0)
            atFirstPageEnd(context, std::move(step), attempts - 1);
    });
}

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
    void windowStaysResponsiveWhileCupsSaysNothing();
    void exitWhileCupsSaysNothingClosesTheWindowOnceTheRequestEnds();

private:
    // Presses Print, chooses the queue in the dialog, runs beforeConfirm
    // there and confirms; error boxes are noted and closed.
    Request pressPrint(const Booklet &b, const QString &queue,
                       const std::function<void()> &beforeConfirm = {});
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
    vcl::TPrintDialog::setShownHook({});
    QVERIFY(!Printer().printing());
    QCOMPARE(cupstest::spoolFiles(m_tmp.path()), QStringList());
    verifyNoWindowLeft();
}

Request TestPrintFaults::pressPrint(const Booklet &b, const QString &queue,
                                    const std::function<void()> &beforeConfirm)
{
    Request r;
    vcl::TPrintDialog::setShownHook([&](QPrintDialog *dialog) {
        r.dialogShown = true;
        if (!cupstest::choosePrinter(dialog, queue))
            QTest::qFail("the queue is not in the dialog", __FILE__, __LINE__);
        if (beforeConfirm)
            beforeConfirm();
        dialog->accept();
    });
    ErrorBoxes errors;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(b.dlg()->PrintBtn, Qt::LeftButton);
    r.elapsedMs = clock.elapsed();
    r.errors = errors.texts;
    vcl::TPrintDialog::setShownHook({});
    return r;
}

void TestPrintFaults::nextJobPrintsWhole(const Booklet &b)
{
    cupsSetServer(nullptr);
    qputenv("TMPDIR", m_tmpEnv);
    const int before = Printer().lastJobId();
    const Request r = pressPrint(b, m_good);
    QCOMPARE(r.errors, QStringList());
    QVERIFY(Printer().lastJobId() != before);
    QVERIFY(cupstest::waitForJob(Printer().lastJobId()));
    QCOMPARE(cupstest::linesOf(cupstest::readPdf(m_goodPdf), false).words, viewWords(b.memo(kView)));
}

void TestPrintFaults::faultIsReportedAndTheNextJobPrints_data()
{
    // fault: what goes wrong; when: before Print is pressed ("press"), in the
    // confirmed dialog ("confirm") or at the job's first page end ("page");
    // message: the error box's text, %1 the queue, %2 the scheduler, %3 the
    // spool folder; empty for none.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("message");
    const QString silent =
        QStringLiteral("Printing system is not answering: CUPS at %2 said nothing for %1 seconds.")
            .arg(vcl::cups::kAnswerTime.count());
    const QString silentJob =
        QStringLiteral("Printing system is not answering; the job for %1 was not printed "
                       "(CUPS at %2 said nothing for ") +
        QString::number(vcl::cups::kAnswerTime.count()) + QStringLiteral(" seconds).");
    QTest::newRow("no printer at all") << "no scheduler"
                                       << "press" << QString();
    QTest::newRow("scheduler stopped before the job")
        << "no scheduler"
        << "confirm" << QStringLiteral("Printer selected is not valid.");
    QTest::newRow("scheduler stopped during the job")
        << "no scheduler"
        << "page"
        << QStringLiteral(
               "Printing system is not answering; the job for %1 was not printed (no connection to %2).");
    QTest::newRow("scheduler silent at Print") << "silent"
                                               << "press" << silent;
    QTest::newRow("scheduler silent before the job") << "silent"
                                                     << "confirm" << silent;
    QTest::newRow("scheduler silent during the job") << "silent"
                                                     << "page" << silentJob;
    QTest::newRow("queue rejecting jobs")
        << "rejecting"
        << "press" << QStringLiteral("Printer is not accepting jobs: %1 (CUPS: ");
    QTest::newRow("queue deleted between the dialog and the job")
        << "deleted"
        << "confirm" << QStringLiteral("Printer selected is not valid.");
    QTest::newRow("queue deleted during a long job")
        << "deleted"
        << "page" << QStringLiteral("Printer is no longer available: %1 (CUPS: ");
    QTest::newRow("spool folder cannot be written")
        << "no spool folder"
        << "confirm" << QStringLiteral("Cannot print: no print file can be made in %3 (");
}

void TestPrintFaults::faultIsReportedAndTheNextJobPrints()
{
    QFETCH(QString, fault);
    QFETCH(QString, when);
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
    cupstest::SilentScheduler silentScheduler;
    QVERIFY(silentScheduler.isListening());
    const QByteArray scheduler =
        fault == QLatin1String("silent") ? silentScheduler.address() : cupstest::closedSchedulerAddress();
    // A folder not even root may write in (Qt takes /tmp for one that is
    // not a folder at all).
    const QString spoolFolder = QStringLiteral("/sys");

    const auto inflict = [&] {
        if (fault == QLatin1String("deleted")) {
            cupstest::removeQueue(queue);
            m_queues.removeAll(queue);
        } else if (fault == QLatin1String("no spool folder")) {
            qputenv("TMPDIR", spoolFolder.toLocal8Bit());
        } else if (fault != QLatin1String("rejecting")) {
            cupsSetServer(scheduler.constData());
        }
    };
    if (when == QLatin1String("press"))
        inflict();
    else if (when == QLatin1String("page"))
        atFirstPageEnd(b.dlg(), inflict);

    const int before = Printer().lastJobId();
    // In the dialog the fault comes once it has closed: Qt's own dialog asks
    // the scheduler itself while it is open.
    const Request r = pressPrint(b, queue, [&] {
        if (when == QLatin1String("confirm"))
            QTimer::singleShot(0, b.dlg(), inflict);
    });
    cupsSetServer(nullptr);
    qInfo("the request took %lld ms", r.elapsedMs);
    QVERIFY2(r.elapsedMs < kBoundMs, qPrintable(QStringLiteral("%1 ms").arg(r.elapsedMs)));
    QVERIFY(!Printer().printing());
    QCOMPARE(Printer().lastJobId(), before);
    if (message.isEmpty()) {
        // No printer: the dialog does not open and nothing is said.
        QVERIFY(!r.dialogShown);
        QCOMPARE(r.errors, QStringList());
    } else {
        QVERIFY(r.dialogShown || when == QLatin1String("press"));
        const QString expected =
            QStringLiteral("Orvane|") + QString(message)
                                            .replace(QLatin1String("%1"), queue)
                                            .replace(QLatin1String("%2"), QString::fromLatin1(scheduler));
        QString wanted = expected;
        wanted.replace(QLatin1String("%3"), spoolFolder);
        QCOMPARE(r.errors.size(), 1);
        QVERIFY2(r.errors.first().startsWith(wanted), qPrintable(r.errors.first()));
        QVERIFY(r.errors.first().endsWith(QLatin1Char('.')));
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

    const int before = Printer().lastJobId();
    const Request r = pressPrint(b, queue);
    // Not an error, and nothing waits for the stopped printer.
    QCOMPARE(r.errors, QStringList());
    QVERIFY(Printer().lastJobId() != before);
    const int jobId = Printer().lastJobId();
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

void TestPrintFaults::windowStaysResponsiveWhileCupsSaysNothing()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(kPage);
    cupstest::SilentScheduler silent;
    QVERIFY(silent.isListening());
    cupsSetServer(silent.address().constData());

    // While the request waits: timers fire, a page change takes, and the
    // window repaints.
    int ticks = 0;
    int pageMeanwhile = -1;
    int paintsMeanwhile = 0;
    bool waiting = true;
    struct PaintCounter : QObject {
        int *count;
        bool *waiting;
        QWidget *window;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && *waiting && o->isWidgetType() &&
                static_cast<QWidget *>(o)->window() == window)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &paintsMeanwhile;
    counter.waiting = &waiting;
    counter.window = b.dlg();
    qApp->installEventFilter(&counter);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, b.dlg(), [&] {
        ++ticks;
        if (ticks == 10) {
            b.clickTab(4);
            pageMeanwhile = b.notebook()->pageIndex();
            b.dlg()->update();
        }
    });
    tick.start(50);
    Request r;
    ErrorBoxes errors([&] { waiting = false; });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(b.dlg()->PrintBtn, Qt::LeftButton);
    r.elapsedMs = clock.elapsed();
    r.errors = errors.texts;
    tick.stop();
    qApp->removeEventFilter(&counter);
    cupsSetServer(nullptr);

    QCOMPARE(r.errors.size(), 1);
    QVERIFY2(r.errors.first().startsWith(QStringLiteral("Orvane|Printing system is not answering")),
             qPrintable(r.errors.first()));
    // The answer time passed with the window at work: a tick every 50 ms.
    QVERIFY2(ticks >= 10 * int(vcl::cups::kAnswerTime.count()),
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(r.elapsedMs)));
    QCOMPARE(pageMeanwhile, 4);
    QVERIFY(paintsMeanwhile > 0);
    QVERIFY(r.elapsedMs < kBoundMs);
    QVERIFY(!Printer().printing());
    b.clickTab(kPage);
    nextJobPrintsWhole(b);
}

void TestPrintFaults::exitWhileCupsSaysNothingClosesTheWindowOnceTheRequestEnds()
{
    Booklet b(orvane::title());
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    cupstest::SilentScheduler silent;
    QVERIFY(silent.isListening());
    cupsSetServer(silent.address().constData());

    bool exitPressed = false;
    bool shownAfterRequest = false;
    QStringList errors;
    WhenModal inBooklet(
        [&](QWidget *) {
            QTimer::singleShot(500, b.dlg(), [&] {
                exitPressed = true;
                QTest::mouseClick(b.dlg()->ExitBtn, Qt::LeftButton);
            });
            ErrorBoxes boxes;
            QTest::mouseClick(b.dlg()->PrintBtn, Qt::LeftButton);
            errors = boxes.texts;
            // The request has ended; the window closes only now.
            shownAfterRequest = b.dlg()->isVisible();
        },
        [](QWidget *w) { return w == viewer::TabbedNotebookDlg; });
    QTest::mouseClick(viewer::TitleScr->Button1, Qt::LeftButton);
    cupsSetServer(nullptr);

    QVERIFY(exitPressed);
    QVERIFY(shownAfterRequest);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Orvane|Printing system is not answering")),
             qPrintable(errors.first()));
    QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), int(vcl::mrOk));
    QVERIFY(!b.dlg()->isVisible());
}

BOOKLET_TEST_MAIN(TestPrintFaults)
#include "tst_printfaults.moc"
