// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace vcl {

// What a window's frame shows: always a border and a caption bar, and the
// boxes its border icons name. None of the program's windows can be resized.
struct FrameDecorations {
    bool systemMenu = false;
    bool minimize = false;
    bool maximize = false;
};

// Asks the window manager (through the Motif hints that X window managers
// read) for exactly these decorations. Qt would add the window-menu box to
// any window with a minimize box, and resize handles to every window. The
// functions the window offers stay as Qt gives them. Call it once the
// window's native window exists and before it is mapped; does nothing off X.
void askForDecorations(QWidget *window, const FrameDecorations &decorations);

// Sends the window system what the program has asked of it so far, such as
// a window to map, without waiting for the event loop to: the window
// manager can map the window while the program goes on.
void sendWindowSystemRequests();

} // namespace vcl
