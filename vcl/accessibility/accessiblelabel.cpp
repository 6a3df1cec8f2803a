#include "vcl/accessibility/accessiblelabel.h"

#include "vcl/accessibility/accessiblefactory.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tpanel.h"

namespace vcl {

AccessibleLabel::AccessibleLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TLabel *AccessibleLabel::label() const
{
    return static_cast<TLabel *>(widget());
}

QAccessible::Role AccessibleLabel::role() const
{
    return label()->focusControl() ? QAccessible::Heading : QAccessible::StaticText;
}

QString AccessibleLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return spokenCaption(label()->caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleLabel::relations(QAccessible::Relation match) const
{
    auto rels = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->focusControl()) {
        if (QAccessibleInterface *target = QAccessible::queryAccessibleInterface(label()->focusControl()))
            rels.append({target, QAccessible::Labelled});
    }
    return rels;
}

AccessiblePanel::AccessiblePanel(TPanel *panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

TPanel *AccessiblePanel::panel() const
{
    return static_cast<TPanel *>(widget());
}

bool AccessiblePanel::isTextLine() const
{
    return !panel()->caption().isEmpty() && childCount() == 0;
}

QAccessible::Role AccessiblePanel::role() const
{
    return isTextLine() ? QAccessible::StaticText : QAccessible::Pane;
}

QString AccessiblePanel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && panel()->accessibleName().isEmpty())
        return spokenCaption(panel()->caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessiblePanel::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (isTextLine())
        s.readOnly = true;
    else
        s.focusable = true; // the arrow keys reach a panel, though it shows no mark
    return s;
}

} // namespace vcl
