// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QScrollBar;

namespace vcl {

class TMemo;

// A text view's scroll bar as a part of the view: a child of the view's own
// object (not of the frame Qt keeps it in), named by its direction, its value
// the line at the top of the view.
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleScrollBar(QScrollBar *bar, TMemo *view);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar *bar() const;
    TMemo *m_view;
};

// The text view whose scroll bar `bar` is, or null.
TMemo *viewOfScrollBar(QWidget *bar);
// The scroll bars a text view shows, vertical first.
QList<QScrollBar *> shownScrollBars(const TMemo *view);

} // namespace vcl
