// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// What a reader waits for in the booklet window, with the real widgets
// offscreen, each from the reader's event to the repaint done, beside the
// nearest plain Qt operation on the same texts.

#include "benchmain.h"
#include "pagetexts.h"
#include "peer.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "titles/orvane/sectionmenu.h"
#include "vcl/application/tapplication.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/dialogs/tfinddialog.h"
#include "viewer/titleforms.h"
#include "viewer/unit2.h"
#include "viewer/unit3.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A pattern found only near the end of the State page: the whole page is searched.
const QString Pattern = QStringLiteral("wyoming");
constexpr int StatePage = 1;

// Handles what is pending and what that sets off in turn (an activation
// posts the focus change, which posts the repaint): a few passes.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

viewer::TTabbedNotebookDlg &booklet()
{
    static bool made = [] {
        viewer::createTitleForms(*vcl::Application, orvane::title());
        viewer::TabbedNotebookDlg->show();
        settle();
        return true;
    }();
    (void)made;
    return *viewer::TabbedNotebookDlg;
}

// The same page texts in a QTabWidget of QPlainTextEdits.
QTabWidget &plainTabs()
{
    static QTabWidget *tabs = [] {
        auto *t = new QTabWidget;
        t->resize(499, 379);
        for (int page = 1; page <= 6; ++page) {
            auto *view = new QPlainTextEdit;
            view->setPlainText(pageText("orvane", page));
            t->addTab(view, QStringLiteral("Page %1").arg(page));
        }
        t->show();
        settle();
        return t;
    }();
    return *tabs;
}

// The reader's way to a page, so that the window's buttons follow it.
void showPage(viewer::TTabbedNotebookDlg &dlg, int page)
{
    vcl::TTabbedNotebook *tabs = dlg.TabbedNotebook1;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    settle();
}

// Each case starts from the same place, whatever ran before it: its window
// active, on the page it reads, the focus on the row of tabs.
viewer::TTabbedNotebookDlg &bookletOn(int page)
{
    viewer::TTabbedNotebookDlg &dlg = booklet();
    dlg.activateWindow();
    settle();
    showPage(dlg, page);
    dlg.TabbedNotebook1->setFocus();
    settle();
    return dlg;
}

QTabWidget &plainTabsOn(int page)
{
    QTabWidget &tabs = plainTabs();
    tabs.activateWindow();
    tabs.setCurrentIndex(page);
    tabs.tabBar()->setFocus();
    settle();
    return tabs;
}

void pageSwitch_ours(benchmark::State &state)
{
    viewer::TTabbedNotebookDlg &dlg = bookletOn(0);
    vcl::TTabbedNotebook *tabs = dlg.TabbedNotebook1;
    int page = tabs->pageIndex();
    for (auto _ : state) {
        page = (page + 1) % int(tabs->pages().size());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        settle();
    }
}

void pageSwitch_reference_QTabWidget(benchmark::State &state)
{
    QTabWidget &tabs = plainTabsOn(0);
    int page = tabs.currentIndex();
    for (auto _ : state) {
        page = (page + 1) % tabs.count();
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(page).center());
        settle();
    }
}

void findNext_ours(benchmark::State &state)
{
    viewer::TTabbedNotebookDlg &dlg = bookletOn(StatePage);
    vcl::TMemo *view = dlg.pageView(StatePage);
    vcl::TFindDialog *find = dlg.FindDialog1;
    for (auto _ : state) {
        state.PauseTiming();
        view->setSelStart(0);
        dlg.SearchBtn->click();
        findEdit(find)->setText(Pattern);
        settle();
        state.ResumeTiming();
        QTest::mouseClick(findNextButton(find), Qt::LeftButton);
        settle();
    }
}

// The search Find Next ends in, called without the dialog on both sides:
// from the top of the State page, the match selected, the view given the
// focus from the row of tabs, and repainted.
void findNext_ours_searchCalled(benchmark::State &state)
{
    viewer::TTabbedNotebookDlg &dlg = bookletOn(StatePage);
    vcl::TMemo *view = dlg.pageView(StatePage);
    for (auto _ : state) {
        state.PauseTiming();
        view->setSelStart(0);
        dlg.TabbedNotebook1->setFocus();
        settle();
        state.ResumeTiming();
        dlg.search().locate(*view, Pattern);
        settle();
    }
}

