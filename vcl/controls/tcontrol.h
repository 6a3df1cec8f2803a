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

// What every control of a form shares: what kind of control it is, its place
// in the tab order, whether it is a tab stop, its own font or its parent's,
// and its click notification.
class TControl {
public:
    // What kind of control it is, said once where it is made.
    enum Trait {
        // Pages, labels, pictures and forms never hold the focus themselves.
        NeverFocused = 0x1,
        // Keys the control handles itself; the form handles the rest.
        TakesArrows = 0x2,
        TakesCharacters = 0x4,
        // Text views and lists get a sunken frame drawn around them by their
        // parent.
        FramedByParent = 0x8,
    };
    Q_DECLARE_FLAGS(Traits, Trait)

    explicit TControl(QWidget *self, Traits traits = {}) : m_self(self), m_traits(traits) {}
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

    bool canTakeFocus() const { return !m_traits.testFlag(NeverFocused); }
    bool wantsArrows() const { return m_traits.testFlag(TakesArrows); }
    bool wantsChars() const { return m_traits.testFlag(TakesCharacters); }
    bool framedByParent() const { return m_traits.testFlag(FramedByParent); }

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
    Traits m_traits;
    int m_tabOrder = -1;
    bool m_tabStop = false;
    bool m_hasOwnFont = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TControl::Traits)

} // namespace vcl
