// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tcontrol.h"

#include "vcl/controls/dispatch.h"

#include <QPalette>

namespace vcl {

// Applies a form description's settings to the wrapped widget and hands its clicks to OnClick
// through dispatch.
void TControl::setOwnFont(const FormFont &font)
{
    m_hasOwnFont = true;
    m_self->setFont(font.screenFont());
    QPalette p = m_self->palette();
    // The Disabled group is left alone, so the font's colour does not replace the one a disabled
    // control shows.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, font.color);
        p.setColor(group, QPalette::Text, font.color);
        p.setColor(group, QPalette::ButtonText, font.color);
    }
    m_self->setPalette(p);
}

void TControl::readProperties(const PropertyReader &props)
{
    // The current value is the fallback: a description without TabOrder leaves the order as it
    // was, -1 if none was assigned.
    m_tabOrder = props.integer("TabOrder", m_tabOrder);
    m_tabStop = props.boolean("TabStop", m_tabStop);
    if (props.has("Font") && !props.boolean("ParentFont", false))
        setOwnFont(FormFont::parse(props.string("Font")));
    if (props.has("Enabled"))
        m_self->setEnabled(props.boolean("Enabled", true));
}

void TControl::fireClick()
{
    if (OnClick) {
        QObject *sender = m_self;
        dispatch([this, sender] { OnClick(sender); });
    }
}

} // namespace vcl
