// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "accessibletree.h"
#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tpanel.h"
#include "vcl/dialogs/tfinddialog.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Opens the About box from the booklet window and runs `inside` while it is up.
void withAboutBox(const Booklet &b, const std::function<void(viewer::TAboutBox *)> &inside)
{
    // Set once the box is up and active, and tested after the click. QtTest's macros return from
    // the lambda alone when a check fails in it, so the outer function needs this flag to know
    // that `inside` was reached.
    bool ran = false;
    WhenModal modal([&](QWidget *w) {
        QCOMPARE(w, viewer::AboutBox);
        QVERIFY(QTest::qWaitForWindowActive(viewer::AboutBox));
        ran = true;
        inside(viewer::AboutBox);
        // A result other than mrNone means that `inside` has already closed the box, with close()
        // or a key. Pressing OK then would overwrite that result, such as the mrCancel that
        // closeGivesCancel reads afterwards.
        if (vcl::TestPeer::modalResult(*viewer::AboutBox) == vcl::mrNone)
            viewer::AboutBox->OKButton->click();
    });
    // `modal` has to exist before this click, because the checks below count on click() coming
    // back after the box has been answered and closed.
    b.dlg()->AboutBtn->click();
    QVERIFY(ran);
    QVERIFY(!viewer::AboutBox->isVisible());
    // The booklet window is the active window again.
    QTRY_VERIFY(b.dlg()->isActiveWindow());
}

// Answers the modal windows from a timer while a test presses the booklet's
// buttons: each error box is noted and closed; each opening of the About box
// is counted, `whileUp` run once in it, and the box closed with OK after a
// while, long enough for a press given meanwhile to land.
class Answerer : public QObject {
public:
    // An Answerer has to be made after the Booklet, as the constructor hooks on to
    // viewer::AboutBox, and before the first press, as its timer is what closes the boxes that a
    // press opens.
    explicit Answerer(std::function<void()> whileUp = {}) : m_whileUp(std::move(whileUp))
    {
        // Show events are counted by a filter and not by the timer, so that an opening is seen
        // even when the box comes and goes between two ticks.
        viewer::AboutBox->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(10);
    }
    QStringList errors;
    int aboutOpenings = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == viewer::AboutBox && event->type() == QEvent::Show) {
            ++aboutOpenings;
            m_upFor.start();
            m_fresh = true;
        }
        return false;
    }

private:
    // One tick does one thing: it answers an error box, runs `m_whileUp`, or presses OK. For a box
    // shown at 0 ms, the callback runs at about 10 ms, the ticks up to 300 ms do nothing, and the
    // first one from 300 ms on clicks OK.
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // An error box raised over the About box is the active modal widget, so it is dealt with
        // first. qobject_cast gives null for null, which covers the case of no modal window.
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            errors << box->text();
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        if (modal != viewer::AboutBox || !modal->isVisible())
            return;
        if (m_fresh) {
            // Cleared before the call: should the callback process events, a tick inside it would
            // find the flag still set and run it a second time.
            m_fresh = false;
            if (m_whileUp)
                m_whileUp();
        } else if (m_upFor.elapsed() >= 300) {
            viewer::AboutBox->OKButton->click();
        }
    }

    std::function<void()> m_whileUp;
    QTimer m_timer;
    QElapsedTimer m_upFor;
    bool m_fresh = false;
};

// What one label on Panel1 should be. `name` is the object name it is found by, `rect` is in the
// panel's coordinates, `pixels` is the font's pixel size, and a null `text` leaves the caption out
// of the comparison.
struct LabelRow {
    const char *name;
    const char *text;
    QRect rect;
    Qt::Alignment alignment;
    int pixels;
    bool italic;
    QColor colour;
};

} // namespace

class TestAbout : public BookletSuite {
    Q_OBJECT
private slots:
    void contentAndPlaces_data();
    void contentAndPlaces();
    void okButtonIsTheOkKind();
    void enterClosesEscDoesNot();
    void closeGivesCancel();
    void firstOpeningCentredLaterWhereItWasMoved();
    void focusComesBackToTheControlThatHadIt();
    void theBookletAndTheFindDialogIgnoreInputMeanwhile();
    void opensOnceForEachPressAndNeverOverItself_data();
    void opensOnceForEachPressAndNeverOverItself();
};

