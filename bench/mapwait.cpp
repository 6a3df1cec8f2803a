// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

/* Starts a program on the X display and reports, in milliseconds, how long
 * until its first window is mapped and until the program has first drawn
 * into it ("start"); "continue" then presses Return and adds the same two
 * times for the next window; "memory N" presses Return, then Right N-1
 * times, and reports the program's resident size in MB. Keys go through the
 * XTest extension as a reader's would.
 *
 * Mapped is the window manager's map of the window's frame. Drawn is the
 * first damage (the DAMAGE extension) to one of the program's own top-level
 * windows after that: the program's first picture of the window reaching
 * the X server. The window manager's frames are told apart from the
 * program's windows by the reparenting: a managed window is moved into its
 * frame.
 *
 *   mapwait start|continue|memory N -- PROGRAM [ARG...]
 */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <set>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double now_ms()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What the X server has told about the program's windows.
struct Watch {
    Display *d = nullptr;
    int damageEvent = 0;
    std::set<Window> managed;
    bool mapped = false;
    bool drawn = false;
    double mappedAt = 0;
    double drawnAt = 0;

    void handle(const XEvent &e)
    {
        if (e.type == CreateNotify) {
            // Every new top-level window; only drawing into a managed one counts.
            XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == ReparentNotify && e.xreparent.parent != DefaultRootWindow(d)) {
            managed.insert(e.xreparent.window);
        } else if (e.type == MapNotify) {
            if (!mapped) {
                mapped = true;
                mappedAt = now_ms();
            }
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(e);
            XDamageSubtract(d, damage.damage, None, None);
            if (mapped && !drawn && managed.count(damage.drawable) != 0) {
                drawn = true;
                drawnAt = now_ms();
            }
        }
    }

    void drain()
    {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            handle(e);
        }
    }

    // Sleeps until the X server has something to say, or `ms` have passed:
    // an event is seen as it arrives, not at the next turn of a polling
    // loop, whose period would add up to a turn to each time.
    void waitForEvent(double ms)
    {
        if (XPending(d) || ms <= 0)
            return;
        struct pollfd fd = {ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, int(ms) + 1);
    }

    // Waits until a window has been mapped and drawn into.
    bool waitDrawn(double limit_ms)
    {
        const double end = now_ms() + limit_ms;
        for (double left = limit_ms; left > 0; left = end - now_ms()) {
            drain();
            if (mapped && drawn)
                return true;
            waitForEvent(left);
        }
        return false;
    }

    void reset()
    {
        mapped = false;
        drawn = false;
    }

    void settle(int ms)
    {
        const double end = now_ms() + ms;
        for (double left = ms; left > 0; left = end - now_ms()) {
            drain();
            waitForEvent(left);
        }
    }
};

void press(Display *d, KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XFlush(d);
}

long resident_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

pid_t g_child = 0;

// A window that is gone before it is watched is no fault of the program's:
// the X errors such a race brings are passed over.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// The display lost: the program goes with it, and nothing is reported.
int displayLost(Display *)
{
    if (g_child > 0)
        kill(-g_child, SIGTERM);
    fprintf(stderr, "mapwait: the display was lost\n");
    _exit(1);
}

int usage()
{
    fprintf(stderr, "usage: mapwait start|continue|memory N -- PROGRAM [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int arg = 1, pages = 0;
    if (argc < 4)
        return usage();
    const char *mode = argv[arg++];
    if (strcmp(mode, "memory") == 0)
        pages = atoi(argv[arg++]);
    if (arg >= argc || strcmp(argv[arg++], "--") != 0 || arg >= argc)
        return usage();

    Watch w;
    w.d = XOpenDisplay(NULL);
    if (!w.d) {
        fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    XSetIOErrorHandler(displayLost);
    int damageError = 0;
    if (!XDamageQueryExtension(w.d, &w.damageEvent, &damageError)) {
        fprintf(stderr, "mapwait: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSelectInput(w.d, DefaultRootWindow(w.d), SubstructureNotifyMask);
    XSync(w.d, True);

    const double t0 = now_ms();
    const pid_t pid = fork();
    g_child = pid;
    if (pid == 0) {
        // A group of its own, so that a wrapper's program ends with it.
        setpgid(0, 0);
        execv(argv[arg], argv + arg);
        _exit(127);
    }
    bool ok = w.waitDrawn(20000);
    double times[4] = {w.mappedAt - t0, w.drawnAt - t0, 0, 0};
    double resident = 0;
    if (ok && strcmp(mode, "start") != 0) {
        w.settle(400);
        w.reset();
        const double t1 = now_ms();
        press(w.d, XK_Return);
        ok = w.waitDrawn(20000);
        times[2] = w.mappedAt - t1;
        times[3] = w.drawnAt - t1;
        if (ok && pages > 0) {
            w.settle(400);
            for (int i = 1; i < pages; ++i) {
                press(w.d, XK_Right);
                w.settle(250);
            }
            w.settle(400);
            resident = resident_kb(pid) / 1024.0;
        }
    }
    if (ok) {
        if (pages > 0)
            printf("%.3f\n", resident);
        else if (strcmp(mode, "start") == 0)
            printf("%.3f %.3f\n", times[0], times[1]);
        else
            printf("%.3f %.3f %.3f %.3f\n", times[0], times[1], times[2], times[3]);
        fflush(stdout);
    }
    kill(-pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (!ok) {
        fprintf(stderr, "mapwait: no window was mapped and drawn\n");
        return 1;
    }
    return 0;
}
