// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/fontlist.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace vcl {

namespace {

struct Readers {
    std::thread configuration;
    std::thread list;
};

// Never destroyed: a program that leaves before its application object is
// made must not end on a reader still running.
Readers &readers()
{
    static auto *r = new Readers;
    return *r;
}

} // namespace

void beginFontConfiguration()
{
    Readers &r = readers();
    if (r.configuration.joinable() || r.list.joinable())
        return;
    // Fontconfig keeps the configuration it reads for every later caller,
    // Qt's font database among them.
    r.configuration = std::thread([] { FcInit(); });
}

void beginFontList()
{
    Readers &r = readers();
    if (r.list.joinable())
        return;
    // Read after the configuration, so that Qt does not read it a second
    // time meanwhile (the font database is safe to use from any thread).
    r.list = std::thread([configuration = std::move(r.configuration)]() mutable {
        if (configuration.joinable())
            configuration.join();
        QFontDatabase::families();
    });
}

void endFontReading()
{
    Readers &r = readers();
    if (r.list.joinable())
        r.list.join();
    if (r.configuration.joinable())
        r.configuration.join();
}

} // namespace vcl
