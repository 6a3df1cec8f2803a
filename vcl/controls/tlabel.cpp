// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tlabel.h"

#include "vcl/controls/alignment.h"

#include <QAccessible>
#include <QPainter>

namespace vcl {

// Draws a one-line caption, reports changes made through setCaption to assistive tools, and lets
// labelFor find the label whose focusControl is a given control.
TLabel::TLabel(QWidget *parent) : QWidget(parent), TControl(this, NeverFocused)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    // Assigned directly, not through setCaption, so this step sends no NameChanged event and asks
    // for no repaint.
    m_caption = props.string("Caption");
    m_alignment = alignmentFromName(props.string("Alignment"), Qt::AlignLeft);
}

TLabel *TLabel::labelFor(const QWidget *control)
{
    if (!control || !control->parentWidget())
        return nullptr;
    // Only labels with the same parent as the control are searched, not ones nested deeper; if
    // several name it, the first in child order wins.
    const QList<TLabel *> labels =
        control->parentWidget()->findChildren<TLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (TLabel *label : labels) {
        if (label->focusControl() == control)
            return label;
    }
    return nullptr;
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    // The Inactive group is never chosen, so the text keeps its active colour while another window
    // is active.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // An ampersand marks an accelerator letter, as on every caption.
    p.drawText(rect(), int(m_alignment | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine),
               m_caption);
}

} // namespace vcl
