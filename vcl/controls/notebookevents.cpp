// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/notebookevents.h"

#include "vcl/controls/ttabbednotebook.h"

#include <QAccessible>
#include <QPointer>

namespace vcl {

void notifyPageChange(TTabbedNotebook *notebook, TTabPage *hidden, TTabPage *shown)
{
    if (!QAccessible::isActive())
        return;
    // The control is named after its current page.
    QAccessibleEvent name(notebook, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    for (TTabPage *page : {hidden, shown}) {
        if (!page)
            continue;
        QAccessibleEvent selection(page, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
        // The page's controls leave or join the tree with it.
        QAccessibleEvent reorder(page, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    if (shown && notebook->hasFocus()) {
        QAccessibleEvent focus(shown, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void notifyTabFocus(TTabbedNotebook *notebook)
{
    if (!QAccessible::isActive())
        return;
    // Qt reports the focus on the control itself after its focus-in event;
    // the page tab's report follows it.
    QPointer<TTabbedNotebook> guard(notebook);
    QMetaObject::invokeMethod(
        notebook,
        [guard] {
            if (!guard || !guard->hasFocus() || !guard->currentPage())
                return;
            QAccessibleEvent focus(guard->currentPage(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

} // namespace vcl
