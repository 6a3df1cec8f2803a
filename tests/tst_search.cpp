// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tfinddialog.h"
#include "viewer/locatetext.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

// What the reader sees of a request: the beeps and the message boxes.
struct Seen {
    int beeps = 0;
    QStringList boxes;
};

// Set by init() before each test function to that suite's own record, so that the free function
// find() can add to it. find() uses it unchecked and must not run before init().
Seen *g_seen = nullptr;

// Presses Search, types `text` and presses Find Next; a message box that
// comes up is read and dismissed with Enter.
void find(const Booklet &b, const QString &text)
{
    // Set up before the search starts: a box that comes up is answered while b.search() is still
    // running, and nothing after that call could dismiss it. Other modal widgets are left alone.
    WhenModal modal([](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            // Title and text go into one string, such as "Information|Text Not Found", so one
            // comparison checks both.
            g_seen->boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // A failed check here returns from find() only; the calling test carries on with its next
    // line, though it already counts as failed.
    QVERIFY(b.search(text));
    // The dialog closes from a queued call and may still be up when the search returns. Waiting
    // lets the next find() start with it closed.
    QTRY_VERIFY(!findDialogOpen(b.dlg()->FindDialog1));
}

// The start of every match, in order. Each search resumes one character after the last match's
// start, not after its end, so overlapping matches count too; a negative position ends the loop.
// The positions come from the viewer's own locateText(), so the tests built on this check how a
// search moves on, not what counts as a match.
QList<int> matches(const QString &text, const QString &pattern)
{
    QList<int> all;
    for (qsizetype p = viewer::locateText(text, pattern, 0); p >= 0;
         p = viewer::locateText(text, pattern, p + 1))
        all << int(p);
    return all;
}

} // namespace

class TestSearch : public BookletSuite {
    Q_OBJECT
private slots:
    void init()
    {
        // Beeps and boxes start from nothing for each test function and each data row, so tests
        // can compare exact counts.
        m_seen = Seen();
        g_seen = &m_seen;
        vcl::setBeepHook([this] { ++m_seen.beeps; });
    }
    void cleanup()
    {
        // The hook holds a pointer to this suite, so it is taken out again once the test function
        // is over.
        vcl::setBeepHook({});
        verifyNoWindowLeft();
    }
    void findDialogOffersOnlyTheFindText();
    void searchWhileOpenRaisesTheSameDialog();
    void walksEveryMatchThenNotFoundThenStartsOver_data();
    void walksEveryMatchThenNotFoundThenStartsOver();
    void findNextMovesPastLineBreaksInThePattern_data();
    void findNextMovesPastLineBreaksInThePattern();
    void anotherPageContinuesFromItsOwnCaret();
    void oneChangedCharacterStartsFromTheTop();
    void theMatchShowsInTheFocusedViewAfterTheDialogCloses();
    void textNotFoundBox_data();
    void textNotFoundBox();
    void hyphenOnTheStatePageIsNotFound();
    void aDialogLeftOpenOnTheMenuSearchesTheHiddenView();

private:
    Seen m_seen;
};

void TestSearch::findDialogOffersOnlyTheFindText()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    vcl::TFindDialog *fd = b.openFind();
    QVERIFY(fd);
    // One edit and two buttons: a further option or button in the dialog fails the test.
    QCOMPARE(findDialogWindow(fd)->findChildren<QLineEdit *>().size(), 1);
    QCOMPARE(findDialogWindow(fd)->findChildren<QPushButton *>().size(), 2);
    QCOMPARE(findEdit(fd)->maxLength(), 254);
    // Find Next is unavailable while the box is empty.
    QVERIFY(!findNextButton(fd)->isEnabled());
    QTest::keyClicks(findEdit(fd), QStringLiteral("sale"));
    QVERIFY(findNextButton(fd)->isEnabled());
    // Esc ends the dialog; the text stays for the next opening.
    QTest::keyClick(findEdit(fd), Qt::Key_Escape);
    QTRY_VERIFY(!findDialogOpen(fd));
    QCOMPARE(fd->findText(), QStringLiteral("sale"));
    // This time the dialog is opened by the button itself, to show that the kept text comes back
    // into the edit.
    b.dlg()->SearchBtn->click();
    QTRY_VERIFY(findDialogOpen(fd));
    QCOMPARE(findEdit(fd)->text(), QStringLiteral("sale"));
    // Enter in the box is Find Next.
    QTest::keyClick(findEdit(fd), Qt::Key_Return);
    QTRY_VERIFY(!findDialogOpen(fd));
    // "sale" has four characters, so a selection of four shows that Enter searched. Views count
    // from 1 and pages from 0: memo(1) belongs to page 0, the one shown at the start.
    QVERIFY(b.memo(1)->selLength() == 4);
}

