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

// The argument vector handed to Qt: the program name, then "-platform" and
// the preferred platform when there is one. The storage is static and lasts
// for the program's run, as QApplication requires.
char **qtArguments(int &argc, char *programName);

} // namespace vcl
