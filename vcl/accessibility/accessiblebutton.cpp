// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblebutton.h"

#include "vcl/accessibility/spokencaption.h"
#include "vcl/controls/tbutton.h"
#include "vcl/forms/tform.h"

#include <QApplication>
#include <QHash>

namespace vcl {

AccessibleButton::AccessibleButton(TButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

TButton *AccessibleButton::button() const
{
    return static_cast<TButton *>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return spokenCaption(button()->caption());
    if (t == QAccessible::Accelerator)
        return button()->shortcut().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (button()->isDown())
        s.pressed = true;
    if (button()->actsAsDefault())
        s.defaultButton = true;
    return s;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName)
{
    // Pressed a moment later, as a click shows it: a button that opens a
    // modal window must not keep the screen reader's call waiting meanwhile.
    if (actionName == pressAction())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleButton::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

namespace {

// What each button was last said to be.
QHash<const QObject *, bool> &reportedDefault()
{
    static QHash<const QObject *, bool> reported;
    return reported;
}

void reportDefault(TButton *button)
{
    if (!button)
        return;
    const bool now = button->actsAsDefault();
    auto it = reportedDefault().find(button);
    if (it == reportedDefault().end()) {
        // Until told otherwise a reader takes the form's own default.
        it = reportedDefault().insert(button, button->isDefault());
        QObject::connect(button, &QObject::destroyed, [](QObject *o) { reportedDefault().remove(o); });
    }
    if (*it == now)
        return;
    *it = now;
    QAccessible::State changed;
    changed.defaultButton = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

// Whether a screen reader listens, as Qt's bridge says when it turns on or
// off; asking QAccessible::isActive() at every focus change would start the
// bridge in a program no screen reader reads.
class ReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { listening = active; }
    bool listening = false;
};

ReaderWatch &readerWatch()
{
    static ReaderWatch watch;
    return watch;
}

} // namespace

void watchDefaultButtons()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installActivationObserver(&readerWatch());
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *old, QWidget *now) {
        if (!readerWatch().listening)
            return;
        for (QWidget *w : {old, now}) {
            if (!w)
                continue;
            reportDefault(qobject_cast<TButton *>(w));
            if (auto *form = qobject_cast<TForm *>(w->window()))
                reportDefault(form->defaultButton());
        }
    });
}

} // namespace vcl