void TestAbout::contentAndPlaces_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("orvane") << "orvane";
    QTest::newRow("kestrin") << "kestrin";
}

void TestAbout::contentAndPlaces()
{
    QFETCH(QString, title);
    Booklet b(titleNamed(title));
    viewer::TAboutBox *a = viewer::AboutBox;
    const bool isA = title == "orvane";
    QCOMPARE(a->windowTitle(), QStringLiteral("About"));
    QCOMPARE(a->size(), QSize(299, 294));
    QCOMPARE(a->minimumSize(), a->maximumSize());
    QVERIFY(a->windowFlags() & Qt::Dialog);
    QVERIFY(!(a->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(a->Panel1->geometry(), QRect(8, 8, 281, 241));
    QCOMPARE(vcl::TestPeer::bevelOuter(*a->Panel1), vcl::Bevel::Lowered);
    QCOMPARE(vcl::TestPeer::bevelInner(*a->Panel1), vcl::Bevel::Raised);
    // The button is centred: 111 px to its left and 299 - (111 + 77) = 111 px to its right. It
    // starts 258 - (8 + 241) = 9 px below the panel and ends 294 - (258 + 27) = 9 px above the
    // lower edge.
    QCOMPARE(a->OKButton->geometry(), QRect(111, 258, 77, 27));
    QCOMPARE(a->ProgramIcon->parentWidget(), a->Panel1);
    QCOMPARE(a->ProgramIcon->geometry(), isA ? QRect(80, 8, 117, 96) : QRect(88, 16, 95, 95));
    // The same picture as the title screen's, shown whole.
    QCOMPARE(vcl::TestPeer::pictureSource(*a->ProgramIcon),
             vcl::TestPeer::pictureSource(*viewer::TitleScr->Image1));
    QCOMPARE(a->ProgramIcon->picture().size(), a->ProgramIcon->size());

    const QColor red(255, 0, 0), black(0, 0, 0), navy(0, 0, 128);
    QList<LabelRow> rows;
    if (isA) {
        rows = {{"ProductName", "Orvane Listings", {8, 112, 265, 16}, Qt::AlignHCenter, 13, false, red},
                {"Version", "Version 1.0", {104, 136, 65, 13}, Qt::AlignLeft, 11, false, black},
                {"Copyright", "Interface By ", {8, 176, 265, 16}, Qt::AlignHCenter, 11, false, black},
                {"Label1", nullptr, {12, 200, 260, 16}, Qt::AlignHCenter, 11, true, navy},
                {"Label2", nullptr, {8, 216, 265, 16}, Qt::AlignHCenter, 11, true, navy}};
    } else {
        rows = {{"ProductName", "Kestrin Disk", {48, 120, 185, 16}, Qt::AlignLeft, 13, false, red},
                {"Version", "Version 1.0", {104, 144, 65, 13}, Qt::AlignLeft, 11, false, black},
                {"Copyright", "Brightfell", {8, 184, 266, 13}, Qt::AlignHCenter, 11, false, black}};
        // Both pointers are null for kestrin, so code that serves both titles has to test them
        // before use.
        QVERIFY(!a->Label1);
        QVERIFY(!a->Label2);
    }
    for (const LabelRow &r : rows) {
        auto *l = a->findChild<vcl::TLabel *>(QLatin1String(r.name));
        QVERIFY2(l, r.name);
        QCOMPARE(l->parentWidget(), a->Panel1);
        if (r.text)
            QCOMPARE(l->caption(), QString::fromLatin1(r.text));
        QVERIFY(!l->caption().contains(QLatin1Char('&')));
        QCOMPARE(l->geometry(), r.rect);
        QCOMPARE(l->alignment(), r.alignment);
        QCOMPARE(l->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(l->font().pixelSize(), r.pixels);
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().italic(), r.italic);
        QCOMPARE(l->palette().color(QPalette::WindowText), r.colour);
    }
    if (isA) {
        // One leading space exactly: a caption that starts with one passes the first check, and
        // one that starts with two fails the second.
        QVERIFY(a->Label1->caption().startsWith(QLatin1Char(' ')));
        QVERIFY(!a->Label1->caption().startsWith(QLatin1String("  ")));
        QVERIFY(a->Label2->caption().endsWith(QLatin1String("@example.com")));
    }
    // Creation order: the panel's children, then OK above the panel.
    QStringList order;
    for (QObject *o : a->Panel1->children())
        order << o->objectName();
    // The list is cut to four because orvane's Label1 and Label2 are children of the panel as
    // well, behind these.
    QCOMPARE(order.mid(0, 4), (QStringList{"ProgramIcon", "ProductName", "Version", "Copyright"}));
}

void TestAbout::okButtonIsTheOkKind()
{
    // Made for its forms; the booklet window is not opened, since the button's properties are read
    // without showing the box.
    Booklet b(orvane::title());
    vcl::TBitBtn *ok = viewer::AboutBox->OKButton;
    QCOMPARE(ok->caption(), QStringLiteral("OK"));
    QCOMPARE(ok->accelerator(), QChar());
    QVERIFY(ok->isDefault());
    QCOMPARE(vcl::TestPeer::modalResult(*ok), int(vcl::mrOk));
    QCOMPARE(ok->glyph(true).size(), QSize(18, 18));
    QCOMPARE(ok->glyph(false).size(), QSize(18, 18));
    QCOMPARE(ok->look(), vcl::TBitBtn::Look::New);
    QCOMPARE(ok->glyphRect().left(), ok->faceRect().left() + 2);
}

void TestAbout::enterClosesEscDoesNot()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        QTRY_VERIFY(a->OKButton->hasFocus());
        QTest::keyClick(a->OKButton, Qt::Key_Escape);
        // A close would come from a queued call at the next event processing;
        // 20 ms of events lets one run.
        QTest::qWait(20);
        QCOMPARE(vcl::TestPeer::modalResult(*a), int(vcl::mrNone));
        // Enter from the panel too: OK is the default button.
        a->Panel1->setFocus();
        QTest::keyClick(a->Panel1, Qt::Key_Return);
        // The key has set the result by now, so withAboutBox finds it different from mrNone and
        // does not press OK: the closing is Enter's doing.
        QCOMPARE(vcl::TestPeer::modalResult(*a), int(vcl::mrOk));
    });
    QCOMPARE(vcl::TestPeer::modalResult(*viewer::AboutBox), int(vcl::mrOk));
    QTRY_VERIFY(b.dlg()->isActiveWindow());
}

