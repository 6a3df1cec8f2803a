#pragma once

#include <QString>
#include <functional>

namespace vcl {
class TMemo;
}

namespace viewer {

class TTabbedNotebookDlg;

// What one title gives the viewer: its application title, its three form
// descriptions, its own booklet-window handlers and how it prints a page.
struct Title {
    QString applicationTitle;
    QString titleScreenForm;
    QString aboutBoxForm;
    QString bookletForm;
    // Declares the title's own handlers (those its booklet description names
    // beyond the viewer's), once the window's controls exist.
    std::function<void(TTabbedNotebookDlg &)> declareHandlers;
    // The page print operation for the view of page `pageIndex`.
    std::function<void(vcl::TMemo &view, int pageIndex)> printPage;
};

} // namespace viewer
