// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/unit1.h"

#include "vcl/controls/tbutton.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "viewer/unit3.h"

namespace viewer {

TTitleScr *TitleScr = nullptr;

TTitleScr::TTitleScr(const Title &title)
{
    loadDescription(title.titleScreenForm);
    Image1 = control<vcl::TImage>(QStringLiteral("Image1"));
    Label1 = control<vcl::TLabel>(QStringLiteral("Label1"));
    Button1 = control<vcl::TButton>(QStringLiteral("Button1"));
    declareHandler(QStringLiteral("Button1Click"), [this](QObject *s) { Button1Click(s); });
    bindEvents();
}

void TTitleScr::Button1Click(QObject *)
{
    hide();
    // Not shown again: its window goes once the booklet window is drawn.
    releaseWindowOnceDrawn(TabbedNotebookDlg);
    TabbedNotebookDlg->showModal();
    // The main window: closing it ends the program.
    close();
}

} // namespace viewer
