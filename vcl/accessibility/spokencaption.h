// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace vcl {

// A caption as a screen reader says it: without the accelerator marks (a
// doubled "&&" stays one "&") and without surrounding spaces.
QString spokenCaption(const QString &caption);

} // namespace vcl
