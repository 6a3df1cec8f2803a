// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// What a screen reader is told as the reader moves about: run on an X server
// with a session bus and accessibility on (a11y-session.sh), since Qt reports
// focus changes only while a screen reader listens.
#include "accessibletree.h"
#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tfinddialog.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

namespace {

void titles()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("orvane") << "orvane";
    QTest::newRow("kestrin") << "kestrin";
}

// The objects the selection reports since the log was last cleared.
QList<QObject *> selectionReports(const NotificationLog &log)
{
    QList<QObject *> objects;
    for (const Notification &n : log.of(QAccessible::Selection))
        objects << n.object;
    return objects;
}

// The buttons a default-state change was reported for since the log was cleared.
QList<QObject *> defaultChanges(const NotificationLog &log)
{
    QList<QObject *> objects;
    for (const Notification &n : log.of(QAccessible::StateChanged)) {
        if (n.changed.defaultButton)
            objects << n.object;
    }
    return objects;
}

// A call to the program's own objects on the accessibility bus, as a screen
// reader makes it; an error reply when it is not answered.
QDBusMessage callObject(QObject *object, const QString &interface, const QString &member,
                        const QVariantList &args = {})
{
    QDBusConnection bus(QStringLiteral("a11y"));
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible(object)));
    QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), path, interface, member);
    call.setArguments(args);
    return bus.call(call, QDBus::Block, 5000);
}

// The object path of an object reference in a reply.
QString referencedPath(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    QString service;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> service >> path;
    arg.endStructure();
    return path.path();
}

} // namespace

class TestAccessibilityEvents : public BookletSuite {
    Q_OBJECT
private slots:
    void initTestCase();
    void focusOnTheTabRowIsReportedOnThePageTab_data() { titles(); }
    void focusOnTheTabRowIsReportedOnThePageTab();
    void pageChangeByKeyIsAnnounced_data() { titles(); }
    void pageChangeByKeyIsAnnounced();
    void pageChangeByClickFromAViewIsAnnounced_data() { titles(); }
    void pageChangeByClickFromAViewIsAnnounced();
    void focusReportsFollowTheTabKey_data() { titles(); }
    void focusReportsFollowTheTabKey();
    void focusReportsFollowTheDialogs();
    void sectionMenuReportsWhereTheFocusGoes();
    void defaultButtonMovesAreReported();
    void tabRowNameFollowsThePage();
    void selectionIsAnsweredOnTheAccessibilityBus();
};

void TestAccessibilityEvents::initTestCase()
{
    // Qt turns accessibility on once it has reached the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(
        QAccessible::isActive(),
        "accessibility is off: run under a11y-session.sh (a session bus, the accessibility bus, "
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)",
        10000);
}

void TestAccessibilityEvents::focusOnTheTabRowIsReportedOnThePageTab()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    NotificationLog log;
    QVERIFY(b.open());
    QTRY_COMPARE(QApplication::focusWidget(), b.notebook());
    // Qt reports the control; the page tab's report follows, so it is the
    // one a screen reader ends on.
    QTRY_COMPARE(log.lastFocus(), b.notebook()->currentPage());
    const Notification last = log.of(QAccessible::Focus).last();
    QCOMPARE(last.role, QAccessible::PageTab);
    QCOMPARE(last.name, b.notebook()->currentPage()->caption().trimmed());
    VERIFY_ONE_FOCUSED();
}

void TestAccessibilityEvents::pageChangeByKeyIsAnnounced()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    NotificationLog log;
    QVERIFY(b.open());
    QTRY_COMPARE(log.lastFocus(), b.notebook()->currentPage());
    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}) {
        vcl::TTabPage *before = b.notebook()->currentPage();
        log.clear();
        QTest::keyClick(b.notebook(), Qt::Key(key));
        vcl::TTabPage *after = b.notebook()->currentPage();
        QVERIFY(after != before);
        QVERIFY(selectionReports(log).contains(before));
        QVERIFY(selectionReports(log).contains(after));
        QTRY_COMPARE(log.lastFocus(), after);
        QCOMPARE(log.of(QAccessible::Focus).last().name, after->caption().trimmed());
        VERIFY_ONE_FOCUSED();
    }
}

void TestAccessibilityEvents::pageChangeByClickFromAViewIsAnnounced()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    NotificationLog log;
    QVERIFY(b.open());
    b.memo(1)->setFocus();
    QTRY_COMPARE(log.lastFocus(), b.memo(1));
    // The view is named by its page's heading.
    QCOMPARE(log.of(QAccessible::Focus).last().name, b.get<vcl::TLabel>("Label1")->caption());
    log.clear();
    b.clickTab(2);
    vcl::TTabPage *shown = b.notebook()->pages()[2];
    QCOMPARE(b.notebook()->currentPage(), shown);
    QVERIFY(selectionReports(log).contains(shown));
    QTRY_COMPARE(log.lastFocus(), shown);
    VERIFY_ONE_FOCUSED();
}

