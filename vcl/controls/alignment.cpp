// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/alignment.h"

namespace vcl {

Qt::Alignment alignmentFromName(const QString &name, Qt::Alignment fallback)
{
    if (name == QLatin1String("taCenter"))
        return Qt::AlignHCenter;
    if (name == QLatin1String("taRightJustify"))
        return Qt::AlignRight;
    if (name == QLatin1String("taLeftJustify"))
        return Qt::AlignLeft;
    return fallback;
}

} // namespace vcl
