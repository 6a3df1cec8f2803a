// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

namespace vcl {

// One page of a tabbed notebook: a container captioned with its tab's text.
class TTabPage : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TTabPage(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

} // namespace vcl
