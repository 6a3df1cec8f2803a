// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/fontlist.h"

#include <QFontDatabase>
#include <malloc.h>
#include <thread>

namespace vcl {

namespace {

// Never destroyed: a program that leaves before its application object is
// made must not end on a reader still running.
std::thread &reader()
{
    static auto *t = new std::thread;
    return *t;
}

} // namespace

void beginFontList()
{
    std::thread &t = reader();
    if (t.joinable())
        return;
    // The font database is safe to fill from any thread; fontconfig's
    // configuration is read with it, by the same thread. What they allocate
    // lives as long as the program: in an arena of its own it would keep
    // ~0.5 MB resident, holes included, so from here on a new thread
    // allocates in an arena that is there already (the threads Qt started
    // with the application keep theirs).
    mallopt(M_ARENA_MAX, 1);
    t = std::thread([] { QFontDatabase::families(); });
}

void endFontReading()
{
    if (std::thread &t = reader(); t.joinable())
        t.join();
}

} // namespace vcl
