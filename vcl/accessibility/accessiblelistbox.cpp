// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblelistbox.h"

#include "vcl/controls/tlistbox.h"

#include <QWindow>

namespace vcl {

// Gives the rows of a list box objects of their own and answers selection and focus queries from
// the widget's current row. child() makes row objects on demand and registers them with Qt;
// m_items keeps their ids by row number, and the destructor takes them out again. A row object
// holds only a guarded list pointer and a row, and reads text, place and state from the list at
// each call.
AccessibleListBox::AccessibleListBox(TListBox *list) : QAccessibleWidget(list, QAccessible::List) {}

AccessibleListBox::~AccessibleListBox()
{
    // The registry would keep the row objects after the list's own object is gone, so they are
    // deleted here by id.
    for (QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

TListBox *AccessibleListBox::list() const
{
    return static_cast<TListBox *>(widget());
}

QAccessible::State AccessibleListBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = list()->hasFocus() && list()->currentRow() < 0;
    return s;
}

QAccessibleInterface *AccessibleListBox::focusChild() const
{
    // With no current row, child() gets -1 and returns null.
    return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
}

int AccessibleListBox::childCount() const
{
    return list()->count();
}

QAccessibleInterface *AccessibleListBox::child(int index) const
{
    if (index < 0 || index >= list()->count())
        return nullptr;
    auto it = m_items.constFind(index);
    // The key is the row, not the item: after an insert at row 0, the object for row 0 speaks for
    // the new item. An id whose object the registry no longer has falls through, and insert()
    // below overwrites it.
    if (it != m_items.constEnd()) {
        if (QAccessibleInterface *item = QAccessible::accessibleInterface(*it))
            return item;
    }
    auto *item = new AccessibleListItem(list(), index);
    m_items.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int AccessibleListBox::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const AccessibleListItem *>(child);
    return item && item->parent() && item->parent()->object() == list() ? item->row() : -1;
}

QAccessibleInterface *AccessibleListBox::childAt(int x, int y) const
{
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(local);
    return index.isValid() ? child(index.row()) : nullptr;
}

int AccessibleListBox::selectedChildCount() const
{
    // Never more than 1; selectedChild() and isChildSelected() take the current row as the chosen
    // one.
    return list()->selectedItems().isEmpty() ? 0 : 1;
}

QAccessibleInterface *AccessibleListBox::selectedChild(int selectedIndex) const
{
    return selectedIndex == 0 && selectedChildCount() == 1 ? child(list()->currentRow()) : nullptr;
}

bool AccessibleListBox::isChildSelected(int childIndex) const
{
    return childIndex >= 0 && childIndex == list()->currentRow() && selectedChildCount() == 1;
}

bool AccessibleListBox::selectChild(int childIndex)
{
    if (childIndex < 0 || childIndex >= list()->count() || !list()->isEnabled() || !list()->isVisible())
        return false;
    list()->clickItem(childIndex);
    return true;
}

AccessibleListItem::AccessibleListItem(TListBox *list, int row) : m_list(list), m_row(row) {}

bool AccessibleListItem::isValid() const
{
    // The object can outlive its row or its list: with 3 rows left, the object for row 3 is
    // invalid, and a destroyed list leaves m_list null.
    return m_list && m_row < m_list->count();
}

QWindow *AccessibleListItem::window() const
{
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleListItem::parent() const
{
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QString AccessibleListItem::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return m_list->item(m_row)->text();
}

QRect AccessibleListItem::rect() const
{
    if (!isValid() || !m_list->isVisible())
        return {};
    const QRect r = m_list->visualItemRect(m_list->item(m_row));
    return {m_list->viewport()->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::State AccessibleListItem::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    s.disabled = !m_list->isEnabled();
    const QRect r = m_list->visualItemRect(m_list->item(m_row));
    // visualItemRect() is in viewport coordinates, so a row scrolled out of view misses the
    // viewport's rectangle: in one 100 pixels high, a row starting at y 120 is invisible.
    s.invisible = !m_list->isVisible() || !m_list->viewport()->rect().intersects(r);
    s.offscreen = s.invisible;
    const bool current = m_list->currentRow() == m_row;
    s.selected = current && m_list->item(m_row)->isSelected();
    s.focused = current && m_list->hasFocus();
    return s;
}

} // namespace vcl
