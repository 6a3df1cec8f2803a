// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/modalblocking.h"

#include <QApplication>
#include <QWidget>

namespace vcl {

namespace {

// Whether `window` is `owner` or a window owned by it, at any depth.
bool ownedBy(const QWidget *window, const QWidget *owner)
{
    for (const QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w == owner)
            return true;
    }
    return false;
}

} // namespace

bool blockedByModalWindow(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !widget)
        return false;
    const QWidget *window = widget->window();
    if (ownedBy(window, modal))
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // A window-modal one blocks only the windows that own it. (An older
    // modal window further down may block others; those are left alone here.)
    return modal->parentWidget() && ownedBy(modal->parentWidget()->window(), window);
}

} // namespace vcl
