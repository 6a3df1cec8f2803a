// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/nodisplay.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

namespace vcl {

namespace {

// A message kept for later. The category is copied into bytes of its own, as the context only
// lends its pointer for the length of the handler's call.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

QByteArray g_program;
QtMessageHandler g_previous = nullptr;
QList<Held> g_held;

// Why no window could be opened, as the reader can act on it.
QByteArray noDisplayLine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    // Unset, "xcb" and "xcb;wayland" all go on to the DISPLAY checks; "wayland" alone is reported
    // here by its name.
    if (!platform.isEmpty() && !platform.contains("xcb"))
        return g_program + ": cannot open its windows: the Qt platform \"" + platform +
               "\" cannot be started";
    if (display.isEmpty())
        return g_program + ": cannot open its windows: there is no display (DISPLAY is not set)";
    return g_program + ": cannot open its windows: the display " + display + " cannot be reached";
}

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt aborts the program once a handler returns from a fatal message, so the line must be
    // written and the program left from in here. _exit runs no destructors or exit handlers and
    // flushes no stdio buffers, which is why the line goes straight to the descriptor.
    if (type == QtFatalMsg) {
        const QByteArray line = noDisplayLine() + '\n';
        if (::write(STDERR_FILENO, line.constData(), size_t(line.size())) < 0) {
            // Nothing more can be said.
        }
        ::_exit(1);
    }
    g_held.append({type, QByteArray(context.category ? context.category : ""), message});
}

} // namespace

// "/usr/bin/app" gives "app", a path without a slash is returned whole, and null gives an empty
// name.
QByteArray programName(const char *programPath)
{
    const QByteArray p(programPath ? programPath : "");
    const qsizetype slash = p.lastIndexOf('/');
    return slash < 0 ? p : p.mid(slash + 1);
}

void beginWindowSystemStart(const char *programPath)
{
    // Set before the handler goes in, since a fatal message may need the name at once.
    g_program = programName(programPath);
    g_previous = qInstallMessageHandler(holdOrFail);
}

void endWindowSystemStart()
{
    // The earlier handler is back before the replay, so a message raised during it is not added to
    // the held ones.
    qInstallMessageHandler(g_previous);
    const QList<Held> held = std::exchange(g_held, {});
    for (const Held &h : held) {
        // File, line and function were not kept, hence the nulls and the 0. The category pointer
        // stays good because h outlives the call.
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        if (g_previous) {
            g_previous(h.type, context, h.message);
        } else {
            const QByteArray line = qFormatLogMessage(h.type, context, h.message).toLocal8Bit() + '\n';
            std::fputs(line.constData(), stderr);
        }
    }
}

} // namespace vcl
