// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/windowclass.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <xcb/xcb.h>

namespace vcl {

namespace {

// The instance name by the usual X11 rule: RESOURCE_NAME, else the name the
// program was started by.
QString instanceName()
{
    const QString resource = qEnvironmentVariable("RESOURCE_NAME");
    if (!resource.isEmpty())
        return resource;
    const QStringList args = QCoreApplication::arguments();
    return args.isEmpty() ? QString() : QFileInfo(args.first()).fileName();
}

} // namespace

WindowClass::WindowClass(const QString &className, QObject *parent) : QObject(parent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || className.isEmpty())
        return;
    m_property = property(instanceName(), className);
    qApp->installEventFilter(this);
}

WindowClass::~WindowClass()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QByteArray WindowClass::property(const QString &instance, const QString &className)
{
    QByteArray value = instance.toLocal8Bit();
    value += '\0';
    value += className.toLocal8Bit();
    value += '\0';
    return value;
}

bool WindowClass::eventFilter(QObject *watched, QEvent *event)
{
    // Qt writes its own class as it creates the native window; this comes
    // right after, still before the window is mapped.
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        if (auto *window = qobject_cast<QWindow *>(watched)) {
            auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
            if (x11 && x11->connection()) {
                xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                                    XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(m_property.size()),
                                    m_property.constData());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vcl
