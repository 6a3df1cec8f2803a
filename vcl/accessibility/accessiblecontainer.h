// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace vcl {

// The child widgets of `parent` that a screen reader is given, in the order
// the screen reads: line by line from the top, each line from the left. A
// widget shares a line with those before it when it starts above the bottom
// of every one of them; otherwise it starts the next line.
QList<QWidget *> childrenInReadingOrder(const QWidget *parent);

// A window or container whose children a screen reader meets in reading
// order, whatever order the form description created them in.
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

} // namespace vcl
