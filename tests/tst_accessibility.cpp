// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "accessibletree.h"
#include "booklet.h"
#include "modal.h"
#include "plainbooklet.h"
#include "testmain.h"
#include "vcl/accessibility/accessibleselection.h"
#include "vcl/accessibility/spokencaption.h"
#include "vcl/application/tapplication.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tpanel.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tfinddialog.h"

#include <QAccessibleTextInterface>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

namespace {

using Role = QAccessible::Role;

QString nameOf(QObject *object)
{
    QAccessibleInterface *i = accessible(object);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

// NoRole stands for a missing object, so a role comparison fails with a message where a null
// pointer would end the run.
Role roleOf(QObject *object)
{
    QAccessibleInterface *i = accessible(object);
    return i ? i->role() : QAccessible::NoRole;
}

// The attributes at offset 0, the start of the text. `start` and `end` receive the range they hold
// for, which is not used here. The view must have a text interface.
QString attributesOf(QObject *view)
{
    int start = 0, end = 0;
    return accessible(view)->textInterface()->attributes(0, &start, &end);
}

void titles()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("orvane") << "orvane";
    QTest::newRow("kestrin") << "kestrin";
}

// Opens the About box and runs `inside` while it is up; closes it with OK.
void withAboutBox(const Booklet &b, const std::function<void(viewer::TAboutBox *)> &inside)
{
    // Without this flag a press that opened nothing would pass, as the checks in `inside` would
    // simply not run.
    bool ran = false;
    WhenModal modal([&](QWidget *) {
        ran = true;
        viewer::TAboutBox *a = viewer::AboutBox;
        QVERIFY(QTest::qWaitForWindowActive(a));
        inside(a);
        if (viewer::AboutBox->isVisible())
            viewer::AboutBox->OKButton->click();
    });
    b.dlg()->AboutBtn->click();
    QVERIFY(ran);
}

// What a screen reader meets in a message box as it comes: an alert named by
// its caption whose text reads `text`, and one focused object, after the
// `more` checks. The box is dismissed whatever the checks find, so the test
// goes on; `seen` says that it came.
std::function<void(QWidget *)> alertChecks(bool &seen, const QString &caption, const QString &text,
                                           const std::function<void()> &more = {})
{
    // `seen` is captured by reference and has to outlive the returned function; the strings and
    // `more` are copied, as the arguments in the calls are temporaries.
    return [&seen, caption, text, more](QWidget *w) {
        // Set ahead of the checks, so that a failure below is not reported a second time as a box
        // that did not come.
        seen = true;
        auto *mb = qobject_cast<QMessageBox *>(w);
        QVERIFY(mb);
        // A failed QtTest check returns from the lambda, and the guard runs on that path too.
        // Without it the box would stay open and the test would wait in its modal loop. It is made
        // after the null check on `mb`, which it dereferences.
        const auto dismiss = qScopeGuard([mb] { mb->done(0); });
        QVERIFY(QTest::qWaitForWindowActive(mb));
        QCOMPARE(roleOf(mb), QAccessible::AlertMessage);
        QCOMPARE(nameOf(mb), caption);
        bool textRead = false;
        // The text may be read at whatever depth under the box, so the whole subtree is searched,
        // and one object with exactly this name is enough.
        for (QAccessibleInterface *i : subtree(accessible(mb)))
            textRead |= i->text(QAccessible::Name) == text;
        QVERIFY(textRead);
        if (more)
            more();
        VERIFY_ONE_FOCUSED();
    };
}

bool isDefault(QObject *button)
{
    return accessible(button)->state().defaultButton;
}

// The plain Qt booklet window, shown and active, for comparing in the same
// run; gone again with the test.
std::unique_ptr<PlainBooklet> showPlainBooklet()
{
    // Callers test for null, which is what they get when the window does not become active in
    // time. They reset the pointer before going on with the booklet, so the plain window is gone
    // and takes no part in later focus checks.
    auto plain = std::make_unique<PlainBooklet>();
    plain->show();
    plain->activateWindow();
    if (!QTest::qWaitForWindowActive(plain.get()))
        return nullptr;
    return plain;
}

// The children of a window's or container's object, by the widgets they are.
QList<QObject *> childObjects(QObject *container)
{
    // One entry for each child, in the order the accessible tree gives them, so both the order and
    // the number can be compared with an expected list. A child that stands for no QObject would
    // appear as null.
    QList<QObject *> objects;
    QAccessibleInterface *i = accessible(container);
    for (int c = 0; c < i->childCount(); ++c)
        objects << i->child(c)->object();
    return objects;
}

} // namespace

// The _data functions that call titles() run their test twice, once for each title. The other
// tests have rows of their own, or none, and then use orvane.
class TestAccessibility : public BookletSuite {
    Q_OBJECT
private slots:

    void titleScreen_data() { titles(); }
    void titleScreen();
    void bookletWindowAndPageTabs_data() { titles(); }
    void bookletWindowAndPageTabs();
    void everyPageHeadingNamesItsView_data();
    void everyPageHeadingNamesItsView();
    void pageChangeByKeyMovesSelectionAndFocus_data() { titles(); }
    void pageChangeByKeyMovesSelectionAndFocus();
    void pageChangeByClickFromAView_data() { titles(); }
    void pageChangeByClickFromAView();
    void oneFocusedObjectThroughTheTabCycle_data() { titles(); }
    void oneFocusedObjectThroughTheTabCycle();
    void aboutBox_data() { titles(); }
    void aboutBox();
    void findDialogAndTextNotFound_data() { titles(); }
    void findDialogAndTextNotFound();
    void errorBox();
    void sectionMenu();

