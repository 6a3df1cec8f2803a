// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/windowplacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vcl {

namespace {

QMargins g_learnedMargins;

// Known only when the window manager has reported the frame's extents. Read
// from the window itself: QWidget's frame geometry can lag behind it.
QMargins ownMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QPoint frameTopLeft(const QWidget *window)
{
    const QMargins m = frameMargins(window);
    return window->geometry().topLeft() - QPoint(m.left(), m.top());
}

class Placer final : public QObject {
public:
    Placer(QWidget *window, Placement placement) : QObject(window), m_window(window), m_placement(placement)
    {
        setObjectName(QStringLiteral("vcl_placer"));
        window->installEventFilter(this);
        if (window->isVisible())
            placeOnShow();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            placeOnShow();
            break;
        case QEvent::Hide:
            deleteLater();
            m_window->removeEventFilter(this);
            break;
        case QEvent::Resize:
            if (m_window->isVisible() && !m_movedByReader)
                place();
            break;
        case QEvent::Move:
            settle();
            // Only where the window system reports the window counts; a move
            // asked for here is reported at once, before it is done.
            if (!m_framed || !event->spontaneous())
                break;
            if (frameTopLeft(m_window) == m_target)
                break;
            if (m_sinceShown.isValid() && m_sinceShown.elapsed() < kSettleMs && m_retries < kRetries) {
                // Soon after mapping it, the window manager may still put it
                // by a rule of its own.
                ++m_retries;
                place(true);
            } else {
                m_movedByReader = true;
            }
            break;
        case QEvent::WindowActivate:
            settle();
            confirm();
            break;
        case QEvent::UpdateRequest:
            settle();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place(bool always = false)
    {
        const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QMargins m = frameMargins(m_window);
        const QSize frame = m_window->size().grownBy(m);
        const QRect area =
            m_placement == Placement::Centred ? screen->geometry() : screen->availableGeometry();
        const int freeWidth = std::max(0, area.width() - frame.width());
        const int freeHeight = std::max(0, area.height() - frame.height());
        m_target = area.topLeft() +
                   QPoint(freeWidth / 2, m_placement == Placement::Centred ? freeHeight / 2 : freeHeight / 3);
        const QPoint client = m_target + QPoint(m.left(), m.top());
        if (always || m_window->geometry().topLeft() != client)
            m_window->setGeometry(QRect(client, m_window->size()));
    }

    void placeOnShow()
    {
        place();
        m_sinceShown.start();
        // The window manager may yet put it by a rule of its own as it maps
        // it, and not always say so at once: look again meanwhile.
        for (int ms : {kSettleMs / 4, kSettleMs / 2, kSettleMs})
            QTimer::singleShot(ms, this, [this] { confirm(); });
    }

    void confirm()
    {
        if (m_window && m_window->isVisible() && m_framed && !m_movedByReader &&
            frameTopLeft(m_window) != m_target)
            place(true);
    }

    // Once framed, the frame is put where it belongs by its real extents; a
    // later move away from there is the reader's.
    void settle()
    {
        if (!m_window->isVisible())
            return;
        const QMargins own = ownMargins(m_window);
        if (own.isNull())
            return;
        if (g_learnedMargins.isNull())
            g_learnedMargins = own;
        if (!m_framed) {
            m_framed = true;
            place(true); // by the frame's real size
        }
    }

    QPointer<QWidget> m_window;
    Placement m_placement;
    QPoint m_target;
    bool m_framed = false;
    // For a moment after the window is shown a move elsewhere is the window
    // manager's; after that, the reader's.
    static constexpr int kRetries = 5;
    static constexpr int kSettleMs = 1000;
    QElapsedTimer m_sinceShown;
    int m_retries = 0;
    bool m_movedByReader = false;
};

} // namespace

QMargins frameMargins(const QWidget *window)
{
    const QMargins own = ownMargins(window);
    return own.isNull() ? g_learnedMargins : own;
}

void keepPlaced(QWidget *window, Placement placement)
{
    if (auto *old = window->findChild<QObject *>(QStringLiteral("vcl_placer"), Qt::FindDirectChildrenOnly))
        delete old;
    new Placer(window, placement);
}

} // namespace vcl
