// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/cupsconnection.h"

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vcl::cups {

// What a request gave: its result, or the error it threw.
template <typename Result> struct Outcome {
    std::optional<Result> result;
    std::exception_ptr error;

    // The result; throws the request's error.
    const Result &get() const
    {
        if (error)
            std::rethrow_exception(error);
        return *result;
    }
};

// The printer object's one thread for its requests to CUPS, so that no window
// ever waits on the printing system. Requests run there one at a time, in
// order; each one's answer is handed back on the windows' thread, as a queued
// call from their event loop. The thread starts with the first request and is
// stopped and joined by stop() or the destructor: the connections of the
// request under way are shut down, so that it gives up at once
// (vcl/printing/cupsconnection.h), the others are dropped, and no answer is
// handed back any more.
class RequestThread final : public QObject {
    Q_OBJECT
public:
    RequestThread();
    ~RequestThread() override;
    RequestThread(const RequestThread &) = delete;
    RequestThread &operator=(const RequestThread &) = delete;

    // Runs `work` on the thread with the stop its connections are made with,
    // then `answered` with its outcome on the calling thread, unless
    // `context` is gone by then. Call from the windows' thread.
    template <typename Result>
    void post(QObject *context, std::function<Result(Stop &stop)> work,
              std::function<void(const Outcome<Result> &)> answered)
    {
        auto outcome = std::make_shared<Outcome<Result>>();
        enqueue(
            [outcome, work = std::move(work)](Stop &stop) {
                try {
                    outcome->result.emplace(work(stop));
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [context = QPointer<QObject>(context), outcome, answered = std::move(answered)] {
                if (context)
                    answered(*outcome);
            });
    }

    // Requests posted and not yet answered.
    bool busy() const { return !m_answers.empty(); }
    // For good: a stopped thread takes no more requests.
    void stop();

private:
    using Work = std::function<void(Stop &)>;
    struct Task {
        quint64 id;
        Work work;
    };

    void enqueue(Work work, std::function<void()> answered);
    void run();
    // The thread's answers are queued calls of this, by its name: nothing the
    // thread allocates is handed over but what m_mutex guards.
    Q_INVOKABLE void handBack();

    // Touched on the windows' thread only.
    std::map<quint64, std::function<void()>> m_answers;
    quint64 m_nextId = 1;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    // Requests whose work is done, in order, for handBack().
    std::deque<quint64> m_done;
    bool m_ending = false;
    Stop m_stop;
    std::thread m_thread;
};

} // namespace vcl::cups
