// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/caption.h"

namespace vcl {

ParsedCaption parseCaption(const QString &caption)
{
    ParsedCaption parsed;
    parsed.shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            parsed.shown += caption[i];
            continue;
        }
        if (i + 1 == caption.size())
            break; // a mark with no letter after it
        const QChar next = caption[++i];
        if (next != QLatin1Char('&') && parsed.accelerator.isNull())
            parsed.accelerator = next.toUpper();
        parsed.shown += next;
    }
    return parsed;
}

} // namespace vcl
