// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace vcl {

// The page texts are Windows-1252; each byte becomes one character.
QString fromWindows1252(const QByteArray &bytes);
// Characters outside Windows-1252 become '?'.
QByteArray toWindows1252(QStringView text);

} // namespace vcl
