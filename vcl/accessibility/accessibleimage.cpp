// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessibleimage.h"

#include "vcl/controls/timage.h"

namespace vcl {

AccessibleImage::AccessibleImage(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

TImage *AccessibleImage::image() const
{
    return static_cast<TImage *>(widget());
}

QString AccessibleImage::text(QAccessible::Text t) const
{
    // The short description is the picture's name; a reader hears it once.
    if (t == QAccessible::Name && image()->accessibleName().isEmpty())
        return image()->accessibleDescription();
    if (t == QAccessible::Description && image()->accessibleName().isEmpty())
        return {};
    return QAccessibleWidget::text(t);
}

void *AccessibleImage::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleImage::imageDescription() const
{
    return image()->accessibleDescription();
}

QSize AccessibleImage::imageSize() const
{
    // What shows: the picture, clipped to the control.
    return image()->picture().size().boundedTo(image()->size());
}

QPoint AccessibleImage::imagePosition() const
{
    return rect().topLeft();
}

} // namespace vcl
