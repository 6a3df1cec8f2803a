// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QAbstractButton>

namespace vcl {

// A push button. Pressing it sets its form's modal result, when it has one,
// and raises its click notification. Enter or Space press it while focused.
//
// Its accelerator letter (the one after `&` in the caption) presses it two
// ways. Alt+letter is Qt's own mnemonic: QAbstractButton::setText registers it
// as a window shortcut, and the shortcut presses the button at once, as the
// bare letter does (Qt's own answer, a click 100 ms later, could land after
// the reader had gone on, in a window a modal box then blocked). The bare
// letter, while the focused control takes no characters itself, is
// TForm::pressAccelerator's work, through accelerator().
//
// A click that reaches it while a modal window blocks its window (a screen
// reader's press, given before the box opened and carried out after) does
// nothing.
class TButton : public QAbstractButton, public TControl {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr);
    ~TButton() override;

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool isDefault() const { return m_default; }
    void setDefault(bool d);
    void setModalResult(int result) { m_modalResult = result; }
    // The caption's accelerator letter in upper case, or a null character.
    QChar accelerator() const;

    // Presses the button as Enter or an accelerator letter does.
    void press();

    // Whether Enter presses it, unless the focused control takes Enter
    // itself: the focused button, or the default button while no other button
    // holds the focus; never while it is disabled or hidden.
    bool actsAsDefault() const;
    // Whether the doubled outline shows: focused, or acting as the default
    // while its window is active.
    bool showsDefaultFrame() const;

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Paint events call this first: a focus change repaints the button only
    // when it changes whether the outline shows.
    void noteOutlinePainted() { m_outlinePainted = showsDefaultFrame(); }
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    QSize sizeHint() const override { return size(); }

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    void onClicked();

    bool m_default = false;
    int m_modalResult = 0;
    bool m_outlinePainted = false;
    // To the application's focus changes; ended before the button is.
    QMetaObject::Connection m_focusWatch;
};

} // namespace vcl