    void defaultButtonIsTheOneEnterPresses_data() { titles(); }
    void defaultButtonIsTheOneEnterPresses();
    void panelsAreNamedOrNotFocusable_data() { titles(); }
    void panelsAreNamedOrNotFocusable();
    void decorativePanelsAreNeverFocusable();
    void pageTabsArePressedAndSelected_data() { titles(); }
    void pageTabsArePressedAndSelected();
    void treeFollowsTheReadingOrder_data() { titles(); }
    void treeFollowsTheReadingOrder();
    void textViewsShowTheirScrollBars_data() { titles(); }
    void textViewsShowTheirScrollBars();
    void picturesAreNamedOnce_data() { titles(); }
    void picturesAreNamedOnce();
    void oneFocusedObjectAfterASectionIsChosen();
};

void TestAccessibility::titleScreen()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    viewer::TTitleScr *t = viewer::TitleScr;
    t->show();
    t->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t));

    QCOMPARE(roleOf(t), QAccessible::Window);
    QCOMPARE(nameOf(t), t->windowTitle());
    QCOMPARE(roleOf(t->Image1), QAccessible::Graphic);
    QVERIFY(!nameOf(t->Image1).isEmpty());
    QAccessibleImageInterface *image = accessible(t->Image1)->imageInterface();
    QVERIFY(image);
    QCOMPARE(image->imageDescription(), t->Image1->accessibleDescription());
    QCOMPARE(roleOf(t->Label1), QAccessible::StaticText);
    QCOMPARE(nameOf(t->Label1), t->Label1->caption());
    QCOMPARE(roleOf(t->Button1), QAccessible::Button);
    QCOMPARE(nameOf(t->Button1), QStringLiteral("Continue"));
    // All three are the window's children, and Continue has the focus.
    for (QObject *o : {static_cast<QObject *>(t->Image1), static_cast<QObject *>(t->Label1),
                       static_cast<QObject *>(t->Button1)})
        QVERIFY(reachable(accessible(t), o));
    VERIFY_ONE_FOCUSED();
    QCOMPARE(expectedFocus(), t->Button1);
}

void TestAccessibility::bookletWindowAndPageTabs()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    // `window` is kept as the root for the reachability checks below: what cannot be found from it
    // is out of a screen reader's way.
    QAccessibleInterface *window = accessible(b.dlg());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), b.dlg()->windowTitle());

    QAccessibleInterface *tabs = accessible(b.notebook());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    const QList<vcl::TTabPage *> pages = b.notebook()->pages();
    // One tab object for each page, shown or not; the loop expects page 0 to be current, as the
    // booklet has just been opened.
    QCOMPARE(tabs->childCount(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QAccessibleInterface *tab = tabs->child(i);
        QCOMPARE(tab->object(), pages[i]);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        // The spoken name leaves out the '&' that marks the Alt key and the spaces round the
        // caption.
        QCOMPARE(tab->text(QAccessible::Name), pages[i]->caption().remove(QLatin1Char('&')).trimmed());
        QCOMPARE(tab->parent()->object(), b.notebook());
        QCOMPARE(bool(tab->state().selected), i == 0);
        QVERIFY(!tab->state().invisible);
        // A tab's place is the tab itself, on screen.
        QCOMPARE(tab->rect(), QRect(b.notebook()->mapToGlobal(b.notebook()->tabRect(i).topLeft()),
                                    b.notebook()->tabRect(i).size()));
        // Only the current page's controls can be reached.
        QCOMPARE(tab->childCount() > 0, i == 0);
        vcl::TMemo *view = b.dlg()->pageView(i);
        // A view on a hidden page still exists as a widget; what changes is that no path leads to
        // it from the window.
        QCOMPARE(reachable(window, view) != nullptr, i == 0);
    }
    // The buttons stay as they were: push buttons named without '&', with
    // their Alt shortcuts.
    for (vcl::TBitBtn *btn : {b.dlg()->PrintBtn, b.dlg()->SearchBtn, b.dlg()->AboutBtn, b.dlg()->ExitBtn}) {
        QCOMPARE(roleOf(btn), QAccessible::Button);
        QCOMPARE(nameOf(btn), btn->caption().remove(QLatin1Char('&')));
        QVERIFY(accessible(btn)->actionInterface());
        // The bindings are expected to contain "Alt+" and the button's accelerator, such as Alt+A
        // for About. contains() allows for other keys in the list.
        const QStringList keys = accessible(btn)->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY2(keys.join(' ').contains(QStringLiteral("Alt+") + btn->accelerator()),
                 qPrintable(keys.join(' ')));
    }
    // The window opens with the focus on the page control: the current tab.
    VERIFY_ONE_FOCUSED();
    // Focus is reported on the current tab and not on the list, although the widget with the
    // keyboard focus is the notebook. focusChild() on the list has to lead to the same tab.
    QVERIFY(accessible(b.notebook()->currentPage())->state().focused);
    QCOMPARE(tabs->focusChild()->object(), b.notebook()->currentPage());
}

