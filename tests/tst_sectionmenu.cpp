// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "testmain.h"
#include "titles/orvane/orvane.h"
#include "titles/orvane/sectionmenu.h"
#include "vcl/controls/palette.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tpanel.h"

namespace {

// The page that holds the menu, counted from 0; its text view is memo(4).
constexpr int kFederal = 3;
// Where each section's heading starts in the text of memo4, in the order of the list. A change to
// that text shifts the position of every heading after it, and the numbers here must follow.
const int kPositions[] = {0, 823, 1664, 3160, 9416, 9993, 11674};

// A booklet with the widgets of its menu page at hand. The booklet is the first member because the
// pointers below are looked up in it as the struct is built. They point into its window and are
// valid only as long as it lives.
struct Menu {
    Booklet b{orvane::title()};
    vcl::TListBox *list = b.get<vcl::TListBox>("ListBox1");
    vcl::TMemo *memo4 = b.memo(4);
    vcl::TButton *back = b.get<vcl::TButton>("Button1");

    // isHidden() reads a widget's own state, so the answer also holds while the window is not open
    // yet or another page is in front; isVisible() would be false in both cases.
    bool menuShown() const
    {
        return memo4->isHidden() && back->isHidden() && !b.get<QWidget>("Panel2")->isHidden() &&
               !b.get<QWidget>("Panel3")->isHidden() && !b.get<QWidget>("Panel4")->isHidden();
    }
    // The list and Panel1 must not be hidden: the section text merely lies on top of them, which
    // is what lets Tab still reach the list.
    bool sectionShown() const
    {
        return !memo4->isHidden() && !back->isHidden() && b.get<QWidget>("Panel2")->isHidden() &&
               b.get<QWidget>("Panel3")->isHidden() && b.get<QWidget>("Panel4")->isHidden() &&
               !list->isHidden() && !b.get<QWidget>("Panel1")->isHidden();
    }
    // Both buttons have to be in the given state; one on and one off fails for either value.
    bool printAndSearch(bool enabled) const
    {
        return b.dlg()->PrintBtn->isEnabled() == enabled && b.dlg()->SearchBtn->isEnabled() == enabled;
    }
    // An item view takes its mouse presses on the viewport, and the item rectangles are in the
    // viewport's coordinates.
    void clickItem(int i) const
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    }
};

} // namespace

class TestSectionMenu : public BookletSuite {
    Q_OBJECT
private slots:
    void theMenuHasItsSevenItemsAndNoSelection();
    void arrivingOnTheMenuDisablesPrintAndSearch();
    void eachItemJumpsToItsHeading_data();
    void eachItemJumpsToItsHeading();
    void theSameItemAgainJumpsFromTheTop();
    void arrowKeysJumpThroughTheSections();
    void enterOnTheListOrTheTextPressesExit_data();
    void enterOnTheListOrTheTextPressesExit();
    void tabStillReachesTheListUnderTheText();
    void returningMovesTheFocusToTheList();
    void theStateSurvivesPageChanges();
    void listDrawsTheSelectedCellHighlighted();
};

void TestSectionMenu::theMenuHasItsSevenItemsAndNoSelection()
{
    // The window is not opened here: these checks are on the state the booklet is built with.
    Menu m;
    QCOMPARE(m.list->items(), (QStringList{"Introduction", "Customs", "Department Of Defense",
                                           "Postal Service", "Internal Revenue Service",
                                           "Service Supply Bureau", "Resolution Trust Corporation"}));
    QCOMPARE(m.list->itemIndex(), -1);
    QCOMPARE(m.list->itemHeight(), 16);
    QVERIFY(m.menuShown());
    QCOMPARE(m.b.get<vcl::TPanel>("Panel1")->caption(), QStringLiteral("Menu"));
    QCOMPARE(m.b.get<vcl::TPanel>("Panel3")->caption(), QStringLiteral("Click On Menu Item To Select"));
    QCOMPARE(vcl::TestPeer::bevelOuter(*m.b.get<vcl::TPanel>("Panel4")), vcl::Bevel::Raised);
    QCOMPARE(vcl::TestPeer::bevelInner(*m.b.get<vcl::TPanel>("Panel4")), vcl::Bevel::Raised);
    QCOMPARE(vcl::TestPeer::bevelOuter(*m.b.get<vcl::TPanel>("Panel2")), vcl::Bevel::Lowered);
    QCOMPARE(vcl::TestPeer::bevelInner(*m.b.get<vcl::TPanel>("Panel2")), vcl::Bevel::Lowered);
    // Every item is in view at once.
    QVERIFY(m.list->visualItemRect(m.list->item(6)).bottom() < m.list->viewport()->height());
}

