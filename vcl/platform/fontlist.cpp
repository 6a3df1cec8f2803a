// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/fontlist.h"

#include <QFontDatabase>
#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>

namespace vcl {

namespace {

// One thread reads both steps. What it allocates then stays in one malloc
// arena: the list fills the holes the configuration's reading left, and the
// window system's event thread, started meanwhile, is not handed that arena
// with its holes when a first reader ends.
struct Reader {
    enum class Next { Wait, List, End };
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    Next next = Next::Wait;
};

// Never destroyed: a program that leaves before its application object is
// made must not end on a reader still running.
Reader &reader()
{
    static auto *r = new Reader;
    return *r;
}

void readList()
{
    QFontDatabase::families();
}

} // namespace

void beginFontConfiguration()
{
    Reader &r = reader();
    if (r.thread.joinable())
        return;
    // Fontconfig keeps the configuration it reads for every later caller,
    // Qt's font database among them.
    r.thread = std::thread([&r] {
        FcInit();
        std::unique_lock<std::mutex> hold(r.lock);
        r.wake.wait(hold, [&r] { return r.next != Reader::Next::Wait; });
        const bool list = r.next == Reader::Next::List;
        hold.unlock();
        if (list)
            readList();
    });
}

void beginFontList()
{
    Reader &r = reader();
    {
        const std::lock_guard<std::mutex> hold(r.lock);
        if (r.next != Reader::Next::Wait)
            return;
        r.next = Reader::Next::List;
    }
    // Read after the configuration, so that Qt does not read it a second
    // time meanwhile (the font database is safe to use from any thread).
    if (r.thread.joinable())
        r.wake.notify_one();
    else
        r.thread = std::thread(readList);
}

void endFontReading()
{
    Reader &r = reader();
    {
        const std::lock_guard<std::mutex> hold(r.lock);
        if (r.next == Reader::Next::Wait)
            r.next = Reader::Next::End;
    }
    r.wake.notify_one();
    if (r.thread.joinable())
        r.thread.join();
    // A later application object reads afresh.
    r.next = Reader::Next::Wait;
}

} // namespace vcl
