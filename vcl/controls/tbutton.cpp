// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tbutton.h"

#include "vcl/controls/caption.h"
#include "vcl/controls/modalblocking.h"
#include "vcl/controls/modalhost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vcl {

TButton::TButton(QWidget *parent) : QAbstractButton(parent), TControl(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setTabStop(true);
    connect(this, &QAbstractButton::clicked, this, &TButton::onClicked);
    // The doubled outline follows the focus across the form's buttons. Only
    // a button whose outline changes is repainted: every focus move in the
    // program raises this, and repainting them all made each one costly.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (showsDefaultFrame() != m_outlinePainted)
            update();
    });
}

// A focused button being destroyed hands the focus on from QWidget's
// destructor, after this part of it is gone: it must hear nothing of that.
TButton::~TButton()
{
    disconnect(m_focusWatch);
}

void TButton::setDefault(bool d)
{
    m_default = d;
    update();
}

QChar TButton::accelerator() const
{
    return parseCaption(text()).accelerator;
}

void TButton::press()
{
    if (isEnabled())
        QAbstractButton::click();
}

bool TButton::actsAsDefault() const
{
    if (!isEnabled() || !isVisibleTo(window()))
        return false;
    QWidget *focus = window()->focusWidget();
    if (focus == this)
        return true;
    return m_default && !qobject_cast<TButton *>(focus);
}

bool TButton::showsDefaultFrame() const
{
    return hasFocus() || (window()->isActiveWindow() && actsAsDefault());
}

void TButton::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    setTabStop(props.boolean("TabStop", true));
    if (props.has("Caption"))
        setText(props.string("Caption"));
    m_default = props.boolean("Default", m_default);
    m_modalResult = props.integer("ModalResult", m_modalResult);
}

void TButton::onClicked()
{
    if (blockedByModalWindow(this))
        return;
    if (m_modalResult != 0) {
        if (auto *host = dynamic_cast<ModalHost *>(window()))
            host->setModalResult(m_modalResult);
    }
    fireClick();
}

bool TButton::event(QEvent *event)
{
    // The mnemonic is the only shortcut a button holds. One that names two
    // buttons moves the focus between them, as Qt does.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        press();
        return true;
    }
    return QAbstractButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(event->modifiers() & Qt::AltModifier)) {
            press();
            return;
        }
        break;
    case Qt::Key_Space:
        QAbstractButton::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Arrows, letters and the rest are the form's.
    event->ignore();
}

void TButton::paintEvent(QPaintEvent *)
{
    noteOutlinePainted();
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = text();
    if (isDown())
        opt.state |= QStyle::State_Sunken;
    else
        opt.state |= QStyle::State_Raised;
    if (showsDefaultFrame())
        opt.features |= QStyleOptionButton::DefaultButton;
    p.drawControl(QStyle::CE_PushButton, opt);
}

} // namespace vcl
