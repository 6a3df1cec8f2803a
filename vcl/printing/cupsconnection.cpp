// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupsconnection.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupslibrary.h"

#include <ctime>

namespace vcl::cups {

namespace {

// How often a silent wait looks at the clock.
constexpr double kWaitStepSeconds = 0.5;

} // namespace

Server Server::current()
{
    Server server;
    server.host = library().cupsServer();
    server.port = library().ippPort();
    server.encryption = library().cupsEncryption();
    server.user = library().cupsUser();
    return server;
}

void Server::makeCurrent() const
{
    library().cupsSetServer(host.constData());
    // A socket path has no port in it; a host name may not have one.
    library().ippSetPort(port);
    library().cupsSetEncryption(encryption);
    library().cupsSetUser(user.constData());
}

QString Server::name() const
{
    const QString h = QString::fromUtf8(host);
    return h.startsWith(QLatin1Char('/')) ? h : QStringLiteral("%1:%2").arg(h).arg(port);
}

Connection::Connection(const Server &server) : m_server(server)
{
    const int connectMs = int(std::chrono::milliseconds(kAnswerTime).count());
    m_http = library().httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC,
                                    server.encryption, 1, connectMs, nullptr);
    if (m_http)
        library().httpSetTimeout(m_http, kWaitStepSeconds, &Connection::keepWaiting, this);
}

Connection::~Connection()
{
    if (m_http)
        library().httpClose(m_http);
}

int Connection::keepWaiting(http_t *http, void *connection)
{
    auto *self = static_cast<Connection *>(connection);
    if (self->m_silent)
        return 0;
    // The last time anything came or went on the connection.
    if (std::time(nullptr) - library().httpGetActivity(http) >= kAnswerTime.count()) {
        self->m_silent = true;
        return 0;
    }
    return 1;
}

void notAnswering(const Server &server)
{
    throw EPrinter(QStringLiteral("Printing system is not answering: CUPS at %1 said nothing for %2 seconds")
                       .arg(server.name())
                       .arg(kAnswerTime.count()));
}

} // namespace vcl::cups
