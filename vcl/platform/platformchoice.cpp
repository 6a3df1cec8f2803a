// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/platformchoice.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace vcl {

QByteArray preferredPlatform(const QByteArray &qpaPlatform, const QByteArray &waylandDisplay,
                             const QByteArray &sessionType)
{
    if (!qpaPlatform.isEmpty())
        return {};
    // Either sign of Wayland is enough: with WAYLAND_DISPLAY empty, a session type of "wayland"
    // still leads to the list below.
    if (waylandDisplay.isEmpty() && sessionType != "wayland")
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

char **qtArguments(int &argc, char *programName)
{
    static QByteArray platform;
    static char platformOption[] = "-platform";
    static char themeOption[] = "-platformtheme";
    static QByteArray theme(kPlatformTheme);
    // Room for the fullest case: the name, two options with a value each, and the closing null, 1
    // + 4 + 1 = 6.
    static char *argv[6] = {};
    platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                 qgetenv("XDG_SESSION_TYPE"));
    // Only an output: it ends as 5 with a preferred platform and 3 without.
    argc = 0;
    argv[argc++] = programName;
    if (!platform.isEmpty()) {
        argv[argc++] = platformOption;
        // Points into the static array's own buffer, so platform must stay unchanged while Qt
        // holds argv.
        argv[argc++] = platform.data();
    }
    argv[argc++] = themeOption;
    argv[argc++] = theme.data();
    argv[argc] = nullptr;
    QGuiApplication::setDesktopSettingsAware(false);
    return argv;
}

} // namespace vcl
