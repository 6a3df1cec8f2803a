// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupsconnection.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupslibrary.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace vcl::cups {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWaitStepSeconds = std::chrono::duration<double>(kWaitStep).count();
// How long one attempt to connect may take before the program looks again
// whether it still waits.
constexpr std::chrono::milliseconds kConnectStep{100};

} // namespace

void Stop::request()
{
    const std::lock_guard lock(m_mutex);
    m_requested.store(true);
    for (const Socket &s : m_sockets) {
        // Only the socket still connected where it was: the number may have
        // been closed and taken by another since it was last seen.
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(s.fd, reinterpret_cast<sockaddr *>(&peer), &length) == 0 && length == s.length &&
            std::memcmp(&peer, &s.peer, length) == 0)
            ::shutdown(s.fd, SHUT_RDWR);
    }
}

void Stop::watch(const Connection *owner, int fd)
{
    Socket s{owner, fd, {}, sizeof(sockaddr_storage)};
    if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr *>(&s.peer), &s.length) != 0)
        return;
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_sockets, [owner](const Socket &w) { return w.owner == owner; });
    m_sockets.push_back(s);
    if (m_requested.load())
        ::shutdown(fd, SHUT_RDWR);
}

void Stop::forget(const Connection *owner)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_sockets, [owner](const Socket &w) { return w.owner == owner; });
}

Connection::Connection(const Server &server, Stop &stop) : m_server(server), m_stop(stop)
{
    // Connecting a step at a time, so that the program can stop waiting for
    // a scheduler that does not take the connection. A refusal comes at once.
    const auto start = Clock::now();
    while (!m_stop.requested()) {
        const auto attempt = Clock::now();
        m_http = library().httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC,
                                        server.encryption, 1, int(kConnectStep.count()), nullptr);
        if (m_http)
            break;
        if (Clock::now() - attempt < kConnectStep / 2)
            return;
        if (Clock::now() - start >= kAnswerTime) {
            m_silent = true;
            return;
        }
    }
    if (!m_http)
        return;
    library().httpSetTimeout(m_http, kWaitStepSeconds, &Connection::keepWaiting, this);
    m_watchedFd = library().httpGetFd(m_http);
    m_stop.watch(this, m_watchedFd);
}

Connection::~Connection()
{
    m_stop.forget(this);
    if (m_http)
        library().httpClose(m_http);
}

int Connection::keepWaiting(http_t *http, void *connection)
{
    auto *self = static_cast<Connection *>(connection);
    if (self->m_silent || self->m_stop.requested())
        return 0;
    if (const int fd = library().httpGetFd(http); fd != self->m_watchedFd) {
        self->m_watchedFd = fd;
        self->m_stop.watch(self, fd);
    }
    // The last time anything came or went on the connection.
    if (std::time(nullptr) - library().httpGetActivity(http) >= kAnswerTime.count()) {
        self->m_silent = true;
        return 0;
    }
    return 1;
}

void Connection::checkAnswered() const
{
    if (m_stop.requested())
        throw RequestStopped{};
    if (m_silent)
        notAnswering(m_server);
}

void notAnswering(const Server &server)
{
    throw EPrinter(QStringLiteral("Printing system is not answering: CUPS at %1 said nothing for %2 seconds")
                       .arg(server.name())
                       .arg(kAnswerTime.count()));
}

void connectionClosed(const Server &server)
{
    throw EPrinter(QStringLiteral("Printing system is not answering: CUPS at %1 closed the connection")
                       .arg(server.name()));
}

} // namespace vcl::cups
