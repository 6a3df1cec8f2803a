// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace vcl {

// A caption as a form writes it: "&" marks the letter after it as the
// accelerator, and "&&" stands for one "&". Where a caption is drawn, Qt's
// mnemonic (Qt::TextShowMnemonic, QAbstractButton::setText) reads the same
// marks to underline the letter and to press the button with Alt+letter; the
// program's own uses of the marks read them here.
struct ParsedCaption {
    // The caption as shown: without the marks, "&&" as one "&".
    QString shown;
    // The accelerator letter in upper case, or a null character.
    QChar accelerator;
};

ParsedCaption parseCaption(const QString &caption);

} // namespace vcl