void TestSectionMenu::arrivingOnTheMenuDisablesPrintAndSearch()
{
    Menu m;
    QVERIFY(m.b.open());
    // On the first page both buttons are on, so the change on the menu page comes from arriving
    // there.
    QVERIFY(m.printAndSearch(true));
    m.b.clickTab(kFederal);
    QVERIFY(m.printAndSearch(false));
    // The tab of the page already shown: the rule applies again.
    m.b.clickTab(kFederal);
    QVERIFY(m.printAndSearch(false));
    // Print and Search must come back on every other page. The menu page is left once, for page 0;
    // the later clicks go between ordinary pages.
    for (int page : {0, 1, 2, 4, 5}) {
        m.b.clickTab(page);
        QVERIFY2(m.printAndSearch(true), qPrintable(QString::number(page)));
    }
    // By keyboard too.
    m.b.clickTab(2);
    // Right moves from page 2 to page 3, the menu, without a mouse press.
    QTest::keyClick(m.b.notebook(), Qt::Key_Right);
    QVERIFY(m.printAndSearch(false));
}

void TestSectionMenu::eachItemJumpsToItsHeading_data()
{
    // One row for each section, named after its heading; the item number indexes the list, the
    // headings and kPositions alike.
    QTest::addColumn<int>("item");
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%s", qPrintable(orvane::SectionMenu::sectionHeadings()[i])) << i;
}

// A press on an item shows the text in place of the menu and selects the heading there. Item 1,
// for one, must select from 823 for the length of its heading.
void TestSectionMenu::eachItemJumpsToItsHeading()
{
    QFETCH(int, item);
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    m.clickItem(item);
    QVERIFY(m.sectionShown());
    QVERIFY(m.printAndSearch(true));
    const QString heading = orvane::SectionMenu::sectionHeadings()[item];
    QCOMPARE(m.memo4->selStart(), kPositions[item]);
    QCOMPARE(m.memo4->selLength(), int(heading.size()));
    QCOMPARE(m.memo4->textCursor().selectedText(), heading);
    QTRY_VERIFY(m.memo4->hasFocus());
    // The text lies above the list and its panel.
    QWidget *page = m.b.notebook()->pages()[kFederal];
    // childAt() gives the topmost widget at a point. At the middle of the list that is the text's
    // viewport, so the list is covered, not hidden.
    QCOMPARE(page->childAt(m.list->geometry().center()), m.memo4->viewport());
}

void TestSectionMenu::theSameItemAgainJumpsFromTheTop()
{
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    m.clickItem(1);
    QCOMPARE(m.memo4->selStart(), 823);
    // Past the heading at 823: a jump that looked onward from the caret would miss it.
    m.memo4->setSelStart(5000);
    QTest::mouseClick(m.back, Qt::LeftButton);
    QVERIFY(m.menuShown());
    QVERIFY(m.printAndSearch(false));
    // The list kept its selection and the text its caret.
    QCOMPARE(m.list->itemIndex(), 1);
    QCOMPARE(m.memo4->selStart(), 5000);
    // The item is already selected, so nothing changes in the list's selection; the press alone
    // must cause the jump.
    m.clickItem(1);
    QCOMPARE(m.memo4->selStart(), 823);
}