void findNext_reference_QPlainTextEdit(benchmark::State &state)
{
    QTabWidget &tabs = plainTabsOn(StatePage);
    auto *view = static_cast<QPlainTextEdit *>(tabs.currentWidget());
    for (auto _ : state) {
        state.PauseTiming();
        view->moveCursor(QTextCursor::Start);
        tabs.tabBar()->setFocus();
        settle();
        state.ResumeTiming();
        view->find(Pattern);
        view->setFocus();
        settle();
    }
}

// The same request made the plain Qt way: a dialog with a line edit and a
// Find Next button that searches the view and closes, pressed with the mouse.
void findNext_reference_QDialogFind(benchmark::State &state)
{
    QTabWidget &tabs = plainTabsOn(StatePage);
    auto *view = static_cast<QPlainTextEdit *>(tabs.currentWidget());
    QDialog dialog(&tabs);
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new QLineEdit(Pattern);
    auto *next = new QPushButton(QStringLiteral("Find Next"));
    layout->addWidget(edit);
    layout->addWidget(next);
    // Closing hands the activation back to the window below, as ours does
    // (on a desktop the window manager would; offscreen nothing else does).
    QObject::connect(next, &QPushButton::clicked, [&] {
        dialog.hide();
        view->find(edit->text());
        view->setFocus();
        tabs.activateWindow();
    });
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        view->moveCursor(QTextCursor::Start);
        dialog.show();
        settle();
        state.ResumeTiming();
        QTest::mouseClick(next, Qt::LeftButton);
        settle();
    }
}

// The reader's choice of the last section: its item clicked with the mouse.
void clickLastItem(QListWidget *list)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(list->count() - 1)).center());
    settle();
}

void sectionJump_ours(benchmark::State &state)
{
    viewer::TTabbedNotebookDlg &dlg = bookletOn(orvane::SectionMenu::kMenuPage);
    auto *list = dlg.findChild<vcl::TListBox *>(QStringLiteral("ListBox1"));
    auto *back = dlg.findChild<vcl::TButton *>(QStringLiteral("Button1"));
    for (auto _ : state) {
        clickLastItem(list);
        state.PauseTiming();
        back->click();
        list->setItemIndex(-1);
        settle();
        state.ResumeTiming();
    }
}

// The plain Qt way with the same event: a list item clicked with the mouse
// hides the list, shows the view and finds the heading.
// The section page in plain Qt: the list of headings, and the hidden view of
// the page text in its place.
struct PlainSectionPage {
    PlainSectionPage()
    {
        page.resize(499, 379);
        list->setGeometry(40, 88, 401, 177);
        list->addItems(orvane::SectionMenu::sectionHeadings());
        view->setGeometry(40, 88, 401, 177);
        view->setPlainText(pageText("orvane", 4));
        view->hide();
    }
    void show()
    {
        page.show();
        settle();
    }

    QWidget page;
    QListWidget *list = new QListWidget(&page);
    QPlainTextEdit *view = new QPlainTextEdit(&page);
};

void sectionJump_reference_QListWidgetClick(benchmark::State &state)
{
    PlainSectionPage plain;
    QListWidget *list = plain.list;
    QPlainTextEdit *view = plain.view;
    QObject::connect(list, &QListWidget::itemClicked, [&](QListWidgetItem *item) {
        list->hide();
        view->show();
        view->moveCursor(QTextCursor::Start);
        view->find(item->text());
        view->setFocus();
    });
    plain.show();
    for (auto _ : state) {
        clickLastItem(list);
        state.PauseTiming();
        view->hide();
        list->show();
        list->setCurrentRow(-1);
        settle();
        state.ResumeTiming();
    }
}

