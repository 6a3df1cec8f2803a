// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/ttabbednotebook.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

// Reading the accessible tree as a screen reader would, and recording what
// the program reports to it.

inline QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every object below `root` (itself included), depth first, as reached
// through the children a screen reader is given.
inline QList<QAccessibleInterface *> subtree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    if (!root)
        return all;
    all << root;
    for (int i = 0; i < root->childCount(); ++i)
        all << subtree(root->child(i));
    return all;
}

// Every object of every window of the program.
inline QList<QAccessibleInterface *> wholeTree()
{
    QList<QAccessibleInterface *> all;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        all << subtree(accessible(w));
    return all;
}

// The objects that say they hold the keyboard focus, list items included.
inline QList<QAccessibleInterface *> focusedObjects()
{
    QList<QAccessibleInterface *> focused;
    for (QAccessibleInterface *i : wholeTree()) {
        if (i->state().focused)
            focused << i;
    }
    return focused;
}

// The object of `root`'s subtree for a widget, or null when a screen reader
// cannot reach it from there.
inline QAccessibleInterface *reachable(QAccessibleInterface *root, QObject *object)
{
    for (QAccessibleInterface *i : subtree(root)) {
        if (i->object() == object)
            return i;
    }
    return nullptr;
}

// The widget whose object must be the one that says it has the focus: the
// focused widget, or the current page tab while the page control has it.
inline QObject *expectedFocus()
{
    QWidget *w = QApplication::focusWidget();
    if (auto *nb = qobject_cast<vcl::TTabbedNotebook *>(w))
        return nb->currentPage();
    return w;
}

// The object itself: within a list, its current item while it has one.
inline QAccessibleInterface *expectedFocusObject()
{
    QObject *o = expectedFocus();
    QAccessibleInterface *i = o ? accessible(o) : nullptr;
    if (auto *list = qobject_cast<QListWidget *>(o); list && list->currentRow() >= 0)
        return i->child(list->currentRow());
    return i;
}

// What the focused window says has the focus, followed down through the
// children that say they have it (a page tab, a list item).
inline QAccessibleInterface *windowFocus()
{
    QWidget *w = QApplication::activeWindow();
    QAccessibleInterface *i = w ? accessible(w)->focusChild() : nullptr;
    while (i) {
        QAccessibleInterface *deeper = i->focusChild();
        if (!deeper || deeper == i || !deeper->state().focused)
            break;
        i = deeper;
    }
    return i;
}

inline bool exactlyOneFocused(QString *why)
{
    const QList<QAccessibleInterface *> focused = focusedObjects();
    QStringList names;
    for (QAccessibleInterface *i : focused)
        names << QStringLiteral("%1 '%2'").arg(
            i->object() ? i->object()->objectName() : QStringLiteral("item"), i->text(QAccessible::Name));
    *why = QStringLiteral("focused: [%1], keyboard focus on %2")
               .arg(names.join(QStringLiteral(", ")), QApplication::focusWidget()
                                                          ? QApplication::focusWidget()->objectName()
                                                          : QStringLiteral("-"));
    QAccessibleInterface *expected = expectedFocusObject();
    return focused.size() == 1 && focused.front() == expected && windowFocus() == expected;
}

#define VERIFY_ONE_FOCUSED()                                                                                 \
    do {                                                                                                     \
        QString why;                                                                                         \
        QTRY_VERIFY2(exactlyOneFocused(&why), qPrintable(why));                                              \
    } while (false)

// One notification as a screen reader gets it.
struct Notification {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
    // For a state change: the states that changed.
    QAccessible::State changed = {};
};

// Records every notification while it lives; accessibility is on meanwhile.
class NotificationLog {
public:
    NotificationLog()
    {
        log().clear();
        QAccessible::setActive(true);
        m_previous = QAccessible::installUpdateHandler(&NotificationLog::record);
    }
    ~NotificationLog() { QAccessible::installUpdateHandler(m_previous); }
    NotificationLog(const NotificationLog &) = delete;
    NotificationLog &operator=(const NotificationLog &) = delete;

    void clear() { log().clear(); }
    QList<Notification> of(QAccessible::Event type) const
    {
        QList<Notification> out;
        for (const Notification &n : log()) {
            if (n.type == type)
                out << n;
        }
        return out;
    }
    // The object of the latest focus report, or null.
    QObject *lastFocus() const
    {
        const QList<Notification> f = of(QAccessible::Focus);
        return f.isEmpty() ? nullptr : f.last().object;
    }

private:
    static QList<Notification> &log()
    {
        static QList<Notification> entries;
        return entries;
    }
    static void record(QAccessibleEvent *event)
    {
        // An object being destroyed is past asking.
        if (event->type() == QAccessible::ObjectDestroyed)
            return;
        QAccessibleInterface *i = event->accessibleInterface();
        QAccessible::State changed;
        if (event->type() == QAccessible::StateChanged)
            changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        log().append({event->type(), i ? i->object() : event->object(), i ? i->role() : QAccessible::NoRole,
                      i ? i->text(QAccessible::Name) : QString(), changed});
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};
