// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace viewer {

class TTabbedNotebookDlg;

// What one title gives the viewer: its application title, how the desktop
// knows its windows, its three form descriptions, how its pages print, and
// its own booklet-window handlers.
//
// The forms must hold the controls the viewer looks up by name; a form that
// lacks one stops the start-up with an error box naming the form and the
// control:
// - title screen: `Image1` (TImage), `Label1` (TLabel), `Button1` (TButton,
//   Continue);
// - About box: `Panel1` (TPanel), `OKButton` (TBitBtn), `ProgramIcon`
//   (TImage), `ProductName`, `Version`, `Copyright` (TLabel), and optionally
//   `Label1`, `Label2` (TLabel);
// - booklet window: `TabbedNotebook1` (TTabbedNotebook), `ExitBtn`,
//   `AboutBtn`, `PrintBtn`, `SearchBtn` (TBitBtn).
// The booklet window's pages hold, in page order, one text view (TMemo) each,
// named `Memo1` on the first page to `MemoN` on the last: Search and Print
// act on the current page's view, and do nothing on a page without one.
// A description's On… settings may name the viewer's handlers (`Button1Click`
// on the title screen; `AboutBtnClick`, `PrintBtnClick`, `SearchBtnClick` in
// the booklet window) and the handlers the title itself declares in
// `declareHandlers`; naming any other is the same start-up error.
struct Title {
    // A title whose descriptions are unit1.ui (title screen), unit2.ui (About
    // box) and unit3.ui (booklet window) under one resource prefix, such as
    // ":/orvane".
    static Title fromResources(const QString &applicationTitle, const QString &resourcePrefix);

    QString applicationTitle;
    // The X11 window class of every window, named by the menu entry's
    // StartupWMClass, and the menu entry's file name without ".desktop".
    QString windowClass;
    QString desktopId;
    QString titleScreenForm;
    QString aboutBoxForm;
    QString bookletForm;
    // How Print lays the current page out, as one job.
    enum class PagePrint {
        // An empty line, then the page's lines, in "Courier New" 10 points.
        CourierNew,
        // The page's print heading, an empty line, then the page's lines, in
        // the printer's own font.
        Headed,
    };
    PagePrint pagePrint = PagePrint::CourierNew;
    // For PagePrint::Headed: the line printed above each page, by page index
    // (none past the last).
    QStringList printHeadings;
    // Declares the title's own handlers (those its booklet description names
    // beyond the viewer's), once the window's controls exist.
    std::function<void(TTabbedNotebookDlg &)> declareHandlers;
};

} // namespace viewer
