// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "titles/orvane/sectionmenu.h"

#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/tpanel.h"
#include "vcl/controls/ttabbednotebook.h"
#include "viewer/unit3.h"

namespace orvane {

const QStringList &SectionMenu::sectionHeadings()
{
    static const QStringList headings = {
        QStringLiteral("THE U.S. GOVERNMENT"),          QStringLiteral("CUSTOMS"),
        QStringLiteral("DEPARTMENT OF DEFENSE"),        QStringLiteral("POSTAL SERVICE"),
        QStringLiteral("INTERNAL REVENUE SERVICE"),     QStringLiteral("SERVICE SUPPLY BUREAU"),
        QStringLiteral("RESOLUTION TRUST CORPORATION"),
    };
    return headings;
}

SectionMenu::SectionMenu(viewer::TTabbedNotebookDlg &dlg)
    : QObject(&dlg), m_dlg(dlg), ListBox1(dlg.control<vcl::TListBox>(QStringLiteral("ListBox1"))),
      Button1(dlg.control<vcl::TButton>(QStringLiteral("Button1"))),
      Memo4(dlg.control<vcl::TMemo>(QStringLiteral("Memo4"))),
      Panel2(dlg.control<vcl::TPanel>(QStringLiteral("Panel2"))),
      Panel3(dlg.control<vcl::TPanel>(QStringLiteral("Panel3"))),
      Panel4(dlg.control<vcl::TPanel>(QStringLiteral("Panel4")))
{
    // A screen reader meets the list as the menu its frame shows, with the
    // instruction under it.
    ListBox1->setAccessibleName(dlg.control<vcl::TPanel>(QStringLiteral("Panel1"))->caption());
    ListBox1->setAccessibleDescription(Panel3->caption());
}

SectionMenu *SectionMenu::attach(viewer::TTabbedNotebookDlg &dlg)
{
    auto *menu = new SectionMenu(dlg);
    menu->setObjectName(QStringLiteral("SectionMenu"));
    dlg.declareHandler(QStringLiteral("ListBox1Click"), [menu](QObject *s) { menu->ListBox1Click(s); });
    dlg.declareHandler(QStringLiteral("Button1Click"), [menu](QObject *s) { menu->Button1Click(s); });
    dlg.declareHandler(QStringLiteral("TabbedNotebook1Click"),
                       [menu](QObject *s) { menu->TabbedNotebook1Click(s); });
    return menu;
}

void SectionMenu::setPrintAndSearch(bool enabled)
{
    m_dlg.PrintBtn->setEnabled(enabled);
    m_dlg.SearchBtn->setEnabled(enabled);
}

void SectionMenu::ListBox1Click(QObject *)
{
    Button1->show();
    Memo4->show();
    Panel2->hide();
    Panel3->hide();
    Panel4->hide();
    setPrintAndSearch(true);
    const int item = ListBox1->itemIndex();
    if (item < 0 || item >= sectionHeadings().size())
        return;
    // From the top, so the heading line is found and not a later mention.
    Memo4->setSelStart(0);
    m_dlg.search().locate(*Memo4, sectionHeadings()[item]);
}

void SectionMenu::Button1Click(QObject *)
{
    // A control about to be hidden may hold the focus: the list takes it
    // first, so the focus never rests on a hidden control.
    QWidget *focus = m_dlg.focusWidget();
    if (focus == Button1 || focus == Memo4)
        ListBox1->setFocus(Qt::OtherFocusReason);
    Button1->hide();
    Memo4->hide();
    Panel2->show();
    Panel3->show();
    Panel4->show();
    setPrintAndSearch(false);
}

void SectionMenu::TabbedNotebook1Click(QObject *)
{
    const bool menuShown = m_dlg.TabbedNotebook1->pageIndex() == kMenuPage && Memo4->isHidden();
    setPrintAndSearch(!menuShown);
}

} // namespace orvane
