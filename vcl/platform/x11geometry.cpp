// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/x11geometry.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace vcl::x11 {

namespace {

// Reads and moves windows over Qt's own X connection, which is looked up again at each call, with
// no result kept between calls. The public functions fetch that connection first and return an
// empty value when there is none, which covers every platform but xcb. Window manager properties
// are read through atom() and cardinals(), where each failure becomes an empty list, so callers
// need only check the length. Moving a window is the one change made here, and it waits for no
// reply.
xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
// xcb allocates replies with malloc and leaves them to the caller, so they are released with free,
// not delete. A null reply may be wrapped too.
template <class Reply> Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 1 asks only for an atom that already exists: a name nobody has interned gives none, and
    // no window can have such a property.
    const auto reply = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, uint16_t(std::char_traits<char>::length(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A CARDINAL[] property, empty when it is not set.
std::vector<quint32> cardinals(xcb_connection_t *c, xcb_window_t window, const char *name, uint32_t count)
{
    const xcb_atom_t property = atom(c, name);
    if (property == XCB_ATOM_NONE)
        return {};
    // `count` is in 32-bit units and is an upper limit, so the list can come back shorter.
    const auto reply = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, count), nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 make 4 values. They are copied before the reply is freed.
    return std::vector<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

QRect rootGeometry()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    // Read from the setup data that came with the connection, so this needs no round trip.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels) : QRect();
}

QRect workArea()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const std::vector<quint32> current = cardinals(c, root(c), "_NET_CURRENT_DESKTOP", 1);
    const quint32 desktop = current.empty() ? 0 : current.front();
    // x, y, width, height for each desktop.
    const std::vector<quint32> areas = cardinals(c, root(c), "_NET_WORKAREA", 4 * (desktop + 1));
    // For desktop 2 the list must hold 12 values, and its area is values 8 to 11.
    if (areas.size() < 4 * (desktop + 1))
        return {};
    const quint32 *a = areas.data() + 4 * desktop;
    return QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
}

QRect clientRect(WId window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return {};
    const auto id = xcb_window_t(window);
    const auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // A window's own position is relative to its parent, which is the frame once a window manager
    // has reparented it; translating its corner 0, 0 gives root coordinates.
    const auto at =
        own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root(c), 0, 0), nullptr));
    if (!geometry || !at)
        return {};
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

std::optional<QMargins> frameExtents(WId window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return std::nullopt;
    // left, right, top, bottom
    const std::vector<quint32> e = cardinals(c, xcb_window_t(window), "_NET_FRAME_EXTENTS", 4);
    if (e.size() != 4)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, so the middle two swap: 4, 5, 24, 6 becomes
    // QMargins(4, 24, 5, 6).
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

void moveClient(WId window, QPoint topLeft)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const int32_t values[] = {topLeft.x(), topLeft.y()};
    // The values must follow the order of the mask bits, x before y.
    xcb_configure_window(c, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
}

} // namespace vcl::x11
