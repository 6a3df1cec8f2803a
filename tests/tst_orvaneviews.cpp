// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "testmain.h"
#include "titles/orvane/orvane.h"

#include <QClipboard>
#include <QScrollBar>

class TestOrvaneViews : public BookletSuite {
    Q_OBJECT
private slots:
    void typingChangesNothingButTheCaretMovesAndTextCopies();
    void lineEndSpacesTabsAndEmptyLinesAreKept();
    void viewsWithoutAScrollBarStillScrollWithTheCaret_data();
    void viewsWithoutAScrollBarStillScrollWithTheCaret();
};

void TestOrvaneViews::typingChangesNothingButTheCaretMovesAndTextCopies()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    // memo() counts the views from 1, while pageView() counts pages from 0: memo(1) is page 0.
    vcl::TMemo *view = b.memo(1);
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    const QString text = view->text();
    QTest::keyClicks(view, QStringLiteral("Hello"));
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->text(), text);
    // No letter reached the buttons either.
    QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), int(vcl::mrNone));
    QTest::keyClick(view, Qt::Key_Down);
    // The caret stands at the start of the second line, past a CR LF that counts as two
    // characters: the first line has 23, so the position is 25. This also shows that the keys
    // before left the caret on the first line.
    QCOMPARE(view->selStart(), int(text.indexOf(QLatin1String("\r\n"))) + 2);
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // The second line is a single space, so selecting to its end copies just that.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" "));
}

void TestOrvaneViews::lineEndSpacesTabsAndEmptyLinesAreKept()
{
    Booklet b(orvane::title());
    // The booklet is not opened here: the views must hold their texts from construction on.
    QVERIFY(b.memo(1)->text().startsWith(QStringLiteral("SURPLUS SALES OVERVIEW \r\n \r\n")));
    QVERIFY(b.memo(1)->text().endsWith(QStringLiteral("!\r\n\r\n\r\n")));
    QVERIFY(b.memo(2)->text().contains(QLatin1Char('\t')));
    QVERIFY(b.memo(5)->text().contains(QStringLiteral("\t\r\n")) ||
            b.memo(5)->text().contains(QStringLiteral(" \r\n")));
}

void TestOrvaneViews::viewsWithoutAScrollBarStillScrollWithTheCaret_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("scrolls");
    // The Unclaimed page's 21 lines overflow its view; the Summary's 13 fit.
    QTest::newRow("Unclaimed") << 2 << true;
    // The counter-case: with everything in sight, moving the caret to the end must leave the view
    // where it was.
    QTest::newRow("Summary") << 5 << false;
}

void TestOrvaneViews::viewsWithoutAScrollBarStillScrollWithTheCaret()
{
    QFETCH(int, page);
    QFETCH(bool, scrolls);
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(page);
    vcl::TMemo *view = b.dlg()->pageView(page);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    // The policy only hides the scroll bar; its value still tells how far the view has scrolled.
    const int before = view->verticalScrollBar()->value();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->verticalScrollBar()->value() > before, scrolls);
    // Holds for both rows: scrolled or not, the caret must end up in sight.
    QVERIFY(view->viewport()->rect().contains(view->cursorRect().center()));
}

BOOKLET_TEST_MAIN(TestOrvaneViews)
#include "tst_orvaneviews.moc"
