// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/platform/placementrule.h"

#include <QMargins>

class QWidget;

namespace vcl {

// Puts the window's frame where `placement` says, once, before the window is
// mapped. Call it from the window's Show event (its showEvent, or an event
// filter's QEvent::Show), once its size for this opening is settled. On X
// the frame's extents are asked of the window manager first, and the place
// goes with the map request (USPosition), so the window manager puts the
// window there at once. Nothing moves the window afterwards, whoever moves
// it; only if the program itself changes the window's size while nobody has
// moved it is it placed again for its new size. Ends when the window hides.
void placeOnShow(QWidget *window, Placement placement);

// The same at each opening of the window: an event filter on its Show event.
void placeAtEachShow(QWidget *window, Placement placement);

// The window's frame margins in Qt's pixels: those the window manager has
// given it, or, before it is mapped, those it will give it.
QMargins frameMargins(QWidget *window);

} // namespace vcl
