#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The printing environment of the test suite: a CUPS scheduler of the run's
# own and PDF queues on it whose output the tests read back.
#
#   eval "$(scripts/cups-test-env.sh start [--owner PID])"
#        starts the scheduler, adds the test queue, prints the variables
#        (CUPS_SERVER among them, so every CUPS client goes to this scheduler)
#   scripts/cups-test-env.sh stop
#        ends the scheduler of $BOOKLETS_TEST_CUPS_DIR by its pid and removes
#        its folder, queues and all
#   scripts/cups-test-env.sh add-queue NAME [--dpi N] [--full-sheet] [--stopped] [--rejecting]
#        one more PDF queue on it; prints its file
#   scripts/cups-test-env.sh remove-queue NAME
#
# The scheduler is a cupsd with a folder of its own under /tmp: its server
# root and configuration (cupsd.conf, cups-files.conf with FileDevice Yes),
# spool, cache, state, logs, the queues' PPDs and PDF output, and the domain
# socket it listens on, its only listener. It runs beside any scheduler the
# machine has, which it never talks to; no file under /etc/cups is changed.
# Each start makes a new one, so runs side by side never meet.
# With --owner PID it also ends when that process does. Root is not needed.
# When start cannot do its work it says why, leaves nothing behind and exits 1.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
queue=${BOOKLETS_TEST_QUEUE_NAME:-BookletsPDF}
# Generic PDF driver: CUPS runs only pdftopdf, so the printed PDF keeps its text
# and fonts for pdftotext and pdffonts.
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
# Marks a folder as one this script made: stop removes no other.
marker=booklets-test-scheduler

say() { echo "cups-test-env: $*" >&2; }
die() {
    say "$*"
    exit 1
}

scheduler_alive() {
    [ -f "$1/cupsd.pid" ] && kill -0 "$(cat "$1/cupsd.pid")" 2>/dev/null
}

# The scheduler folder of the environment the caller is in; the CUPS tools
# are pointed at its socket whatever CUPS_SERVER says.
use_state() {
    state=${BOOKLETS_TEST_CUPS_DIR:-}
    [ -n "$state" ] && [ -f "$state/$marker" ] ||
        die "no test scheduler here (BOOKLETS_TEST_CUPS_DIR): run eval \"\$(scripts/cups-test-env.sh start)\" first"
    scheduler_alive "$state" || die "the test scheduler of $state is not running; see $state/log/error_log"
    export CUPS_SERVER=$state/cups.sock
}

write_configuration() {
    local d=$1
    mkdir -p "$d/spool/tmp" "$d/cache" "$d/state" "$d/log" "$d/ppd"
    {
        echo "ServerRoot $d"
        echo "StateDir $d/state"
        echo "CacheDir $d/cache"
        echo "RequestRoot $d/spool"
        echo "TempDir $d/spool/tmp"
        echo "AccessLog $d/log/access_log"
        echo "ErrorLog $d/log/error_log"
        echo "PageLog $d/log/page_log"
        echo "Printcap $d/printcap"
        # The test queues print to files.
        echo "FileDevice Yes"
        # Run as a user, cupsd runs its filters as that user; as root, as lp.
        if [ "$(id -u)" -ne 0 ]; then
            echo "User $(id -un)"
            echo "Group $(id -gn)"
            echo "SystemGroup $(id -gn)"
        fi
    } >"$d/cups-files.conf"
    # Only the socket listens, and only this run knows it: every operation is
    # allowed without authentication.
    cat >"$d/cupsd.conf" <<EOF
Listen $d/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultEncryption Never
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

# stop_scheduler DIR: ends its cupsd (and watcher) by pid and removes DIR.
stop_scheduler() {
    local d=$1 pid
    [ -f "$d/$marker" ] || return 0
    if [ -f "$d/watcher.pid" ]; then
        kill "$(cat "$d/watcher.pid")" 2>/dev/null || true
    fi
    if scheduler_alive "$d"; then
        pid=$(cat "$d/cupsd.pid")
        kill "$pid"
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
        say "stopped the test scheduler (pid $pid)"
    fi
    rm -rf "$d"
}

# add_queue NAME [--dpi N] [--full-sheet] [--stopped] [--rejecting]: prints the
# queue's PDF file. --full-sheet: a driver that prints every paper to its
# edges, A4 by default.
add_queue() {
    local name=$1
    shift
    local dpi='' full=0 stopped=0 rejecting=0
    while [ $# -gt 0 ]; do
        case $1 in
        --dpi)
            dpi=$2
            shift
            ;;
        --full-sheet) full=1 ;;
        --stopped) stopped=1 ;;
        --rejecting) rejecting=1 ;;
        *) die "add-queue: unknown option $1" ;;
        esac
        shift
    done
    [ -f "$ppd" ] || die "$ppd missing (install cups-filters: scripts/setup.sh)"
    local driver=$ppd
    if [ -n "$dpi" ] || [ "$full" = 1 ]; then
        driver=$state/$name.ppd
        cp "$ppd" "$driver"
        [ -n "$dpi" ] && sed -i "s/^\*DefaultResolution:.*/*DefaultResolution: ${dpi}dpi/" "$driver"
        if [ "$full" = 1 ]; then
            # Each paper's printable area is the whole sheet.
            awk '/^\*PaperDimension / { split($0, q, "\""); size[$2] = q[2] }
                 { lines[NR] = $0; keys[NR] = $2 }
                 END { for (i = 1; i <= NR; i++) {
                           if (lines[i] ~ /^\*ImageableArea / && (keys[i] in size))
                               sub(/"[^"]*"/, "\"0 0 " size[keys[i]] "\"", lines[i])
                           print lines[i] } }' "$driver" >"$driver.new"
            sed -E 's/^\*Default(PageSize|PageRegion|ImageableArea|PaperDimension): .*/*Default\1: A4/' \
                "$driver.new" >"$driver"
            rm -f "$driver.new"
        fi
    fi
    local out=$state/$name.pdf
    rm -f "$out"
    # The drivers-are-deprecated warning is expected: the PPD is the point.
    lpadmin -p "$name" -E -v "file://$out" -P "$driver" 2>/dev/null ||
        die "lpadmin could not add $name on $CUPS_SERVER"
    cupsenable "$name"
    cupsaccept "$name"
    [ "$stopped" = 1 ] && cupsdisable "$name"
    [ "$rejecting" = 1 ] && cupsreject "$name"
    echo "$out"
}

