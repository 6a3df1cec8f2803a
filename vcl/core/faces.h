// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace vcl {

// The forms name Windows faces; each is drawn with the installed Debian face of
// the closest metrics. One table, so screen and printer agree.
QString mappedFamily(const QString &windowsFace);
// "System" and "V4 Lucida Sans Bold" are bold faces by design.
bool faceIsBold(const QString &windowsFace);

} // namespace vcl
