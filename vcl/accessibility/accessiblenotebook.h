// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/accessibility/accessiblecontainer.h"
#include "vcl/accessibility/accessibleselection.h"

namespace vcl {

class TTabbedNotebook;
class TTabPage;

// The page control: a page tab list named after its current page, whose
// children are its pages, each a page tab; the current one is its selection.
// The keyboard focus on the control is the current page tab's.
class AccessibleNotebook : public QAccessibleWidget, public AccessibleSelection {
public:
    explicit AccessibleNotebook(TTabbedNotebook *notebook);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;

    int selectedChildCount() const override;
    QAccessibleInterface *selectedChild(int selectedIndex) const override;
    bool isChildSelected(int childIndex) const override;
    bool selectChild(int childIndex) override;

private:
    TTabbedNotebook *notebook() const;
};

// One page as its tab: named by the tab's caption, selected while it is the
// current page, focused while the page control has the focus on it, and
// pressed as a click on the tab. Only the current page's controls are its
// children, in reading order; the hidden pages hold none.
class AccessiblePageTab : public AccessibleContainer {
public:
    explicit AccessiblePageTab(TTabPage *page);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TTabPage *page() const;
    TTabbedNotebook *notebook() const;
    bool isCurrent() const;
};

} // namespace vcl
