// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The layout-fidelity check: every form's rectangles, fonts, colours and
// tab orders are restated here on purpose, apart from the form descriptions,
// so that a change to a description or to how the forms are loaded and scaled
// shows up as a difference from what the windows must look like.

#include "booklet.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/palette.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"

#include <QScrollBar>

namespace {

// Shared by the tests for labels, views and buttons. A comparison that fails returns from this
// helper only: the calling test is marked failed but goes on to its next line.
void checkFont(QWidget *w, const QString &family, int pixels, bool bold, bool italic, const QColor &colour)
{
    QCOMPARE(w->font().family(), family);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    QCOMPARE(w->font().italic(), italic);
    // The Active group is named outright, so the answer does not depend on whether the window has
    // the focus at that moment.
    QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), colour);
}

} // namespace

// Qt Test runs each slot whose name has a matching _data slot once for each row of that table, and
// the others once. Every test builds a Booklet of its own on the stack, so no test leans on what
// another did to a window.
class TestLayout : public BookletSuite {
    Q_OBJECT
private slots:
    void titleScreen_data();
    void titleScreen();
    void titlePictureIsClippedToItsControl();
    void bookletWindow_data();
    void bookletWindow();
    void headingsAndViews_data();
    void headingsAndViews();
    void buttons_data();
    void buttons();
    void sectionMenuPage();
    void parentsDrawASunkenFrameAroundViewsAndLists();
};

void TestLayout::titleScreen_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("image");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("labelRect");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    // The picture is 4 columns wider than its control (117 against 113) and one row shorter (96
    // against 97), which titlePictureIsClippedToItsControl() relies on.
    QTest::newRow("orvane") << "orvane"
                            << "Orvane Disk" << QRect(8, 8, 113, 97) << QSize(117, 96) << "Orvane Listings"
                            << QRect(128, 48, 295, 25) << "Liberation Mono" << 16 << false
                            << QColor(0, 0, 255);
    // Here the 95 by 95 picture fits inside the 97 by 97 control, so nothing of it is cut off.
    QTest::newRow("kestrin") << "kestrin"
                             << "KD" << QRect(8, 8, 97, 97) << QSize(95, 95) << "Kestrin Diskette"
                             << QRect(120, 40, 296, 24) << "DejaVu Sans" << 24 << true << QColor(255, 0, 0);
}

void TestLayout::titleScreen()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QRect, image);
    QFETCH(QSize, picture);
    QFETCH(QString, label);
    QFETCH(QRect, labelRect);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    Booklet b(titleNamed(title));
    // The title screen is reached through a global pointer, so it is read only after the Booklet
    // above has been built.
    viewer::TTitleScr *t = viewer::TitleScr;
    QCOMPARE(t->windowTitle(), caption);
    QCOMPARE(t->size(), QSize(427, 147));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(t->minimumSize(), t->maximumSize());
    QCOMPARE(t->font().pixelSize(), 13);
    QVERIFY(!t->windowIcon().isNull());
    QCOMPARE(t->Image1->geometry(), image);
    QCOMPARE(t->Image1->picture().size(), picture);
    QCOMPARE(t->Label1->caption(), label);
    QCOMPARE(t->Label1->geometry(), labelRect);
    // The comparison is exact: a label that also carried a vertical alignment flag would fail.
    QCOMPARE(t->Label1->alignment(), Qt::AlignHCenter);
    checkFont(t->Label1, family, pixels, true, italic, colour);
    QCOMPARE(t->Button1->caption(), QStringLiteral("Continue"));
    QCOMPARE(t->Button1->geometry(), QRect(168, 104, 121, 25));
    QCOMPARE(t->tabOrderList().first(), t->Button1);
}

