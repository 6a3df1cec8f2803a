// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace vcl {

class TLabel;

// A label read as its caption: a heading when it names a control (a page's
// heading over its text view), plain static text otherwise.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel *label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    TLabel *label() const;
};

} // namespace vcl