remove_queue() {
    lpstat -v "$1" >/dev/null 2>&1 || return 0
    lpadmin -x "$1"
    rm -f "$state/$1.pdf" "$state/$1.ppd"
}

cmd_start() {
    local owner=
    while [ $# -gt 0 ]; do
        case $1 in
        --owner)
            owner=$2
            shift
            ;;
        *) die "start: unknown option $1" ;;
        esac
        shift
    done
    # Everything that can stop the work is checked before anything is made.
    local tool
    for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
        command -v "$tool" >/dev/null ||
            die "$tool not found (install cups, cups-client: scripts/setup.sh); nothing was started"
    done
    [ -f "$ppd" ] || die "$ppd missing (install cups-filters: scripts/setup.sh); nothing was started"

    # /tmp rather than the build folder: filters run as lp must reach the
    # PPDs, and a domain socket's path must stay short.
    state=$(mktemp -d /tmp/booklets-cups.XXXXXX) || die "cannot make a folder in /tmp; nothing was started"
    chmod 755 "$state"
    touch "$state/$marker"
    trap 'stop_scheduler "$state"' EXIT
    write_configuration "$state"
    export CUPS_SERVER=$state/cups.sock

    setsid cupsd -f -c "$state/cupsd.conf" -s "$state/cups-files.conf" </dev/null >"$state/cupsd.out" 2>&1 &
    echo $! >"$state/cupsd.pid"
    local up=0
    for _ in $(seq 1 200); do
        scheduler_alive "$state" || break
        if lpstat -r 2>/dev/null | grep -q 'is running'; then
            up=1
            break
        fi
        sleep 0.05
    done
    if [ "$up" = 0 ]; then
        say "the test scheduler did not come up; cupsd said:"
        cat "$state/cupsd.out" "$state/log/error_log" 2>/dev/null | tail -20 >&2
        exit 1
    fi
    if [ -n "$owner" ]; then
        # Ends the scheduler once the owner is gone, however that went.
        setsid bash -c 'while kill -0 "$1" 2>/dev/null && kill -0 "$2" 2>/dev/null; do sleep 2; done
            kill "$2" 2>/dev/null; sleep 1; kill -KILL "$2" 2>/dev/null; rm -rf "$3"' \
            _ "$owner" "$(cat "$state/cupsd.pid")" "$state" </dev/null >/dev/null 2>&1 &
        echo $! >"$state/watcher.pid"
    fi
    local out
    out=$(add_queue "$queue")
    lpadmin -d "$queue"
    trap - EXIT
    say "started the test scheduler (pid $(cat "$state/cupsd.pid")) on $CUPS_SERVER"
    echo "export CUPS_SERVER=$CUPS_SERVER"
    echo "export BOOKLETS_TEST_QUEUE=$queue"
    echo "export BOOKLETS_TEST_PDF=$out"
    echo "export BOOKLETS_TEST_CUPS_DIR=$state"
    echo "export BOOKLETS_CUPS_ENV=$top/scripts/cups-test-env.sh"
}

cmd_stop() {
    local d=${BOOKLETS_TEST_CUPS_DIR:-}
    [ -n "$d" ] || return 0
    [ -f "$d/$marker" ] || {
        [ -e "$d" ] && say "$d is not a test scheduler's folder; left as it is"
        return 0
    }
    stop_scheduler "$d"
}

case ${1:-} in
start)
    shift
    cmd_start "$@"
    ;;
stop) cmd_stop ;;
add-queue)
    shift
    [ $# -ge 1 ] || die "usage: $0 add-queue NAME [--dpi N] [--stopped] [--rejecting]"
    use_state
    add_queue "$@"
    ;;
remove-queue)
    [ $# -ge 2 ] || die "usage: $0 remove-queue NAME"
    use_state
    remove_queue "$2"
    ;;
*) die "usage: $0 start [--owner PID]|stop|add-queue NAME [options]|remove-queue NAME" ;;
esac
