// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/windowplacement.h"

#include "vcl/platform/frameextents.h"
#include "vcl/platform/x11geometry.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace vcl {

namespace {

const QString kFollowerName = QStringLiteral("vcl_placement");

// A window manager's frame is a few pixels to a few dozen wide; anything
// else is a broken report, read as no frame.
QMargins plausible(const QMargins &m)
{
    const auto ok = [](int v) { return v >= 0 && v <= 1000; };
    return ok(m.left()) && ok(m.top()) && ok(m.right()) && ok(m.bottom()) ? m : QMargins();
}

QWidget *ownerOf(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

QScreen *screenFor(const QWidget *window, Placement placement)
{
    const QWidget *owner = placement == Placement::OverOwner ? ownerOf(window) : nullptr;
    QScreen *screen = owner ? owner->screen() : window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

qreal scaleOf(const QWidget *window)
{
    const qreal scale = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
    return scale > 0 ? scale : 1.0;
}

// The screen in device pixels. Qt keeps its top-left corner as it is and
// divides its size by the scale; the root window gives the exact size when
// it is the one screen.
QRect deviceScreen(const QScreen *screen, qreal scale)
{
    const QRect logical = screen->geometry();
    const QRect scaled(logical.topLeft(),
                       QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
    const QRect root = x11::rootGeometry();
    const int slack = qCeil(scale);
    if (QGuiApplication::screens().size() == 1 && root.topLeft() == scaled.topLeft() &&
        qAbs(root.width() - scaled.width()) <= slack && qAbs(root.height() - scaled.height()) <= slack)
        return root;
    return scaled;
}

// The extents the window manager will give the frame of a window not yet
// mapped: asked for, or, from a window manager that takes no such request,
// those of a window already framed (the program's windows share one frame
// style).
QMargins comingExtents(QWidget *window)
{
    if (const auto coming = askFrameExtents(window->winId()))
        return plausible(*coming);
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !other->internalWinId())
            continue;
        if (const auto framed = x11::frameExtents(other->internalWinId()))
            return plausible(*framed);
    }
    return {};
}

// Where a window was put: its client area's top-left corner (in device
// pixels on X), and the frame's extents it was placed by.
struct Place {
    QPoint at;
    QMargins extents;
};

// Placed in device pixels, by a frame of `extents`, for a client area of
// the size the X server has (`client` empty) or of `client`.
Place placeOnX11(QWidget *window, Placement placement, const QMargins &extents, QSize client = {})
{
    const WId id = window->winId();
    const QScreen *screen = screenFor(window, placement);
    const qreal scale = scaleOf(window);
    const QRect whole = deviceScreen(screen, scale);
    QRect free = x11::workArea().intersected(whole);
    if (free.isEmpty())
        free = whole;
    if (client.isEmpty())
        client = x11::clientRect(id).size();
    QRect owner;
    if (const QWidget *o = placement == Placement::OverOwner ? ownerOf(window) : nullptr) {
        if (o->isVisible() && o->internalWinId())
            owner = x11::clientRect(o->internalWinId())
                        .marginsAdded(plausible(x11::frameExtents(o->internalWinId()).value_or(QMargins())));
    }
    const QPoint frameAt = framePosition(placement, client.grownBy(extents), whole, free, owner);
    // Qt keeps the place in its own pixels and sends it again with every
    // change of size, so the client goes to the device pixel nearest the
    // wanted one that Qt's pixels reach (the same one at a scale of 1).
    const QPoint wanted = frameAt + QPoint(extents.left(), extents.top()) - whole.topLeft();
    const QPoint logical = (QPointF(wanted) / scale).toPoint();
    const QPoint clientAt = whole.topLeft() + (QPointF(logical) * scale).toPoint();
    // Qt gives the window manager the place with the map request.
    window->setGeometry(QRect(screen->geometry().topLeft() + logical, window->size()));
    x11::moveClient(id, clientAt);
    return {clientAt, extents};
}

// Where the window system has no frames to ask for (offscreen) or no places
// to give (Wayland): by Qt's own geometry.
Place placeByQt(QWidget *window, Placement placement)
{
    const QScreen *screen = screenFor(window, placement);
    if (!screen)
        return {window->pos(), {}};
    const QMargins m =
        window->windowHandle() ? plausible(window->windowHandle()->frameMargins()) : QMargins();
    QRect owner;
    if (const QWidget *o = placement == Placement::OverOwner ? ownerOf(window) : nullptr)
        owner = o->frameGeometry();
    const QPoint at = framePosition(placement, window->size().grownBy(m), screen->geometry(),
                                    screen->availableGeometry(), owner) +
                      QPoint(m.left(), m.top());
    window->setGeometry(QRect(at, window->size()));
    return {at, m};
}

QPoint clientPlace(QWidget *window)
{
    return x11::available() ? x11::clientRect(window->winId()).topLeft() : window->geometry().topLeft();
}

// While the window is shown: places it again when the program changes its
// size, as long as it stands where it was put; a window moved elsewhere, by
// anyone, stays where it is. The window system's own reports of a size (at a
// fractional scale they come back a pixel off) are not the program's
// changes, and the frame is the one the window manager has given it.
class Follower final : public QObject {
public:
    Follower(QWidget *window, Placement placement, const Place &place)
        : QObject(window), m_window(window), m_placement(placement), m_place(place), m_size(window->size())
    {
        setObjectName(kFollowerName);
        window->installEventFilter(this);
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window && watched == m_window->windowHandle()) {
            m_shown = m_shown || m_window->windowHandle()->isExposed();
            return false;
        }
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            m_window->removeEventFilter(this);
            if (QWindow *handle = m_window->windowHandle())
                handle->removeEventFilter(this);
            deleteLater();
        } else if (event->type() == QEvent::Resize && !event->spontaneous() && m_window->isVisible() &&
                   m_window->size() != m_size && standsWherePut()) {
            m_size = m_window->size();
            if (x11::available()) {
                const QMargins framed =
                    plausible(x11::frameExtents(m_window->winId()).value_or(m_place.extents));
                // The size Qt has just asked for, which the window manager
                // may not have given the window yet.
                const qreal scale = scaleOf(m_window);
                const QSize asked(qRound(m_size.width() * scale), qRound(m_size.height() * scale));
                m_place = placeOnX11(m_window, m_placement, framed, asked);
            } else {
                m_place = placeByQt(m_window, m_placement);
            }
        }
        return false;
    }

private:
    // Until the window manager shows the window nobody can have moved it,
    // and the X server has it wherever the framing under way puts it for a
    // moment; once shown, it stands where it was put unless moved since.
    bool standsWherePut() const { return !m_shown || clientPlace(m_window) == m_place.at; }

