#include "titles/kestrin/kestrin.h"

#include "viewer/pageprint.h"

namespace kestrin {

const QStringList &printHeadings()
{
    // Fixed strings, not the page labels: page 4's differs from its label.
    static const QStringList headings = {
        QStringLiteral("INVESTIGATIVE SERVICES AND RESOURCES"),
        QStringLiteral("GOVERNMENT RESOURCES"),
        QStringLiteral("FINANCIAL SERVICES AND RESOURCES"),
        QStringLiteral("GENEALOGICAL CATEGORIES"),
        QStringLiteral("EXPERT SOURCES"),
    };
    return headings;
}

viewer::Title title()
{
    viewer::Title t;
    t.applicationTitle = QStringLiteral("Kestrin Disk");
    t.titleScreenForm = QStringLiteral(":/kestrin/unit1.ui");
    t.aboutBoxForm = QStringLiteral(":/kestrin/unit2.ui");
    t.bookletForm = QStringLiteral(":/kestrin/unit3.ui");
    t.printPage = [](vcl::TMemo &view, int page) {
        viewer::printPageWithHeading(view, printHeadings().value(page));
    };
    return t;
}

} // namespace kestrin
