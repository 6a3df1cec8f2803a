// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace vcl {

class TButton;

// A push button, named by its caption without the accelerator mark, pressed
// by its Press action or Alt with its letter, and announced as the default
// while Enter presses it (the doubled outline a sighted reader sees).
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(TButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TButton *button() const;
};

// Tells a screen reader when a button starts or stops being the one Enter
// presses: the focus moving onto a button, or off it, moves the default.
// Installed once at start-up.
void watchDefaultButtons();

} // namespace vcl