void TestAccessibility::everyPageHeadingNamesItsView_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    // Page indexes count from 0: six for orvane and five for kestrin, which makes eleven rows.
    for (int i = 0; i < 6; ++i)
        QTest::addRow("orvane %d", i) << "orvane" << i;
    for (int i = 0; i < 5; ++i)
        QTest::addRow("kestrin %d", i) << "kestrin" << i;
}

void TestAccessibility::everyPageHeadingNamesItsView()
{
    QFETCH(QString, title);
    QFETCH(int, page);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    b.notebook()->setPageIndex(page);
    vcl::TTabPage *p = b.notebook()->currentPage();
    const QList<vcl::TLabel *> labels = p->findChildren<vcl::TLabel *>();
    QCOMPARE(labels.size(), 1);
    vcl::TLabel *heading = labels.front();
    vcl::TMemo *view = b.dlg()->pageView(page);
    QVERIFY(view);
    QVERIFY(view->parentWidget() == p);

    QAccessibleInterface *h = accessible(heading);
    QCOMPARE(h->role(), QAccessible::Heading);
    QCOMPARE(h->text(QAccessible::Name), heading->caption());
    QAccessibleInterface *v = accessible(view);
    QCOMPARE(v->role(), QAccessible::EditableText);
    QCOMPARE(v->text(QAccessible::Name), heading->caption());
    // The link has to hold in both directions. From the view, the Label relation leads to the
    // heading that names it; from the heading, the Labelled relation leads back to the view. One
    // entry on each side means no second label competes for the name.
    const auto labelledBy = v->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.front().first->object(), heading);
    const auto labelFor = h->relations(QAccessible::Labelled);
    QCOMPARE(labelFor.size(), 1);
    QCOMPARE(labelFor.front().first->object(), view);
    QVERIFY(reachable(accessible(b.dlg()), heading));

    // Kestrin's pages 1 to 4 take typing; every other view is read-only.
    const bool editable = title == "kestrin" && page > 0;
    // Tested as a pair, so that a view cannot claim both states or neither.
    QCOMPARE(bool(v->state().editable), editable);
    QCOMPARE(bool(v->state().readOnly), !editable);
    QVERIFY(v->state().multiLine);

    // The whole text, in the view's own font: the installed family and the
    // size in points at 96 dpi, never -1.
    QAccessibleTextInterface *text = v->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), view->toPlainText());
    QCOMPARE(v->text(QAccessible::Value), view->toPlainText());
    const QString attrs = attributesOf(view);
    const QFontInfo info(view->font());
    QVERIFY2(attrs.contains(QStringLiteral("font-family:\"%1\"").arg(info.family())), qPrintable(attrs));
    // Pixels become points by 72/96: a 16 px font is 12pt and an 11 px font 8.25pt. The 'g' format
    // with four digits prints both without trailing zeros.
    QVERIFY2(
        attrs.contains(QStringLiteral("font-size:%1pt").arg(view->font().pixelSize() * 72.0 / 96, 0, 'g', 4)),
        qPrintable(attrs));
    // QFont gives -1 as the point size of a font set in pixels, which is how such a value would
    // get into the attributes.
    QVERIFY2(!attrs.contains(QStringLiteral("-1")), qPrintable(attrs));
    QVERIFY(attrs.contains(info.bold() ? QStringLiteral("font-weight:bold")
                                       : QStringLiteral("font-weight:normal")));

    // Caret, current line and selection follow the view.
    if (view->isHidden())
        return; // the federal text under its menu: see sectionMenu
    view->setFocus();
    view->setSelStart(0);
    // One line down from the start, so that there is a line before the caret and one after it for
    // the checks below.
    view->moveCursor(QTextCursor::Down);
    QCOMPARE(text->cursorPosition(), view->textCursor().position());
    int start = -1, end = -1;
    const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    // The expected line is worked out with a copy of the view's own cursor. StartOfLine and
    // EndOfLine go by the lines as displayed, so a wrapped paragraph counts as several.
    QTextCursor c = view->textCursor();
    c.movePosition(QTextCursor::StartOfLine);
    QCOMPARE(start, c.position());
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    QCOMPARE(line, c.selectedText());
    // The lines before and after it, as reading line by line gives them.
    const int lineStart = start, lineEnd = end;
    int s2 = -1, e2 = -1;
    QTextCursor next = view->textCursor();
    QVERIFY(next.movePosition(QTextCursor::Down));
    next.movePosition(QTextCursor::StartOfLine);
    const QString after = text->textAfterOffset(lineStart, QAccessible::LineBoundary, &s2, &e2);
    QCOMPARE(s2, next.position());
    // The two may be equal: where a paragraph wraps, nothing stands between its lines. What is
    // ruled out is an overlap.
    QVERIFY(s2 >= lineEnd);
    next.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    QCOMPARE(after, next.selectedText());
    QTextCursor previous = view->textCursor();
    QVERIFY(previous.movePosition(QTextCursor::Up));
    previous.movePosition(QTextCursor::StartOfLine);
    // For the line before, the range is enough: it starts where the cursor finds that line and
    // does not reach into the current one.
    text->textBeforeOffset(lineStart, QAccessible::LineBoundary, &s2, &e2);
    QCOMPARE(s2, previous.position());
    QVERIFY(e2 <= lineStart);
    // Start before length, as the length counts from the start. This selects the characters at 5
    // to 8, and the reported range should run from 5 to 9, the end excluded.
    view->setSelStart(5);
    view->setSelLength(4);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), view->textCursor().selectedText());
    VERIFY_ONE_FOCUSED();
}

