// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/paint.h"
#include "vcl/controls/tcontrol.h"

namespace vcl {

// A framed container: an outer and an inner bevel, an optional caption.
// It can hold the focus (arrow keys reach it) but shows no focus mark.
class TPanel : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
};

} // namespace vcl
