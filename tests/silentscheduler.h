// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// Schedulers that fail the printing code: one that takes connections and
// never says a word, and the address of one that is not there at all.

#include <QByteArray>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cupstest {

// A listening socket on the loopback that nobody reads: the kernel takes
// every connection, and no answer ever comes.
class SilentScheduler {
public:
    SilentScheduler()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
            ::listen(m_fd, 64) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &length) != 0)
            return;
        m_port = ntohs(addr.sin_port);
    }
    ~SilentScheduler()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SilentScheduler(const SilentScheduler &) = delete;
    SilentScheduler &operator=(const SilentScheduler &) = delete;

    bool isListening() const { return m_port != 0; }
    // As cupsSetServer takes it.
    QByteArray address() const { return "127.0.0.1:" + QByteArray::number(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// A loopback port nothing listens on: every connection is refused.
inline QByteArray closedSchedulerAddress()
{
    QByteArray address;
    {
        const SilentScheduler gone;
        address = gone.address();
    }
    return address;
}

} // namespace cupstest