void TestAccessibility::pageChangeByKeyMovesSelectionAndFocus()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    QTRY_COMPARE(b.dlg()->focusWidget(), b.notebook());
    VERIFY_ONE_FOCUSED();

    const QList<vcl::TTabPage *> pages = b.notebook()->pages();
    // From page 0 these keys lead to page 1, back to page 0, and round to the last page. `before`
    // and `after` are read on either side of the key, so each step is tested for both the page
    // left and the page entered.
    for (int key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
        vcl::TTabPage *before = b.notebook()->currentPage();
        QTest::keyClick(b.notebook(), Qt::Key(key));
        vcl::TTabPage *after = b.notebook()->currentPage();
        QVERIFY(after != before);
        QVERIFY(accessible(after)->state().selected);
        QVERIFY(!accessible(before)->state().selected);
        QCOMPARE(accessible(before)->childCount(), 0);
        QVERIFY(accessible(after)->childCount() > 0);
        VERIFY_ONE_FOCUSED();
    }
    // Left from the first page went round to the last.
    QCOMPARE(b.notebook()->currentPage(), pages.last());
}

void TestAccessibility::pageChangeByClickFromAView()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    // memo() counts from 1 and the tabs from 0: memo(1) is the view on page 0, and clickTab(1)
    // shows the page that holds memo(2).
    b.memo(1)->setFocus();
    QTRY_VERIFY(b.memo(1)->hasFocus());
    VERIFY_ONE_FOCUSED();

    b.clickTab(1);
    vcl::TTabPage *shown = b.notebook()->pages()[1];
    QCOMPARE(b.notebook()->currentPage(), shown);
    VERIFY_ONE_FOCUSED();
    // The view left behind on the hidden page is out of reach.
    QVERIFY(!reachable(accessible(b.dlg()), b.memo(1)));
    QVERIFY(reachable(accessible(b.dlg()), b.memo(2)));
}

void TestAccessibility::oneFocusedObjectThroughTheTabCycle()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    VERIFY_ONE_FOCUSED();
    // Round the window twice with Tab, then back with Shift+Tab, on the first
    // page and on the second.
    for (int page : {0, 1}) {
        if (page == 1)
            QTest::keyClick(b.notebook(), Qt::Key_Right);
        // On the second page this also confirms that six steps on and six back have brought the
        // focus to where it started.
        QTRY_COMPARE(QApplication::focusWidget(), b.notebook());
        for (int step = 0; step < 12; ++step) {
            QWidget *from = QApplication::focusWidget();
            // Steps 0 to 5 press Tab and steps 6 to 11 press Shift+Tab, sent to whichever widget
            // has the focus at that moment.
            QTest::keyClick(from, Qt::Key_Tab, step >= 6 ? Qt::ShiftModifier : Qt::NoModifier);
            // A step that leaves the focus where it was fails here, so a key that does nothing
            // cannot pass as one focused object.
            QTRY_VERIFY(QApplication::focusWidget() != from);
            VERIFY_ONE_FOCUSED();
        }
    }
}

void TestAccessibility::aboutBox()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        QCOMPARE(roleOf(a), QAccessible::Dialog);
        QCOMPARE(nameOf(a), QStringLiteral("About"));
        QList<vcl::TLabel *> texts = {a->ProductName, a->Version, a->Copyright};
        if (a->Label1)
            texts << a->Label1 << a->Label2;
        for (vcl::TLabel *l : texts) {
            QCOMPARE(roleOf(l), QAccessible::StaticText);
            // A caption may begin or end with a space, which the spoken name leaves out.
            QCOMPARE(nameOf(l), l->caption().trimmed());
            QVERIFY(reachable(accessible(a), l));
        }
        QCOMPARE(roleOf(a->ProgramIcon), QAccessible::Graphic);
        // The picture has no caption; its name comes from the accessible description. That must
        // not be empty either, or two empty strings would compare equal.
        QCOMPARE(nameOf(a->ProgramIcon), a->ProgramIcon->accessibleDescription());
        QVERIFY(!nameOf(a->ProgramIcon).isEmpty());
        QCOMPARE(roleOf(a->OKButton), QAccessible::Button);
        QCOMPARE(nameOf(a->OKButton), QStringLiteral("OK"));
        QCOMPARE(expectedFocus(), a->OKButton);
        VERIFY_ONE_FOCUSED();
        // The arrow keys put the focus on the panel, which says so alone.
        QTest::keyClick(a->OKButton, Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), a->Panel1);
        VERIFY_ONE_FOCUSED();
        QTest::keyClick(a->Panel1, Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), a->OKButton);
        VERIFY_ONE_FOCUSED();
    });
    // Once the box has closed, the booklet is active again and there must still be exactly one
    // focused object, not one left behind in the box.
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    VERIFY_ONE_FOCUSED();
}

