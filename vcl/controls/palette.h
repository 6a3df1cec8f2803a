// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace vcl {

// The standard colour scheme of the old desktop: button face, window,
// highlight. Every control draws from the application palette, so this is the
// one place the colours are set. The style and the dialogs' font are pinned
// with it: every window looks the same whatever style, platform theme or
// desktop colours the session has.
void installClassicLook();

QColor buttonFace();
QColor buttonShadow();
QColor buttonHighlight();
QColor windowColor();
QColor windowText();
QColor highlightColor();
QColor highlightText();

} // namespace vcl
