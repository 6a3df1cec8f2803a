// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"

#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

// Runs the start of both titles from form creation to the end of the program, and a start that
// must fail. Most tests build a Booklet for one title and then check the shared state it leaves:
// the vcl::Application object and the form pointers in viewer. A press on Continue does not return
// until the booklet window closes, so a WhenModal has to exist first; its callback inspects and
// closes that window. The failing start uses no Booklet and calls viewer::runTitle itself.
// Declaring viewer::Title as a metatype lets a whole title be a column of test data.
Q_DECLARE_METATYPE(viewer::Title)

class TestStartup : public BookletSuite {
    Q_OBJECT
private slots:
    void formsAreCreatedInOrderAndTheTitleScreenShows_data();
    void formsAreCreatedInOrderAndTheTitleScreenShows();
    void continueOpensTheBookletAndClosingItEnds_data();
    void continueOpensTheBookletAndClosingItEnds();
    void enterOnContinuePressesIt();
    void restoringTheMinimizedTitleScreenFocusesContinue();
    void escDoesNothingInTheBookletWindow();
    void aFormWithoutWhatTheViewerNeedsStopsTheStartWithItsName_data();
    void aFormWithoutWhatTheViewerNeedsStopsTheStartWithItsName();

private:
    // Orvane's booklet description with `good` written as `broken`, in a file
    // of its own; its path, and the line and column that end `broken`.
    QString misspelt(const QString &good, const QString &broken, int &line, int &column);

    // A member, because misspelt writes its file while the rows are made and the form is read
    // later, when the row runs. The directory goes away with the suite.
    QTemporaryDir m_dir;
};

void TestStartup::formsAreCreatedInOrderAndTheTitleScreenShows_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("appTitle");
    QTest::newRow("orvane") << "orvane"
                            << "Orvane";
    QTest::newRow("kestrin") << "kestrin"
                             << "Kestrin Disk";
}

void TestStartup::formsAreCreatedInOrderAndTheTitleScreenShows()
{
    QFETCH(QString, title);
    QFETCH(QString, appTitle);
    Booklet b(titleNamed(title));
    const auto &forms = vcl::Application->forms();
    // Checked before the indexing below: a failed QCOMPARE leaves the function, so a shorter list
    // is never read past its end.
    QCOMPARE(int(forms.size()), 3);
    QCOMPARE(forms[0], viewer::TitleScr);
    QCOMPARE(forms[1], viewer::AboutBox);
    QCOMPARE(forms[2], viewer::TabbedNotebookDlg);
    QCOMPARE(vcl::Application->mainForm(), viewer::TitleScr);
    QCOMPARE(vcl::Application->title(), appTitle);
    // The minimized windows carry the application title.
    QCOMPARE(viewer::TitleScr->windowIconText(), appTitle);

    QVERIFY(viewer::TitleScr->isVisible());
    QVERIFY(!viewer::AboutBox->isVisible());
    QVERIFY(!viewer::TabbedNotebookDlg->isVisible());
    // A widget has the focus only in an active window, so activation is awaited before Button1 is
    // asked about.
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    QTRY_VERIFY(viewer::TitleScr->Button1->hasFocus());
    // Centred on the screen.
    const QRect screen = viewer::TitleScr->screen()->geometry();
    const QRect frame = viewer::TitleScr->frameGeometry();
    // QRect::center rounds to whole pixels, hence the tolerance of one. On a screen 1920 wide the
    // centre is 959; a frame 401 wide placed at 760 has its centre at 960 and still passes.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    // Only a minimize box: no close box.
    const Qt::WindowFlags flags = viewer::TitleScr->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void TestStartup::continueOpensTheBookletAndClosingItEnds_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // Five ways out for each title make ten rows. Those that end in Exit give mrOk, by mouse or by
    // key, while closing the window itself gives mrCancel.
    for (const char *t : {"orvane", "kestrin"}) {
        QTest::addRow("%s, Exit clicked", t) << t << "click" << int(vcl::mrOk);
        QTest::addRow("%s, Enter on the notebook", t) << t << "enter" << int(vcl::mrOk);
        QTest::addRow("%s, Alt+E", t) << t << "alt-e" << int(vcl::mrOk);
        QTest::addRow("%s, E on the notebook", t) << t << "e" << int(vcl::mrOk);
        QTest::addRow("%s, Close", t) << t << "close" << int(vcl::mrCancel);
    }
}