void TestAccessibilityEvents::focusReportsFollowTheTabKey()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    NotificationLog log;
    QVERIFY(b.open());
    QTRY_COMPARE(log.lastFocus(), b.notebook()->currentPage());
    for (int step = 0; step < 12; ++step) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab, step >= 6 ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_VERIFY(QApplication::focusWidget() != from);
        QTRY_COMPARE(log.lastFocus(), expectedFocus());
        VERIFY_ONE_FOCUSED();
    }
}

void TestAccessibilityEvents::focusReportsFollowTheDialogs()
{
    Booklet b(orvane::title());
    NotificationLog log;
    QVERIFY(b.open());
    QTRY_COMPARE(log.lastFocus(), b.notebook()->currentPage());

    // The About box: its OK button, then back to the tab row.
    bool about = false;
    WhenModal aboutBox([&](QWidget *w) {
        about = true;
        const auto close = qScopeGuard([] { viewer::AboutBox->OKButton->click(); });
        QCOMPARE(w, viewer::AboutBox);
        QTRY_COMPARE(log.lastFocus(), viewer::AboutBox->OKButton);
        VERIFY_ONE_FOCUSED();
    });
    QTest::keyClick(b.notebook(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(about);
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    QTRY_COMPARE(log.lastFocus(), b.notebook()->currentPage());
    VERIFY_ONE_FOCUSED();

    // The Find dialog's text box, the "Text Not Found" box's OK, then back.
    vcl::setBeepHook([] {});
    const auto quiet = qScopeGuard([] { vcl::setBeepHook({}); });
    QTest::keyClick(b.notebook(), Qt::Key_S, Qt::AltModifier);
    vcl::TFindDialog *fd = b.dlg()->FindDialog1;
    QTRY_VERIFY(findDialogOpen(fd));
    QTRY_COMPARE(log.lastFocus(), findEdit(fd));
    VERIFY_ONE_FOCUSED();
    QTest::keyClicks(findEdit(fd), QStringLiteral("zzqqxx"));
    bool notFound = false;
    WhenModal box([&](QWidget *w) {
        notFound = true;
        auto *mb = qobject_cast<QMessageBox *>(w);
        QVERIFY(mb);
        const auto dismiss = qScopeGuard([mb] { mb->done(0); });
        QTRY_COMPARE(log.lastFocus(), static_cast<QObject *>(mb->defaultButton()));
        VERIFY_ONE_FOCUSED();
    });
    QTest::keyClick(findEdit(fd), Qt::Key_Return);
    QTRY_VERIFY(notFound);
    QTRY_VERIFY(!findDialogOpen(fd));
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    QTRY_COMPARE(log.lastFocus(), expectedFocus());
    VERIFY_ONE_FOCUSED();
}

void TestAccessibilityEvents::sectionMenuReportsWhereTheFocusGoes()
{
    Booklet b(orvane::title());
    NotificationLog log;
    QVERIFY(b.open());
    auto *list = b.get<vcl::TListBox>("ListBox1");
    auto *back = b.get<vcl::TButton>("Button1");
    b.clickTab(3);
    QTRY_COMPARE(log.lastFocus(), b.notebook()->pages()[3]);
    log.clear();
    QTest::keyClick(b.notebook(), Qt::Key_Tab);
    QTRY_COMPARE(log.lastFocus(), list);
    // No section is chosen yet, and none is reported as if it were.
    for (const Notification &n : log.of(QAccessible::Focus))
        QCOMPARE(n.role, QAccessible::List);
    QCOMPARE(list->itemIndex(), -1);
    QTest::keyClick(list, Qt::Key_Down);
    QTRY_COMPARE(log.lastFocus(), b.memo(4));
    QCOMPARE(log.of(QAccessible::Focus).last().name, QStringLiteral("Federal Surplus Sales"));
    QTest::keyClick(b.memo(4), Qt::Key_Tab);
    QTRY_COMPARE(log.lastFocus(), back);
    // Back to the menu, the chosen section's item has the focus.
    log.clear();
    QTest::keyClick(back, Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QTRY_VERIFY(!log.of(QAccessible::Focus).isEmpty() &&
                log.of(QAccessible::Focus).last().role == QAccessible::ListItem);
    QCOMPARE(log.of(QAccessible::Focus).last().name, QStringLiteral("Introduction"));
    VERIFY_ONE_FOCUSED();
}

void TestAccessibilityEvents::defaultButtonMovesAreReported()
{
    Booklet b(orvane::title());
    NotificationLog log;
    QVERIFY(b.open());
    QTRY_COMPARE(QApplication::focusWidget(), b.notebook());
    // Onto Print: Print becomes what Enter presses, Exit stops being it.
    log.clear();
    b.dlg()->PrintBtn->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(defaultChanges(log).contains(b.dlg()->PrintBtn));
    QVERIFY(defaultChanges(log).contains(b.dlg()->ExitBtn));
    QVERIFY(accessible(b.dlg()->PrintBtn)->state().defaultButton);
    QVERIFY(!accessible(b.dlg()->ExitBtn)->state().defaultButton);
    // From one button to the next: those two change, Exit stays as it was.
    log.clear();
    b.dlg()->SearchBtn->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(defaultChanges(log).contains(b.dlg()->SearchBtn));
    QVERIFY(defaultChanges(log).contains(b.dlg()->PrintBtn));
    QVERIFY(!defaultChanges(log).contains(b.dlg()->ExitBtn));
    // Back to the tabs: Exit again.
    log.clear();
    b.notebook()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(defaultChanges(log).contains(b.dlg()->ExitBtn));
    QVERIFY(accessible(b.dlg()->ExitBtn)->state().defaultButton);
    QVERIFY(!accessible(b.dlg()->SearchBtn)->state().defaultButton);
}

void TestAccessibilityEvents::tabRowNameFollowsThePage()
{
    Booklet b(orvane::title());
    NotificationLog log;
    QVERIFY(b.open());
    QTRY_COMPARE(QApplication::focusWidget(), b.notebook());
    log.clear();
    QTest::keyClick(b.notebook(), Qt::Key_Right);
    const QList<Notification> names = log.of(QAccessible::NameChanged);
    QVERIFY(!names.isEmpty());
    QCOMPARE(names.last().object, b.notebook());
    QCOMPARE(names.last().name, b.notebook()->currentPage()->caption().trimmed());
}

void TestAccessibilityEvents::selectionIsAnsweredOnTheAccessibilityBus()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    const QString selectionInterface = QStringLiteral("org.a11y.atspi.Selection");
    // The tab row lists the selection among its interfaces, beside Qt's own.
    QDBusMessage interfaces;
    QTRY_VERIFY((interfaces = callObject(b.notebook(), QStringLiteral("org.a11y.atspi.Accessible"),
                                         QStringLiteral("GetInterfaces")))
                    .arguments()
                    .value(0)
                    .toStringList()
                    .contains(selectionInterface));
    const QStringList names = interfaces.arguments().value(0).toStringList();
    QVERIFY(names.contains(QStringLiteral("org.a11y.atspi.Component")));
    QVERIFY(names.contains(QStringLiteral("org.a11y.atspi.Action")));
    // One selected child, the current page's tab.
    const QDBusMessage count =
        callObject(b.notebook(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                   {selectionInterface, QStringLiteral("NSelectedChildren")});
    QCOMPARE(count.arguments().value(0).value<QDBusVariant>().variant().toInt(), 1);
    const QString tabPath = QStringLiteral("/org/a11y/atspi/accessible/%1")
                                .arg(QAccessible::uniqueId(accessible(b.notebook()->currentPage())));
    QCOMPARE(
        referencedPath(callObject(b.notebook(), selectionInterface, QStringLiteral("GetSelectedChild"), {0})),
        tabPath);
    // Selecting a tab is a click on it.
    const QDBusMessage selected =
        callObject(b.notebook(), selectionInterface, QStringLiteral("SelectChild"), {3});
    QCOMPARE(selected.arguments().value(0).toBool(), true);
    QCOMPARE(b.notebook()->pageIndex(), 3);
    QVERIFY(!b.dlg()->PrintBtn->isEnabled());
    QCOMPARE(callObject(b.notebook(), selectionInterface, QStringLiteral("IsChildSelected"), {3})
                 .arguments()
                 .value(0)
                 .toBool(),
             true);
    QCOMPARE(callObject(b.notebook(), selectionInterface, QStringLiteral("ClearSelection"))
                 .arguments()
                 .value(0)
                 .toBool(),
             false);
    // The list of sections the same way; other objects have no selection.
    auto *list = b.get<vcl::TListBox>("ListBox1");
    QCOMPARE(callObject(list, selectionInterface, QStringLiteral("SelectChild"), {1})
                 .arguments()
                 .value(0)
                 .toBool(),
             true);
    QCOMPARE(list->itemIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), b.memo(4));
    QVERIFY(!callObject(b.dlg()->ExitBtn, QStringLiteral("org.a11y.atspi.Accessible"),
                        QStringLiteral("GetInterfaces"))
                 .arguments()
                 .value(0)
                 .toStringList()
                 .contains(selectionInterface));
}

BOOKLET_TEST_MAIN(TestAccessibilityEvents)
#include "tst_accessibility_events.moc"
