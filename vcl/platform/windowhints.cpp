// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/windowhints.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace vcl {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr quint32 kHintsFunctions = 1u << 0;
// The two flags go in the first field and say which of the later fields count; the decoration bits
// go in the third.
constexpr quint32 kHintsDecorations = 1u << 1;
constexpr quint32 kDecorBorder = 1u << 1;
constexpr quint32 kDecorTitle = 1u << 3;
constexpr quint32 kDecorMenu = 1u << 4;
constexpr quint32 kDecorMinimize = 1u << 5;
constexpr quint32 kDecorMaximize = 1u << 6;

// Asked of the X server once: a round trip at every window shown would
// delay each opening.
xcb_atom_t motifHintsAtom(xcb_connection_t *c)
{
    // Remembered for one connection and asked again only when another is passed. A failed request
    // is remembered too, as no atom, so it is not repeated.
    static xcb_connection_t *askedOf = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (askedOf != c) {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        askedOf = c;
    }
    return atom;
}

} // namespace

void askForDecorations(QWidget *window, const FrameDecorations &decorations)
{
    // internalWinId() gives 0 for a widget without a native window, where winId() would create
    // one.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_window_t id = xcb_window_t(window->internalWinId());
    const xcb_atom_t atom = motifHintsAtom(c);
    if (atom == XCB_ATOM_NONE)
        return;

    quint32 hints[5] = {0, 0, 0, 0, 0};
    // Keep the functions Qt asked for.
    xcb_get_property_reply_t *old =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom, atom, 0, 5), nullptr);
    // Five 32-bit fields make 20 bytes; an unset property or one of another shape leaves the
    // zeros.
    if (old && old->format == 32 && xcb_get_property_value_length(old) == int(sizeof hints))
        memcpy(hints, xcb_get_property_value(old), sizeof hints);
    free(old);

    // Old flags of 7 become 3: functions stay in force with their field, while input mode and
    // status no longer count.
    hints[0] = (hints[0] & kHintsFunctions) | kHintsDecorations;
    // Built from nothing, so none of Qt's own decoration bits survive. Border and title give 2 + 8
    // = 10; a system menu and minimize box make it 58.
    hints[2] = kDecorBorder | kDecorTitle;
    if (decorations.systemMenu)
        hints[2] |= kDecorMenu;
    if (decorations.minimize)
        hints[2] |= kDecorMinimize;
    if (decorations.maximize)
        hints[2] |= kDecorMaximize;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, hints);
    // xcb only queues the change; the flush sends it without waiting for a reply.
    xcb_flush(c);
}

void sendWindowSystemRequests()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *c = x11 ? x11->connection() : nullptr)
        xcb_flush(c);
}

} // namespace vcl
