// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace vcl {

// Whether the newest modal window keeps input from `widget`'s window: the
// window is neither that modal window nor one of its own, and the modal
// window blocks the whole application or this window among its owners.
bool blockedByModalWindow(const QWidget *widget);

} // namespace vcl
