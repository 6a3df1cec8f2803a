// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/paint.h"

#include "vcl/controls/palette.h"
#include "vcl/controls/tcontrol.h"
#include "vcl/controls/widgetcontrol.h"

#include <QPainter>
#include <QWidget>

namespace vcl {

namespace {

// Shared drawing for controls: frames, bevels, focus dots and greyed text. A child's sunken frame
// lies outside its own geometry, so its container paints it, and a panel beneath the child repeats
// the part that it would otherwise cover. Both paths ask wantsFrame, which also turns away the
// null that qobject_cast gives for children that are not widgets.
bool wantsFrame(QWidget *w)
{
    if (!w || w->isWindow() || w->isHidden())
        return false;
    TControl *c = asControl(w);
    return c && c->framedByParent();
}

// The frame just outside `r`: shadow above and to the left, highlight below
// and to the right.
void drawSunkenFrame(QPainter &painter, const QRect &control)
{
    // For a control at 10,10 of 20 by 20, r runs from 9 to 29: the shadow lies on row and column
    // 9, the highlight on row and column 30, so no line touches the control's own pixels 10 to 29.
    const QRect r = control.adjusted(-1, -1, 0, 0);
    painter.setPen(buttonShadow());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter.setPen(buttonHighlight());
    painter.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
    painter.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
}

} // namespace

void drawChildFrames(QWidget *container, QPainter &painter)
{
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (wantsFrame(w))
            drawSunkenFrame(painter, w->geometry());
    }
}

void drawOverlyingFrames(QWidget *panel, QPainter &painter)
{
    QWidget *parent = panel->parentWidget();
    if (!parent)
        return;
    const QObjectList &siblings = parent->children();
    // Qt keeps children in stacking order, so only the siblings after the panel lie above it.
    for (qsizetype i = siblings.indexOf(panel) + 1; i < siblings.size(); ++i) {
        auto *w = qobject_cast<QWidget *>(siblings[i]);
        // Grown by the frame's pixel on each side, so a control that only borders the panel counts
        // too. Taking off the panel's position turns parent coordinates into the panel's own.
        if (wantsFrame(w) && w->geometry().adjusted(-1, -1, 1, 1).intersects(panel->geometry()))
            drawSunkenFrame(painter, w->geometry().translated(-panel->pos()));
    }
}

QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return rect;
    const QColor topLeft = bevel == Bevel::Raised ? buttonHighlight() : buttonShadow();
    const QColor bottomRight = bevel == Bevel::Raised ? buttonShadow() : buttonHighlight();
    QRect r = rect;
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        // Drawn second, so this colour takes the corners that both pairs of lines share. The
        // painter keeps this pen afterwards.
        painter.setPen(bottomRight);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

void drawFocusRect(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setPen(Qt::black);
    const QRect r = rect.normalized();
    for (int x = r.left(); x <= r.right(); x += 2) {
        painter.drawPoint(x, r.top());
        painter.drawPoint(x, r.bottom());
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        painter.drawPoint(r.left(), y);
        painter.drawPoint(r.right(), y);
    }
    painter.restore();
}

void drawEmbossedText(QPainter &painter, const QRect &rect, int flags, const QString &text)
{
    painter.save();
    painter.setPen(buttonHighlight());
    // The highlight goes first, so that the shadow text covers it where they overlap.
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(buttonShadow());
    painter.drawText(rect, flags, text);
    painter.restore();
}

} // namespace vcl
