// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "titles/kestrin/kestrin.h"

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
    viewer::Title t =
        viewer::Title::fromResources(QStringLiteral("Kestrin Disk"), QStringLiteral(":/kestrin"));
    t.windowClass = QStringLiteral("Kestrin");
    t.desktopId = QStringLiteral("com.example.kestrin");
    t.pagePrint = viewer::Title::PagePrint::Headed;
    t.printHeadings = printHeadings();
    return t;
}

} // namespace kestrin