void TestLayout::titlePictureIsClippedToItsControl()
{
    Booklet b(orvane::title());
    // Gives up here if the title screen does not get onto the screen within the wait.
    QVERIFY(QTest::qWaitForWindowExposed(viewer::TitleScr));
    vcl::TImage *image = viewer::TitleScr->Image1;
    const QImage shown = image->grab().toImage();
    // A grab is measured in device pixels, so this also requires a scale of one pixel to one unit.
    // The pixel by pixel comparison below depends on it.
    QCOMPARE(shown.size(), QSize(113, 97));
    const QImage picture = image->picture().convertToFormat(QImage::Format_RGB32);
    // Drawn at its own size from the top-left: the first 113 columns show,
    // the last 4 do not.
    for (int y = 0; y < 96; y += 7) {
        // Samples 23 columns (0 to 110) on 14 rows (0 to 91), staying within the picture's 96 rows
        // because the control's last row has no picture pixel to compare with. A picture squeezed
        // to fit would fail: column 110 would then show roughly the picture's column 114.
        for (int x = 0; x < 113; x += 5)
            QCOMPARE(shown.pixelColor(x, y).rgb(), picture.pixelColor(x, y).rgb());
    }
}

void TestLayout::bookletWindow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("orvane") << "orvane"
                            << "Orvane Listings"
                            << QStringList{"Intro", "State", "Unclaimed", "Federal", "Housing", "Summary"};
    // The blanks at the end of two captions belong to the expected text, as the lists are compared
    // exactly.
    QTest::newRow("kestrin") << "kestrin"
                             << "Kestrin"
                             << QStringList{"Investigative", "Government ", "Financial ", "Genealogical",
                                            "Experts"};
}

void TestLayout::bookletWindow()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QStringList, tabs);
    Booklet b(titleNamed(title));
    viewer::TTabbedNotebookDlg *d = b.dlg();
    QCOMPARE(d->windowTitle(), caption);
    QCOMPARE(d->size(), QSize(499, 379));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    const Qt::WindowFlags flags = d->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    // A window of fixed size keeps its minimize button but must not offer to maximize.
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The notebook fills the whole window. The four buttons are its siblings, not its children,
    // and so can show only by lying above it.
    QCOMPARE(b.notebook()->geometry(), QRect(0, 0, 499, 379));
    // All tabs must fit in a single row: six for orvane, five for kestrin.
    QCOMPARE(vcl::TestPeer::tabsPerRow(*b.notebook()), int(tabs.size()));
    QStringList captions;
    for (vcl::TTabPage *p : b.notebook()->pages())
        captions << p->caption();
    QCOMPARE(captions, tabs);
    QCOMPARE(b.notebook()->pageIndex(), 0);
    // Creation order: the notebook first, then the buttons above it.
    QStringList order;
    // Qt keeps children in the order they were created and stacks sibling widgets the same way,
    // later ones on top. Children that are not widgets, and windows merely owned by the dialog,
    // take no part in that stacking and are skipped.
    for (QObject *o : d->children()) {
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
            order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"TabbedNotebook1", "ExitBtn", "AboutBtn", "PrintBtn", "SearchBtn"}));
}