void TestAccessibility::findDialogAndTextNotFound()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    vcl::setBeepHook([] {});
    b.dlg()->SearchBtn->click();
    vcl::TFindDialog *fd = b.dlg()->FindDialog1;
    QTRY_VERIFY(findDialogOpen(fd));
    QVERIFY(QTest::qWaitForWindowActive(findDialogWindow(fd)));
    QCOMPARE(roleOf(findDialogWindow(fd)), QAccessible::Dialog);
    QCOMPARE(nameOf(findDialogWindow(fd)), QStringLiteral("Find"));
    QCOMPARE(roleOf(findEdit(fd)), QAccessible::EditableText);
    QCOMPARE(nameOf(findEdit(fd)), QStringLiteral("Find what:"));
    QCOMPARE(nameOf(findNextButton(fd)), QStringLiteral("Find Next"));
    QVERIFY(accessible(findNextButton(fd))->state().disabled);
    QTRY_COMPARE(QApplication::focusWidget(), findEdit(fd));
    VERIFY_ONE_FOCUSED();

    QTest::keyClicks(findEdit(fd), QStringLiteral("zzqqxx"));
    QVERIFY(!accessible(findNextButton(fd))->state().disabled);
    bool seen = false;
    // The handler is made before Return is pressed, for the key leads to a modal box. The extra
    // check runs while the box is up and finds its OK button focused.
    WhenModal box(alertChecks(seen, QStringLiteral("Information"), QStringLiteral("Text Not Found"),
                              [] { QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("OK")); }));
    QTest::keyClick(findEdit(fd), Qt::Key_Return);
    QTRY_VERIFY(seen);
    // After the message the Find dialog closes on its own, and the one focused object has to be in
    // the booklet again.
    QTRY_VERIFY(!findDialogOpen(fd));
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    VERIFY_ONE_FOCUSED();
    vcl::setBeepHook({});
}

void TestAccessibility::errorBox()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    bool seen = false;
    WhenModal box(alertChecks(seen, QStringLiteral("Orvane"),
                              QStringLiteral("Cannot focus a disabled or invisible window.")));
    // dispatch() turns the exception into an error box. The message is thrown without a full stop
    // and expected with one. The call comes back after the box has been answered, as `seen` is
    // tested without waiting.
    vcl::dispatch(
        [] { throw vcl::EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window")); });
    QVERIFY(seen);
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    VERIFY_ONE_FOCUSED();
}

void TestAccessibility::sectionMenu()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    auto *list = b.get<vcl::TListBox>("ListBox1");
    auto *back = b.get<vcl::TButton>("Button1");
    auto *instruction = b.get<vcl::TPanel>("Panel3");
    // The menu and the section text share the page with index 3, which is memo(4) by the counting
    // from 1.
    vcl::TMemo *text = b.memo(4);
    b.clickTab(3);
    QAccessibleInterface *window = accessible(b.dlg());

    // The menu as a reader meets it: the heading, the "Menu" frame, the list
    // of sections named after it, the instruction line.
    QCOMPARE(nameOf(b.get<vcl::TPanel>("Panel1")), QStringLiteral("Menu"));
    QCOMPARE(roleOf(instruction), QAccessible::StaticText);
    QCOMPARE(nameOf(instruction), QStringLiteral("Click On Menu Item To Select"));
    QVERIFY(reachable(window, instruction));
    // reachable() gives the object found in the tree, or null, so this is the list as a reader
    // comes upon it and not one looked up from the widget.
    QAccessibleInterface *l = reachable(window, list);
    QVERIFY(l);
    QCOMPARE(l->role(), QAccessible::List);
    QCOMPARE(l->text(QAccessible::Name), QStringLiteral("Menu"));
    QCOMPARE(l->text(QAccessible::Description), QStringLiteral("Click On Menu Item To Select"));
    QCOMPARE(l->childCount(), list->count());
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(l->child(i)->role(), QAccessible::ListItem);
        QCOMPARE(l->child(i)->text(QAccessible::Name), list->item(i)->text());
    }
    // The section text and the return button are hidden with the menu shown.
    QVERIFY(accessible(text)->state().invisible);
    QVERIFY(accessible(back)->state().invisible);

    QTest::keyClick(b.notebook(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    VERIFY_ONE_FOCUSED();

    // Choosing a section: the text takes the focus, named by the heading.
    QTest::keyClick(list, Qt::Key_Down);
    // One Down is enough: moving on to a row chooses it, and the focus leaves the list for the
    // text.
    QTRY_COMPARE(QApplication::focusWidget(), text);
    VERIFY_ONE_FOCUSED();
    QCOMPARE(nameOf(text), QStringLiteral("Federal Surplus Sales"));
    QVERIFY(!accessible(text)->state().invisible);
    QVERIFY(accessible(text)->state().readOnly);
    QAccessibleTextInterface *t = accessible(text)->textInterface();
    int start = 0, end = 0;
    t->selection(0, &start, &end);
    QCOMPARE(t->text(start, end), QStringLiteral("THE U.S. GOVERNMENT"));
    QVERIFY(!accessible(back)->state().invisible);
    QCOMPARE(roleOf(back), QAccessible::Button);
    QCOMPARE(nameOf(back), QStringLiteral("Click Here To Return To Menu"));
    QVERIFY(accessible(instruction)->state().invisible);

    // Tab reaches the return button; pressing it goes back to the list.
    QTest::keyClick(text, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), back);
    VERIFY_ONE_FOCUSED();
    QTest::keyClick(back, Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    VERIFY_ONE_FOCUSED();
}

void TestAccessibility::defaultButtonIsTheOneEnterPresses()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    // Plain Qt gives the state to the push button made default.
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    QVERIFY(isDefault(plain->exitButton));
    QVERIFY(!isDefault(plain->printButton));
    plain.reset();

    // The title screen's Continue, which holds the focus.
    viewer::TitleScr->show();
    viewer::TitleScr->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    QVERIFY(isDefault(viewer::TitleScr->Button1));
    viewer::TitleScr->hide();

    // The booklet window: Exit while the tabs or a view hold the focus, the
    // focused button while a button does, as the doubled outline shows.
    QVERIFY(b.open());
    QTRY_COMPARE(QApplication::focusWidget(), b.notebook());
    const QList<vcl::TBitBtn *> buttons = {b.dlg()->PrintBtn, b.dlg()->SearchBtn, b.dlg()->AboutBtn,
                                           b.dlg()->ExitBtn};
    for (vcl::TBitBtn *btn : buttons)
        QCOMPARE(isDefault(btn), btn == b.dlg()->ExitBtn);
    for (vcl::TBitBtn *focused : buttons) {
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        // For each focused button all four are tested: one has the state and three do not, Exit
        // included when another is focused. The state also has to agree with showsDefaultFrame(),
        // so what is spoken matches what is drawn.
        for (vcl::TBitBtn *btn : buttons) {
            QCOMPARE(isDefault(btn), btn == focused);
            QCOMPARE(isDefault(btn), btn->showsDefaultFrame());
        }
    }
    b.memo(1)->setFocus();
    QTRY_VERIFY(b.memo(1)->hasFocus());
    QVERIFY(isDefault(b.dlg()->ExitBtn));
    QVERIFY(!isDefault(b.dlg()->PrintBtn));

    // The About box's OK, also while the arrow keys have put the focus on
    // the panel.
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        QVERIFY(isDefault(a->OKButton));
        QTest::keyClick(a->OKButton, Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), a->Panel1);
        // The panel is not a button, so the focus there leaves OK the default, and Enter still
        // presses it.
        QVERIFY(isDefault(a->OKButton));
    });
}

