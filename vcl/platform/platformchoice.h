// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace vcl {

// The Qt platform the programs ask for when the user has chosen none. Windows
// place themselves (centred title screen and dialogs), which Wayland does not
// allow a client to do, so a Wayland session gets the X11 platform through
// XWayland, with Wayland itself as the fallback when no X server is there.
// Empty: leave Qt's own choice.
QByteArray preferredPlatform(const QByteArray &qpaPlatform, const QByteArray &waylandDisplay,
                             const QByteArray &sessionType);

// The argument vector handed to Qt: the program name, "-platform" and the
// preferred platform when there is one, and "-platformtheme" with the plain
// theme of kPlatformTheme. The storage is static and lasts for the program's
// run, as QApplication requires. Also tells Qt not to take the desktop's
// settings, so that a GNOME or KDE session does not bring in its theme either.
char **qtArguments(int &argc, char *programName);

// The platform theme the programs run under, whatever the session names
// (QT_QPA_PLATFORMTHEME, or the theme of a GNOME or KDE desktop). A
// desktop's theme brings its own icons, its own keys (Return pressing the
// focused button, or opening a list's pop-up, instead of the default button)
// and its own order of dialog buttons; the plain one keeps Qt's own.
inline constexpr char kPlatformTheme[] = "generic";

} // namespace vcl
