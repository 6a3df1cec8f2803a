// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "titles/orvane/orvane.h"

#include "titles/orvane/sectionmenu.h"

namespace orvane {

// Loads a title's description from its resources, then sets its identity, print style and booklet
// hook.
viewer::Title title()
{
    viewer::Title t = viewer::Title::fromResources(QStringLiteral("Orvane"), QStringLiteral(":/orvane"));
    t.windowClass = QStringLiteral("Orvane");
    t.desktopId = QStringLiteral("com.example.orvane");
    // The returned pointer can be dropped because the menu is a QObject child of the dialog, which
    // deletes it.
    t.declareHandlers = [](viewer::TTabbedNotebookDlg &dlg) { SectionMenu::attach(dlg); };
    t.pagePrint = viewer::Title::PagePrint::CourierNew;
    return t;
}

} // namespace orvane
