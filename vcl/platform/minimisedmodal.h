// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

namespace vcl {

// A modal box that the reader minimised (the window manager offers its
// minimize button whatever the box asks for) leaves the windows it blocks
// unable to take a click or a key. A click or a key press on one of them
// brings the box back on top, active and still modal. Works on X; elsewhere
// it does nothing.
class MinimisedModalReturn final : public QAbstractNativeEventFilter {
public:
    MinimisedModalReturn();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    quint8 m_inputExtension = 0;
};

} // namespace vcl
