// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <cups/cups.h>

namespace vcl::cups {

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

} // namespace vcl::cups
