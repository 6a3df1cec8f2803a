// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblenotebook.h"

#include "vcl/accessibility/spokencaption.h"
#include "vcl/controls/ttabbednotebook.h"

#include <QPointer>

namespace vcl {

// Shows a tabbed notebook as a tab list and its pages as tabs. The two classes share no state of
// their own: both read the current page, focus and enabled state from the notebook widget at each
// call, so they agree. The list gives up the focus flag and points through focusChild() to the
// current page's tab, which sets it. Choosing a tab by selectChild() or by the press action ends
// in clickTab().
AccessibleNotebook::AccessibleNotebook(TTabbedNotebook *notebook)
    : QAccessibleWidget(notebook, QAccessible::PageTabList)
{
}

TTabbedNotebook *AccessibleNotebook::notebook() const
{
    return static_cast<TTabbedNotebook *>(widget());
}

QString AccessibleNotebook::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && notebook()->accessibleName().isEmpty() && notebook()->currentPage())
        return spokenCaption(notebook()->currentPage()->caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleNotebook::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // The current page tab reports the focus, so that only one object does.
    s.focused = false;
    return s;
}

QAccessibleInterface *AccessibleNotebook::focusChild() const
{
    if (!notebook()->hasFocus() || !notebook()->currentPage())
        return nullptr;
    return QAccessible::queryAccessibleInterface(notebook()->currentPage());
}

int AccessibleNotebook::selectedChildCount() const
{
    return notebook()->currentPage() ? 1 : 0;
}

QAccessibleInterface *AccessibleNotebook::selectedChild(int selectedIndex) const
{
    if (selectedIndex != 0 || !notebook()->currentPage())
        return nullptr;
    return QAccessible::queryAccessibleInterface(notebook()->currentPage());
}

bool AccessibleNotebook::isChildSelected(int childIndex) const
{
    // The lower bound keeps -1 from matching a pageIndex() of -1.
    return childIndex >= 0 && childIndex == notebook()->pageIndex();
}

bool AccessibleNotebook::selectChild(int childIndex)
{
    if (childIndex < 0 || childIndex >= notebook()->pages().size() || !notebook()->isEnabled())
        return false;
    notebook()->clickTab(childIndex);
    // The index is read back after the click, so true means that the page really is current now.
    return notebook()->pageIndex() == childIndex;
}

AccessiblePageTab::AccessiblePageTab(TTabPage *page) : AccessibleContainer(page, QAccessible::PageTab) {}

TTabPage *AccessiblePageTab::page() const
{
    return static_cast<TTabPage *>(widget());
}

TTabbedNotebook *AccessiblePageTab::notebook() const
{
    // Null when the page's parent is not a notebook; each caller checks for that.
    return qobject_cast<TTabbedNotebook *>(page()->parentWidget());
}

bool AccessiblePageTab::isCurrent() const
{
    const TTabbedNotebook *nb = notebook();
    return nb && nb->currentPage() == page();
}

QString AccessiblePageTab::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && page()->accessibleName().isEmpty())
        return spokenCaption(page()->caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessiblePageTab::state() const
{
    // The tab shows and can be chosen while its page is hidden.
    QAccessible::State s;
    const TTabbedNotebook *nb = notebook();
    if (!nb)
        return QAccessibleWidget::state();
    s.invisible = !nb->isVisible();
    s.disabled = !nb->isEnabled();
    s.selectable = true;
    s.focusable = true;
    s.selected = isCurrent();
    s.focused = s.selected && nb->hasFocus();
    return s;
}

QRect AccessiblePageTab::rect() const
{
    const TTabbedNotebook *nb = notebook();
    if (!nb || !nb->isVisible())
        return {};
    // The place is the tab's, not the page's; tabRect() is in the notebook's coordinates, while a
    // reader expects screen ones.
    const QRect tab = nb->tabRect(int(nb->pages().indexOf(page())));
    return {nb->mapToGlobal(tab.topLeft()), tab.size()};
}

int AccessiblePageTab::childCount() const
{
    // childCount(), child() and indexOfChild() share this test, so a count of 0 goes with no child
    // and an index of -1.
    return isCurrent() ? AccessibleContainer::childCount() : 0;
}

QAccessibleInterface *AccessiblePageTab::child(int index) const
{
    return isCurrent() ? AccessibleContainer::child(index) : nullptr;
}

int AccessiblePageTab::indexOfChild(const QAccessibleInterface *child) const
{
    return isCurrent() ? AccessibleContainer::indexOfChild(child) : -1;
}

QStringList AccessiblePageTab::actionNames() const
{
    const TTabbedNotebook *nb = notebook();
    return nb && nb->isEnabled() ? QStringList{pressAction()} : QStringList{};
}

void AccessiblePageTab::doAction(const QString &actionName)
{
    TTabbedNotebook *nb = notebook();
    // The check repeats the one in actionNames(), since the notebook may have been disabled after
    // the names were read. Other action names are ignored.
    if (nb && nb->isEnabled() && actionName == pressAction())
        nb->clickTab(int(nb->pages().indexOf(page())));
}

} // namespace vcl