// What choosing a section ends in, called without the mouse on both sides:
// the last section already selected in the list, which has the focus, the
// list's page turned into the view at the heading, the view given the
// focus, and repainted.
void sectionJump_ours_handlerCalled(benchmark::State &state)
{
    viewer::TTabbedNotebookDlg &dlg = bookletOn(orvane::SectionMenu::kMenuPage);
    auto *list = dlg.findChild<vcl::TListBox *>(QStringLiteral("ListBox1"));
    auto *back = dlg.findChild<vcl::TButton *>(QStringLiteral("Button1"));
    for (auto _ : state) {
        state.PauseTiming();
        back->click();
        list->setItemIndex(list->count() - 1);
        list->setFocus();
        settle();
        state.ResumeTiming();
        list->OnClick(list);
        settle();
    }
}

void sectionJump_reference_hideListShowViewFind(benchmark::State &state)
{
    PlainSectionPage plain;
    QListWidget *list = plain.list;
    QPlainTextEdit *view = plain.view;
    plain.show();
    const QString heading = orvane::SectionMenu::sectionHeadings().last();
    for (auto _ : state) {
        state.PauseTiming();
        view->hide();
        list->show();
        list->setCurrentRow(list->count() - 1);
        list->setFocus();
        settle();
        state.ResumeTiming();
        list->hide();
        view->show();
        view->moveCursor(QTextCursor::Start);
        view->find(heading);
        view->setFocus();
        settle();
    }
}

// Opens a modal window by `open`; once its loop runs and what the opening
// set off has been handled (the window shown, activated and painted),
// records how long that took and closes it by `close`, recording how long
// until what the closing set off has been handled too (the window below
// activated again and repainted).
template <typename Open, typename Close>
void modalRoundTrip(QWidget *window, Open open, Close close, double &opened, double &closed)
{
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, window, [&] {
        settle();
        opened = double(clock.nsecsElapsed()) / 1e9;
        clock.restart();
        close();
    });
    open();
    settle();
    closed = double(clock.nsecsElapsed()) / 1e9;
}

void about(benchmark::State &state, bool reportOpen)
{
    viewer::TTabbedNotebookDlg &dlg = bookletOn(StatePage);
    viewer::TAboutBox *box = viewer::AboutBox;
    auto open = [&] { dlg.AboutBtn->click(); };
    auto close = [&] { box->OKButton->click(); };
    // A first opening left out, as the plain dialog's is.
    double unused = 0;
    modalRoundTrip(box, open, close, unused, unused);
    for (auto _ : state) {
        double opened = 0, closed = 0;
        modalRoundTrip(box, open, close, opened, closed);
        state.SetIterationTime(reportOpen ? opened : closed);
    }
}

void aboutOpen_ours(benchmark::State &state)
{
    about(state, true);
}
void aboutClose_ours(benchmark::State &state)
{
    about(state, false);
}

// A plain dialog holding what the About box holds: a framed panel with the
// title's picture and five lines of text, and an OK button.
std::unique_ptr<QDialog> plainDialog()
{
    auto d = std::make_unique<QDialog>(&plainTabs());
    d->resize(298, 253);
    auto *layout = new QVBoxLayout(d.get());
    auto *panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *inside = new QVBoxLayout(panel);
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/orvane/art/picture.bmp")));
    inside->addWidget(picture);
    for (const char *text : {"Orvane Listings", "Version 1.0", "Copyright", "Line one", "Line two"})
        inside->addWidget(new QLabel(QString::fromLatin1(text)));
    layout->addWidget(panel);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    QObject::connect(ok, &QPushButton::clicked, d.get(), &QDialog::accept);
    layout->addWidget(ok);
    return d;
}

void plainAbout(benchmark::State &state, bool reportOpen)
{
    plainTabsOn(StatePage);
    // Each QDialog::exec() leaves one more connection on the dialog's window
    // that every later focus change goes through, so one dialog opened some
    // ten thousand times over the run grows slower by half. Each repetition
    // opens a dialog of its own, a few hundred times, as a reader's session
    // would: its first opening, which lays it out and makes its window, is
    // left out, as the About box's is.
    std::unique_ptr<QDialog> made = plainDialog();
    QDialog &box = *made;
    QPushButton *ok = box.findChild<QPushButton *>();
    auto open = [&] {
        box.exec();
        plainTabs().activateWindow();
    };
    double unused = 0;
    modalRoundTrip(
        &box, open, [&] { ok->click(); }, unused, unused);
    for (auto _ : state) {
        double opened = 0, closed = 0;
        // Closed, it hands the activation back to the window below, as the
        // About box does.
        modalRoundTrip(
            &box, open, [&] { ok->click(); }, opened, closed);
        state.SetIterationTime(reportOpen ? opened : closed);
    }
}

