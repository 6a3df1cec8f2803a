// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QWidget>
#include <optional>

namespace vcl {

// The frame the window manager will give a window that is not mapped yet, in
// device pixels, asked for as the window stands now (its type, decorations
// and size hints): a _NET_REQUEST_FRAME_EXTENTS, answered by the window
// manager setting _NET_FRAME_EXTENTS on the window. None when the window
// manager does not take such requests, or has not answered within a second.
std::optional<QMargins> askFrameExtents(WId window);

// Asks the window manager now, while the program has other work to do; the
// answer is taken by askFrameExtents, which asks again if the window has
// changed meanwhile in anything its frame depends on.
void requestFrameExtents(WId window);

} // namespace vcl