void TestStartup::continueOpensTheBookletAndClosingItEnds()
{
    QFETCH(QString, title);
    QFETCH(QString, how);
    QFETCH(int, result);
    Booklet b(titleNamed(title));
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    // A failed check inside the callback returns from the callback alone. This flag carries the
    // outcome out, and stays false too if the callback never runs.
    bool checked = false;
    WhenModal modal([&](QWidget *w) {
        viewer::TTabbedNotebookDlg *dlg = b.dlg();
        QCOMPARE(w, dlg);
        QVERIFY(!viewer::TitleScr->isVisible());
        QCOMPARE(b.notebook()->pageIndex(), 0);
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        QTRY_VERIFY(b.notebook()->hasFocus());
        QVERIFY(dlg->PrintBtn->isEnabled());
        QVERIFY(dlg->SearchBtn->isEnabled());
        checked = true;
        // The keys go to the notebook, which has the focus, and not to ExitBtn. These rows
        // therefore show that the window passes them on to the button.
        if (how == "click")
            QTest::mouseClick(dlg->ExitBtn, Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(b.notebook(), Qt::Key_Return);
        else if (how == "alt-e")
            QTest::keyClick(b.notebook(), Qt::Key_E, Qt::AltModifier);
        else if (how == "e")
            QTest::keyClick(b.notebook(), Qt::Key_E);
        else
            dlg->close();
    });
    QTest::mouseClick(viewer::TitleScr->Button1, Qt::LeftButton);
    // Continue returns once the booklet window has closed.
    QVERIFY(checked);
    // The result can still be read after the window has closed. Together with the lines below it
    // shows that closing the booklet ends the program and does not bring the title screen back.
    QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), result);
    QVERIFY(!b.dlg()->isVisible());
    QVERIFY(!viewer::TitleScr->isVisible());
    QVERIFY(vcl::TestPeer::terminated(*vcl::Application));
}

void TestStartup::enterOnContinuePressesIt()
{
    Booklet b(orvane::title());
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    QTRY_VERIFY(viewer::TitleScr->Button1->hasFocus());
    bool opened = false;
    WhenModal modal([&](QWidget *w) {
        opened = w == b.dlg();
        // Ends the modal window, so that the key press below can return.
        b.dlg()->ExitBtn->click();
    });
    QTest::keyClick(viewer::TitleScr->Button1, Qt::Key_Return);
    QVERIFY(opened);
}

void TestStartup::restoringTheMinimizedTitleScreenFocusesContinue()
{
    Booklet b(orvane::title());
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    viewer::TitleScr->showMinimized();
    // Waits until the window really is minimized; otherwise showNormal might have nothing to
    // restore and the focus would simply be the one from the start.
    QTRY_VERIFY(viewer::TitleScr->isMinimized());
    viewer::TitleScr->showNormal();
    viewer::TitleScr->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer::TitleScr));
    QTRY_VERIFY(viewer::TitleScr->Button1->hasFocus());
}

void TestStartup::escDoesNothingInTheBookletWindow()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    QTest::keyClick(b.notebook(), Qt::Key_Escape);
    QVERIFY(b.dlg()->isVisible());
    // A visible window could still have a close pending; mrNone shows that Esc asked for none.
    QCOMPARE(vcl::TestPeer::modalResult(*b.dlg()), int(vcl::mrNone));
}

