#pragma once

#include "vcl/controls/ttabbednotebook.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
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

// The objects that say they hold the keyboard focus. Qt's item views mark
// their current item focused whether or not the view has the focus, so list
// items are left out: the list itself says whether it has the focus.
inline QList<QAccessibleInterface *> focusedObjects()
{
    QList<QAccessibleInterface *> focused;
    for (QAccessibleInterface *i : wholeTree()) {
        if (i->state().focused && i->role() != QAccessible::ListItem)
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

// The one object that says it has the focus must be the one that has it: the
// focused widget, or the current page tab while the page control has it.
inline QObject *expectedFocus()
{
    QWidget *w = QApplication::focusWidget();
    if (auto *nb = qobject_cast<vcl::TTabbedNotebook *>(w))
        return nb->currentPage();
    return w;
}

inline bool exactlyOneFocused(QString *why)
{
    const QList<QAccessibleInterface *> focused = focusedObjects();
    QStringList names;
    for (QAccessibleInterface *i : focused)
        names << QStringLiteral("%1 '%2'").arg(i->object() ? i->object()->objectName() : QStringLiteral("?"),
                                               i->text(QAccessible::Name));
    *why = QStringLiteral("focused: [%1], keyboard focus on %2")
               .arg(names.join(QStringLiteral(", ")), QApplication::focusWidget()
                                                          ? QApplication::focusWidget()->objectName()
                                                          : QStringLiteral("-"));
    // The focused window says the same. Qt's lists answer with their current
    // item, and with nothing while none is current.
    QAccessibleInterface *window =
        QApplication::activeWindow() ? accessible(QApplication::activeWindow()) : nullptr;
    QAccessibleInterface *child = window ? window->focusChild() : nullptr;
    const bool list = focused.size() == 1 && focused.front()->role() == QAccessible::List;
    if (child && child->role() == QAccessible::ListItem)
        child = child->parent();
    const bool windowAgrees = child ? child->object() == expectedFocus() : list;
    return focused.size() == 1 && focused.front()->object() == expectedFocus() && windowAgrees;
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
        log().append({event->type(), i ? i->object() : event->object(), i ? i->role() : QAccessible::NoRole,
                      i ? i->text(QAccessible::Name) : QString()});
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};
