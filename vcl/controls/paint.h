// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace vcl {

// Draws the 1-px sunken frame around every visible child that asks for one.
void drawChildFrames(QWidget *container, QPainter &painter);
// A panel lying under such a control of its own parent shows the part of the
// control's frame that falls on it, so the frame stays whole.
void drawOverlyingFrames(QWidget *panel, QPainter &painter);

enum class Bevel { None, Lowered, Raised };
// A bevel of `width` pixels along the inside of `rect`; returns the rect inside it.
QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width = 1);

// The dotted focus rectangle: every other pixel along the rect's edge.
void drawFocusRect(QPainter &painter, const QRect &rect);

// A disabled caption: white one pixel down and right, then grey in place.
void drawEmbossedText(QPainter &painter, const QRect &rect, int flags, const QString &text);

} // namespace vcl
