// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/offthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

namespace vcl {

namespace {

struct Progress {
    std::atomic<bool> done{false};
};

bool onTheEventThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

bool runOffThread(std::function<void()> work, std::optional<std::chrono::milliseconds> limit)
{
    auto progress = std::make_shared<Progress>();
    std::thread worker([progress, work = std::move(work)] {
        work();
        progress->done.store(true, std::memory_order_release);
        // Wakes the waiting loop below.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [] {}, Qt::QueuedConnection);
    });
    if (!onTheEventThread()) {
        worker.join();
        return true;
    }

    const QDeadlineTimer deadline = limit ? QDeadlineTimer(*limit) : QDeadlineTimer(QDeadlineTimer::Forever);
    // Wakes the loop at the limit if nothing else does.
    QTimer wake;
    wake.setSingleShot(true);
    if (limit)
        wake.start(*limit);
    while (!progress->done.load(std::memory_order_acquire) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!progress->done.load(std::memory_order_acquire)) {
        // It owns what it uses and ends by itself; nobody waits for it.
        worker.detach();
        return false;
    }
    worker.join();
    return true;
}

} // namespace vcl