void TestLayout::headingsAndViews_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QRect>("headingRect");
    QTest::addColumn<QRect>("viewRect");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("scrollBar");
    // Rows are named A for orvane and B for kestrin, followed by the page index from zero. These
    // two rectangles serve all views but one: A3's is 32 pixels shorter, 201 against 233.
    const QRect a(8, 64, 473, 233), bv(40, 88, 401, 177);
    QTest::newRow("A0") << "orvane" << 0 << "Surplus Sales Overview" << QRect(27, 32, 430, 25) << a << true
                        << true;
    QTest::newRow("A1") << "orvane" << 1 << "State Surplus Sales" << QRect(0, 32, 489, 25) << a << true
                        << true;
    QTest::newRow("A2") << "orvane" << 2 << "State Unclaimed Property" << QRect(8, 32, 473, 25) << a << true
                        << false;
    QTest::newRow("A3") << "orvane" << 3 << "Federal Surplus Sales" << QRect(8, 32, 473, 25)
                        << QRect(8, 64, 473, 201) << true << true;
    QTest::newRow("A4") << "orvane" << 4 << "Housing And Urban Development" << QRect(8, 32, 473, 25) << a
                        << true << true;
    QTest::newRow("A5") << "orvane" << 5 << "Summary" << QRect(8, 32, 473, 22) << a << true << false;
    QTest::newRow("B0") << "kestrin" << 0 << "Investigative Services And Resources" << QRect(27, 32, 430, 25)
                        << bv << true << true;
    QTest::newRow("B1") << "kestrin" << 1 << "Government Resources" << QRect(0, 32, 489, 25) << bv << false
                        << true;
    QTest::newRow("B2") << "kestrin" << 2 << "Financial Services And Resources" << QRect(8, 32, 473, 25) << bv
                        << false << true;
    QTest::newRow("B3") << "kestrin" << 3 << "Genealogical Categories" << QRect(8, 32, 473, 25) << bv << false
                        << true;
    QTest::newRow("B4") << "kestrin" << 4 << "Expert Resources" << QRect(8, 32, 473, 25) << bv << false
                        << true;
}

void TestLayout::headingsAndViews()
{
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(QString, heading);
    QFETCH(QRect, headingRect);
    QFETCH(QRect, viewRect);
    QFETCH(bool, readOnly);
    QFETCH(bool, scrollBar);
    Booklet b(titleNamed(title));
    const bool isA = title == "orvane";
    // Control names count from one and pages from zero, so page 3 holds Label4.
    auto *label = b.get<vcl::TLabel>(qPrintable(QStringLiteral("Label%1").arg(page + 1)));
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), b.notebook()->pages()[page]);
    QCOMPARE(label->caption(), heading);
    QCOMPARE(label->geometry(), headingRect);
    QCOMPARE(label->alignment(), Qt::AlignHCenter);
    // Only the slant differs between the titles: kestrin's headings are italic, orvane's upright.
    checkFont(label, "Liberation Mono", 19, true, !isA, QColor(255, 0, 0));

    vcl::TMemo *view = b.dlg()->pageView(page);
    // The dialog's own lookup counts pages from zero and the memo lookup from one; both must lead
    // to the same object.
    QCOMPARE(view, b.memo(page + 1));
    QCOMPARE(view->parentWidget(), b.notebook()->pages()[page]);
    QCOMPARE(view->geometry(), viewRect);
    QCOMPARE(view->isReadOnly(), readOnly);
    // The bar is either always there or never there, not shown as needed, so the room left for the
    // text does not change with its length.
    QCOMPARE(view->verticalScrollBarPolicy(), scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Orvane's page 3 is the exception in this and the next two checks: its view does not wrap,
    // does not take Return and is no tab stop. It is also the view that starts hidden behind the
    // section menu, see sectionMenuPage().
    QCOMPARE(view->wordWrap(), !(isA && page == 3));
    QCOMPARE(vcl::TestPeer::wantReturns(*view), !(isA && page == 3));
    QCOMPARE(view->tabStop(), !(isA && page == 3));
    if (isA)
        checkFont(view, "Liberation Serif", 9, true, false, QColor(0, 0, 0));
    else
        checkFont(view, "DejaVu Sans", 11, false, false, QColor(0, 0, 0));
    // This works one way only: on kestrin's pages 0 to 3 the view must take its font from its
    // parent, while the other views may have their own but are not required to.
    QVERIFY(!vcl::TestPeer::hasOwnFont(*view) || isA || page == 4);
}

void TestLayout::buttons_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("orvane") << "orvane" << QPoint(56, 338);
    QTest::newRow("kestrin") << "kestrin" << QPoint(48, 330);
}

