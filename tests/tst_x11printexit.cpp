// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Both programs, run as a reader runs them on an X server with a window
// manager, end within a second of Exit or Alt+F4 (the window manager's
// Close) while their printing system says nothing or answers slowly, at Print
// or while the job is sent; and nothing is said on the way out. A window only
// minimised while the printers are asked for still gets its print dialog.

#include "cupstest.h"
#include "fakescheduler.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

using Mode = cupstest::FakeScheduler::Mode;

constexpr qint64 kExitMs = 1000;

QString xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The caption of the window that has the focus.
QString activeCaption()
{
    return xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
}

// Waits until the window with the focus is another than `was`; its caption.
QString nextActive(const QString &was)
{
    QString now;
    const bool changed = QTest::qWaitFor(
        [&] {
            now = activeCaption();
            return !now.isEmpty() && now != was;
        },
        20000);
    return changed ? now : QString();
}

// Starts a program on the X server, talking to the scheduler at `address`.
[[nodiscard]] bool startProgram(QProcess &run, const QString &path, const QByteArray &address)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), QString::fromLatin1(address));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // ThreadSanitizer sleeps a second at the end of a program one of whose
    // threads is still running. Qt's own threads (the X event reader, D-Bus,
    // the thread pool) are detached: waited for as the program ends, they
    // can still be on their last steps when it leaves, once in a few hundred
    // exits on a loaded machine. That second is the sanitizer's, not the
    // program's; other builds read nothing here.
    QString sanitizer = env.value(QStringLiteral("TSAN_OPTIONS"));
    if (!sanitizer.isEmpty())
        sanitizer += QLatin1Char(':');
    env.insert(QStringLiteral("TSAN_OPTIONS"), sanitizer + QStringLiteral("atexit_sleep_ms=0"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(path);
    return run.waitForStarted();
}

// Continue pressed on the title screen once it is active: the booklet
// window's caption once it is, empty when either did not come.
QString continueToBooklet()
{
    const QString title = nextActive(QString());
    if (title.isEmpty()) {
        qWarning("no title screen became active");
        return {};
    }
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    return nextActive(title);
}

} // namespace

class TestX11PrintExit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void endsWithinASecond_data();
    void endsWithinASecond();
    void aMinimisedWindowStillGetsItsDialog();
};

void TestX11PrintExit::initTestCase()
{
    CUPSTEST_REQUIRE();
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("needs xdotool (scripts/setup.sh installs it)");
}

void TestX11PrintExit::endsWithinASecond_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("duringTheJob");
    QTest::addColumn<QString>("key");
    for (const char *program : {"orvane", "kestrin"}) {
        for (const char *key : {"alt+e", "alt+F4"}) {
            QTest::addRow("%s, %s while CUPS says nothing when Print is pressed", program, key)
                << program << "silent" << false << key;
            QTest::addRow("%s, %s while CUPS says nothing to the job", program, key)
                << program << "silent" << true << key;
            QTest::addRow("%s, %s while CUPS answers slowly", program, key)
                << program << "slow" << false << key;
        }
    }
}

void TestX11PrintExit::endsWithinASecond()
{
    QFETCH(QString, program);
    QFETCH(QString, fault);
    QFETCH(bool, duringTheJob);
    QFETCH(QString, key);
    cupstest::FakeScheduler scheduler;
    QVERIFY(scheduler.isListening());
    scheduler.setDelay(std::chrono::milliseconds(3000));
    const Mode mode = fault == QLatin1String("silent") ? Mode::Silent : Mode::Slow;

    QProcess run;
    QVERIFY(startProgram(run,
                         program == QLatin1String("orvane") ? QStringLiteral(BOOKLETS_ORVANE)
                                                            : QStringLiteral(BOOKLETS_KESTRIN),
                         scheduler.address()));
    // Continue, then Print in the booklet window.
    const QString booklet = continueToBooklet();
    QVERIFY(!booklet.isEmpty());
    if (duringTheJob) {
        // The dialog opens over what CUPS said; its Print sends the job,
        // whose document then meets a scheduler that says nothing.
        xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
        QCOMPARE(nextActive(booklet), QStringLiteral("Print"));
        scheduler.changeAfter(2, mode);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QCOMPARE(nextActive(QStringLiteral("Print")), booklet);
        QVERIFY(QTest::qWaitFor([&] { return scheduler.requests() >= 3; }, 10000));
    } else {
        scheduler.setMode(mode);
        xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
    }
    QTest::qWait(500);
    QCOMPARE(activeCaption(), booklet);
    QCOMPARE(run.state(), QProcess::Running);

    QElapsedTimer clock;
    clock.start();
    xdotool({QStringLiteral("key"), key});
    const bool ended = run.waitForFinished(int(5 * kExitMs));
    const qint64 endedAfterMs = clock.elapsed();
    qInfo("%s ended %lld ms after %s", qPrintable(program), endedAfterMs, qPrintable(key));
    if (!ended) {
        run.kill();
        run.waitForFinished();
    }
    QVERIFY(ended);
    QVERIFY2(endedAfterMs < kExitMs, qPrintable(QString::number(endedAfterMs)));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

void TestX11PrintExit::aMinimisedWindowStillGetsItsDialog()
{
    cupstest::FakeScheduler slow(Mode::Slow);
    QVERIFY(slow.isListening());
    slow.setDelay(std::chrono::milliseconds(1500));
    QProcess run;
    QVERIFY(startProgram(run, QStringLiteral(BOOKLETS_ORVANE), slow.address()));
    const QString booklet = continueToBooklet();
    QVERIFY(!booklet.isEmpty());
    const QString window = xdotool({QStringLiteral("getactivewindow")});
    xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
    QTest::qWait(300);
    // Minimised while the printers are asked for, and brought back.
    xdotool({QStringLiteral("windowminimize"), window});
    QTest::qWait(1000);
    xdotool({QStringLiteral("windowactivate"), window});
    QCOMPARE(nextActive(booklet), QStringLiteral("Print"));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QCOMPARE(nextActive(QStringLiteral("Print")), booklet);
    xdotool({QStringLiteral("key"), QStringLiteral("alt+e")});
    QVERIFY(run.waitForFinished(int(5 * kExitMs)));
    QCOMPARE(run.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestX11PrintExit)
#include "tst_x11printexit.moc"
