// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/titleforms.h"

#include "vcl/application/tapplication.h"
#include "vcl/core/exceptions.h"
#include "viewer/unit1.h"
#include "viewer/unit2.h"
#include "viewer/unit3.h"

namespace viewer {

void createTitleForms(vcl::TApplication &app, const Title &title)
{
    app.setTitle(title.applicationTitle);
    app.createForm(TitleScr, title);
    app.createForm(AboutBox, title);
    app.createForm(TabbedNotebookDlg, title);
}

int runTitle(vcl::TApplication &app, const Title &title)
{
    try {
        createTitleForms(app, title);
    } catch (const vcl::EFormDescription &error) {
        // No half-made program stays on screen behind the error box.
        app.destroyForms();
        TitleScr = nullptr;
        AboutBox = nullptr;
        TabbedNotebookDlg = nullptr;
        qCritical("%s", qPrintable(error.message()));
        app.showException(error);
        return 1;
    }
    return app.run();
}

} // namespace viewer
