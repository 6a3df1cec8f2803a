// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/forms/tform.h"

#include <QPaintEvent>
#include <QTest>

namespace {

// A shown and active form with a six-page notebook, built from a test description. The handler
// Count is declared before bindEvents, so that the name can be found when events are bound;
// `clicks` then counts the notifications.
class NotebookForm : public vcl::TForm {
public:
    NotebookForm()
    {
        loadDescription(QStringLiteral(":/tests/forms/notebook.ui"));
        declareHandler(QStringLiteral("Count"), [this](QObject *) { ++clicks; });
        bindEvents();
        notebook = control<vcl::TTabbedNotebook>(QStringLiteral("TabbedNotebook1"));
        show();
        activateWindow();
        // On failure this leaves the constructor and marks the test as failed, but the test goes
        // on with the form. `notebook` is already set by then.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
    vcl::TTabbedNotebook *notebook = nullptr;
    int clicks = 0;
};

QPoint tabCentre(vcl::TTabbedNotebook *nb, int i)
{
    return nb->tabRect(i).center();
}

// The regions a widget is asked to repaint.
struct PaintRegions : QObject {
    // The union of all regions so far, in the widget's own coordinates, so it can be compared with
    // tabRect directly.
    QRegion painted;
    int paints = 0;
    explicit PaintRegions(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        // Passes the event on, so the widget still paints itself.
        return false;
    }
};

// Handling one event can post others, as when a focus change asks for a repaint, so one pass might
// leave some waiting.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

// Each test makes its own NotebookForm and so starts on page 0 with `clicks` at 0. The expected
// page numbers and counts rely on that.
class TestTabbedNotebook : public QObject {
    Q_OBJECT
private slots:
    void tabGeometry_data();
    void tabGeometry();
    void pageArea();
    void arrowsCycleWithWrap_data();
    void arrowsCycleWithWrap();
    void tabClickChangesPageAndNotifies();
    void doubleClickNotifiesTwice();
    void onlyTheCurrentPageIsVisibleAndEnabled();
    void focusOnTheOldPageMovesToTheNotebook();
    void pagesKeepTheirState();
    void aFocusChangeRepaintsTheCurrentTabOnly();
};

void TestTabbedNotebook::tabGeometry_data()
{
    QTest::addColumn<int>("tabs");
    QTest::newRow("six tabs") << 6;
    QTest::newRow("five tabs") << 5;
}

void TestTabbedNotebook::tabGeometry()
{
    QFETCH(int, tabs);
    NotebookForm f;
    // Deleting a child takes it out of its parent at once, which turns the six-page notebook into
    // one of five.
    if (tabs == 5)
        delete f.notebook->findChild<vcl::TTabPage *>(QStringLiteral("P5"));
    QCOMPARE(int(f.notebook->pages().size()), tabs);
    f.notebook->setProperty("TabsPerRow", tabs);
    f.notebook->readProperties(vcl::PropertyReader(f.notebook));
    // w = (page-area width + 6) / tabs per row: 82 for six, 99 for five.
    const int w = (489 + 6) / tabs;
    QCOMPARE(w, tabs == 6 ? 82 : 99);
    for (int k = 0; k < tabs; ++k) {
        const QRect r = f.notebook->tabRect(k);
        QCOMPARE(r.left(), 2 + k * w);
        QCOMPARE(r.top(), 4);
        QCOMPARE(r.height(), 22);
        // The last tab takes up what the division leaves. With six tabs the others are 83 wide,
        // and the last runs from 2 + 5 * 82 = 412 up to 497, which makes it 85.
        if (k < tabs - 1)
            QCOMPARE(r.width(), w + 1);
        else
            QCOMPARE(r.right() + 1, 499 - 2);
    }
    // Neighbours overlap by one pixel.
    QCOMPARE(f.notebook->tabRect(1).left(), f.notebook->tabRect(0).right());
}

void TestTabbedNotebook::pageArea()
{
    NotebookForm f;
    // The page starts right below the tabs, 4 + 22 = 26, and leaves 5 pixels on either side of the
    // notebook's 499.
    QCOMPARE(f.notebook->pageArea(), QRect(5, 26, 489, 348));
    QCOMPARE(f.notebook->currentPage()->geometry(), QRect(5, 26, 489, 348));
}

void TestTabbedNotebook::arrowsCycleWithWrap_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::ShiftModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
}

void TestTabbedNotebook::arrowsCycleWithWrap()
{
    QFETCH(int, modifiers);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    NotebookForm f;
    QTRY_VERIFY(f.notebook->hasFocus());
    // Left from page 0 wraps to the last page, and Right wraps back. Down and Up then step the
    // same way as Right and Left, whatever the modifier.
    QTest::keyClick(f.notebook, Qt::Key_Left, mods);
    QCOMPARE(f.notebook->pageIndex(), 5);
    QTest::keyClick(f.notebook, Qt::Key_Right, mods);
    QCOMPARE(f.notebook->pageIndex(), 0);
    QTest::keyClick(f.notebook, Qt::Key_Down, mods);
    QCOMPARE(f.notebook->pageIndex(), 1);
    QTest::keyClick(f.notebook, Qt::Key_Up, mods);
    QCOMPARE(f.notebook->pageIndex(), 0);
    // One notification for each key press, wraps included.
    QCOMPARE(f.clicks, 4);
}

void TestTabbedNotebook::tabClickChangesPageAndNotifies()
{
    NotebookForm f;
    QTest::mouseClick(f.notebook, Qt::LeftButton, {}, tabCentre(f.notebook, 3));
    QCOMPARE(f.notebook->pageIndex(), 3);
    QCOMPARE(f.clicks, 1);
    // The current page's own tab: no change, but the notification again.
    QTest::mouseClick(f.notebook, Qt::LeftButton, {}, tabCentre(f.notebook, 3));
    QCOMPARE(f.notebook->pageIndex(), 3);
    QCOMPARE(f.clicks, 2);
    // Outside the tabs nothing happens.
    QTest::mouseClick(f.notebook, Qt::LeftButton, {}, QPoint(250, 200));
    QCOMPARE(f.clicks, 2);
    QVERIFY(f.notebook->hasFocus());
}

void TestTabbedNotebook::doubleClickNotifiesTwice()
{
    NotebookForm f;
    // A double click arrives as a press and release, then the double click.
    QTest::mouseClick(f.notebook, Qt::LeftButton, {}, tabCentre(f.notebook, 2));
    QTest::mouseDClick(f.notebook, Qt::LeftButton, {}, tabCentre(f.notebook, 2));
    QCOMPARE(f.notebook->pageIndex(), 2);
    // The first click changes the page and notifies; the double click finds that page already
    // current and notifies again.
    QCOMPARE(f.clicks, 2);
}

void TestTabbedNotebook::onlyTheCurrentPageIsVisibleAndEnabled()
{
    NotebookForm f;
    f.notebook->setPageIndex(4);
    const QList<vcl::TTabPage *> pages = f.notebook->pages();
    for (int i = 0; i < pages.size(); ++i) {
        // isVisible is true only if all parents are shown too, so this relies on the form being
        // shown by its constructor.
        QCOMPARE(pages[i]->isVisible(), i == 4);
        QCOMPARE(pages[i]->isEnabled(), i == 4);
    }
}

void TestTabbedNotebook::focusOnTheOldPageMovesToTheNotebook()
{
    NotebookForm f;
    auto *memo = f.findChild<vcl::TMemo *>(QStringLiteral("Memo1"));
    // The memo is on the page about to be hidden, so it cannot keep the focus; the notebook has to
    // take it over.
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QTest::mouseClick(f.notebook, Qt::LeftButton, {}, tabCentre(f.notebook, 1));
    QCOMPARE(f.notebook->pageIndex(), 1);
    QVERIFY(f.notebook->hasFocus());
    // By keyboard from the notebook: it keeps the focus.
    QTest::keyClick(f.notebook, Qt::Key_Right);
    QVERIFY(f.notebook->hasFocus());
    // With the focus on a button, a page change leaves it there.
    auto *exit = f.findChild<QWidget *>(QStringLiteral("ExitBtn"));
    exit->setFocus();
    f.notebook->setPageIndex(0);
    QVERIFY(exit->hasFocus());
}

void TestTabbedNotebook::pagesKeepTheirState()
{
    NotebookForm f;
    auto *memo = f.findChild<vcl::TMemo *>(QStringLiteral("Memo1"));
    // Selects the characters at positions 3 to 6. Changing pages hides and disables the memo, and
    // neither may lose the selection.
    memo->setSelStart(3);
    memo->setSelLength(4);
    f.notebook->setPageIndex(2);
    f.notebook->setPageIndex(0);
    QCOMPARE(memo->selStart(), 3);
    QCOMPARE(memo->selLength(), 4);
}

void TestTabbedNotebook::aFocusChangeRepaintsTheCurrentTabOnly()
{
    NotebookForm f;
    f.notebook->setPageIndex(2);
    // Focus is dropped and the pending repaints are let through before the filters go in, so that
    // the page change above is not counted.
    f.notebook->clearFocus();
    settle();
    PaintRegions notebook(f.notebook);
    PaintRegions page(f.notebook->pages()[2]);
    f.notebook->setFocus();
    // Lets the repaint for gaining the focus happen before the focus is lost again. Without this
    // the two requests could merge into one paint, and the count below would not be 2.
    settle();
    f.notebook->clearFocus();
    settle();
    QCOMPARE(notebook.paints, 2);
    // The bounding rectangle spans both paints, so a single stray pixel outside the current tab
    // fails the test.
    QVERIFY(f.notebook->tabRect(2).contains(notebook.painted.boundingRect()));
    QCOMPARE(page.paints, 0);
}

BOOKLET_TEST_MAIN(TestTabbedNotebook)
#include "tst_tabbednotebook.moc"
