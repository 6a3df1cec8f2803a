// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vcl {

// The list of installed fonts, which the first text drawn needs and which
// takes longer to read than a window manager takes to map a window, is read
// on a thread of its own, in two steps.
//
// As the program starts: the font configuration, most of the reading, while
// the application object and the first window are made. It needs nothing of
// Qt's, and nothing made before the first window is shown measures text.
void beginFontConfiguration();
// Once the first window is shown: Qt's font list, from that configuration,
// while the window manager maps the window. Not earlier: the making of the
// window would wait for the font database meanwhile.
void beginFontList();
// Waits until both are read (or, when the list was never asked for, only the
// configuration); the application object ends with it.
void endFontReading();

} // namespace vcl
