// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/dialogs/tprintdialog.h"
#include "vcl/forms/tform.h"
#include "viewer/search.h"
#include "viewer/title.h"

#include <memory>

namespace vcl {
class TBitBtn;
class TFindDialog;
class TMemo;
class TTabbedNotebook;
} // namespace vcl

namespace viewer {

// The booklet window: the title's pages on a tabbed notebook, and Print,
// Search, About and Exit.
class TTabbedNotebookDlg : public vcl::TForm {
    Q_OBJECT
public:
    explicit TTabbedNotebookDlg(const Title &title);

    vcl::TTabbedNotebook *TabbedNotebook1;
    vcl::TBitBtn *ExitBtn;
    vcl::TBitBtn *AboutBtn;
    vcl::TBitBtn *PrintBtn;
    vcl::TBitBtn *SearchBtn;
    vcl::TFindDialog *FindDialog1;
    vcl::TPrintDialog *PrintDialog1;

    // The page table: the text view of a page, or null past the last page.
    vcl::TMemo *pageView(int pageIndex) const;

    void AboutBtnClick(QObject *sender);
    void FindDialog1Find(QObject *sender);
    void PrintBtnClick(QObject *sender);
    void SearchBtnClick(QObject *sender);

    // The search of every page, and what it keeps between requests.
    PageSearch &search() { return m_search; }

private:
    Title m_title;
    PageSearch m_search;
    std::unique_ptr<vcl::TPrintDialog> m_printDialog;
};

extern TTabbedNotebookDlg *TabbedNotebookDlg;

} // namespace viewer
