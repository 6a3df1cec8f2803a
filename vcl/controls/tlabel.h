// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QPointer>

namespace vcl {

// Static text of a fixed size, drawn at the top of its box on its parent's face.
class TLabel : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Qt::Alignment alignment() const { return m_alignment; }
    // The control this label names, such as the text view under a page's
    // heading; a screen reader reads the caption as that control's name.
    QWidget *focusControl() const { return m_focusControl; }
    void setFocusControl(QWidget *control) { m_focusControl = control; }
    // The label beside a control that names it, or null.
    static TLabel *labelFor(const QWidget *control);

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QPointer<QWidget> m_focusControl;
};

} // namespace vcl