void TestSearch::searchWhileOpenRaisesTheSameDialog()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    vcl::TFindDialog *fd = b.openFind();
    QVERIFY(fd);
    QDialog *first = findDialogWindow(fd);
    // Moved away from where it opened, so that a dialog placed afresh by the second press would
    // show at a different position.
    first->move(first->pos() + QPoint(30, 20));
    const QPoint moved = first->pos();
    // The booklet must take the activation first; otherwise the dialog would still be active and
    // the check after the click would prove nothing.
    b.dlg()->activateWindow();
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    b.dlg()->SearchBtn->click();
    QCOMPARE(findDialogWindow(fd), first);
    QTRY_VERIFY(first->isActiveWindow());
    QCOMPARE(first->pos(), moved);
}

void TestSearch::walksEveryMatchThenNotFoundThenStartsOver_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("orvane, Unclaimed") << "orvane" << 2 << "PROPERTY";
    QTest::newRow("orvane, Summary") << "orvane" << 5 << "and";
    QTest::newRow("kestrin, Financial") << "kestrin" << 2 << "inc";
}

// With n matches, searches 1 to n must select them in order, search n + 1 must report Text Not
// Found and go back to the top, and search n + 2 must find the first match again.
void TestSearch::walksEveryMatchThenNotFoundThenStartsOver()
{
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(QString, pattern);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    b.clickTab(page);
    vcl::TMemo *view = b.dlg()->pageView(page);
    const QList<int> all = matches(view->text(), pattern);
    // With a single match, a search that restarts at the top each time would pass the walk as
    // well.
    QVERIFY(all.size() >= 2);
    for (int expected : all) {
        find(b, pattern);
        QCOMPARE(view->selStart(), expected);
        QCOMPARE(view->selLength(), int(pattern.size()));
    }
    QCOMPARE(m_seen.beeps, 0);
    find(b, pattern);
    // The beep and the box belong to the one search past the last match; the walk before it was
    // silent.
    QCOMPARE(m_seen.beeps, 1);
    QCOMPARE(m_seen.boxes, QStringList{"Information|Text Not Found"});
    QCOMPARE(view->selStart(), 0);
    QCOMPARE(view->selLength(), 0);
    // The view must scroll back to the top too, not just move its caret there.
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    find(b, pattern);
    QCOMPARE(view->selStart(), all.first());
    QCOMPARE(viewer::TestPeer::lastText(b.dlg()->search()), pattern);
}

void TestSearch::findNextMovesPastLineBreaksInThePattern_data()
{
    // What a reader gets by copying a line end in a view (Qt copies it as a
    // line feed) and pasting it into the find box, with text around it.
    QTest::addColumn<QString>("pattern");
    QTest::newRow("line feed") << "\n";
    QTest::newRow("carriage return") << "\r";
    QTest::newRow("CR LF") << "\r\n";
    QTest::newRow("line feed, then a line's start") << "\nc";
    QTest::newRow("line end, then an empty line") << "\n\r\n";
    QTest::newRow("a line's end, then its break") << "b\r";
}

