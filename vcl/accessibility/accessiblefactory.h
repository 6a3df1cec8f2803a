// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace vcl {

// Makes the windows and the controls this library draws itself known to a
// screen reader: each by its role, its name and its state, through Qt's
// accessibility interfaces. The application object installs it at start-up.
void installAccessibility();

// A caption as a screen reader says it: without the accelerator marks (a
// doubled "&&" stays one "&") and without surrounding spaces.
QString spokenCaption(const QString &caption);

} // namespace vcl
