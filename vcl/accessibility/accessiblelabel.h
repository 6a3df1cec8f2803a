#pragma once

#include <QAccessibleWidget>

namespace vcl {

class TLabel;
class TPanel;

// A label read as its caption: a heading when it names a control (a page's
// heading over its text view), plain static text otherwise.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel *label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    TLabel *label() const;
};

// A panel: a captioned panel with nothing inside reads as a line of text (the
// section menu's "Menu" and its instruction), any other as a grouping panel.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel *panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    TPanel *panel() const;
    bool isTextLine() const;
};

} // namespace vcl
