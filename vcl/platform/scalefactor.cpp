// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/scalefactor.h"

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <xcb/xcb.h>

namespace vcl {

namespace {

// The desktop the forms were made for, and the smallest scale that still
// leaves a form's one-pixel lines and small print on the screen.
constexpr double kDesktopWidth = 640;
constexpr double kDesktopHeight = 480;
constexpr double kSmallestScale = 0.25;

// The X screen the program will open its windows on, before Qt connects;
// empty off X or without a display.
QSize xScreenSize()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // "xcb;wayland" passes because it begins with xcb. For another platform the size returned is
    // empty, which whyUnusableScale takes as no upper limit.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    int number = 0;
    // The null name means DISPLAY, and number receives the screen it names: ":0.1" gives 1.
    // xcb_connect returns an object even when it fails, so the error is asked for separately and
    // xcb_disconnect is due either way.
    xcb_connection_t *c = xcb_connect(nullptr, &number);
    QSize size;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < number && it.rem; ++i)
            xcb_screen_next(&it);
        // False when number lies past the last screen; the size then stays empty.
        if (it.rem)
            size = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    }
    xcb_disconnect(c);
    return size;
}

// The numbers of QT_SCREEN_SCALE_FACTORS: "1.5;2" or "HDMI-1=1.5;DP-2=2".
QList<QByteArray> screenScales(const QByteArray &value)
{
    QList<QByteArray> scales;
    for (const QByteArray &entry : value.split(';')) {
        if (entry.isEmpty())
            continue;
        // "HDMI-1=1.5" gives "1.5"; an entry without a name is taken whole.
        const qsizetype eq = entry.lastIndexOf('=');
        scales << (eq < 0 ? entry : entry.mid(eq + 1));
    }
    return scales;
}

void refuse(const QByteArray &program, const char *variable, const QByteArray &value, const QByteArray &why)
{
    std::fprintf(stderr, "%s: %s=%s is not a usable scale (%s); starting at scale 1\n", program.constData(),
                 variable, value.constData(), why.constData());
    // This must happen before the application object is made, as Qt reads the variable then. The
    // whole variable goes, so one bad entry in a list drops the good ones too.
    qunsetenv(variable);
}

} // namespace

double largestScale(QSize screen)
{
    // The tighter side decides: 1920 x 1080 gives min(3, 2.25) = 2.25. A screen smaller than the
    // desktop, say 320 x 240, would give 0.5 and is raised to 1, so scale 1 is accepted
    // everywhere.
    return std::max(1.0, std::min(screen.width() / kDesktopWidth, screen.height() / kDesktopHeight));
}

std::optional<QByteArray> whyUnusableScale(const QByteArray &value, QSize screen)
{
    bool ok = false;
    const double scale = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(scale))
        return QByteArrayLiteral("not a number");
    if (scale <= 0)
        return QByteArrayLiteral("it must be above 0");
    if (scale < kSmallestScale)
        return QByteArrayLiteral("at least ") + QByteArray::number(kSmallestScale);
    // With a 1920 x 1080 screen, 3 is refused with "at most 2.25". The limit is skipped when the
    // screen's size is unknown.
    if (!screen.isEmpty() && scale > largestScale(screen))
        return QByteArrayLiteral("at most ") + QByteArray::number(largestScale(screen), 'g', 3) +
               " on this " + QByteArray::number(screen.width()) + " x " +
               QByteArray::number(screen.height()) + " screen";
    return std::nullopt;
}

void refuseUnusableScales(const QByteArray &program)
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    const QByteArray screenFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    // With neither variable set, no connection to the X server is made.
    if (factor.isEmpty() && screenFactors.isEmpty())
        return;
    const QSize screen = xScreenSize();
    if (!factor.isEmpty()) {
        if (const auto why = whyUnusableScale(factor, screen))
            refuse(program, "QT_SCALE_FACTOR", factor, *why);
    }
    // Each entry is measured against the one screen read above, whichever screen it names.
    for (const QByteArray &scale : screenScales(screenFactors)) {
        if (const auto why = whyUnusableScale(scale, screen)) {
            refuse(program, "QT_SCREEN_SCALE_FACTORS", screenFactors, *why);
            // The variable is already unset as a whole, so a second bad entry would only repeat
            // the message.
            break;
        }
    }
}

} // namespace vcl
