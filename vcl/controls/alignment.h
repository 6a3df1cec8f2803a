// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <Qt>

namespace vcl {

// A caption's alignment as a form description names it ("taLeftJustify",
// "taCenter", "taRightJustify") as Qt's horizontal alignment.
Qt::Alignment alignmentFromName(const QString &name, Qt::Alignment fallback);

} // namespace vcl
