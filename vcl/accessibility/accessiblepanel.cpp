// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblepanel.h"

#include "vcl/accessibility/spokencaption.h"
#include "vcl/controls/tpanel.h"
#include "vcl/controls/widgetcontrol.h"

namespace vcl {

// Describes a panel to screen readers. isTextLine() decides between two readings: a captioned
// panel with no accessible children is static text, any other a pane, and role() and state() both
// follow it. text() takes a name from the caption first and, without one, from the texts
// heldTexts() gathers below the panel. state() reports focus from arrowsReach(), which looks at
// the panel's siblings and not at the panel's own focus policy.
AccessiblePanel::AccessiblePanel(TPanel *panel) : AccessibleContainer(panel, QAccessible::Pane) {}

TPanel *AccessiblePanel::panel() const
{
    return static_cast<TPanel *>(widget());
}

bool AccessiblePanel::isTextLine() const
{
    return !panel()->caption().isEmpty() && childCount() == 0;
}

QAccessible::Role AccessiblePanel::role() const
{
    return isTextLine() ? QAccessible::StaticText : QAccessible::Pane;
}

QString AccessiblePanel::heldTexts() const
{
    QStringList texts;
    QList<QAccessibleInterface *> pending;
    // Pushed last to first because takeLast() pops from the end: children A, B, C go in as C, B, A
    // and come out in reading order. The same reversal below puts a child's descendants before its
    // next sibling.
    for (int i = childCount() - 1; i >= 0; --i)
        pending << child(i);
    while (!pending.isEmpty()) {
        QAccessibleInterface *i = pending.takeLast();
        if (!i)
            continue;
        const QAccessible::Role r = i->role();
        if (r == QAccessible::StaticText || r == QAccessible::Heading) {
            const QString t = i->text(QAccessible::Name).trimmed();
            if (!t.isEmpty())
                texts << t;
        }
        for (int c = i->childCount() - 1; c >= 0; --c)
            pending << i->child(c);
    }
    return texts.join(QStringLiteral(", "));
}

QString AccessiblePanel::text(QAccessible::Text t) const
{
    // An accessible name set on the widget wins, since it falls through to the base class.
    if (t == QAccessible::Name && panel()->accessibleName().isEmpty()) {
        if (!panel()->caption().isEmpty())
            return spokenCaption(panel()->caption());
        return heldTexts();
    }
    return QAccessibleWidget::text(t);
}

bool AccessiblePanel::arrowsReach() const
{
    const QWidget *parent = panel()->parentWidget();
    if (!parent || !panel()->isEnabled() || !panel()->isVisibleTo(panel()->window()))
        return false;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // children() also holds objects that are not widgets, and child windows; both give null
        // here, as does the panel itself.
        const TControl *c = w && w != panel() && !w->isWindow() ? asControl(w) : nullptr;
        if (c && c->canTakeFocus() && !c->wantsArrows() && w->isEnabled() && w->isVisibleTo(w->window()) &&
            w->focusPolicy() != Qt::NoFocus)
            return true;
    }
    return false;
}

QAccessible::State AccessiblePanel::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (isTextLine())
        s.readOnly = true;
    s.focusable = arrowsReach();
    return s;
}

} // namespace vcl
