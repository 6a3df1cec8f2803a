// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

/* Starts a program on the X display and reports, in milliseconds, how long
 * until its first window is mapped ("start"), or how long after Return is
 * pressed there until the next window is mapped ("continue"); "memory N"
 * presses Return, then Right N-1 times, and reports the program's resident
 * size in MB. Keys go through the XTest extension as a reader's would.
 *
 *   mapwait start|continue|memory N -- PROGRAM [ARG...]
 */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int wait_map(Display *d, double limit_ms)
{
    const double end = now_ms() + limit_ms;
    while (now_ms() < end) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify)
                return 1;
        }
        usleep(200);
    }
    return 0;
}

static void press(Display *d, KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XFlush(d);
}

static void settle(Display *d, int ms)
{
    const double end = now_ms() + ms;
    while (now_ms() < end) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
        usleep(1000);
    }
}

static long resident_kb(pid_t pid)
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

static int usage(void)
{
    fprintf(stderr, "usage: mapwait start|continue|memory N -- PROGRAM [ARG...]\n");
    return 2;
}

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

    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True);

    const double t0 = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[arg], argv + arg);
        _exit(127);
    }
    int ok = wait_map(d, 20000);
    double result = now_ms() - t0;
    if (ok && strcmp(mode, "start") != 0) {
        settle(d, 400);
        const double t1 = now_ms();
        press(d, XK_Return);
        ok = wait_map(d, 20000);
        result = now_ms() - t1;
        if (ok && pages > 0) {
            settle(d, 400);
            for (int i = 1; i < pages; ++i) {
                press(d, XK_Right);
                settle(d, 250);
            }
            settle(d, 400);
            result = resident_kb(pid) / 1024.0;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (!ok) {
        fprintf(stderr, "mapwait: no window was mapped\n");
        return 1;
    }
    printf("%.3f\n", result);
    return 0;
}