void TestAccessibility::panelsAreNamedOrNotFocusable()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    QVERIFY(b.open());
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        // Named by the texts it holds, in the order they read.
        QStringList texts;
        // Label1 and Label2 are null for kestrin and skipped, so its name joins three captions
        // with two ", " and orvane's joins five with four. Each is trimmed first, or a space at an
        // end of a caption would get into the joined name.
        for (vcl::TLabel *l : {a->ProductName, a->Version, a->Copyright, a->Label1, a->Label2}) {
            if (l)
                texts << l->caption().trimmed();
        }
        QAccessibleInterface *panel = accessible(a->Panel1);
        QCOMPARE(panel->role(), QAccessible::Pane);
        QCOMPARE(panel->text(QAccessible::Name), texts.join(QStringLiteral(", ")));
        QVERIFY(panel->state().focusable);
        QTest::keyClick(a->OKButton, Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), a->Panel1);
        QVERIFY(panel->state().focused);
        VERIFY_ONE_FOCUSED();
    });
}

void TestAccessibility::decorativePanelsAreNeverFocusable()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    plain->tabs->setCurrentIndex(3);
    // Qt's frames never say they are focusable; neither do these panels,
    // whether the menu or a section shows.
    QVERIFY(!accessible(plain->decoration)->state().focusable);
    plain.reset();

    b.dlg()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.dlg()));
    b.clickTab(3);
    auto *list = b.get<vcl::TListBox>("ListBox1");
    // The menu first, then a section: the second round presses Down in the list, which moves the
    // focus to memo(4), and tests the same two panels again.
    for (bool sectionShown : {false, true}) {
        if (sectionShown) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTRY_COMPARE(QApplication::focusWidget(), b.memo(4));
        }
        for (const char *name : {"Panel2", "Panel4"}) {
            auto *panel = b.get<vcl::TPanel>(name);
            QVERIFY(panel->caption().isEmpty());
            QVERIFY2(!accessible(panel)->state().focusable, name);
        }
    }
    // With a section shown the arrow keys go from the return button to the
    // "Menu" panel beside it, which then says it can take the focus.
    auto *back = b.get<vcl::TButton>("Button1");
    auto *menuPanel = b.get<vcl::TPanel>("Panel1");
    // A contrast with the two panels above: this one has a caption and can take the focus, so it
    // has to be announced by name.
    QVERIFY(accessible(menuPanel)->state().focusable);
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), menuPanel);
    QCOMPARE(accessible(menuPanel)->text(QAccessible::Name), QStringLiteral("Menu"));
    VERIFY_ONE_FOCUSED();
}

