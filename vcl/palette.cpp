/*
 * Writes one fixed scheme of grey, white, black and navy into the application-wide QPalette and
 * gives single colours of it back to callers. The reading functions keep no copy: each looks in
 * the application palette at every call, so they follow any later change of it. Called before
 * installClassicPalette, they return whatever palette the application has by then.
 */
#include "vcl/palette.h"

#include <QApplication>
#include <QPalette>

namespace vcl {

void installClassicPalette()
{
    // Starts from the palette in force, so roles not set below, such as Link, keep their colours.
    QPalette p = QApplication::palette();
    const QColor face(192, 192, 192), shadow(128, 128, 128), white(255, 255, 255), black(0, 0, 0);
    const QColor navy(0, 0, 128);
    // Inactive gets the same colours as Active, so a selection stays navy when its window loses
    // the focus.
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
        // The three text roles are the ones that differ by group: 128 grey when disabled, black
        // otherwise.
        p.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? shadow : black);
        p.setColor(group, QPalette::Text, group == QPalette::Disabled ? shadow : black);
        p.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? shadow : black);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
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
    // The group is named because Text differs between groups; this gives the enabled colour.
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
