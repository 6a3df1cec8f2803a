// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Runs a step once the next modal window is up (a message box, a dialog or a
// modal form), from inside that window's own event loop. Arm it before the
// action that opens the window; a step still waiting when its WhenModal goes
// out of scope never runs.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget *)> step, std::function<bool(QWidget *)> wanted = {})
        : m_guard(std::make_unique<QObject>()), m_wanted(std::move(wanted))
    {
        poll(std::move(step), 300);
    }
    bool ran() const { return *m_ran; }

private:
    void poll(std::function<void(QWidget *)> step, int attempts)
    {
        QTimer::singleShot(10, m_guard.get(), [this, step = std::move(step), attempts]() mutable {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && (!m_wanted || m_wanted(modal))) {
                *m_ran = true;
                step(modal);
                return;
            }
            if (attempts > 0)
                poll(std::move(step), attempts - 1);
        });
    }

    std::unique_ptr<QObject> m_guard;
    std::function<bool(QWidget *)> m_wanted;
    std::shared_ptr<bool> m_ran = std::make_shared<bool>(false);
};
