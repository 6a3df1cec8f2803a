#pragma once

#include <QAccessibleWidget>

namespace vcl {

class TTabbedNotebook;
class TTabPage;

// The page control: a page tab list whose children are its pages, each a page
// tab. The keyboard focus on the control is the current page tab's.
class AccessibleNotebook : public QAccessibleWidget {
public:
    explicit AccessibleNotebook(TTabbedNotebook *notebook);

    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;

private:
    TTabbedNotebook *notebook() const;
};

// One page as its tab: named by the tab's caption, selected while it is the
// current page, focused while the page control has the focus on it. Only the
// current page's controls are its children; the hidden pages hold none.
class AccessiblePageTab : public QAccessibleWidget {
public:
    explicit AccessiblePageTab(TTabPage *page);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    TTabPage *page() const;
    TTabbedNotebook *notebook() const;
    bool isCurrent() const;
};

} // namespace vcl
