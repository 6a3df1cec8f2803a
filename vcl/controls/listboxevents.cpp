// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/listboxevents.h"

#include "vcl/controls/tlistbox.h"

#include <QAccessible>
#include <QPointer>

namespace vcl {

// Queues a focus report for the list's current row, to be sent from the event loop. The row is
// read then, not now, and a list that is gone, unfocused or without a row by that time reports
// nothing.
void notifyItemFocus(TListBox *list)
{
    if (!QAccessible::isActive())
        return;
    QPointer<TListBox> guard(list);
    QMetaObject::invokeMethod(
        list,
        [guard] {
            if (!guard || !guard->hasFocus() || guard->currentRow() < 0)
                return;
            QAccessibleEvent focus(guard.data(), QAccessible::Focus);
            focus.setChild(guard->currentRow());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

} // namespace vcl
