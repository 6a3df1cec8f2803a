// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/offthread.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cups/cups.h>
#include <functional>
#include <optional>

namespace vcl::cups {

// How long CUPS may say nothing before a request of the program gives up
// with "Printing system is not answering".
constexpr std::chrono::seconds kAnswerTime{10};
// How long the windows wait for a piece of CUPS work done off their thread:
// the answer time, and a little for what the work does besides.
constexpr std::chrono::seconds kWorkLimit = kAnswerTime + std::chrono::seconds(2);

// The scheduler the calling thread's libcups talks to (CUPS_SERVER,
// client.conf or cupsSetServer), taken along by work done on another thread.
struct Server {
    QByteArray host;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    QByteArray user;

    static Server current();
    // Makes it the calling thread's scheduler, for Qt's own CUPS calls there.
    void makeCurrent() const;
    // As the reader knows it: the socket path, or host:port.
    QString name() const;
};

// A connection of the program's own to CUPS, on which every wait gives up
// once CUPS has said nothing for the answer time, and stays given up.
class Connection {
public:
    explicit Connection(const Server &server);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Null when no scheduler takes the connection.
    http_t *http() const { return m_http; }
    const Server &server() const { return m_server; }
    // Whether CUPS took the connection and then said nothing in time.
    bool silent() const { return m_silent; }

private:
    static int keepWaiting(http_t *http, void *connection);

    Server m_server;
    http_t *m_http = nullptr;
    bool m_silent = false;
};

// Throws EPrinter: CUPS took the connection and said nothing in time.
[[noreturn]] void notAnswering(const Server &server);

// Work that talks to CUPS, through libcups or Qt's own printing, done for the
// windows on a thread of its own with the calling thread's scheduler. Work
// of Qt's may wait on a silent scheduler for minutes: it is given up on after
// the work limit, which throws "Printing system is not answering", and must
// own everything it uses. Work over Connections only ends by itself within
// the answer time of each wait, and may be waited for to the end.
enum class Waiting { UpToTheLimit, ToTheEnd };
template <typename Result>
Result offThread(std::function<Result()> work, Waiting waiting = Waiting::UpToTheLimit)
{
    const Server server = Server::current();
    std::optional<Result> result = resultOffThread<Result>(
        [server, work = std::move(work)] {
            server.makeCurrent();
            return work();
        },
        waiting == Waiting::UpToTheLimit ? std::optional(std::chrono::milliseconds(kWorkLimit))
                                         : std::nullopt);
    if (!result)
        notAnswering(server);
    return std::move(*result);
}

} // namespace vcl::cups
