// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vcl {

// Makes the windows and the controls this library draws itself known to a
// screen reader: each by its role, its name and its state, through Qt's
// accessibility interfaces. The application object installs it at start-up.
void installAccessibility();

} // namespace vcl
