// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/timage.h"

#include "vcl/controls/picture.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace vcl {

namespace {

// Every picture control there is. A file shown by several (the title
// screen's picture is the About box's too) is read and converted once, and
// held once, for as long as one of them shows it.
std::vector<const TImage *> &pictureControls()
{
    static auto *all = new std::vector<const TImage *>;
    return *all;
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent), TControl(this, NeverFocused)
{
    setFocusPolicy(Qt::NoFocus);
    pictureControls().push_back(this);
}

TImage::~TImage()
{
    std::vector<const TImage *> &all = pictureControls();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const TImage *TImage::showingTheSame() const
{
    for (const TImage *other : pictureControls())
        if (other != this && other->m_source == m_source && !other->m_picture.isNull())
            return other;
    return nullptr;
}

void TImage::setPicture(const QString &resourcePath)
{
    m_source = resourcePath;
    m_shown = QPixmap();
    if (const TImage *same = showingTheSame()) {
        m_picture = same->m_picture;
        m_shown = same->m_shown;
    } else {
        m_picture = readPicture(resourcePath);
    }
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
    if (m_shown.isNull()) {
        const TImage *same = showingTheSame();
        m_shown = same && !same->m_shown.isNull() ? same->m_shown : QPixmap::fromImage(m_picture);
    }
    QPainter p(this);
    if (m_stretch)
        p.drawPixmap(rect(), m_shown);
    else
        p.drawPixmap(0, 0, m_shown);
}

} // namespace vcl
