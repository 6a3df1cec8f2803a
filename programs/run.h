#pragma once

#include "vcl/tapplication.h"
#include "viewer/title.h"
#include "viewer/unit1.h"
#include "viewer/unit2.h"
#include "viewer/unit3.h"

// Names the application, creates its three forms in order (the title screen
// first: the main window) and runs the message loop.
inline int runTitle(int argc, char **argv, const viewer::Title &title)
{
    vcl::TApplication app(argc, argv);
    app.setTitle(title.applicationTitle);
    app.createForm(viewer::TitleScr, title);
    app.createForm(viewer::AboutBox, title);
    app.createForm(viewer::TabbedNotebookDlg, title);
    return app.run();
}
