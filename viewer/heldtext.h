// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace viewer {

// The texts the program keeps itself (the last search text, a view's line as
// it is printed, a print heading) are strings of at most this many characters;
// a longer text is cut to its first ones.
inline constexpr qsizetype HeldTextLimit = 255;

} // namespace viewer