void TestAccessibility::pageTabsArePressedAndSelected()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    // Plain Qt: each tab has Press; the tab row is named after the current tab.
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    QAccessibleInterface *plainTabs = accessible(plain->tabs->tabBar());
    QVERIFY(plainTabs->child(1)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QCOMPARE(plainTabs->text(QAccessible::Name), plain->tabs->tabText(plain->tabs->currentIndex()));
    plain.reset();

    QVERIFY(b.open());
    QAccessibleInterface *tabs = accessible(b.notebook());
    // The selection interface is reached by a cast from the accessible object itself; null would
    // mean that the object does not implement it.
    auto *selection = dynamic_cast<vcl::AccessibleSelection *>(tabs);
    QVERIFY(selection);
    const QList<vcl::TTabPage *> pages = b.notebook()->pages();
    // Page 0 is current at first, so the presses go on to page 2, back by one twice, and then jump
    // to the last page. In none of them is the pressed tab the current one.
    for (int i : {2, 1, 0, int(pages.size()) - 1}) {
        QAccessibleActionInterface *tab = tabs->child(i)->actionInterface();
        QVERIFY(tab);
        QCOMPARE(tab->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // In the first round the view takes the focus, so that finding it on the tabs afterwards
        // shows that the press moved it.
        b.memo(1)->setFocus();
        tab->doAction(QAccessibleActionInterface::pressAction());
        // As a click on the tab: the page, the focus on the tabs, the handler.
        QCOMPARE(b.notebook()->pageIndex(), i);
        QTRY_COMPARE(QApplication::focusWidget(), b.notebook());
        if (title == "orvane")
            QCOMPARE(b.dlg()->PrintBtn->isEnabled(), i != 3);
        QCOMPARE(tabs->text(QAccessible::Name), vcl::spokenCaption(pages[i]->caption()));
        QCOMPARE(selection->selectedChildCount(), 1);
        QCOMPARE(selection->selectedChild(0), tabs->child(i));
        for (int c = 0; c < tabs->childCount(); ++c)
            QCOMPARE(selection->isChildSelected(c), c == i);
        VERIFY_ONE_FOCUSED();
    }
    // Selecting through the selection is the same click.
    QVERIFY(selection->selectChild(1));
    QCOMPARE(b.notebook()->pageIndex(), 1);
    // Indexes run from 0 to the number of pages less one, so the page count itself is refused.
    // Clearing is refused as well, for the page control has one current page, and the selected
    // count stays 1.
    QVERIFY(!selection->selectChild(int(pages.size())));
    QVERIFY(!selection->clearSelection());
    QCOMPARE(selection->selectedChildCount(), 1);
}

void TestAccessibility::treeFollowsTheReadingOrder()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    // Qt gives the children in the order they were made.
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    const QList<QObject *> plainOrder = childObjects(plain.get());
    // The plain window gives Exit ahead of Print, which is the order of making and not the order
    // of reading. The booklet is expected to give Print first and Exit last.
    QVERIFY(plainOrder.indexOf(plain->exitButton) < plainOrder.indexOf(plain->printButton));
    plain.reset();

    QVERIFY(b.open());
    viewer::TTabbedNotebookDlg *d = b.dlg();
    QCOMPARE(childObjects(d),
             (QList<QObject *>{d->TabbedNotebook1, d->PrintBtn, d->SearchBtn, d->AboutBtn, d->ExitBtn}));
    // The same order as Tab takes.
    QList<QObject *> tabOrder;
    // tabOrderList() is narrowed to buttons that are direct children of the window; mid(1) below
    // drops the page control from the other list, so that both hold the four buttons.
    for (QWidget *w : d->tabOrderList()) {
        if (qobject_cast<vcl::TButton *>(w) && w->window() == d && w->parentWidget() == d)
            tabOrder << w;
    }
    QCOMPARE(childObjects(d).mid(1), tabOrder);
    // The About box: the panel, then OK; inside, the picture and the lines
    // from the top.
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        QCOMPARE(childObjects(a), (QList<QObject *>{a->Panel1, a->OKButton}));
        const QList<QObject *> inside = childObjects(a->Panel1);
        QCOMPARE(inside.first(), a->ProgramIcon);
        QVERIFY(inside.indexOf(a->ProductName) < inside.indexOf(a->Version));
        QVERIFY(inside.indexOf(a->Version) < inside.indexOf(a->Copyright));
    });
    if (title == "orvane") {
        // The menu page: the heading first, the return button last.
        b.clickTab(3);
        const QList<QObject *> page = childObjects(b.notebook()->currentPage());
        QCOMPARE(page.first(), b.get<QObject>("Label4"));
        QCOMPARE(page.last(), b.get<QObject>("Button1"));
        QVERIFY(page.indexOf(b.get<QObject>("Panel1")) < page.indexOf(b.get<QObject>("ListBox1")));
        QVERIFY(page.indexOf(b.get<QObject>("ListBox1")) < page.indexOf(b.get<QObject>("Panel3")));
    }
}

