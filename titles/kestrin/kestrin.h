// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "viewer/title.h"

#include <QStringList>

namespace kestrin {

// Title B: a directory of sources for tracing people and records.
viewer::Title title();

// The line printed above each page, by page index.
const QStringList &printHeadings();

} // namespace kestrin