void TestAbout::closeGivesCancel()
{
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    withAboutBox(b, [&](viewer::TAboutBox *a) { a->close(); });
    // Had withAboutBox pressed OK as well, this would read mrOk.
    QCOMPARE(vcl::TestPeer::modalResult(*viewer::AboutBox), int(vcl::mrCancel));
}

void TestAbout::firstOpeningCentredLaterWhereItWasMoved()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    QPoint moved;
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        const QRect screen = a->screen()->geometry();
        // QRect::center() rounds to whole pixels, for the frame and the screen alike, so the two
        // may differ by one.
        QVERIFY(qAbs(a->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(a->frameGeometry().center().y() - screen.center().y()) <= 1);
        // Moved on both axes, so that centring the box again at the next opening would show. The
        // new position is read back from the window, not computed.
        a->move(a->pos() + QPoint(-90, 40));
        moved = a->pos();
    });
    QString content;
    withAboutBox(b, [&](viewer::TAboutBox *a) {
        QCOMPARE(a->pos(), moved);
        content = a->ProductName->caption() + a->Label1->caption();
    });
    QCOMPARE(content, viewer::AboutBox->ProductName->caption() + viewer::AboutBox->Label1->caption());
}

void TestAbout::focusComesBackToTheControlThatHadIt()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    // Three openings in a row, each starting from the focus the last one left: the first ends on
    // Panel1, the second starts there and ends on OK, and the third finds OK focused and leaves
    // the closing to withAboutBox.
    withAboutBox(b, [](viewer::TAboutBox *a) {
        QTRY_VERIFY(a->OKButton->hasFocus());
        // Tab stays on OK, the only tab stop; an arrow reaches the panel.
        QTest::keyClick(a->OKButton, Qt::Key_Tab);
        QVERIFY(a->OKButton->hasFocus());
        QTest::keyClick(a->OKButton, Qt::Key_Left);
        QVERIFY(a->Panel1->hasFocus());
        QTest::keyClick(a->Panel1, Qt::Key_Return);
    });
    withAboutBox(b, [](viewer::TAboutBox *a) {
        QTRY_VERIFY(a->Panel1->hasFocus());
        QTest::keyClick(a->Panel1, Qt::Key_Right);
        QVERIFY(a->OKButton->hasFocus());
        QTest::keyClick(a->OKButton, Qt::Key_Space);
    });
    withAboutBox(b, [](viewer::TAboutBox *a) { QTRY_VERIFY(a->OKButton->hasFocus()); });
}

