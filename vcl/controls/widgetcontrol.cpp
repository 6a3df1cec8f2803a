// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/widgetcontrol.h"

#include "vcl/controls/tcontrol.h"

#include <QWidget>

namespace vcl {

TControl *asControl(QWidget *widget)
{
    // TControl is no base of QWidget, so this needs a run-time cast across the object's bases; a
    // null widget gives null.
    return dynamic_cast<TControl *>(widget);
}

TControl *owningControl(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (TControl *c = asControl(w))
            return c;
        // The window itself has been tested by now; going further would make a control in the
        // parent window the owner of a dialog's widgets.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool canFocus(QWidget *widget)
{
    if (!widget)
        return false;
    QWidget *top = widget->window();
    if (!widget->isVisibleTo(top) || (widget != top && widget->isHidden()))
        return false;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->isEnabled())
            return false;
        if (w == top)
            break;
    }
    TControl *c = asControl(widget);
    return !c || c->canTakeFocus();
}

} // namespace vcl
