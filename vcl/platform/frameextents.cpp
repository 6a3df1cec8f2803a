// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/frameextents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <xcb/xcb.h>

namespace vcl {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for any window manager that is not stuck.
constexpr std::chrono::milliseconds kAnswerBound{1000};

// What a window manager frames a window by: its type, decorations, size
// hints, owner, state and names (rules may go by class or title). An answer
// asked for early stands only while all of these are as they were.
constexpr const char *kFramedBy[] = {
    "WM_NAME",          "WM_CLASS",        "WM_HINTS",     "WM_NORMAL_HINTS",
    "WM_TRANSIENT_FOR", "WM_WINDOW_ROLE",  "_NET_WM_NAME", "_NET_WM_WINDOW_TYPE",
    "_NET_WM_STATE",    "_MOTIF_WM_HINTS",
};
constexpr std::size_t kFramedByCount = std::size(kFramedBy);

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
        // Every name in one round trip.
        std::array<const char *, kFramedByCount + 3> names{};
        names[0] = "_NET_REQUEST_FRAME_EXTENTS";
        names[1] = "_NET_FRAME_EXTENTS";
        names[2] = "_NET_SUPPORTED";
        std::copy(std::begin(kFramedBy), std::end(kFramedBy), names.begin() + 3);
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies[i] = xcb_intern_atom(m_c, 0, uint16_t(std::strlen(names[i])), names[i]);
        std::array<xcb_atom_t, names.size()> atoms{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_c, cookies[i], nullptr);
            atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        m_request = atoms[0];
        m_extents = atoms[1];
        m_supported = atoms[2];
        std::copy(atoms.begin() + 3, atoms.end(), m_framedBy.begin());
    }
    ~Asker() { xcb_disconnect(m_c); }
    Asker(const Asker &) = delete;
    Asker &operator=(const Asker &) = delete;

    // Sends the question and notes what the window is framed by as the
    // window manager reads it; the answer is taken by ask().
    void request(xcb_window_t window)
    {
        if (xcb_connection_has_error(m_c) || !windowManagerTakesRequests())
            return;
        takeEvents();
        Pending &p = m_pending[window];
        p = Pending{Clock::now() + kAnswerBound, false, {}};
        send(window);
        p.framedBy = read(window).framedBy;
    }

    std::optional<QMargins> ask(xcb_window_t window)
    {
        if (xcb_connection_has_error(m_c))
            return std::nullopt;
        takeEvents();
        if (const auto it = m_pending.find(window); it != m_pending.end()) {
            // Asked early: the answer stands if the window is still framed
            // by what it was then.
            const Pending early = std::move(it->second);
            m_pending.erase(it);
            const bool answered = early.answered || waitForAnswer(window, early.deadline);
            Reading now = answered ? read(window) : Reading{};
            if (!answered || now.framedBy == early.framedBy) {
                stopWatching(window);
                return now.extents;
            }
        } else if (!windowManagerTakesRequests()) {
            return std::nullopt;
        }
        send(window);
        const bool answered = waitForAnswer(window, Clock::now() + kAnswerBound);
        stopWatching(window);
        return answered ? read(window).extents : std::nullopt;
    }

private:
    struct Pending {
        Clock::time_point deadline;
        bool answered = false;
        std::vector<std::string> framedBy;
    };

    void send(xcb_window_t window)
    {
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
    }

    void stopWatching(xcb_window_t window)
    {
        const uint32_t none = 0;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &none);
        xcb_flush(m_c);
    }

    struct Reading {
        std::vector<std::string> framedBy;
        std::optional<QMargins> extents;
    };

    // The window's properties its frame depends on and the extents the window
    // manager has written, as the X server has them now: one round trip.
    Reading read(xcb_window_t window)
    {
        std::array<xcb_get_property_cookie_t, kFramedByCount> cookies{};
        for (std::size_t i = 0; i < kFramedByCount; ++i)
            cookies[i] = xcb_get_property(m_c, 0, window, m_framedBy[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        const xcb_get_property_cookie_t extentsCookie =
            xcb_get_property(m_c, 0, window, m_extents, XCB_ATOM_CARDINAL, 0, 4);
        Reading r;
        r.framedBy.resize(kFramedByCount);
        for (std::size_t i = 0; i < kFramedByCount; ++i) {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(m_c, cookies[i], nullptr);
            if (reply) {
                const auto *data = static_cast<const char *>(xcb_get_property_value(reply));
                const int bytes = xcb_get_property_value_length(reply);
                std::string &v = r.framedBy[i];
                v.assign(reinterpret_cast<const char *>(&reply->type), sizeof reply->type);
                v.append(1, char(reply->format));
                v.append(data, std::size_t(bytes));
            }
            std::free(reply);
        }
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_c, extentsCookie, nullptr);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            // left, right, top, bottom
            const auto *e = static_cast<const quint32 *>(xcb_get_property_value(reply));
            r.extents = QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        }
        std::free(reply);
        return r;
    }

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

    // Notes an answer to a question asked early; true if it is `window`'s.
    bool take(xcb_generic_event_t *e, xcb_window_t window)
    {
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
        if (p->atom != m_extents)
            return false;
        if (const auto it = m_pending.find(p->window); it != m_pending.end())
            it->second.answered = true;
        return p->window == window;
    }

    void takeEvents()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            take(e, XCB_WINDOW_NONE);
            std::free(e);
        }
    }

    bool waitForAnswer(xcb_window_t window, Clock::time_point deadline)
    {
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                const bool answer = take(e, window);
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

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_request = XCB_ATOM_NONE;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
    xcb_atom_t m_supported = XCB_ATOM_NONE;
    std::array<xcb_atom_t, kFramedByCount> m_framedBy{};
    std::unordered_map<xcb_window_t, Pending> m_pending;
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

// Everything Qt has set on the window so far is in place on the server
// before the window manager is asked: a round trip on Qt's connection.
Asker *askerFor(WId window)
{
    xcb_connection_t *qt = qtConnection();
    if (!qt || !window)
        return nullptr;
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    static PretendPlaces pretend;
    pretend.expect(xcb_window_t(window));
    static Asker asker;
    return &asker;
}

} // namespace

void requestFrameExtents(WId window)
{
    if (Asker *asker = askerFor(window))
        asker->request(xcb_window_t(window));
}

std::optional<QMargins> askFrameExtents(WId window)
{
    Asker *asker = askerFor(window);
    return asker ? asker->ask(xcb_window_t(window)) : std::nullopt;
}

} // namespace vcl