void TestAccessibility::textViewsShowTheirScrollBars()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    // Qt keeps a text view's scroll bars in frames of their own inside it.
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    QAccessibleInterface *plainBar = accessible(plain->views[0]->verticalScrollBar());
    QCOMPARE(plainBar->role(), QAccessible::ScrollBar);
    // The contrast to what the booklet's views do: here something else lies between the bar and
    // the view, there the view itself is the parent.
    QVERIFY(plainBar->parent()->object() != plain->views[0]);
    plain.reset();

    QVERIFY(b.open());
    for (int page = 0; page < b.notebook()->pages().size(); ++page) {
        b.notebook()->setPageIndex(page);
        vcl::TMemo *view = b.dlg()->pageView(page);
        QScrollBar *bar = view->verticalScrollBar();
        QAccessibleInterface *v = accessible(view);
        // The one bar a view shows, as a part of the view; none where it has none.
        const bool shown = view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        // The policy decides, not the length of the text: with ScrollBarAlwaysOn there is one
        // child, otherwise none, and then the rest is skipped.
        QCOMPARE(v->childCount(), shown ? 1 : 0);
        if (!shown)
            continue;
        QAccessibleInterface *scroll = v->child(0);
        QCOMPARE(scroll->object(), bar);
        QCOMPARE(scroll->role(), QAccessible::ScrollBar);
        QCOMPARE(scroll->text(QAccessible::Name), QStringLiteral("Vertical"));
        QCOMPARE(scroll->parent(), v);
        // Parent and child have to agree in both directions, or a reader that goes up from the bar
        // and down again would end somewhere else.
        QCOMPARE(v->indexOfChild(scroll), 0);
        QAccessibleValueInterface *value = scroll->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->maximumValue().toInt(), bar->maximum());
        QCOMPARE(value->minimumValue().toInt(), 0);
        // Scrolling is tried where it can have an effect: in a visible view whose text is longer
        // than its window. The section text is hidden under the menu at this point.
        if (view->isVisible() && bar->maximum() > 0) {
            value->setCurrentValue(bar->maximum());
            QCOMPARE(bar->value(), bar->maximum());
            QCOMPARE(value->currentValue().toInt(), bar->maximum());
            // The top line belongs to a later paragraph than the first, so the text has really
            // scrolled and not just the bar's number changed.
            QVERIFY(view->cursorForPosition(QPoint(2, 2)).blockNumber() > 0);
        }
    }
}

void TestAccessibility::picturesAreNamedOnce()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    // Qt names a picture by nothing and describes it by its description.
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    QCOMPARE(accessible(plain->picture)->text(QAccessible::Name), QString());
    QCOMPARE(accessible(plain->picture)->text(QAccessible::Description),
             plain->picture->accessibleDescription());
    plain.reset();

    QVERIFY(b.open());
    withAboutBox(b, [&](viewer::TAboutBox *) {
        for (vcl::TImage *image : {viewer::TitleScr->Image1, viewer::AboutBox->ProgramIcon}) {
            QAccessibleInterface *i = accessible(image);
            QVERIFY(!image->accessibleDescription().isEmpty());
            QCOMPARE(i->text(QAccessible::Name), image->accessibleDescription());
            // The description serves as the name, and with it here as well a reader would say it
            // twice. The image interface still gives it.
            QCOMPARE(i->text(QAccessible::Description), QString());
            QCOMPARE(i->imageInterface()->imageDescription(), image->accessibleDescription());
        }
    });
}

void TestAccessibility::oneFocusedObjectAfterASectionIsChosen()
{
    Booklet b(orvane::title());
    // Plain Qt's list item keeps saying it has the focus once the text has it.
    auto plain = showPlainBooklet();
    QVERIFY(plain);
    plain->tabs->setCurrentIndex(3);
    plain->menu->setFocus();
    QTest::keyClick(plain->menu, Qt::Key_Down);
    QTRY_VERIFY(plain->sectionView->hasFocus());
    // Counts how many objects plain Qt reports as focused at this moment; the booklet must not
    // report more at the same point further down.
    int plainFocused = 0;
    for (QAccessibleInterface *i : subtree(accessible(plain.get())))
        plainFocused += i->state().focused ? 1 : 0;
    plain.reset();

    QVERIFY(b.open());
    auto *list = b.get<vcl::TListBox>("ListBox1");
    b.clickTab(3);
    QTest::keyClick(b.notebook(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // No item is current yet: the list itself has the focus.
    QCOMPARE(list->currentRow(), -1);
    VERIFY_ONE_FOCUSED();
    QVERIFY(accessible(list)->state().focused);
    QTest::keyClick(list, Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), b.memo(4));
    VERIFY_ONE_FOCUSED();
    QAccessibleInterface *item = accessible(list)->child(list->currentRow());
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Introduction"));
    QVERIFY(item->state().selected);
    QVERIFY(!item->state().focused);
    QVERIFY(focusedObjects().size() <= plainFocused);
    // Back to the menu: now the chosen item has the focus, alone.
    QTest::keyClick(b.memo(4), Qt::Key_Tab);
    QTest::keyClick(b.get<vcl::TButton>("Button1"), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QVERIFY(item->state().focused);
    // List and item share out the state: as long as an item is current, the list gives it up to
    // the item, or two objects would be focused at once.
    QVERIFY(!accessible(list)->state().focused);
    VERIFY_ONE_FOCUSED();
    // Choosing through the list's selection is the reader's click.
    auto *selection = dynamic_cast<vcl::AccessibleSelection *>(accessible(list));
    QVERIFY(selection);
    QCOMPARE(selection->selectedChild(0), item);
    // Row 3 is chosen without a key or mouse, and the focus goes to the text just as it does after
    // Down.
    QVERIFY(selection->selectChild(3));
    QCOMPARE(list->itemIndex(), 3);
    QTRY_COMPARE(QApplication::focusWidget(), b.memo(4));
    VERIFY_ONE_FOCUSED();
}

// The class with Q_OBJECT is declared in this .cpp file, so moc's output is included below, after
// the class.
BOOKLET_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
