#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cups/cups.h>

namespace vcl::cups {

// How long CUPS may say nothing, or take to accept a connection, before a
// request of the program gives up with "Printing system is not answering".
constexpr std::chrono::seconds kAnswerTime{10};
// How often a wait on CUPS looks at the clock and at whether the program is
// ending: a request given up on ends within this.
constexpr std::chrono::milliseconds kWaitStep{250};

// The scheduler the calling thread's libcups talks to (CUPS_SERVER,
// client.conf or cupsSetServer), taken along by requests made on another
// thread.
struct Server {
    QByteArray host;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    QByteArray user;

    static Server current();
    // Makes it the calling thread's scheduler.
    void makeCurrent() const;
    // As the reader knows it: the socket path, or host:port.
    QString name() const;
};

// Thrown on the request thread when the program no longer wants the answer:
// nothing is reported.
struct RequestStopped {};

// A connection of the program's own to CUPS, on which every wait gives up
// once CUPS has said nothing for the answer time, or at once when `stopping`
// is set, and stays given up.
class Connection {
public:
    Connection(const Server &server, const std::atomic<bool> &stopping);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Null when no scheduler takes the connection.
    http_t *http() const { return m_http; }
    const Server &server() const { return m_server; }
    // Whether CUPS took the connection and then said nothing in time.
    bool silent() const { return m_silent; }
    const std::atomic<bool> &stopping() const { return m_stopping; }
    // After each call on the connection: throws RequestStopped when the
    // program stopped waiting, and EPrinter "Printing system is not
    // answering" when CUPS said nothing in time.
    void checkAnswered() const;

private:
    static int keepWaiting(http_t *http, void *connection);

    Server m_server;
    const std::atomic<bool> &m_stopping;
    http_t *m_http = nullptr;
    bool m_silent = false;
};

// Throws EPrinter: CUPS took the connection and said nothing in time.
[[noreturn]] void notAnswering(const Server &server);
// Throws EPrinter: CUPS took the connection and closed it without an answer.
[[noreturn]] void connectionClosed(const Server &server);

} // namespace vcl::cups
