// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace vcl {

// Whether every screen's device pixel ratio is a whole number (1, 2, 3): then
// the screen fonts have whole-pixel widths.
bool screensScaleByWholeFactors();

// A font as a form description names it: the Windows face, character height
// in pixels, style and colour; screenFont() is the font drawn for it.
struct FormFont {
    QString face = QStringLiteral("System");
    int height = 13;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;

    // "Courier New, 19, bold italic, #ff0000"; missing parts keep their defaults.
    static FormFont parse(const QString &text);
    // The screen font; its pixel size is the character (em) height. At whole
    // screen scales its characters have whole-pixel widths; at fractional
    // ones they are evenly spaced at about the same text widths.
    QFont screenFont() const;
    bool operator==(const FormFont &) const = default;
};

} // namespace vcl
