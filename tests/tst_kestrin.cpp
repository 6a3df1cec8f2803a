// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tlabel.h"
#include "vcl/dialogs/messagebox.h"

#include <QClipboard>
#include <QMessageBox>

namespace {

// Types into a view as the reader does, with the view focused.
void type(vcl::TMemo *view, int at, const QString &text)
{
    // Keys are typed only once the view has the focus; if it does not come in time, the macro
    // fails the test and returns before typing. The caret is set last, so that the text goes in at
    // `at`.
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->setSelStart(at);
    QTest::keyClicks(view, text);
}

} // namespace

// Runs the Kestrin title through its own window. Pages count from 0 but memos and labels from 1,
// so page 2 holds memo(3). Each test builds a Booklet of its own, so edits made in one do not
// reach the next.
class TestKestrin : public BookletSuite {
    Q_OBJECT
private slots:
    void init()
    {
        m_beeps = 0;
        vcl::setBeepHook([this] { ++m_beeps; });
    }
    void cleanup()
    {
        // The hook holds a pointer to this object, so it is taken out after every test.
        vcl::setBeepHook({});
        verifyNoWindowLeft();
    }
    void printAndSearchStayEnabledOnEveryPage();
    void printHeadingsAreFixedStrings();
    void onlyTheFirstPageIsReadOnly();
    void editsSurvivePageChangesAndTheAboutBox();
    void cutAndPasteEdit();
    void searchFindsTheReadersEdit();
    void anEmptiedPageReportsTextNotFound();

private:
    // Beeps heard in the current test; init() sets it back to 0.
    int m_beeps = 0;
};

void TestKestrin::printAndSearchStayEnabledOnEveryPage()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    QVERIFY(!b.notebook()->OnClick);
    // The order has neighbouring steps and also jumps from the last page to the first and back.
    for (int page : {0, 1, 2, 3, 4, 0, 4}) {
        b.clickTab(page);
        QCOMPARE(b.notebook()->pageIndex(), page);
        QVERIFY(b.dlg()->PrintBtn->isEnabled());
        QVERIFY(b.dlg()->SearchBtn->isEnabled());
    }
    // The last page is 4, so asking for a fifth index gives null.
    QVERIFY(!b.dlg()->pageView(5));
}

void TestKestrin::printHeadingsAreFixedStrings()
{
    Booklet b(kestrin::title());
    const QStringList headings = kestrin::printHeadings();
    QCOMPARE(headings.size(), 5);
    // Heading 0 belongs to Label1 and heading 3 to Label4. The last page stays out of the loop:
    // upper-casing its label would give EXPERT RESOURCES, not the heading.
    for (int page = 0; page < 4; ++page) {
        auto *label = b.get<vcl::TLabel>(qPrintable(QStringLiteral("Label%1").arg(page + 1)));
        QCOMPARE(headings[page], label->caption().toUpper());
    }
    // Page 4's differs from its label.
    QCOMPARE(b.get<vcl::TLabel>("Label5")->caption(), QStringLiteral("Expert Resources"));
    QCOMPARE(headings[4], QStringLiteral("EXPERT SOURCES"));
}

void TestKestrin::onlyTheFirstPageIsReadOnly()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    vcl::TMemo *first = b.memo(1);
    const QString before = first->text();
    type(first, 10, QStringLiteral("typed"));
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(first->text(), before);
    // The caret has not moved either; a Backspace that took effect would have left it elsewhere
    // than 10.
    QCOMPARE(first->selStart(), 10);
    for (int page = 1; page < 5; ++page) {
        b.clickTab(page);
        vcl::TMemo *view = b.memo(page + 1);
        const QString text = view->text();
        type(view, 0, QStringLiteral("Q"));
        QCOMPARE(view->text(), QLatin1Char('Q') + text);
    }
}

void TestKestrin::editsSurvivePageChangesAndTheAboutBox()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(2);
    vcl::TMemo *view = b.memo(3);
    type(view, 0, QStringLiteral("Note to self. "));
    const QString edited = view->text();
    b.clickTab(3);
    b.clickTab(2);
    QCOMPARE(view->text(), edited);
    {
        WhenModal about([](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
        b.dlg()->AboutBtn->click();
        // Without this the check below could pass though no About box had ever opened.
        QVERIFY(about.ran());
    }
    QCOMPARE(view->text(), edited);
}

void TestKestrin::cutAndPasteEdit()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(1);
    vcl::TMemo *view = b.memo(2);
    const QString text = view->text();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->setSelStart(0);
    view->setSelLength(5);
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    // The cut takes the first five characters, and the paste at the end puts them back: "abcdefgh"
    // becomes "fgh" and then "fghabcde".
    QCOMPARE(view->text(), text.mid(5));
    QCOMPARE(QGuiApplication::clipboard()->text(), text.left(5));
    view->setSelStart(view->textLength());
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->text(), text.mid(5) + text.left(5));
}

void TestKestrin::searchFindsTheReadersEdit()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(1);
    vcl::TMemo *view = b.memo(2);
    type(view, 40, QStringLiteral(" Quillfeather "));
    QVERIFY(b.search(QStringLiteral("quillfeather")));
    // The typed text starts at 40 with a space, so the word itself starts at 41 and is 12 letters
    // long. The search is given in lower case and still finds the capital Q.
    QCOMPARE(view->selStart(), 41);
    QCOMPARE(view->selLength(), 12);
}

void TestKestrin::anEmptiedPageReportsTextNotFound()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(3);
    vcl::TMemo *view = b.memo(4);
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(view->textLength(), 0);
    // An emptied view counts no lines at all, not one empty line.
    QCOMPARE(view->lineCount(), 0);
    QString seen;
    WhenModal box([&](QWidget *w) {
        auto *messageBox = qobject_cast<QMessageBox *>(w);
        QVERIFY(messageBox);
        seen = messageBox->text();
        QTest::keyClick(w, Qt::Key_Return);
    });
    // search() returns true here although nothing is found, so the outcome is read from the
    // message box and the single beep.
    QVERIFY(b.search(QStringLiteral("a")));
    QCOMPARE(seen, QStringLiteral("Text Not Found"));
    QCOMPARE(m_beeps, 1);
}

BOOKLET_TEST_MAIN(TestKestrin)
#include "tst_kestrin.moc"
