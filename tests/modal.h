#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `step` once the next modal window is up (a message box, a dialog or a
// modal form), from inside its own event loop. Returns at once.
inline void whenModal(std::function<void(QWidget *)> step, int attempts = 200)
{
    QTimer::singleShot(10, [step = std::move(step), attempts]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            step(modal);
            return;
        }
        if (attempts > 0)
            whenModal(std::move(step), attempts - 1);
    });
}
