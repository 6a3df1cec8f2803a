// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "fakescheduler.h"

#include <arpa/inet.h>
#include <cstring>
#include <cups/cups.h>
#include <deque>
#include <fcntl.h>
#include <list>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace cupstest {

namespace {

using Clock = std::chrono::steady_clock;

// One thread serves all the connections, so a read or write that waited on one socket would stall
// the others. The flags already set on the descriptor are kept.
void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The real scheduler: a socket path, or a host and port.
int connectTo(const QByteArray &host, int port)
{
    int fd = -1;
    // A leading slash marks a local socket path rather than a host name, so the port is ignored
    // here.
    if (host.startsWith('/')) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, host.constData(), sizeof addr.sun_path - 1);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
            ::close(fd);
            fd = -1;
        }
    } else {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
            return -1;
        // Tries each address the name resolves to and stops at the first that connects, since `fd`
        // is then no longer negative.
        for (addrinfo *a = found; a && fd < 0; a = a->ai_next) {
            fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
            if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
                ::close(fd);
                // Back to -1 so that the loop goes on to the next address, and the caller sees a
                // failure if none is left.
                fd = -1;
            }
        }
        ::freeaddrinfo(found);
    }
    // Only after connecting: a non-blocking connect may return before it is done, which the checks
    // above would take for a failure.
    if (fd >= 0)
        setNonBlocking(fd);
    return fd;
}

// Writes what it can of `pending`; false once the other end is gone.
bool flush(int fd, QByteArray &pending)
{
    while (!pending.isEmpty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE
        // would end the whole test program.
        const ssize_t n = ::send(fd, pending.constData(), size_t(pending.size()), MSG_NOSIGNAL);
        // A full socket buffer or an interrupted call is not the end of the connection: the rest
        // stays in `pending` for a later round.
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        // A send may take only part: of 10 bytes with 6 taken, the last 4 stay and are tried next.
        pending.remove(0, n);
    }
    return true;
}

// Looks only at the start of a received chunk, so the later chunks of a long request are not
// counted unless they happen to begin with one of these words.
bool startsRequest(const QByteArray &data)
{
    return data.startsWith("POST ") || data.startsWith("GET ") || data.startsWith("PUT ");
}

} // namespace

// What the relay thread works on. Bytes from a client go through `toUpstream` to the real
// scheduler, and its answers come back through `toClient`, in slow mode by way of `held`. The
// constructor fills this in before the thread starts, and it is destroyed only after the thread
// has been joined, so it needs no lock.
struct FakeScheduler::Loop {
    struct Held {
        Clock::time_point due;
        QByteArray data;
    };
    struct Pair {
        int client = -1;
        int upstream = -1;
        // Tells a connection that has ended from one not opened yet, both of which have `upstream`
        // at -1. Once set, no new upstream connection is made for this client.
        bool upstreamEnded = false;
        QByteArray toClient;
        QByteArray toUpstream;
        std::deque<Held> held;
        bool dead = false;
    };

    int listenFd = -1;
    // A pipe that interrupts the poll: the destructor writes to [1], the thread watches [0].
    int wake[2] = {-1, -1};
    QByteArray upstreamHost;
    int upstreamPort = 0;
    std::list<Pair> pairs;

