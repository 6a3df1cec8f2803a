// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblescrollbar.h"

#include "vcl/controls/tmemo.h"

#include <QScrollBar>

namespace vcl {

// Presents a memo's scroll bars to assistive tools as value objects that belong to the memo.
// viewOfScrollBar() finds the memo from a bar and shownScrollBars() the bars from a memo, while
// AccessibleScrollBar reads and writes the QScrollBar directly and keeps no copy of its value or
// range.
TMemo *viewOfScrollBar(QWidget *bar)
{
    // Qt keeps a scroll area's bars in frames of their own, children of the area.
    QWidget *frame = bar ? bar->parentWidget() : nullptr;
    auto *view = frame ? qobject_cast<TMemo *>(frame->parentWidget()) : nullptr;
    // Having a memo as grandparent is not enough: the widget must be one of the two bars the memo
    // itself reports.
    if (!view || (bar != view->verticalScrollBar() && bar != view->horizontalScrollBar()))
        return nullptr;
    return view;
}

QList<QScrollBar *> shownScrollBars(const TMemo *view)
{
    QList<QScrollBar *> bars;
    for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
        const Qt::ScrollBarPolicy policy = bar->orientation() == Qt::Vertical
                                               ? view->verticalScrollBarPolicy()
                                               : view->horizontalScrollBarPolicy();
        // Judged from policy and range, not from widget visibility, so the answer does not depend
        // on the memo being on screen. An as-needed bar with maximum 0 has nothing to scroll and
        // is left out.
        if (policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && bar->maximum() > 0))
            bars << bar;
    }
    return bars;
}

AccessibleScrollBar::AccessibleScrollBar(QScrollBar *bar, TMemo *view)
    : QAccessibleWidget(bar, QAccessible::ScrollBar), m_view(view)
{
}

QScrollBar *AccessibleScrollBar::bar() const
{
    return static_cast<QScrollBar *>(widget());
}

QAccessibleInterface *AccessibleScrollBar::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view);
}

QString AccessibleScrollBar::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && bar()->accessibleName().isEmpty())
        return bar()->orientation() == Qt::Vertical ? QStringLiteral("Vertical")
                                                    : QStringLiteral("Horizontal");
    if (t == QAccessible::Value)
        return QString::number(bar()->value());
    return QAccessibleWidget::text(t);
}

void *AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t)
{
    // Qt finds the value methods through this cast; without it valueInterface() would be null. The
    // static_cast matters because the result is a void pointer and the value interface is a second
    // base, which may lie at another address than this.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleScrollBar::currentValue() const
{
    return bar()->value();
}

void AccessibleScrollBar::setCurrentValue(const QVariant &value)
{
    // QScrollBar limits the value to its range, and a variant that does not convert to a number
    // counts as 0.
    bar()->setValue(value.toInt());
}

QVariant AccessibleScrollBar::maximumValue() const
{
    return bar()->maximum();
}

QVariant AccessibleScrollBar::minimumValue() const
{
    return bar()->minimum();
}

QVariant AccessibleScrollBar::minimumStepSize() const
{
    return bar()->singleStep();
}

} // namespace vcl