void TestAbout::theBookletAndTheFindDialogIgnoreInputMeanwhile()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    vcl::TFindDialog *fd = b.openFind();
    QVERIFY(fd);
    findEdit(fd)->setText(QStringLiteral("abc"));
    b.dlg()->activateWindow();
    QTRY_VERIFY(b.dlg()->isActiveWindow());
    withAboutBox(b, [&](viewer::TAboutBox *) {
        // Input through the window system, as the reader gives it.
        QWindow *booklet = b.dlg()->windowHandle();
        // Mouse and key events given to a QWindow pass through the modal blocking that is under
        // test here.
        QTest::mouseClick(booklet, Qt::LeftButton, {}, b.notebook()->tabRect(2).center());
        QTest::keyClick(booklet, Qt::Key_E, Qt::AltModifier);
        QTest::keyClick(findDialogWindow(fd)->windowHandle(), Qt::Key_X);
        QTest::mouseClick(
            findDialogWindow(fd)->windowHandle(), Qt::LeftButton, {},
            findNextButton(fd)->mapTo(findDialogWindow(fd), findNextButton(fd)->rect().center()));
        // Alt+E would click Exit at once; 200 ms of events leaves time for
        // anything queued to show too.
        QTest::qWait(200);
        // One check for each input above: the tab click would change the page, Alt+E would set a
        // result, the X would alter the text, and Find Next would select a match.
        QCOMPARE(b.notebook()->pageIndex(), 0);
        QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), int(vcl::mrNone));
        QCOMPARE(findEdit(fd)->text(), QStringLiteral("abc"));
        QCOMPARE(b.memo(1)->selLength(), 0);
    });
    // Afterwards both answer again.
    QTest::mouseClick(b.dlg()->windowHandle(), Qt::LeftButton, {}, b.notebook()->tabRect(2).center());
    // The same click now works, so the tab position used above was right and the block was what
    // stopped it.
    QTRY_COMPARE(b.notebook()->pageIndex(), 2);
}

void TestAbout::opensOnceForEachPressAndNeverOverItself_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("openings");
    // Alt+A and, at once, a click on About: two presses, one after the other.
    QTest::newRow("Alt+A then a click") << QStringLiteral("alt-a click") << 2;
    // A screen reader's press of About while the box is up: the booklet
    // window is blocked, so nothing comes of it.
    QTest::newRow("screen reader's press meanwhile") << QStringLiteral("reader") << 1;
}

void TestAbout::opensOnceForEachPressAndNeverOverItself()
{
    QFETCH(QString, presses);
    QFETCH(int, openings);
    Booklet b(kestrin::title());
    QVERIFY(b.open());
    vcl::TBitBtn *about = b.dlg()->AboutBtn;
    // The callback runs once for each opening. If the reader's press opened the box again, the
    // count would be 2 and not 1.
    Answerer answerer([&] {
        if (presses == QLatin1String("reader"))
            accessible(about)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    QWindow *booklet = b.dlg()->windowHandle();
    if (presses == QLatin1String("alt-a click"))
        QTest::keyClick(booklet, Qt::Key_A, Qt::AltModifier);
    QTest::mouseClick(booklet, Qt::LeftButton, {}, about->mapTo(b.dlg(), about->rect().center()));
    QTRY_VERIFY(!viewer::AboutBox->isVisible() && QApplication::activeModalWidget() == nullptr);
    QCOMPARE(answerer.errors.join(QStringLiteral(" | ")), QString());
    QCOMPARE(answerer.aboutOpenings, openings);
}

BOOKLET_TEST_MAIN(TestAbout)
#include "tst_about.moc"
