#include "titles/orvane/orvane.h"

#include "titles/orvane/sectionmenu.h"
#include "viewer/pageprint.h"

namespace orvane {

viewer::Title title()
{
    viewer::Title t;
    t.applicationTitle = QStringLiteral("Orvane");
    t.titleScreenForm = QStringLiteral(":/orvane/unit1.ui");
    t.aboutBoxForm = QStringLiteral(":/orvane/unit2.ui");
    t.bookletForm = QStringLiteral(":/orvane/unit3.ui");
    t.declareHandlers = [](viewer::TTabbedNotebookDlg &dlg) { SectionMenu::attach(dlg); };
    t.printPage = [](vcl::TMemo &view, int) { viewer::printPageInCourierNew(view); };
    return t;
}

} // namespace orvane
