// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tpanel.h"

#include "vcl/controls/alignment.h"
#include "vcl/controls/tlabel.h"

#include <QPainter>

namespace vcl {

namespace {

// A bevel as a form description names it: "bvNone", "bvLowered", "bvRaised".
Bevel bevelFromName(const QString &name, Bevel fallback)
{
    if (name == QLatin1String("bvLowered"))
        return Bevel::Lowered;
    if (name == QLatin1String("bvRaised"))
        return Bevel::Raised;
    if (name == QLatin1String("bvNone"))
        return Bevel::None;
    // Matching is exact and case-sensitive, so an empty or differently cased name ends here, and
    // the caller's fallback decides: raised for the outer bevel, none for the inner.
    return fallback;
}

} // namespace

TPanel::TPanel(QWidget *parent) : QWidget(parent), TControl(this)
{
    // This only keeps Tab and clicks from focusing the panel; a direct setFocus() call still
    // works.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void TPanel::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    m_caption = props.string("Caption");
    m_alignment = alignmentFromName(props.string("Alignment"), Qt::AlignHCenter);
    m_outer = bevelFromName(props.string("BevelOuter"), Bevel::Raised);
    m_inner = bevelFromName(props.string("BevelInner"), Bevel::None);
    m_bevelWidth = props.integer("BevelWidth", 1);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    // Order matters: the rectangle the outer bevel returns is where the inner one is drawn, and
    // what that returns bounds the caption.
    r = drawBevel(p, r, m_outer, m_bevelWidth);
    r = drawBevel(p, r, m_inner, m_bevelWidth);
    if (!m_caption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // With TextShowMnemonic, "&Print" draws as Print with its P underlined, and "&&" draws one
        // ampersand.
        p.drawText(r, int(m_alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic),
                   m_caption);
    }
    // Drawn last, so these frames lie over the bevels and caption.
    drawChildFrames(this, p);
    drawOverlyingFrames(this, p);
}

} // namespace vcl
