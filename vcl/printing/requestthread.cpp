// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/requestthread.h"

#include <QMetaObject>

namespace vcl::cups {

// Runs queued work one task at a time on a single worker thread and gives each answer back on the
// thread that owns the object. enqueue() files the answer under a number and hands the worker that
// number with the work; run() returns the number through m_done, and a queued handBack() looks the
// answer up. m_mutex guards both queues and m_ending, while m_answers stays on the owner's thread
// without a lock.
RequestThread::RequestThread() = default;

RequestThread::~RequestThread()
{
    stop();
}

void RequestThread::enqueue(Work work, std::function<void()> answered)
{
    const quint64 id = m_nextId++;
    m_answers.emplace(id, std::move(answered));
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back({id, std::move(work)});
        if (!m_thread.joinable() && !m_ending)
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void RequestThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_tasks.empty(); });
        if (m_ending)
            return;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task.work(m_stop);
        // Whatever the work owned goes here, on this thread.
        task.work = nullptr;
        // The work's share of the outcome is gone before its number is published.
        lock.lock();
        if (m_ending)
            return;
        m_done.push_back(task.id);
        QMetaObject::invokeMethod(this, "handBack", Qt::QueuedConnection);
    }
}

void RequestThread::handBack()
{
    std::deque<quint64> done;
    {
        const std::lock_guard lock(m_mutex);
        // Taken in one go, so that answers run without the lock and may call enqueue(); a later
        // queued call can find the list empty.
        done.swap(m_done);
    }
    for (const quint64 id : done) {
        const auto found = m_answers.find(id);
        if (found == m_answers.end())
            continue;
        const std::function<void()> answered = std::move(found->second);
        m_answers.erase(found);
        // May post further requests, or stop this thread.
        answered();
        if (m_stop.requested())
            return;
    }
}

void RequestThread::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        m_tasks.clear();
        m_done.clear();
    }
    m_stop.request();
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    // Calls already queued find nothing to hand back.
    m_answers.clear();
}

} // namespace vcl::cups
