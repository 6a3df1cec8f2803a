// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/timage.h"

#include "vcl/controls/picture.h"

#include <QPainter>

namespace vcl {

TImage::TImage(QWidget *parent) : QWidget(parent), TControl(this, NeverFocused)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString &resourcePath)
{
    m_source = resourcePath;
    m_picture = readPicture(resourcePath);
    m_shown = QPixmap();
    if (m_picture.isNull())
        qWarning("Cannot read picture %s", qPrintable(resourcePath));
    update();
}

void TImage::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    m_stretch = props.boolean("Stretch", false);
    if (props.has("Picture"))
        setPicture(props.string("Picture"));
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    if (m_shown.isNull())
        m_shown = QPixmap::fromImage(m_picture);
    QPainter p(this);
    if (m_stretch)
        p.drawPixmap(rect(), m_shown);
    else
        p.drawPixmap(0, 0, m_shown);
}

} // namespace vcl
