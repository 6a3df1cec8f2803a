// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace vcl {

class TControl;

// How a form finds the controls among its widgets and which of them can take
// the focus.

// The control a widget is, or null for a widget that is no control.
TControl *asControl(QWidget *widget);
// The control that holds a widget: internal parts such as a text view's
// viewport belong to their control.
TControl *owningControl(QWidget *widget);

// Whether a control is shown and usable within its form, whether or not the
// form itself is on screen.
bool canFocus(QWidget *widget);

} // namespace vcl
