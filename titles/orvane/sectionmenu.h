// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>

namespace vcl {
class TButton;
class TListBox;
class TMemo;
class TPanel;
} // namespace vcl

namespace viewer {
class TTabbedNotebookDlg;
}

namespace orvane {

// The "Federal" page's menu: choosing a section shows the page's text at the
// section's heading; the red button returns to the menu. Print and Search are
// off while the menu shows, since there is no text to print or search.
class SectionMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kMenuPage = 3;
    // The headings each item jumps to, in list order.
    static const QStringList &sectionHeadings();

    // Gives the booklet window the menu's handlers.
    static SectionMenu *attach(viewer::TTabbedNotebookDlg &dlg);

    void ListBox1Click(QObject *sender);
    void Button1Click(QObject *sender);
    void TabbedNotebook1Click(QObject *sender);

private:
    explicit SectionMenu(viewer::TTabbedNotebookDlg &dlg);
    void setPrintAndSearch(bool enabled);

    viewer::TTabbedNotebookDlg &m_dlg;
    vcl::TListBox *ListBox1;
    vcl::TButton *Button1;
    vcl::TMemo *Memo4;
    vcl::TPanel *Panel2;
    vcl::TPanel *Panel3;
    vcl::TPanel *Panel4;
};

} // namespace orvane
