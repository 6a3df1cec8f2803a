// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/application/tapplication.h"
#include "vcl/controls/tmemo.h"

#include <QClipboard>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Another program that owns the clipboard and the selection until its input
// closes: run as this test program with "--own-clipboard TEXT".
int ownClipboard(int argc, char **argv)
{
    // The application object has to exist before the clipboard can be used. The text comes from
    // argv[2], which main has already checked is there.
    QApplication app(argc, argv);
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]), QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]), QClipboard::Selection);
    // Printed after both modes are set, so a parent that reads this line knows the text is on
    // offer. The flush matters because stdout is a pipe here and would otherwise hold the line
    // back.
    std::puts("owned");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c;
        // A read of 0 means the parent closed the pipe and a negative one is an error; both end
        // the event loop. Bytes that do arrive are dropped, one per activation.
        if (read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    return app.exec();
}

// Ties the second process to a scope: the constructor blocks until the child reports ownership or
// 10 seconds pass, and the destructor ends it even when a check returns early.
class Owner {
public:
    explicit Owner(const QString &text)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-clipboard"), text});
        m_started = m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "owned";
    }
    ~Owner() { leave(); }
    bool started() const { return m_started; }
    // The owner ends, as a program that copied and was then closed.
    bool leave()
    {
        // Makes a second call harmless, as when the destructor follows an explicit leave().
        if (m_process.state() == QProcess::NotRunning)
            return true;
        // The child sees end of file on its input, quits its loop and returns 0.
        m_process.closeWriteChannel();
        return m_process.waitForFinished(10000) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    bool m_started = false;
};

} // namespace

class TestX11Paste : public QObject {
    Q_OBJECT
private slots:
    void pasteInsertsOnlyWhatTheClipboardHolds_data();
    void pasteInsertsOnlyWhatTheClipboardHolds();
};

void TestX11Paste::pasteInsertsOnlyWhatTheClipboardHolds_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("owner"); // "none", "this program", "another program" or "gone"
    QTest::addColumn<QString>("expected");
    // Three gestures by four owners give twelve rows. With the caret after "a" in "ab", a paste of
    // "XY" gives "aXYb"; with nothing to paste the text must stay as it was.
    for (const char *gesture : {"Ctrl+V", "Shift+Insert", "middle click"}) {
        QTest::addRow("%s, no owner", gesture) << gesture << "none"
                                               << "ab\r\n";
        QTest::addRow("%s, owned here", gesture) << gesture << "this program"
                                                 << "aXYb\r\n";
        QTest::addRow("%s, owned by another program", gesture) << gesture << "another program"
                                                               << "aXYb\r\n";
        QTest::addRow("%s, owner gone", gesture) << gesture << "gone"
                                                 << "ab\r\n";
    }
}

void TestX11Paste::pasteInsertsOnlyWhatTheClipboardHolds()
{
    QFETCH(QString, gesture);
    QFETCH(QString, owner);
    QFETCH(QString, expected);
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    // A middle click pastes the selection, the two key gestures the clipboard, so each row sets up
    // just the mode its gesture reads.
    const QClipboard::Mode mode =
        gesture == QLatin1String("middle click") ? QClipboard::Selection : QClipboard::Clipboard;
    QClipboard *cb = QGuiApplication::clipboard();
    std::unique_ptr<Owner> other;
    if (owner == QLatin1String("this program")) {
        cb->setText(QStringLiteral("XY"), mode);
    } else if (owner == QLatin1String("none")) {
        cb->clear(mode);
    } else {
        other = std::make_unique<Owner>(QStringLiteral("XY"));
        QVERIFY(other->started());
        // Ownership changes made by another process arrive as events, so the check is retried
        // while the event loop runs.
        QTRY_COMPARE(cb->text(mode), QStringLiteral("XY"));
        if (owner == QLatin1String("gone")) {
            QVERIFY(other->leave());
            QTRY_VERIFY(cb->text(mode).isEmpty());
        }
    }

    QWidget window;
    auto *memo = new vcl::TMemo(&window);
    memo->setGeometry(10, 10, 200, 100);
    memo->setText(QStringLiteral("ab\r\n"));
    window.resize(220, 120);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    memo->setSelStart(1);
    if (gesture == QLatin1String("Ctrl+V")) {
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    } else if (gesture == QLatin1String("Shift+Insert")) {
        QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        // The click lands on the caret's own place, so it still points between "a" and "b" if it
        // moves the caret.
        const QPoint at = memo->cursorRect().center();
        QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, at);
    }
    QCOMPARE(memo->text(), expected);
    cb->clear(mode);
}

int main(int argc, char **argv)
{
    // Handled before the test's application is built, since a process can have only one and
    // ownClipboard creates its own.
    if (argc == 3 && std::strcmp(argv[1], "--own-clipboard") == 0)
        return ownClipboard(argc, argv);
    // The application gets just the program name, while qExec below still receives the full
    // command line.
    int appArgc = 1;
    vcl::TApplication app(appArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestX11Paste tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_x11paste.moc"
