#pragma once

#include "vcl/tcontrol.h"

namespace vcl {

// Static text of a fixed size, drawn at the top of its box on its parent's face.
class TLabel : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Qt::Alignment alignment() const { return m_alignment; }

    bool canTakeFocus() const override { return false; }
    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

// "taCenter" and friends as Qt's horizontal alignment.
Qt::Alignment alignmentFromName(const QString &name, Qt::Alignment fallback);

} // namespace vcl