void TestSearch::findNextMovesPastLineBreaksInThePattern()
{
    QFETCH(QString, pattern);
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(1);
    vcl::TMemo *view = b.memo(2);
    QVERIFY(!view->isReadOnly());
    // Counted from 0, the line breaks start at 2, 6, 8 and 12. "\n" therefore matches at 3, 7, 9
    // and 13, "\r\n" at 2, 6, 8 and 12, "\nc" at 3, "\n\r\n" at 7 and "b\r" at 1.
    view->setText(QStringLiteral("ab\r\ncd\r\n\r\nef\r\n"));
    // Read back from the view, so that the expected positions are counted in the text the search
    // works on.
    const QString text = view->text();
    const QList<int> all = matches(text, pattern);
    QVERIFY(!all.isEmpty());
    // Every match once, in order, then Text Not Found, then the first again.
    for (int expected : all) {
        find(b, pattern);
        QCOMPARE(m_seen.beeps, 0);
        // A position between CR and LF shows at the line's end.
        const bool splitsLineBreak = expected > 0 && text[expected - 1] == u'\r' && text[expected] == u'\n';
        // The match of "\n" at 3 has the CR at 2 before it, so the view reports 2; the match of
        // "\r\n" at 2 follows a "b" and stays 2.
        QCOMPARE(view->selStart(), splitsLineBreak ? expected - 1 : expected);
    }
    find(b, pattern);
    QCOMPARE(m_seen.beeps, 1);
    QCOMPARE(m_seen.boxes, QStringList{"Information|Text Not Found"});
    find(b, pattern);
    QCOMPARE(m_seen.beeps, 1);
    // Not an exact comparison, because a first match between CR and LF shows one position earlier:
    // 2 instead of 3 for "\n".
    QVERIFY(view->selStart() <= all.first());
}

void TestSearch::anotherPageContinuesFromItsOwnCaret()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    const QString pattern = QStringLiteral("office");
    // Makes "office" the last searched text on the first page, so that the search on the other
    // page repeats the same text.
    find(b, pattern);
    QVERIFY(b.memo(1)->selLength() > 0);
    b.clickTab(1);
    vcl::TMemo *state = b.memo(2);
    const QList<int> all = matches(state->text(), pattern);
    QVERIFY(all.size() > 3);
    // Just before the third match. Continuing from this caret gives all[2]; starting from the top
    // would give all[0], and carrying over the first page's position would have nothing to do with
    // this caret.
    state->setSelStart(all[2] - 1);
    find(b, pattern);
    QCOMPARE(state->selStart(), all[2]);
}

void TestSearch::oneChangedCharacterStartsFromTheTop()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    vcl::TMemo *intro = b.memo(1);
    const QList<int> sale = matches(intro->text(), QStringLiteral("sale"));
    const QList<int> sales = matches(intro->text(), QStringLiteral("sales"));
    find(b, QStringLiteral("sale"));
    // The second search moves on to the second "sale", so the caret is no longer at the top when
    // the text changes.
    find(b, QStringLiteral("sale"));
    QCOMPARE(intro->selStart(), sale[1]);
    find(b, QStringLiteral("sales"));
    QCOMPARE(intro->selStart(), sales[0]);
}

void TestSearch::theMatchShowsInTheFocusedViewAfterTheDialogCloses()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    b.clickTab(3);
    find(b, QStringLiteral("records"));
    // Activation and focus come back only as the closing of the dialog is processed, so both are
    // waited for.
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    QTRY_VERIFY(b.memo(4)->hasFocus());
    // The view keeps the capitals of its own text, so the selection is lower-cased before it is
    // compared.
    QCOMPARE(b.memo(4)->textCursor().selectedText().toLower(), QStringLiteral("records"));
}

