#pragma once

#include <QAccessibleWidget>

namespace vcl {

class TImage;

// A picture: a graphic whose name and description are the short description
// its form gives it (the widget's accessible description).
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
