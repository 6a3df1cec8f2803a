// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/unit3.h"

#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/dialogs/tfinddialog.h"
#include "vcl/dialogs/tprintdialog.h"
#include "viewer/pageprint.h"
#include "viewer/search.h"
#include "viewer/unit2.h"

namespace viewer {

// Runs the booklet window: the constructor loads the form, looks up its controls, creates the find
// and print dialogs and binds the button handlers. Search and Print both start from the notebook's
// current page and get its text view through pageView. A find request goes on to the shared page
// search, while Print takes the page's lines first and sends them to the printer from the dialog's
// callback.
TTabbedNotebookDlg *TabbedNotebookDlg = nullptr;

TTabbedNotebookDlg::TTabbedNotebookDlg(const Title &title) : m_title(title), m_search(*this)
{
    loadDescription(title.bookletForm);
    TabbedNotebook1 = control<vcl::TTabbedNotebook>(QStringLiteral("TabbedNotebook1"));
    ExitBtn = control<vcl::TBitBtn>(QStringLiteral("ExitBtn"));
    AboutBtn = control<vcl::TBitBtn>(QStringLiteral("AboutBtn"));
    PrintBtn = control<vcl::TBitBtn>(QStringLiteral("PrintBtn"));
    SearchBtn = control<vcl::TBitBtn>(QStringLiteral("SearchBtn"));
    // Each page's heading names its text view for a screen reader.
    const QList<vcl::TTabPage *> pages = TabbedNotebook1->pages();
    for (int i = 0; i < pages.size(); ++i) {
        const QList<vcl::TLabel *> headings =
            pages[i]->findChildren<vcl::TLabel *>(QString(), Qt::FindDirectChildrenOnly);
        // Only a page with exactly one direct label is linked, since with several none is clearly
        // the heading.
        if (headings.size() == 1)
            headings.front()->setFocusControl(pageView(i));
    }
    FindDialog1 = new vcl::TFindDialog(this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    FindDialog1->OnFind = [this](QObject *s) { FindDialog1Find(s); };
    m_printDialog = std::make_unique<vcl::TPrintDialog>(this);
    // A plain pointer to the dialog that m_printDialog owns; it must not be deleted through this
    // one.
    PrintDialog1 = m_printDialog.get();

    declareHandler(QStringLiteral("AboutBtnClick"), [this](QObject *s) { AboutBtnClick(s); });
    declareHandler(QStringLiteral("PrintBtnClick"), [this](QObject *s) { PrintBtnClick(s); });
    declareHandler(QStringLiteral("SearchBtnClick"), [this](QObject *s) { SearchBtnClick(s); });
    // The title's handlers are declared after the controls and dialogs exist, so they can use
    // them, and before bindEvents, which needs every handler name the description uses.
    if (m_title.declareHandlers)
        m_title.declareHandlers(*this);
    bindEvents();
}

vcl::TMemo *TTabbedNotebookDlg::pageView(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= TabbedNotebook1->pages().size())
        return nullptr;
    // Pages count from 0 and memos from 1: page 0 gives Memo1, page 2 gives Memo3.
    return findChild<vcl::TMemo *>(QStringLiteral("Memo%1").arg(pageIndex + 1));
}

void TTabbedNotebookDlg::AboutBtnClick(QObject *)
{
    AboutBox->showModal();
}

void TTabbedNotebookDlg::SearchBtnClick(QObject *)
{
    FindDialog1->execute();
}

void TTabbedNotebookDlg::FindDialog1Find(QObject *)
{
    vcl::TMemo *view = pageView(TabbedNotebook1->pageIndex());
    if (!view)
        return;
    m_search.find(*view, FindDialog1->findText());
    FindDialog1->closeDialog();
}

void TTabbedNotebookDlg::PrintBtnClick(QObject *)
{
    // The page as it is now: the reader may go on paging and editing while
    // the printing system is asked for its printers.
    const int page = TabbedNotebook1->pageIndex();
    vcl::TMemo *view = pageView(page);
    const QStringList lines = view ? printedLines(*view) : QStringList();
    // The callback holds copies of the lines and page number, not the view, so later paging or
    // editing cannot change the job. The printable flag tells a page without a view, which prints
    // nothing, from an empty one.
    PrintDialog1->execute([this, printable = view != nullptr, lines, page] {
        if (printable)
            printPage(lines, m_title, page);
    });
}

} // namespace viewer
