// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "viewer/title.h"

namespace orvane {

// Title A: a guide to buying at government surplus sales.
viewer::Title title();

} // namespace orvane
