// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/spokencaption.h"

#include "vcl/controls/caption.h"

namespace vcl {

QString spokenCaption(const QString &caption)
{
    return parseCaption(caption).shown.trimmed();
}

} // namespace vcl