void aboutOpen_reference_QDialog(benchmark::State &state)
{
    plainAbout(state, true);
}
void aboutClose_reference_QDialog(benchmark::State &state)
{
    plainAbout(state, false);
}

// Title B's booklet window beside title A's, made as the program makes it:
// its second page is one the reader can edit.
viewer::TTabbedNotebookDlg &editableBooklet()
{
    static viewer::TTabbedNotebookDlg *dlg = [] {
        auto *d = new viewer::TTabbedNotebookDlg(kestrin::title());
        d->show();
        settle();
        return d;
    }();
    return *dlg;
}

constexpr int EditablePage = 1;

// A letter typed in the middle of the visible text, from the key press
// until the repaint is done; Backspace takes it away again, untimed.
void typeLetters(benchmark::State &state, QWidget *view)
{
    for (auto _ : state) {
        QTest::keyClick(view, Qt::Key_X);
        settle();
        state.PauseTiming();
        QTest::keyClick(view, Qt::Key_Backspace);
        settle();
        state.ResumeTiming();
    }
}

void typing_ours(benchmark::State &state)
{
    viewer::TTabbedNotebookDlg &dlg = editableBooklet();
    dlg.activateWindow();
    settle();
    showPage(dlg, EditablePage);
    vcl::TMemo *view = dlg.pageView(EditablePage);
    view->setFocus();
    view->setSelStart(200);
    settle();
    typeLetters(state, view);
}

void typing_reference_QPlainTextEdit(benchmark::State &state)
{
    static QTabWidget *tabs = [] {
        auto *t = new QTabWidget;
        t->resize(499, 379);
        for (int page = 1; page <= 5; ++page) {
            auto *view = new QPlainTextEdit;
            view->setPlainText(pageText("kestrin", page));
            t->addTab(view, QStringLiteral("Page %1").arg(page));
        }
        t->show();
        settle();
        return t;
    }();
    tabs->activateWindow();
    settle();
    tabs->setCurrentIndex(EditablePage);
    auto *view = static_cast<QPlainTextEdit *>(tabs->currentWidget());
    view->setFocus();
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(200);
    view->setTextCursor(cursor);
    settle();
    typeLetters(state, view);
}

} // namespace

// A round of the table is the median of several short repetitions taken at
// different moments of the run (bench/table.py): a moment when the machine
// is slow then spoils one repetition, not the round. The About box rounds
// are counted, as their own time is a small part of each round.
constexpr double RepetitionSeconds = 0.125;
constexpr benchmark::IterationCount AboutRounds = 200;
#define INTERACTION(name)                                                                                    \
    BENCHMARK(name)->MinTime(RepetitionSeconds)->MinWarmUpTime(0.02)->Unit(benchmark::kMillisecond)
#define ABOUT(name) BENCHMARK(name)->UseManualTime()->Iterations(AboutRounds)->Unit(benchmark::kMillisecond)
INTERACTION(pageSwitch_ours);
INTERACTION(pageSwitch_reference_QTabWidget);
INTERACTION(findNext_ours);
INTERACTION(findNext_ours_searchCalled);
INTERACTION(findNext_reference_QPlainTextEdit);
INTERACTION(findNext_reference_QDialogFind);
INTERACTION(sectionJump_ours);
INTERACTION(sectionJump_reference_QListWidgetClick);
INTERACTION(sectionJump_ours_handlerCalled);
INTERACTION(sectionJump_reference_hideListShowViewFind);
INTERACTION(typing_ours);
INTERACTION(typing_reference_QPlainTextEdit);
ABOUT(aboutOpen_ours);
ABOUT(aboutOpen_reference_QDialog);
ABOUT(aboutClose_ours);
ABOUT(aboutClose_reference_QDialog);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
