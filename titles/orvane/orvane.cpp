#include "titles/orvane/orvane.h"

#include "titles/orvane/sectionmenu.h"
#include "viewer/pageprint.h"

namespace orvane {

viewer::Title title()
{
    viewer::Title t = viewer::Title::fromResources(QStringLiteral("Orvane"), QStringLiteral(":/orvane"));
    t.windowClass = QStringLiteral("Orvane");
    t.desktopId = QStringLiteral("com.example.orvane");
    t.declareHandlers = [](viewer::TTabbedNotebookDlg &dlg) { SectionMenu::attach(dlg); };
    t.printPage = [](const QStringList &lines, int) { viewer::printPageInCourierNew(lines); };
    return t;
}

} // namespace orvane
