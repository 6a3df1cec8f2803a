// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "testmain.h"

// The booklet window's text views as both titles have them: read-only in
// title A, editable after the first page in title B.
class TestPageViews : public BookletSuite {
    Q_OBJECT
private slots:
    void enterStaysInTheView_data();
    void enterStaysInTheView();
    void displayLinesGiveTheStoredLinesBack_data();
    void displayLinesGiveTheStoredLinesBack();
};

void TestPageViews::enterStaysInTheView_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("editable");
    // Title A's page 3 is the section menu, whose view is hidden.
    for (int page : {0, 1, 2, 4, 5})
        QTest::addRow("orvane, page %d", page) << "orvane" << page << false;
    for (int page = 0; page < 5; ++page)
        QTest::addRow("kestrin, page %d", page) << "kestrin" << page << (page != 0);
}

void TestPageViews::enterStaysInTheView()
{
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(bool, editable);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    b.clickTab(page);
    vcl::TMemo *view = b.dlg()->pageView(page);
    const QString text = view->text();
    const int at = int(text.indexOf(QLatin1String("\r\n"))) - 2;
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->setSelStart(at);
    // An editable view takes each Enter as a line break at the caret.
    const auto withBreaks = [&](int breaks) {
        return editable ? text.left(at) + QString(QStringLiteral("\r\n")).repeated(breaks) + text.mid(at)
                        : text;
    };
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->text(), withBreaks(1));
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(view->text(), withBreaks(2));
    QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), int(vcl::mrNone));
    QVERIFY(view->hasFocus());
}

void TestPageViews::displayLinesGiveTheStoredLinesBack_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("wraps");
    for (int page : {0, 1, 2, 4, 5})
        QTest::addRow("orvane, page %d", page) << "orvane" << page << false;
    // Title B's views wrap; pages 0, 1 and 3 have lines wider than their view.
    for (int page = 0; page < 5; ++page)
        QTest::addRow("kestrin, page %d", page) << "kestrin" << page << (page == 0 || page == 1 || page == 3);
}

void TestPageViews::displayLinesGiveTheStoredLinesBack()
{
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(bool, wraps);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    b.clickTab(page);
    vcl::TMemo *view = b.dlg()->pageView(page);
    QStringList stored = view->text().split(QStringLiteral("\r\n"));
    stored.removeLast();
    QVERIFY(view->lineCount() >= stored.size());
    if (wraps)
        QVERIFY(view->lineCount() > stored.size());
    // The pieces of each stored line, put together, give the line back.
    QString joined;
    for (int i = 0; i < view->lineCount(); ++i)
        joined += view->line(i);
    QCOMPARE(joined, stored.join(QString()));
}

BOOKLET_TEST_MAIN(TestPageViews)
#include "tst_pageviews.moc"
