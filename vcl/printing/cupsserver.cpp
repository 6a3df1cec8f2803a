// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupsserver.h"

#include "vcl/printing/cupslibrary.h"

namespace vcl::cups {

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

} // namespace vcl::cups
