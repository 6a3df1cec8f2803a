// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/minimisedmodal.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace vcl {

namespace {

// The X Input 2 device events Qt takes the mouse from: the window the event
// is for stands at this place in each (xcb's xcb_input_button_press_event_t,
// without its header).
struct InputDeviceEvent {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
};
constexpr uint16_t kInputKeyPress = 2;
constexpr uint16_t kInputButtonPress = 4;

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void bringBack(QWidget *box)
{
    box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->raise();
    box->activateWindow();
}

} // namespace

MinimisedModalReturn::MinimisedModalReturn()
{
    if (xcb_connection_t *c = connection()) {
        static const char name[] = "XInputExtension";
        xcb_query_extension_reply_t *reply =
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
        if (reply && reply->present)
            m_inputExtension = reply->major_opcode;
        std::free(reply);
    }
}

bool MinimisedModalReturn::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *e = static_cast<const xcb_generic_event_t *>(message);
    xcb_window_t target = XCB_WINDOW_NONE;
    switch (e->response_type & 0x7f) {
    case XCB_KEY_PRESS:
        target = reinterpret_cast<const xcb_key_press_event_t *>(e)->event;
        break;
    case XCB_BUTTON_PRESS:
        target = reinterpret_cast<const xcb_button_press_event_t *>(e)->event;
        break;
    case XCB_GE_GENERIC: {
        const auto *ge = reinterpret_cast<const InputDeviceEvent *>(e);
        if (m_inputExtension && ge->extension == m_inputExtension &&
            (ge->eventType == kInputButtonPress || ge->eventType == kInputKeyPress))
            target = ge->event;
        break;
    }
    default:
        return false;
    }
    QWidget *box = QApplication::activeModalWidget();
    if (target == XCB_WINDOW_NONE || !box || !box->isMinimized() || box->internalWinId() == target)
        return false;
    // After the event: Qt goes on with it (and keeps it from the blocked
    // window) as usual.
    QMetaObject::invokeMethod(
        box,
        [box = QPointer<QWidget>(box)] {
            if (box && box->isVisible() && box->isMinimized())
                bringBack(box);
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace vcl
