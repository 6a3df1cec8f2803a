// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QImage>

namespace vcl {

// A picture drawn at its own size from the top-left corner, clipped to the
// control; stretched over the control when the description says so.
class TImage : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    QString pictureSource() const { return m_source; }
    const QImage &picture() const { return m_picture; }
    void setPicture(const QString &resourcePath);

    bool canTakeFocus() const override { return false; }
    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    QImage m_picture;
    bool m_stretch = false;
};

} // namespace vcl
