// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/accessibility/accessibleselection.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace vcl {

class TListBox;

// The list: a list whose children are its items, the chosen one its
// selection. While the list has the focus, the current item says it has it,
// or the list itself while none is current; once the focus has left, neither
// does (Qt's own list items keep saying so).
class AccessibleListBox : public QAccessibleWidget, public AccessibleSelection {
public:
    explicit AccessibleListBox(TListBox *list);
    ~AccessibleListBox() override;

    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    int selectedChildCount() const override;
    QAccessibleInterface *selectedChild(int selectedIndex) const override;
    bool isChildSelected(int childIndex) const override;
    bool selectChild(int childIndex) override;

private:
    TListBox *list() const;

    // Each item's object, made when first asked for; Qt's registry owns it.
    mutable QHash<int, QAccessible::Id> m_items;
};

// One item of the list, named by its text.
class AccessibleListItem : public QAccessibleInterface {
public:
    AccessibleListItem(TListBox *list, int row);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int row() const { return m_row; }

private:
    QPointer<TListBox> m_list;
    int m_row;
};

} // namespace vcl