// Changes the first occurrence of `good`, which must be present in the description. The position
// is worked out from the changed text, since that is what the form loader reads.
QString TestStartup::misspelt(const QString &good, const QString &broken, int &line, int &column)
{
    QFile original(orvane::title().bookletForm);
    // qFatal is used because QVERIFY returns without a value, which a function returning QString
    // cannot do.
    if (!original.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(original.fileName()));
    QString text = QString::fromUtf8(original.readAll());
    const qsizetype at = text.indexOf(good);
    text.replace(at, good.size(), broken);
    const qsizetype end = at + broken.size();
    line = int(text.left(end).count(QLatin1Char('\n'))) + 1;
    column = int(end - (text.lastIndexOf(QLatin1Char('\n'), end - 1) + 1));
    const QString path = m_dir.filePath(QStringLiteral("unit3.ui"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestStartup::aFormWithoutWhatTheViewerNeedsStopsTheStartWithItsName_data()
{
    QTest::addColumn<viewer::Title>("title");
    QTest::addColumn<QString>("message");
    // The local shares its name with the namespace. Before :: variables are ignored in name
    // lookup, so orvane::title() still finds the namespace; orvane followed by a dot is the local.
    const viewer::Title orvane = orvane::title();
    viewer::Title t = orvane;
    // Each row starts from a good title and spoils one field. The swapped descriptions are well
    // formed, so the start fails on a control that is absent, and the message names the form the
    // description holds: TitleScr here, not the booklet window.
    t.bookletForm = orvane.titleScreenForm;
    QTest::newRow("booklet window without its notebook")
        << t << "Form TitleScr has no control TabbedNotebook1.";
    t = orvane;
    t.titleScreenForm = orvane.aboutBoxForm;
    QTest::newRow("title screen without its picture") << t << "Form AboutBox has no control Image1.";
    t = orvane;
    t.aboutBoxForm = orvane.titleScreenForm;
    QTest::newRow("About box without its panel") << t << "Form TitleScr has no control Panel1.";
    t = orvane;
    t.declareHandlers = {};
    QTest::newRow("booklet handler not declared")
        << t << "Form TabbedNotebookDlg has no handler TabbedNotebook1Click for TabbedNotebook1.";
    t = orvane;
    int line = 0;
    int column = 0;
    // Has to come before the row is built, as it fills in the line and column for the message.
    // `broken` runs to the end of the tag, 26 characters, so a tag indented by four would give
    // column 30.
    t.bookletForm = misspelt(QStringLiteral("<property name=\"WordWrap\">"),
                             QStringLiteral("<property name=\"WordWarp\">"), line, column);
    QTest::newRow("booklet description with a misspelt property")
        << t
        << QStringLiteral(
               "Form description %1, line %2, column %3: TMemo has no property WordWarp; expected "
               "one of geometry, TabOrder, TabStop, Font, ParentFont, Enabled, Visible, "
               "accessibleDescription, Lines, ReadOnly, WantReturns, WantTabs, WordWrap, ScrollBars.")
               .arg(t.bookletForm)
               .arg(line)
               .arg(column);
}

void TestStartup::aFormWithoutWhatTheViewerNeedsStopsTheStartWithItsName()
{
    QFETCH(viewer::Title, title);
    QFETCH(QString, message);
    // The application object is shared by the tests, so forms from an earlier one are removed
    // before the checks for an empty list.
    vcl::Application->destroyForms();
    QString shown;
    WhenModal box(
        [&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            shown = b->windowTitle() + QLatin1Char('|') + b->text();
            b->accept();
        },
        [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; });
    // Has to be set before the start, and fails the test if the message does not come. The logged
    // text lacks the final full stop that the box shows, hence chopped(1).
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message.chopped(1)));
    QCOMPARE(viewer::runTitle(*vcl::Application, title), 1);
    // Title and text are joined so that one comparison covers both. The title is the same in all
    // rows, since each is a changed copy of Orvane.
    QCOMPARE(shown, "Orvane|" + message);
    // Nothing of the half-made program is left.
    QVERIFY(vcl::Application->forms().empty());
    // The pointers must be cleared as well as the forms destroyed, or they would be left dangling.
    QCOMPARE(viewer::TitleScr, nullptr);
    QCOMPARE(viewer::AboutBox, nullptr);
    QCOMPARE(viewer::TabbedNotebookDlg, nullptr);
}

BOOKLET_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
