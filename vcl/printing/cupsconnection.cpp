#include "vcl/printing/cupsconnection.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupslibrary.h"

#include <ctime>

namespace vcl::cups {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWaitStepSeconds = std::chrono::duration<double>(kWaitStep).count();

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

Connection::Connection(const Server &server, const std::atomic<bool> &stopping)
    : m_server(server), m_stopping(stopping)
{
    // Connecting a step at a time, so that the program can stop waiting for
    // a scheduler that does not take the connection. A refusal comes at once.
    const auto start = Clock::now();
    while (!m_stopping.load()) {
        const auto attempt = Clock::now();
        m_http = library().httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC,
                                        server.encryption, 1, int(kWaitStep.count()), nullptr);
        if (m_http)
            break;
        if (Clock::now() - attempt < kWaitStep / 2)
            return;
        if (Clock::now() - start >= kAnswerTime) {
            m_silent = true;
            return;
        }
    }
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
    if (self->m_silent || self->m_stopping.load())
        return 0;
    // The last time anything came or went on the connection.
    if (std::time(nullptr) - library().httpGetActivity(http) >= kAnswerTime.count()) {
        self->m_silent = true;
        return 0;
    }
    return 1;
}

void Connection::checkAnswered() const
{
    if (m_stopping.load())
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
