// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <optional>

// What the X server knows of the program's windows and the screen, read and
// written on Qt's own connection, in device pixels. Off X each reads as
// nothing and each change does nothing.
namespace vcl::x11 {

bool available();

// The root window: the whole X screen.
QRect rootGeometry();
// The free part of the current desktop the window manager announces
// (_NET_WORKAREA); null when it announces none.
QRect workArea();
// Where the X server has the window's client area, in root coordinates.
QRect clientRect(WId window);
// The frame extents the window manager has set on the window
// (_NET_FRAME_EXTENTS); none before it has set them.
std::optional<QMargins> frameExtents(WId window);
// Moves the client area's top-left corner to `topLeft`.
void moveClient(WId window, QPoint topLeft);

} // namespace vcl::x11