    QPointer<QWidget> m_window;
    Placement m_placement;
    Place m_place;
    QSize m_size;
    bool m_shown = false;
};

class EachShow final : public QObject {
public:
    EachShow(QWidget *window, Placement placement) : QObject(window), m_placement(placement)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window restored from its icon is shown again by the window
        // system (a spontaneous Show) where it was.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent())
            placeOnShow(static_cast<QWidget *>(watched), m_placement);
        return false;
    }

private:
    Placement m_placement;
};

} // namespace

void placeOnShow(QWidget *window, Placement placement)
{
    if (!window || !window->isWindow())
        return;
    delete window->findChild<Follower *>(kFollowerName, Qt::FindDirectChildrenOnly);
    const Place place = x11::available() ? placeOnX11(window, placement, comingExtents(window))
                                         : placeByQt(window, placement);
    new Follower(window, placement, place);
}

void placeAtEachShow(QWidget *window, Placement placement)
{
    new EachShow(window, placement);
}

QMargins frameMargins(QWidget *window)
{
    if (!x11::available())
        return window->windowHandle() ? plausible(window->windowHandle()->frameMargins()) : QMargins();
    const QMargins device = window->isVisible() && window->windowHandle()->isExposed()
                                ? plausible(x11::frameExtents(window->winId()).value_or(QMargins()))
                                : comingExtents(window);
    const qreal scale = scaleOf(window);
    const auto up = [scale](int v) { return qCeil(v / scale); };
    return QMargins(up(device.left()), up(device.top()), up(device.right()), up(device.bottom()));
}

} // namespace vcl
