// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/palette.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace vcl {

void installClassicLook()
{
    // Another style paints its own button faces, dark under a dark theme,
    // beneath the black captions; Fusion paints them from the palette.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The standard dialogs and message boxes: the plain desktop's font, not
    // the session theme's.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));

    const QColor face(192, 192, 192), shadow(128, 128, 128), white(255, 255, 255), black(0, 0, 0);
    const QColor navy(0, 0, 128);
    // Every role from the classic colours, none left to the session's theme.
    QPalette p(face, face);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::AlternateBase, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, face);
        p.setColor(group, QPalette::Mid, shadow);
        p.setColor(group, QPalette::Dark, shadow);
        p.setColor(group, QPalette::Shadow, black);
        p.setColor(group, QPalette::Highlight, navy);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? shadow : black);
        p.setColor(group, QPalette::Text, group == QPalette::Disabled ? shadow : black);
        p.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? shadow : black);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::PlaceholderText, shadow);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    QApplication::setPalette(p);
}

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}
QColor buttonShadow()
{
    return QApplication::palette().color(QPalette::Dark);
}
QColor buttonHighlight()
{
    return QApplication::palette().color(QPalette::Light);
}
QColor windowColor()
{
    return QApplication::palette().color(QPalette::Base);
}
QColor windowText()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Text);
}
QColor highlightColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}
QColor highlightText()
{
    return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
}

} // namespace vcl
