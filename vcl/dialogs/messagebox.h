// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

namespace vcl {

// The standard error box: the stop icon, the message, one OK button, the
// application title as caption.
void showErrorBox(const QString &message, const QString &caption);

// The information box: caption "Information", the information icon, the text
// in bold "MS Sans Serif" and one "&OK" button; centred on the screen.
void showInformation(const QString &text);

// The default system beep. Tests replace the sound to count beeps.
void beep();
void setBeepHook(std::function<void()> hook);

} // namespace vcl
