// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblecontainer.h"

#include <QWidget>
#include <algorithm>

namespace vcl {

// Sorts a widget's children into lines by position, and answers a screen reader's count, child and
// index queries from that one order. It is worked out afresh on each call, so indexes can shift
// when widgets move.
QList<QWidget *> childrenInReadingOrder(const QWidget *parent)
{
    QList<QWidget *> byTop;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            byTop.append(w);
    }
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QList<QWidget *> ordered;
    ordered.reserve(byTop.size());
    for (qsizetype start = 0; start < byTop.size();) {
        qsizetype end = start + 1;
        int lineBottom = byTop[start]->geometry().bottom();
        while (end < byTop.size() && byTop[end]->y() <= lineBottom) {
            // The line keeps its highest bottom edge: with spans 0 to 20, 5 to 10 and 12 to 30,
            // the second lowers the limit to 10, so the third starts a new line.
            lineBottom = qMin(lineBottom, byTop[end]->geometry().bottom());
            ++end;
        }
        const qsizetype from = ordered.size();
        ordered.append(byTop.mid(start, end - start));
        // Sorts only the line just added; widgets with equal x stay in top order.
        std::stable_sort(ordered.begin() + from, ordered.end(),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        start = end;
    }
    return ordered;
}

int AccessibleContainer::childCount() const
{
    return int(childrenInReadingOrder(widget()).size());
}

QAccessibleInterface *AccessibleContainer::child(int index) const
{
    const QList<QWidget *> children = childrenInReadingOrder(widget());
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object())
        return -1;
    // A non-widget object casts to null, which the list never holds, so the result is -1.
    return int(childrenInReadingOrder(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
}

} // namespace vcl
