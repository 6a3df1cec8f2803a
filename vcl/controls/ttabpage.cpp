// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/ttabpage.h"

#include "vcl/controls/paint.h"

#include <QPainter>

namespace vcl {

TTabPage::TTabPage(QWidget *parent) : QWidget(parent), TControl(this, NeverFocused)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void TTabPage::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    // Only stored here: paintEvent does not draw it. The notebook reads it through caption() when
    // it measures and draws the tab, so the text appears there, outside this widget.
    m_caption = props.string("Caption");
}

void TTabPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawChildFrames(this, p);
}

} // namespace vcl