void TestSearch::textNotFoundBox_data()
{
    QTest::addColumn<QString>("dismiss");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("O") << "o";
    QTest::newRow("Close") << "close";
}

void TestSearch::textNotFoundBox()
{
    QFETCH(QString, dismiss);
    Booklet b(orvane::title());
    QVERIFY(b.open());
    // Away from the top, so that the caret at 0 after the search shows that it was moved.
    b.memo(1)->setSelStart(500);
    QString caption, text, button, family;
    bool bold = false, centred = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Runs while the box is up and only collects; the values are compared after the search has
    // returned, when the box is gone.
    WhenModal modal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        button = box->buttons().value(0)->text();
        // The object name Qt gives the label that holds a message box's text.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        family = label->font().family();
        bold = label->font().bold();
        const QRect screen = box->screen()->geometry();
        // Rectangle centres are whole pixels, so halving an odd size can put them one pixel apart.
        centred = qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 1 &&
                  qAbs(box->frameGeometry().center().y() - screen.center().y()) <= 1;
        // The key O works without Alt because QMessageBox takes the underlined letter of a button,
        // here "&OK", as a press.
        if (dismiss == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (dismiss == "esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (dismiss == "o")
            QTest::keyClick(box, Qt::Key_O);
        else
            box->close();
    });
    QVERIFY(b.search(QStringLiteral("zebra crossing")));
    QCOMPARE(caption, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("Text Not Found"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, 1);
    QCOMPARE(button, QStringLiteral("&OK"));
    QCOMPARE(family, QStringLiteral("Liberation Sans"));
    QVERIFY(bold);
    QVERIFY(centred);
    QCOMPARE(m_seen.beeps, 1);
    // Back to the top, and the dialog goes.
    QCOMPARE(b.memo(1)->selStart(), 0);
    QTRY_VERIFY(!findDialogOpen(b.dlg()->FindDialog1));
}

void TestSearch::hyphenOnTheStatePageIsNotFound()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(1);
    find(b, QStringLiteral("-"));
    QCOMPARE(m_seen.beeps, 1);
    b.clickTab(4);
    find(b, QStringLiteral("-"));
    // Still one beep, the one from the State page: on this page the hyphen is found, and the
    // selection of one character confirms it.
    QCOMPARE(m_seen.beeps, 1);
    QCOMPARE(b.memo(5)->selLength(), 1);
}

void TestSearch::aDialogLeftOpenOnTheMenuSearchesTheHiddenView()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    vcl::TFindDialog *fd = b.openFind();
    QVERIFY(fd);
    // The reader leaves the dialog open and goes to the menu page.
    b.dlg()->activateWindow();
    // The menu page hides its text view and turns Search off, so a dialog opened beforehand is the
    // way to search from here.
    b.clickTab(3);
    QVERIFY(!b.dlg()->SearchBtn->isEnabled());
    QVERIFY(b.memo(4)->isHidden());
    findEdit(fd)->setText(QStringLiteral("customs"));
    QString error;
    WhenModal modal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        error = box->windowTitle() + QLatin1Char('|') + box->text();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Pressed directly and not through find(), which would wait for the dialog to close.
    QTest::mouseClick(findNextButton(fd), Qt::LeftButton);
    QCOMPARE(error, QStringLiteral("Orvane|Cannot focus a disabled or invisible window."));
    QCOMPARE(b.memo(4)->selLength(), 0);
    // The text is remembered even though the search ended in an error.
    QCOMPARE(viewer::TestPeer::lastText(b.dlg()->search()), QStringLiteral("customs"));
    // The dialog would close from a queued call, which runs at the next
    // event processing: 50 ms of events is ample for it to have gone.
    QTest::qWait(50);
    QVERIFY(findDialogOpen(fd));
    // An error is not a failed search: Text Not Found would have beeped.
    QCOMPARE(m_seen.beeps, 0);
}

BOOKLET_TEST_MAIN(TestSearch)
#include "tst_search.moc"