void TestLayout::buttons()
{
    QFETCH(QString, title);
    QFETCH(QPoint, origin);
    Booklet b(titleNamed(title));
    viewer::TTabbedNotebookDlg *d = b.dlg();
    // The buttons stand in one row, so each needs only its distance from the title's origin. They
    // are 77 wide at steps of 104, which leaves gaps of 27; kestrin's About, for example, starts
    // at 48 + 208 = 256. Margin -1 goes with glyph and caption centred as one group, 2 with a
    // glyph held at the left edge; both are measured at the end of the test.
    const struct {
        vcl::TBitBtn *button;
        const char *caption;
        const char *glyph;
        int dx;
        int margin;
        bool ownFont;
    } rows[] = {
        {d->PrintBtn, "&Print", "print", 0, -1, false},
        {d->SearchBtn, "&Search", "search", 104, -1, false},
        {d->AboutBtn, "&About", "about", 208, 2, true},
        {d->ExitBtn, "&Exit", "exit", 312, 2, true},
    };
    for (const auto &r : rows) {
        QCOMPARE(r.button->caption(), QString::fromLatin1(r.caption));
        QCOMPARE(r.button->geometry(), QRect(origin + QPoint(r.dx, 0), QSize(77, 27)));
        QCOMPARE(vcl::TestPeer::glyphSource(*r.button),
                 QStringLiteral(":/viewer/glyphs/%1.bmp").arg(QLatin1String(r.glyph)));
        QCOMPARE(r.button->glyph(true).size(), QSize(16, 16));
        QCOMPARE(vcl::TestPeer::margin(*r.button), r.margin);
        QCOMPARE(r.button->look(), vcl::TBitBtn::Look::Win31);
        // Print and Search take the form's font; About and Exit have their own.
        if (r.ownFont)
            checkFont(r.button, "Liberation Sans", 11, true, false, QColor(0, 0, 0));
        else
            QCOMPARE(r.button->font(), d->font());
    }
    QCOMPARE(d->defaultButton(), d->ExitBtn);
    QCOMPARE(vcl::TestPeer::modalResult(*d->ExitBtn), int(vcl::mrOk));
    QCOMPARE(d->tabOrderList().first(), b.notebook());
    QStringList order;
    // Only direct children of the dialog are kept, so controls that sit on the notebook's pages do
    // not enter the comparison.
    for (QWidget *w : d->tabOrderList()) {
        if (w->parentWidget() == d)
            order << w->objectName();
    }
    // Tab order is not creation order: bookletWindow() expects Exit and About to be created before
    // Print and Search, yet Tab reaches them last.
    QCOMPARE(order, (QStringList{"TabbedNotebook1", "PrintBtn", "SearchBtn", "AboutBtn", "ExitBtn"}));
    // Glyph and caption centred together: the free width in three parts.
    const QRect g = d->PrintBtn->glyphRect(), c = d->PrintBtn->captionRect(), f = d->PrintBtn->faceRect();
    // QRect::right() is the last column inside the rectangle, hence the extra 1 in the middle gap
    // only. A glyph on columns 10 to 25 and a caption from 30 leave 30 - 25 - 1 = 4 free columns,
    // 26 to 29.
    const int before = g.left() - f.left(), between = c.left() - g.right() - 1, after = f.right() - c.right();
    // The free width need not divide by three, so the gaps may differ by the pixels left over.
    QVERIFY(qAbs(before - between) <= 1 && qAbs(between - after) <= 2);
    // About and Exit: the glyph 2 px in, the caption centred in the rest.
    const QRect eg = d->ExitBtn->glyphRect(), ec = d->ExitBtn->captionRect(), ef = d->ExitBtn->faceRect();
    QCOMPARE(eg.left(), ef.left() + 2);
    // An odd free width cannot be halved evenly: 9 columns split into 4 and 5, so a difference of
    // one is accepted.
    QVERIFY(qAbs((ec.left() - eg.right() - 1) - (ef.right() - ec.right())) <= 1);
}

