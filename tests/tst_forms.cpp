// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "modal.h"
#include "peer.h"
#include "testmain.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/tpanel.h"
#include "vcl/core/exceptions.h"
#include "vcl/forms/tform.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

// The keys form: a read-only view that does not take Enter, a panel holding
// a hidden and a visible button, an enabled and a disabled button, the
// default button Go and a button whose handler fails.
class KeysForm : public vcl::TForm {
public:
    // The order matters: loading makes the controls, the two handlers are then declared by name,
    // and bindEvents() comes last, when both are there.
    KeysForm()
    {
        loadDescription(QStringLiteral(":/tests/forms/keys.ui"));
        // Each click adds the sender's name, so a test can compare which buttons were pressed, in
        // what order and how often.
        declareHandler(QStringLiteral("Count"), [this](QObject *s) { clicks << s->objectName(); });
        declareHandler(QStringLiteral("Fail"),
                       [](QObject *) { throw vcl::Exception(QStringLiteral("Boom")); });
        bindEvents();
    }
    QStringList clicks;
    // The search goes through all levels, so buttons inside Panel1 are found too. An unknown name
    // gives null, which the callers do not test for: use names that keys.ui has.
    QWidget *w(const char *name) { return findChild<QWidget *>(QLatin1String(name)); }
};

// A KeysForm that is on screen and active. The keyboard tests need this, since focusWidget() names
// a widget only while a window of the program has the focus.
struct Shown {
    KeysForm form;
    Shown()
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
};

// Empty when nothing has the focus, so that QTRY_COMPARE can go on polling until the expected
// control gets it.
QString focusName()
{
    QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

} // namespace

// Drives the keys form by keyboard and by click, and reads the outcome from the focused control's
// name, from the clicks list and from the modal result. Each test makes a form of its own, so no
// clicks or focus carry over.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test; the error box is expected to bear this title.
    void init() { vcl::Application->setTitle(QStringLiteral("Forms Test")); }
    void descriptionSetsPlacesAndFonts();
    void tabCyclesThroughVisibleEnabledTabStops();
    void arrowsMoveAmongSiblingsTabStopOrNot();
    void enterPressesTheDefaultButton();
    void enterOnAButtonPressesThatButton();
    void acceleratorLetters_data();
    void acceleratorLetters();
    void altLetterWorksFromAnywhereButNotOnADisabledButton();
    void focusingAHiddenControlRaises();
    void handlerErrorShowsTheErrorBoxAndTheProgramGoesOn();
    void modalResultFromButtonAndFromClose();
};

void TestForms::descriptionSetsPlacesAndFonts()
{
    KeysForm f;
    QCOMPARE(f.size(), QSize(320, 200));
    QCOMPARE(f.windowTitle(), QStringLiteral("Keys"));
    QCOMPARE(f.w("One")->geometry(), QRect(8, 100, 70, 25));
    QCOMPARE(f.w("Inner1")->parentWidget(), f.w("Panel1"));
    QVERIFY(f.w("Inner0")->isHidden());
    QVERIFY(!f.w("Two")->isEnabled());
    // Controls without a font of their own take the form's.
    QCOMPARE(f.w("One")->font().pixelSize(), 13);
    QCOMPARE(f.w("One")->font().family(), QStringLiteral("Liberation Sans"));
    auto *go = static_cast<vcl::TBitBtn *>(f.w("Go"));
    QVERIFY(go->isDefault());
    // The button's own flag and the form's record of its default button have to agree.
    QCOMPARE(f.defaultButton(), go);
}

void TestForms::tabCyclesThroughVisibleEnabledTabStops()
{
    Shown s;
    // The form gives the first focus to the control that is first in tab order. This waits for it,
    // because the walk below starts from there.
    QTRY_COMPARE(focusName(), QStringLiteral("Memo1"));
    // Memo1 (0), One (1), Two disabled, Panel1 is no tab stop but its Inner1
    // is (Inner0 hidden), Go (4), Fail (5), then round again.
    const QStringList forward = {"One", "Inner1", "Go", "Fail", "Memo1", "One"};
    for (const QString &name : forward) {
        // The key goes to whichever control has the focus now, so each step starts where the last
        // one ended. The second visit to One proves that the walk wraps after Fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), name);
    }
    // The forward walk ended on One, so going back gives Memo1 first and then wraps to Fail.
    const QStringList backward = {"Memo1", "Fail", "Go", "Inner1"};
    for (const QString &name : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), name);
    }
}

void TestForms::arrowsMoveAmongSiblingsTabStopOrNot()
{
    Shown s;
    s.form.w("One")->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("One"));
    // Siblings in tab order: Memo1, One, (Two disabled), Panel1, Go, Fail.
    QTest::keyClick(s.form.w("One"), Qt::Key_Right);
    // Right passes over the disabled Two and stops on Panel1 itself, which Tab would not do.
    // Inner1 is the panel's child and not a sibling, so the next arrow leads to Go.
    QCOMPARE(focusName(), QStringLiteral("Panel1"));
    QTest::keyClick(s.form.w("Panel1"), Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("Go"));
    QTest::keyClick(s.form.w("Go"), Qt::Key_Left);
    QCOMPARE(focusName(), QStringLiteral("Panel1"));
    // Enter on the panel still presses the default button.
    QTest::keyClick(s.form.w("Panel1"), Qt::Key_Return);
    QCOMPARE(s.form.clicks, QStringList{"Go"});
    // The view takes arrows itself.
    s.form.w("Memo1")->setFocus();
    QTest::keyClick(s.form.w("Memo1"), Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("Memo1"));
}

