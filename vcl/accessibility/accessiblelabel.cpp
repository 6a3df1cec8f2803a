// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblelabel.h"

#include "vcl/accessibility/spokencaption.h"
#include "vcl/controls/tlabel.h"

namespace vcl {

// Presents a label to a screen reader as read-only text, and as a heading when it has a focus
// control. Role, name and relation are read from the label on each call, so a changed caption or
// focus control shows at the next query.
AccessibleLabel::AccessibleLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TLabel *AccessibleLabel::label() const
{
    return static_cast<TLabel *>(widget());
}

QAccessible::Role AccessibleLabel::role() const
{
    return label()->focusControl() ? QAccessible::Heading : QAccessible::StaticText;
}

QString AccessibleLabel::text(QAccessible::Text t) const
{
    // An accessible name set on the widget wins over the caption.
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return spokenCaption(label()->caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleLabel::relations(QAccessible::Relation match) const
{
    auto rels = QAccessibleWidget::relations(match);
    // Labelled points from the label to its control; AccessibleMemo::relations gives the way back
    // with Label.
    if ((match & QAccessible::Labelled) && label()->focusControl()) {
        if (QAccessibleInterface *target = QAccessible::queryAccessibleInterface(label()->focusControl()))
            rels.append({target, QAccessible::Labelled});
    }
    return rels;
}

} // namespace vcl
