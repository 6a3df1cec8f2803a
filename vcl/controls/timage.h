// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QImage>
#include <QPixmap>

namespace vcl {

// A picture drawn at its own size from the top-left corner, clipped to the
// control; stretched over the control when the description says so.
class TImage : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    const QImage &picture() const { return m_picture; }
    void setPicture(const QString &resourcePath);

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Another picture control showing the same file, whose copy this one
    // can share.
    const TImage *showingTheSame() const;

    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    QString m_source;
    QImage m_picture;
    // The picture in the screen's own format, made at its first paint:
    // drawing the bitmap's palette colours anew at every paint is the
    // slower way, and for a picture of a hundred rows and more Qt hands it
    // to threads of their own.
    QPixmap m_shown;
    bool m_stretch = false;
};

} // namespace vcl
