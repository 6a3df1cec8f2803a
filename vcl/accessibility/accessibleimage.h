// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace vcl {

class TImage;

// A picture: a graphic named by the short description its form gives it (the
// widget's accessible description), which is also its image description. The
// object's own description stays empty rather than repeat the name.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(TImage *image);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    TImage *image() const;
};

} // namespace vcl
