// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vcl {

// The list of installed fonts, which the first text drawn needs and which
// takes longer to read than a window manager takes to map a window, is read
// on a thread of its own once the first window is shown, while the window
// manager maps it. Not earlier: read beside the making of the application
// object and the first window, it slows them by about as much as it takes,
// and the window is mapped that much later.
void beginFontList();
// Waits until it is read; the application object ends with it.
void endFontReading();

} // namespace vcl