void TestLayout::sectionMenuPage()
{
    Booklet b(orvane::title());
    QWidget *page = b.notebook()->pages()[3];
    QStringList stacking;
    for (QObject *o : page->children()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            stacking << w->objectName();
    }
    // All eight are siblings on the page, so this order alone decides what covers what. Panel4
    // comes after Button1 and its rectangle encloses the button's, so the button can be seen only
    // while Panel4 is hidden. The menu's smaller panels and the list must follow Panel4 for the
    // same reason.
    QCOMPARE(stacking,
             (QStringList{"Label4", "Button1", "Panel4", "Panel2", "Panel1", "ListBox1", "Panel3", "Memo4"}));
    // The page starts as a menu: panels and list showing, the text view and its return button
    // hidden. Rectangles are in the page's coordinates.
    const struct {
        const char *name;
        QRect rect;
        bool visible;
    } rows[] = {
        {"Label4", {8, 32, 473, 25}, true},    {"Button1", {128, 278, 233, 17}, false},
        {"Panel4", {8, 58, 473, 247}, true},   {"Panel2", {80, 72, 329, 217}, true},
        {"Panel1", {120, 81, 249, 25}, true},  {"ListBox1", {144, 122, 201, 119}, true},
        {"Panel3", {120, 262, 249, 17}, true}, {"Memo4", {8, 64, 473, 201}, false},
    };
    for (const auto &r : rows) {
        QWidget *w = b.get<QWidget>(r.name);
        QCOMPARE(w->geometry(), r.rect);
        // isHidden() tells whether the control itself was hidden. isVisible() would not do, as it
        // is also false for every control on a page that is not showing.
        QCOMPARE(!w->isHidden(), r.visible);
    }
    auto *button = b.get<vcl::TButton>("Button1");
    QCOMPARE(button->caption(), QStringLiteral("Click Here To Return To Menu"));
    checkFont(button, "Liberation Mono", 11, true, false, QColor(255, 0, 0));
}

void TestLayout::parentsDrawASunkenFrameAroundViewsAndLists()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    b.clickTab(3);
    // One view and one list stand for the rest. They sit on different pages, 0 and 3, so the loop
    // turns to the right page before each grab.
    for (QWidget *control : {static_cast<QWidget *>(b.memo(1)), b.get<QWidget>("ListBox1")}) {
        QWidget *parent = control->parentWidget();
        // The cast holds because both controls are direct children of their pages, as
        // headingsAndViews() and sectionMenuPage() check.
        b.notebook()->setPageIndex(b.notebook()->pages().indexOf(static_cast<vcl::TTabPage *>(parent)));
        // The list lies over the menu's panels: the frame shows on them too.
        const QImage shot = parent->grab().toImage();
        // The parent is grabbed because the frame lies outside the control, and geometry() is in
        // the parent's coordinates, so it indexes the grab directly. Samples are taken at the
        // middle of each side, clear of the corners. For the list at (144, 122), 201 by 119, they
        // are (143, 181) and (244, 121) for shadow, (345, 181) and (244, 241) for highlight, and
        // (144, 181) for the border.
        const QRect r = control->geometry();
        // Shadow above and to the left, highlight below and to the right,
        // one pixel outside the control; the control's own border inside.
        QCOMPARE(shot.pixelColor(r.left() - 1, r.center().y()), vcl::buttonShadow());
        QCOMPARE(shot.pixelColor(r.center().x(), r.top() - 1), vcl::buttonShadow());
        QCOMPARE(shot.pixelColor(r.right() + 1, r.center().y()), vcl::buttonHighlight());
        QCOMPARE(shot.pixelColor(r.center().x(), r.bottom() + 1), vcl::buttonHighlight());
        QCOMPARE(shot.pixelColor(r.left(), r.center().y()), QColor(Qt::black));
    }
}

BOOKLET_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
