#pragma once

#include <QColor>

namespace vcl {

// The standard colour scheme of the old desktop: button face, window,
// highlight. Every control draws from the application palette, so this is the
// one place the colours are set.
void installClassicPalette();

QColor buttonFace();
QColor buttonShadow();
QColor buttonHighlight();
QColor windowColor();
QColor windowText();
QColor highlightColor();
QColor highlightText();

} // namespace vcl
