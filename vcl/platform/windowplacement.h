// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>

class QWidget;

namespace vcl {

// Where a window's frame goes on its screen.
enum class Placement {
    // Centred on the whole screen.
    Centred,
    // Centred across the screen's free area, a third of the free height above.
    CentredThirdAbove,
};

// The window's frame margins once the window manager has framed it; until
// then those of the first window framed in this run (the program's windows
// share one frame style), or none.
QMargins frameMargins(const QWidget *window);

// Places the window's frame as `placement` says for the window's size when it
// is shown, again as soon as the window manager has framed it (only then is
// the frame's size known), and again whenever the window's size changes while
// the reader has not moved it. Ends when the window hides.
void keepPlaced(QWidget *window, Placement placement);

} // namespace vcl
