// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/cupsserver.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <cups/cups.h>
#include <mutex>
#include <sys/socket.h>
#include <vector>

namespace vcl::cups {

// How long CUPS may say nothing, or take to accept a connection, before a
// request of the program gives up with "Printing system is not answering".
constexpr std::chrono::seconds kAnswerTime{10};
// How often a wait on CUPS looks at the clock. It is also the socket's own
// send and receive time limit, within which libcups' reads and writes must
// make progress: shorter steps made healthy requests fail on a loaded machine.
constexpr std::chrono::milliseconds kWaitStep{500};

// Thrown on the request thread when the program no longer wants the answer:
// nothing is reported.
struct RequestStopped {};

class Connection;

// Whether the program still waits for the answers of the requests on its
// connections. Once it stops, each connection's socket is shut down, so that
// a wait inside libcups ends at once rather than at its next look at the
// clock, and no new connection is made.
class Stop {
public:
    bool requested() const { return m_requested.load(); }
    // From any thread.
    void request();

private:
    friend class Connection;
    struct Socket {
        const Connection *owner;
        int fd;
        sockaddr_storage peer;
        socklen_t length;
    };
    void watch(const Connection *owner, int fd);
    void forget(const Connection *owner);

    std::atomic<bool> m_requested{false};
    std::mutex m_mutex;
    std::vector<Socket> m_sockets;
};

// A connection of the program's own to CUPS, on which every wait gives up
// once CUPS has said nothing for the answer time, or at once when the program
// stops waiting, and stays given up.
class Connection {
public:
    Connection(const Server &server, Stop &stop);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Null when no scheduler takes the connection.
    http_t *http() const { return m_http; }
    const Server &server() const { return m_server; }
    // Whether CUPS took the connection and then said nothing in time.
    bool silent() const { return m_silent; }
    Stop &stop() const { return m_stop; }
    // After each call on the connection: throws RequestStopped when the
    // program stopped waiting, and EPrinter "Printing system is not
    // answering" when CUPS said nothing in time.
    void checkAnswered() const;

private:
    static int keepWaiting(http_t *http, void *connection);

    Server m_server;
    Stop &m_stop;
    http_t *m_http = nullptr;
    // The socket the stop knows; libcups may open another when it reconnects.
    int m_watchedFd = -1;
    bool m_silent = false;
};

// Throws EPrinter: CUPS took the connection and said nothing in time.
[[noreturn]] void notAnswering(const Server &server);
// Throws EPrinter: CUPS took the connection and closed it without an answer.
[[noreturn]] void connectionClosed(const Server &server);

} // namespace vcl::cups
