// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vcl {

// Where a window's frame goes on its screen.
enum class Placement {
    // Centred on the whole screen.
    Centred,
    // Centred across the screen's free area, a third of the free height above.
    CentredThirdAbove,
    // Centred on its owner's frame, kept inside the screen's free area.
    OverOwner,
};

// The top-left corner of a frame of size `frame`: `screen` is the whole
// screen, `available` the part of it panels leave free, `owner` the frame of
// the window it belongs to (for OverOwner). A frame larger than its area
// starts at the area's top-left corner, so that its caption bar can always
// be reached.
QPoint framePosition(Placement placement, QSize frame, const QRect &screen, const QRect &available,
                     const QRect &owner);

} // namespace vcl