void TestForms::enterPressesTheDefaultButton()
{
    Shown s;
    QTRY_COMPARE(focusName(), QStringLiteral("Memo1"));
    // The view does not take Enter, so the default button gets it.
    QTest::keyClick(s.form.w("Memo1"), Qt::Key_Return);
    QCOMPARE(s.form.clicks, QStringList{"Go"});
    // Go sets its result even though the form was opened with show() and no modal loop is running.
    QCOMPARE(vcl::TestPeer::modalResult(s.form), int(vcl::mrOk));
}

void TestForms::enterOnAButtonPressesThatButton()
{
    Shown s;
    s.form.w("One")->setFocus();
    QTest::keyClick(s.form.w("One"), Qt::Key_Return);
    QTest::keyClick(s.form.w("One"), Qt::Key_Space);
    // Enter and Space each press One. Go is absent from the list, so Enter on a focused button
    // does not reach the default button as well.
    QCOMPARE(s.form.clicks, (QStringList{"One", "One"}));
    // A focused button is the active default: it shows the doubled outline.
    QVERIFY(static_cast<vcl::TButton *>(s.form.w("One"))->showsDefaultFrame());
    // Only one button at a time shows the outline: Go is still the form's default, but gives it up
    // while One has the focus.
    QVERIFY(!static_cast<vcl::TButton *>(s.form.w("Go"))->showsDefaultFrame());
}

// Letters are typed without Alt here. In the row for the view, "o" is the letter that presses One
// together with Alt in altLetterWorksFromAnywhereButNotOnADisabledButton(), yet alone it belongs
// to the view and clicks nothing.
void TestForms::acceleratorLetters_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("clicked");
    QTest::newRow("letter on a button presses another") << "One"
                                                        << "g" << QStringList{"Go"};
    QTest::newRow("letter on the panel") << "Panel1"
                                         << "i" << QStringList{"Inner1"};
    QTest::newRow("letter in the view is the view's") << "Memo1"
                                                      << "o" << QStringList{};
    QTest::newRow("disabled button does not react") << "One"
                                                    << "t" << QStringList{};
    QTest::newRow("no such letter") << "One"
                                    << "q" << QStringList{};
}

void TestForms::acceleratorLetters()
{
    QFETCH(QString, focus);
    QFETCH(QString, letter);
    QFETCH(QStringList, clicked);
    Shown s;
    s.form.w(qPrintable(focus))->setFocus();
    // The letter goes to the focused control, so the focus must have arrived before it is typed.
    QTRY_COMPARE(focusName(), focus);
    QTest::keyClicks(QApplication::focusWidget(), letter);
    QCOMPARE(s.form.clicks, clicked);
}

void TestForms::altLetterWorksFromAnywhereButNotOnADisabledButton()
{
    Shown s;
    QTRY_COMPARE(focusName(), QStringLiteral("Memo1"));
    QTest::keyClick(s.form.w("Memo1"), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(s.form.clicks, QStringList{"One"});
    QTest::keyClick(s.form.w("Memo1"), Qt::Key_T, Qt::AltModifier);
    // A mnemonic's button is clicked within the key; 300 ms of events is
    // ample for a click that should not come.
    QTest::qWait(300);
    QCOMPARE(s.form.clicks, QStringList{"One"});
}

void TestForms::focusingAHiddenControlRaises()
{
    Shown s;
    try {
        s.form.setActiveControl(s.form.w("Inner0"));
        QFAIL("focusing a hidden control must raise");
    } catch (const vcl::EInvalidOperation &e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot focus a disabled or invisible window"));
    }
    // A disabled control is refused with the same exception type as a hidden one. The focus then
    // moves to Go as usual, so a refused call does not stop later ones.
    QVERIFY_THROWS_EXCEPTION(vcl::EInvalidOperation, s.form.setActiveControl(s.form.w("Two")));
    s.form.setActiveControl(s.form.w("Go"));
    QCOMPARE(focusName(), QStringLiteral("Go"));
}

void TestForms::handlerErrorShowsTheErrorBoxAndTheProgramGoesOn()
{
    Shown s;
    QString text, caption;
    // These start at values the checks below refuse, so a box that never appeared cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // This has to be in place before the click, as click() returns only after the error box is
    // closed. The Return key at the end of the function closes it.
    WhenModal modal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        buttons = int(box->buttons().size());
        QTest::keyClick(box, Qt::Key_Return);
    });
    auto *fail = static_cast<vcl::TButton *>(s.form.w("Fail"));
    fail->click();
    // The handler threw "Boom"; the box shows it with a full stop added.
    QCOMPARE(text, QStringLiteral("Boom."));
    QCOMPARE(caption, QStringLiteral("Forms Test"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    // The next event is handled as usual.
    static_cast<vcl::TButton *>(s.form.w("One"))->click();
    QCOMPARE(s.form.clicks, QStringList{"One"});
}

void TestForms::modalResultFromButtonAndFromClose()
{
    // The form is run twice on purpose. Had the mrOk of the first run stayed behind, the second
    // would not return mrCancel.
    KeysForm f;
    {
        WhenModal modal([&](QWidget *w) {
            // The form itself is the modal window here, so the button can be clicked from inside
            // showModal(), which then ends and hides the form.
            QCOMPARE(w, &f);
            static_cast<vcl::TButton *>(f.w("Go"))->click();
        });
        QCOMPARE(f.showModal(), int(vcl::mrOk));
        QVERIFY(!f.isVisible());
    }
    // The first WhenModal went with its block, so only this one meets the second run. Closing the
    // window without a button counts as mrCancel.
    WhenModal modal([&](QWidget *w) { w->close(); });
    QCOMPARE(f.showModal(), int(vcl::mrCancel));
    QVERIFY(!f.isVisible());
}

BOOKLET_TEST_MAIN(TestForms)
#include "tst_forms.moc"
