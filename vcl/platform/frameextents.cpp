// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/frameextents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <unordered_set>
#include <xcb/xcb.h>

namespace vcl {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for any window manager that is not stuck.
constexpr std::chrono::milliseconds kAnswerBound{1000};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A connection of our own to the same display: the answer is waited for on
// it, so Qt's connection and the events on it are left alone.
class Asker {
public:
    Asker()
    {
        m_c = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_request = atom(m_c, "_NET_REQUEST_FRAME_EXTENTS");
        m_extents = atom(m_c, "_NET_FRAME_EXTENTS");
        m_supported = atom(m_c, "_NET_SUPPORTED");
    }
    ~Asker() { xcb_disconnect(m_c); }
    Asker(const Asker &) = delete;
    Asker &operator=(const Asker &) = delete;

    std::optional<QMargins> ask(xcb_window_t window)
    {
        if (xcb_connection_has_error(m_c) || !windowManagerTakesRequests())
            return std::nullopt;
        discardEvents();
        // Told of the answer as the window manager writes it on the window.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_request;
        xcb_send_event(m_c, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_c);
        const bool answered = waitForAnswer(window);
        const uint32_t none = 0;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &none);
        xcb_flush(m_c);
        return answered ? extents(window) : std::nullopt;
    }

private:
    bool windowManagerTakesRequests()
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, m_root, m_supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
        bool found = false;
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            const int n = xcb_get_property_value_length(reply) / 4;
            found = std::find(atoms, atoms + n, m_request) != atoms + n;
        }
        std::free(reply);
        return found;
    }

    void discardEvents()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c))
            std::free(e);
    }

    bool waitForAnswer(xcb_window_t window)
    {
        const Clock::time_point deadline = Clock::now() + kAnswerBound;
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                const bool answer = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                    reinterpret_cast<xcb_property_notify_event_t *>(e)->window == window &&
                                    reinterpret_cast<xcb_property_notify_event_t *>(e)->atom == m_extents;
                std::free(e);
                if (answer)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(m_c))
                return false;
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()));
        }
    }

    std::optional<QMargins> extents(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, m_extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        std::optional<QMargins> result;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            // left, right, top, bottom
            const auto *e = static_cast<const quint32 *>(xcb_get_property_value(reply));
            result = QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        }
        std::free(reply);
        return result;
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_request = XCB_ATOM_NONE;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
    xcb_atom_t m_supported = XCB_ATOM_NONE;
};

// A window manager may answer by framing the window for pretend (openbox
// does) and tell the window, in a ConfigureNotify of its own making, that it
// stands where that pretend frame stood, which may be the screen's corner. Qt would take that for the
// window's place and send it back with the window's next change of size, moving the window there. So, from
// the ask until the window manager really frames or maps the window, such reports on Qt's connection are
// dropped; the X server's own reports are left alone.
class PretendPlaces final : public QAbstractNativeEventFilter {
public:
    void expect(xcb_window_t window)
    {
        if (m_installedOn != QCoreApplication::instance()) {
            m_installedOn = QCoreApplication::instance();
            m_windows.clear();
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
        m_windows.insert(window);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (m_windows.empty() || eventType != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        const bool madeUp = e->response_type & 0x80;
        switch (e->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
            return madeUp &&
                   m_windows.count(reinterpret_cast<const xcb_configure_notify_event_t *>(e)->window);
        case XCB_REPARENT_NOTIFY: {
            // Into the window manager's frame; back to the root when a
            // hidden window is let go, which may still come after the ask.
            const auto *r = reinterpret_cast<const xcb_reparent_notify_event_t *>(e);
            if (!madeUp && !isRoot(r->parent))
                m_windows.erase(r->window);
            return false;
        }
        case XCB_MAP_NOTIFY:
            if (!madeUp)
                m_windows.erase(reinterpret_cast<const xcb_map_notify_event_t *>(e)->window);
            return false;
        case XCB_DESTROY_NOTIFY:
            m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t *>(e)->window);
            return false;
        default:
            return false;
        }
    }

private:
    static bool isRoot(xcb_window_t window)
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return false;
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())); it.rem;
             xcb_screen_next(&it)) {
            if (it.data->root == window)
                return true;
        }
        return false;
    }

    QPointer<QCoreApplication> m_installedOn;
    std::unordered_set<xcb_window_t> m_windows;
};

xcb_connection_t *qtConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

std::optional<QMargins> askFrameExtents(WId window)
{
    xcb_connection_t *qt = qtConnection();
    if (!qt || !window)
        return std::nullopt;
    // Everything Qt has set on the window so far is in place on the server
    // before the window manager is asked: a round trip on Qt's connection.
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    static PretendPlaces pretend;
    pretend.expect(xcb_window_t(window));
    static Asker asker;
    return asker.ask(xcb_window_t(window));
}

} // namespace vcl