    // The constructor can give up half way, so descriptors still at -1 are skipped.
    ~Loop()
    {
        for (Pair &p : pairs) {
            ::close(p.client);
            if (p.upstream >= 0)
                ::close(p.upstream);
        }
        for (int fd : {listenFd, wake[0], wake[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
};

// Takes the real scheduler's address from the CUPS library at this moment, so it must be
// constructed before the library is pointed at the fake one. If a socket step fails, no thread is
// started.
FakeScheduler::FakeScheduler(Mode mode) : m_mode(mode), m_loop(std::make_unique<Loop>())
{
    m_loop->upstreamHost = cupsServer();
    m_loop->upstreamPort = ippPort();
    Loop &loop = *m_loop;
    loop.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    // The address asks for port 0, so the system picks a free one, and getsockname reads back
    // which.
    if (loop.listenFd < 0 || ::bind(loop.listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        ::listen(loop.listenFd, 64) != 0 ||
        ::getsockname(loop.listenFd, reinterpret_cast<sockaddr *>(&addr), &length) != 0 ||
        ::pipe2(loop.wake, O_CLOEXEC) != 0)
        return;
    setNonBlocking(loop.listenFd);
    m_port = ntohs(addr.sin_port);

    m_thread = std::thread([this] {
        Loop &l = *m_loop;
        std::vector<pollfd> fds;
        char buffer[16384];
        for (;;) {
            const Mode now = m_mode.load();
            // In silent mode answers are neither awaited nor sent, but clients are still read, so
            // that one hanging up is noticed.
            const bool answering = now != Mode::Silent;
            fds.clear();
            fds.push_back({l.wake[0], POLLIN, 0});
            fds.push_back({l.listenFd, POLLIN, 0});
            for (Loop::Pair &p : l.pairs) {
                fds.push_back(
                    {p.client, short(POLLIN | (answering && !p.toClient.isEmpty() ? POLLOUT : 0)), 0});
                if (p.upstream >= 0)
                    fds.push_back({p.upstream,
                                   short((answering ? POLLIN : 0) | (!p.toUpstream.isEmpty() ? POLLOUT : 0)),
                                   0});
            }
            // Wakes at least every 20 ms for held answers and a changed mode.
            ::poll(fds.data(), nfds_t(fds.size()), 20);
            if (fds[0].revents)
                return;
            if (fds[1].revents & POLLIN) {
                for (;;) {
                    const int client = ::accept4(l.listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                    if (client < 0)
                        break;
                    Loop::Pair pair;
                    pair.client = client;
                    l.pairs.push_back(std::move(pair));
                }
            }
            std::size_t at = 2;
            const auto clockNow = Clock::now();
            for (Loop::Pair &p : l.pairs) {
                // New pairs go to the end of the list, so the earlier ones still match their
                // slots. With two pairs, the first having an upstream, the slots are 2 and 3, then
                // 4.
                if (at >= fds.size())
                    break; // accepted in this round: polled next time
                const pollfd clientFd = fds[at++];
                pollfd upstreamFd{-1, 0, 0};
                if (p.upstream >= 0)
                    upstreamFd = fds[at++];

                if (clientFd.revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = ::recv(p.client, buffer, sizeof buffer, 0);
                    if (n <= 0) {
                        if (n == 0 || (errno != EAGAIN && errno != EINTR))
                            p.dead = true;
                    } else if (m_mode.load() == Mode::Closing) {
                        p.dead = true;
                    } else {
                        const QByteArray data(buffer, n);
                        if (startsRequest(data)) {
                            // The mode changes before this request is handled, so the request that
                            // passes the threshold is the first to meet the new mode. Storing -1
                            // then disarms the change.
                            const int count = ++m_requests;
                            const int after = m_changeAfter.load();
                            if (after >= 0 && count > after) {
                                m_mode.store(m_changeTo.load());
                                m_changeAfter.store(-1);
                            }
                        }
                        if (m_mode.load() == Mode::Closing) {
                            p.dead = true;
                        } else if (m_mode.load() != Mode::Silent) {
                            // The upstream connection is opened with the first data to forward,
                            // not on accept.
                            if (p.upstream < 0 && !p.upstreamEnded)
                                p.upstream = connectTo(l.upstreamHost, l.upstreamPort);
                            if (p.upstream < 0)
                                p.dead = true;
                            p.toUpstream += data;
                        }
                    }
                }
                if (p.dead)
                    continue;
                if (upstreamFd.revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = ::recv(p.upstream, buffer, sizeof buffer, 0);
                    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                        ::close(p.upstream);
                        p.upstream = -1;
                        p.upstreamEnded = true;
                    } else if (n > 0) {
                        const QByteArray data(buffer, n);
                        // With a delay of 200 ms, a chunk read at 0 goes out in the first round at
                        // or after 200, which the poll timeout brings within about 20 ms.
                        if (m_mode.load() == Mode::Slow)
                            p.held.push_back({clockNow + std::chrono::milliseconds(m_delayMs.load()), data});
                        else
                            p.toClient += data;
                    }
                }
                if (m_mode.load() != Mode::Silent) {
                    while (!p.held.empty() && p.held.front().due <= clockNow) {
                        p.toClient += p.held.front().data;
                        p.held.pop_front();
                    }
                    if (!flush(p.client, p.toClient))
                        p.dead = true;
                }
                if (p.upstream >= 0 && !flush(p.upstream, p.toUpstream)) {
                    ::close(p.upstream);
                    // The client stays open, so that answers already received can still reach it.
                    p.upstream = -1;
                    p.upstreamEnded = true;
                }
                // The real scheduler closed the connection and all it said
                // has gone on: so does this one.
                if (p.upstreamEnded && p.held.empty() && p.toClient.isEmpty())
                    p.dead = true;
            }
            // Removal waits until the loop over the pairs is done, as erasing an element there
            // would invalidate its iterator.
            for (auto it = l.pairs.begin(); it != l.pairs.end();) {
                if (it->dead) {
                    ::close(it->client);
                    if (it->upstream >= 0)
                        ::close(it->upstream);
                    it = l.pairs.erase(it);
                } else {
                    ++it;
                }
            }
        }
    });
}

FakeScheduler::~FakeScheduler()
{
    if (m_thread.joinable()) {
        // The value does not matter: any event on the pipe ends the thread.
        const char stop = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_loop->wake[1], &stop, 1);
        m_thread.join();
    }
}

QByteArray FakeScheduler::address() const
{
    return "127.0.0.1:" + QByteArray::number(m_port);
}

void FakeScheduler::changeAfter(int requests, Mode mode)
{
    // The mode is stored before the threshold, so a thread that sees the threshold finds its mode
    // too. With 3 requests counted, changeAfter(2, mode) sets 5: requests 4 and 5 pass as before
    // and the 6th changes the mode.
    m_changeTo.store(mode);
    m_changeAfter.store(m_requests.load() + requests);
}

// Binds a port the system picks and closes it without ever listening, so connecting there is
// refused as long as no other program takes the port. The port is 0 if none could be had.
QByteArray closedSchedulerAddress()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &length) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0)
        ::close(fd);
    return "127.0.0.1:" + QByteArray::number(port);
}

} // namespace cupstest
