// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>

namespace viewer {

// Finds `pattern` in `text` at or after `start`, case-blind for the letters a
// to z only: every other character, accented letters included, must match as
// it is. An empty pattern, or one longer than the rest of the text, never
// matches. Returns the match's position, or -1.
qsizetype locateText(QStringView text, QStringView pattern, qsizetype start);

} // namespace viewer
