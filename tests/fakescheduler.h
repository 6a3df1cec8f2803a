// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// A printing system that fails the program on cue: a scheduler of its own on
// the loopback, in front of the real one, that passes every request on until
// it is told to say nothing, to answer slowly or to close each connection.

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace cupstest {

class FakeScheduler {
public:
    enum class Mode {
        // Requests go to the real scheduler and its answers come back.
        Forward,
        // Connections are taken and what comes is read; nothing is answered,
        // also on connections that were answering until now.
        Silent,
        // Every answer is held back for the delay before it goes on.
        Slow,
        // A connection is closed as soon as a request comes on it.
        Closing,
    };

    // In front of the scheduler the calling thread's libcups talks to now.
    explicit FakeScheduler(Mode mode = Mode::Forward);
    ~FakeScheduler();
    FakeScheduler(const FakeScheduler &) = delete;
    FakeScheduler &operator=(const FakeScheduler &) = delete;

    bool isListening() const { return m_port != 0; }
    // As cupsSetServer takes it.
    QByteArray address() const;

    void setMode(Mode mode) { m_mode.store(mode); }
    Mode mode() const { return m_mode.load(); }
    // In `mode` from the request after the next `requests` ones on.
    void changeAfter(int requests, Mode mode);
    // How long Slow holds each answer back.
    void setDelay(std::chrono::milliseconds delay) { m_delayMs.store(int(delay.count())); }
    // Requests that came so far, answered or not.
    int requests() const { return m_requests.load(); }

private:
    struct Loop;

    int m_port = 0;
    std::atomic<Mode> m_mode;
    std::atomic<int> m_changeAfter{-1};
    std::atomic<Mode> m_changeTo{Mode::Silent};
    std::atomic<int> m_delayMs{1500};
    std::atomic<int> m_requests{0};
    std::unique_ptr<Loop> m_loop;
    std::thread m_thread;
};

// A loopback port nothing listens on: every connection is refused.
QByteArray closedSchedulerAddress();

} // namespace cupstest
