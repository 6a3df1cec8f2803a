// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/propertyreader.h"
#include "vcl/core/formfont.h"

#include <QObject>
#include <QWidget>
#include <functional>

namespace vcl {

using TNotifyEvent = std::function<void(QObject *sender)>;

// What every control of a form shares: whether it can hold the focus, its
// place in the tab order, whether it is a tab stop, its own font or its
// parent's, and its click notification.
class TControl {
public:
    // Pages, labels, pictures and forms never hold the focus themselves.
    enum FocusRole { Focusable, NeverFocused };

    explicit TControl(QWidget *self, FocusRole focus = Focusable) : m_self(self), m_focus(focus) {}
    virtual ~TControl() = default;
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    QWidget *widget() const { return m_self; }

    int tabOrder() const { return m_tabOrder; }
    void assignTabOrder(int order) { m_tabOrder = order; }
    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool stop) { m_tabStop = stop; }

    // A font of the control's own; a control without one takes its parent's.
    void setOwnFont(const FormFont &font);

    // Whether the control can hold the focus at all.
    bool canTakeFocus() const { return m_focus == Focusable; }
    // Keys the control handles itself; the form handles the rest.
    virtual bool wantsArrows() const { return false; }
    virtual bool wantsChars() const { return false; }
    // Text views and lists get a sunken frame drawn around them by their parent.
    virtual bool framedByParent() const { return false; }

    // Applies the settings of the form description; called once after every
    // control of the form exists.
    virtual void readProperties(const PropertyReader &props);

    TNotifyEvent OnClick;

protected:
    void fireClick();

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    QWidget *m_self;
    FocusRole m_focus;
    int m_tabOrder = -1;
    bool m_tabStop = false;
    bool m_hasOwnFont = false;
};

} // namespace vcl
