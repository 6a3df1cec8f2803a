// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

namespace vcl {

// The most a scale may enlarge the windows on a screen of `screen` device
// pixels: the screen must still hold 640 x 480 of the program's pixels, the
// desktop the forms were made for; never less than 1.
double largestScale(QSize screen);

// Why `value`, a scale a session sets (one number of QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS), cannot be used on a screen of `screen` device
// pixels (empty when the size is not known), or nothing when it can: it
// must be a number, at least 0.25, and at most largestScale(screen).
std::optional<QByteArray> whyUnusableScale(const QByteArray &value, QSize screen);

// Before the application object exists: a QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS that cannot be used is refused with one line on
// standard error naming the variable, and taken out of the environment, so
// that Qt starts at scale 1.
void refuseUnusableScales(const QByteArray &program);

} // namespace vcl
