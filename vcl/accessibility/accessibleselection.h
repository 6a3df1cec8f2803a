// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

namespace vcl {

// A control whose children the reader selects among: the page tabs, the
// list's items. Indexes are child indexes of the control's interface.
class AccessibleSelection {
public:
    virtual ~AccessibleSelection() = default;

    virtual int selectedChildCount() const = 0;
    virtual QAccessibleInterface *selectedChild(int selectedIndex) const = 0;
    virtual bool isChildSelected(int childIndex) const = 0;
    // Selects the child as the reader's click on it does; false when it
    // cannot be selected.
    virtual bool selectChild(int childIndex) = 0;
    // One child is always selected: the page tabs and the list refuse these.
    virtual bool deselectChild(int) { return false; }
    virtual bool clearSelection() { return false; }
    virtual bool selectAll() { return false; }
};

// Gives screen readers the selection of every control that has one, over
// AT-SPI: Qt's own bridge offers no selection interface before Qt 6.5, so
// this answers those calls on the bridge's connection and passes every other
// call on to the bridge. Installed once at start-up; it takes effect when the
// bridge comes up, whenever a screen reader starts.
void exportSelections();

} // namespace vcl