void TestSectionMenu::arrowKeysJumpThroughTheSections()
{
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    m.list->setFocus();
    QTRY_VERIFY(m.list->hasFocus());
    for (int i = 0; i < 7; ++i) {
        // Nothing is selected at first, so the first Down selects item 0 and each further one the
        // next, up to item 6.
        QTest::keyClick(m.list, Qt::Key_Down);
        QCOMPARE(m.list->itemIndex(), i);
        QCOMPARE(m.memo4->selStart(), kPositions[i]);
        // The jump gives the text the focus; the reader goes back to the list.
        m.list->setFocus();
    }
    QTest::keyClick(m.list, Qt::Key_Home);
    QCOMPARE(m.memo4->selStart(), kPositions[0]);
    QTest::keyClick(m.list, Qt::Key_End);
    QCOMPARE(m.memo4->selStart(), kPositions[6]);
    m.list->setFocus();
    // An item's first letter.
    QTest::keyClick(m.list, Qt::Key_P);
    // Only "Postal Service" begins with P.
    QCOMPARE(m.list->itemIndex(), 3);
    QCOMPARE(m.memo4->selStart(), kPositions[3]);
    // The program's own selection raises nothing.
    m.memo4->setSelStart(0);
    // If this raised the list's click handling, the caret would go to 9993 and not stay at 0.
    m.list->setItemIndex(5);
    QCOMPARE(m.memo4->selStart(), 0);
}

void TestSectionMenu::enterOnTheListOrTheTextPressesExit_data()
{
    QTest::addColumn<bool>("onText");
    QTest::newRow("list") << false;
    QTest::newRow("section text") << true;
}

void TestSectionMenu::enterOnTheListOrTheTextPressesExit()
{
    QFETCH(bool, onText);
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    // With a section open, the text is shown and the list under it can still hold the focus, so
    // both rows of the test have a target.
    m.clickItem(2);
    QWidget *target = onText ? static_cast<QWidget *>(m.memo4) : m.list;
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Return);
    // Enter is neither typed into the text nor taken by the list; it ends the dialog with the
    // result OK.
    QCOMPARE(vcl::TestPeer::modalResult(*m.b.dlg()), int(vcl::mrOk));
}

void TestSectionMenu::tabStillReachesTheListUnderTheText()
{
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    m.clickItem(4);
    m.b.notebook()->setFocus();
    QTRY_VERIFY(m.b.notebook()->hasFocus());
    // From the tabs the order is list, Button1, Print: Tab passes over the section text, although
    // that lies on top.
    QTest::keyClick(m.b.notebook(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.list);
    QTest::keyClick(m.list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.back);
    QTest::keyClick(m.back, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.b.dlg()->PrintBtn);
    m.list->setFocus();
    // Item 4 was selected by the click, so Up selects item 3 and the text jumps to 3160.
    QTest::keyClick(m.list, Qt::Key_Up);
    QCOMPARE(m.memo4->selStart(), kPositions[3]);
}

void TestSectionMenu::returningMovesTheFocusToTheList()
{
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    m.clickItem(0);
    m.back->setFocus();
    QTRY_VERIFY(m.back->hasFocus());
    // Pressed by key with the focus on the button. Going back to the menu hides this button, so
    // the focus has to go somewhere else, and that must be the list.
    QTest::keyClick(m.back, Qt::Key_Space);
    QVERIFY(m.menuShown());
    QCOMPARE(QApplication::focusWidget(), m.list);
}

void TestSectionMenu::theStateSurvivesPageChanges()
{
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    m.clickItem(5);
    m.b.clickTab(0);
    m.b.clickTab(kFederal);
    QVERIFY(m.sectionShown());
    // On the same page the buttons were off while the menu showed, so the rule depends on what the
    // page shows, not on its number alone.
    QVERIFY(m.printAndSearch(true));
    QCOMPARE(m.memo4->selStart(), kPositions[5]);
}

void TestSectionMenu::listDrawsTheSelectedCellHighlighted()
{
    Menu m;
    QVERIFY(m.b.open());
    m.b.clickTab(kFederal);
    // Selected by the program, which does not open the section, so the list stays uncovered for
    // the picture.
    m.list->setItemIndex(2);
    const QImage shot = m.list->viewport()->grab().toImage();
    const QRect cell = m.list->visualItemRect(m.list->item(2));
    QCOMPARE(cell.height(), 16);
    // A point near the right edge and halfway down the 16-pixel cell, where the background shows
    // and not the item's text.
    QCOMPARE(shot.pixelColor(cell.right() - 3, cell.top() + 8), vcl::highlightColor());
    const QRect other = m.list->visualItemRect(m.list->item(4));
    // An unselected cell shows the ordinary background, so the highlight is not simply the colour
    // of the whole list.
    QCOMPARE(shot.pixelColor(other.right() - 3, other.top() + 8), m.list->palette().color(QPalette::Base));
}

BOOKLET_TEST_MAIN(TestSectionMenu)
#include "tst_sectionmenu.moc"
