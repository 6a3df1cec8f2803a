#!/usr/bin/env bash
# The printing environment of the test suite: a running CUPS scheduler and PDF
# queues whose output the tests read back.
#
#   eval "$(scripts/cups-test-env.sh start)"   starts cupsd where none runs, adds
#                                               the test queue, prints the variables
#   scripts/cups-test-env.sh stop              removes what start added, stops the
#                                               cupsd it started (by its pid)
#   scripts/cups-test-env.sh add-queue NAME [--dpi N] [--stopped] [--rejecting]
#                                               one more PDF queue; prints its file
#   scripts/cups-test-env.sh remove-queue NAME
#
# State (pid, log, PDF output) lives in $BUILD_DIR/cups-test (default build/).
# Every command is safe to run again. Needs root for cupsd and lpadmin.
#
# The one system file start may change is cups-files.conf, to allow file:
# devices (FileDevice Yes), and only where no scheduler of someone else's is
# running; the original is kept in the state directory and put back by stop.
# A scheduler already running with FileDevice Yes is used as it is. When
# start cannot do its work it says why and exits before changing anything.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}
state=${BOOKLETS_TEST_CUPS_DIR:-$build/cups-test}
# Worktrees testing side by side each name a queue of their own.
queue=${BOOKLETS_TEST_QUEUE_NAME:-BookletsPDF}
# Generic PDF driver: CUPS runs only pdftopdf, so the printed PDF keeps its text
# and fonts for pdftotext and pdffonts.
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
files_conf=${BOOKLETS_CUPS_FILES_CONF:-/etc/cups/cups-files.conf}
# The original cups-files.conf, kept while start's change stands.
files_conf_saved=$state/cups-files.conf.orig

say() { echo "cups-test-env: $*" >&2; }
die() {
    say "$*"
    exit 1
}

scheduler_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

our_cupsd_alive() {
    [ -f "$state/cupsd.pid" ] && kill -0 "$(cat "$state/cupsd.pid")" 2>/dev/null
}

wait_for_scheduler() {
    for _ in $(seq 1 200); do
        scheduler_running && return 0
        sleep 0.05
    done
    die "cupsd did not come up; see $state/cupsd.log"
}

start_cupsd() {
    command -v cupsd >/dev/null || die "cupsd not found (install cups: scripts/setup.sh)"
    mkdir -p /run/cups
    setsid cupsd -f </dev/null >"$state/cupsd.log" 2>&1 &
    echo $! >"$state/cupsd.pid"
    wait_for_scheduler
    say "started cupsd (pid $(cat "$state/cupsd.pid"))"
}

stop_our_cupsd() {
    our_cupsd_alive || {
        rm -f "$state/cupsd.pid"
        return 0
    }
    local pid
    pid=$(cat "$state/cupsd.pid")
    kill "$pid"
    for _ in $(seq 1 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$state/cupsd.pid"
    say "stopped cupsd (pid $pid)"
}

file_device_enabled() { grep -q '^FileDevice[[:space:]]\+Yes' "$files_conf"; }

# file: device URIs are off by default; the test queues need them. The
# original file is kept first, once, for stop to put back.
enable_file_device() {
    [ -f "$files_conf_saved" ] || cp -p "$files_conf" "$files_conf_saved"
    sed -i '/^#\?FileDevice[[:space:]]/d' "$files_conf"
    echo 'FileDevice Yes' >>"$files_conf"
    say "enabled FileDevice in $files_conf (stop puts the original back)"
}

restore_files_conf() {
    [ -f "$files_conf_saved" ] || return 0
    cp -p "$files_conf_saved" "$files_conf"
    rm -f "$files_conf_saved"
    say "put back the original $files_conf"
}

# add_queue NAME [--dpi N] [--stopped] [--rejecting]: prints the queue's PDF file.
add_queue() {
    local name=$1
    shift
    local dpi='' stopped=0 rejecting=0
    while [ $# -gt 0 ]; do
        case $1 in
        --dpi)
            dpi=$2
            shift
            ;;
        --stopped) stopped=1 ;;
        --rejecting) rejecting=1 ;;
        *) die "add-queue: unknown option $1" ;;
        esac
        shift
    done
    [ -f "$ppd" ] || die "$ppd missing (install cups-filters)"
    mkdir -p "$state"
    local driver=$ppd
    if [ -n "$dpi" ]; then
        driver=$state/$name.ppd
        sed "s/^\*DefaultResolution:.*/*DefaultResolution: ${dpi}dpi/" "$ppd" >"$driver"
    fi
    local out=$state/$name.pdf
    rm -f "$out"
    # The drivers-are-deprecated warning is expected: the PPD is the point.
    lpadmin -p "$name" -E -v "file://$out" -P "$driver" 2>/dev/null ||
        die "lpadmin could not add $name"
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
    # Everything that can stop the work is checked before anything changes.
    [ "$(id -u)" -eq 0 ] || die "start needs root (cupsd and lpadmin); nothing was changed"
    command -v lpadmin >/dev/null || die "lpadmin not found (install cups: scripts/setup.sh); nothing was changed"
    [ -f "$ppd" ] || die "$ppd missing (install cups-filters); nothing was changed"
    [ -f "$files_conf" ] || die "$files_conf missing (install cups: scripts/setup.sh); nothing was changed"
    local ours=0 foreign=0
    if our_cupsd_alive; then
        ours=1
    elif scheduler_running; then
        foreign=1
    else
        command -v cupsd >/dev/null || die "cupsd not found (install cups: scripts/setup.sh); nothing was changed"
    fi
    if [ "$foreign" = 1 ] && ! file_device_enabled; then
        die "a cupsd not started here is running without 'FileDevice Yes' in $files_conf, which the test" \
            "queues need; add it and restart that cupsd, or stop it so that start runs one of its own." \
            "Nothing was changed"
    fi

    mkdir -p "$state"
    if ! file_device_enabled; then
        enable_file_device
        # Configuration files are read at start only.
        [ "$ours" = 1 ] && stop_our_cupsd
        ours=0
    fi
    if [ "$foreign" = 1 ]; then
        say "using the cupsd already running"
    elif [ "$ours" = 0 ]; then
        start_cupsd
    fi
    local out
    out=$(add_queue "$queue")
    touch "$state/queue-added"
    if ! lpstat -d 2>/dev/null | grep -q 'system default destination:'; then
        lpadmin -d "$queue"
        say "made $queue the default printer"
    fi
    echo "export BOOKLETS_TEST_QUEUE=$queue"
    echo "export BOOKLETS_TEST_PDF=$out"
    echo "export BOOKLETS_TEST_CUPS_DIR=$state"
    echo "export BOOKLETS_CUPS_ENV=$top/scripts/cups-test-env.sh"
}

cmd_stop() {
    if scheduler_running; then
        [ -f "$state/queue-added" ] && remove_queue "$queue"
        # Queues the tests added and did not remove (a test killed halfway):
        # every queue printing into the state directory is one of ours.
        # lpstat fails when no queue is left at all.
        { lpstat -v 2>/dev/null || true; } | sed -n "s|^device for \([^:]*\): .*$state/.*|\1|p" |
            while read -r name; do remove_queue "$name"; done
    fi
    rm -f "$state/queue-added"
    stop_our_cupsd
    restore_files_conf
}

case ${1:-} in
start) cmd_start ;;
stop) cmd_stop ;;
add-queue)
    shift
    [ $# -ge 1 ] || die "usage: $0 add-queue NAME [--dpi N] [--stopped] [--rejecting]"
    add_queue "$@"
    ;;
remove-queue)
    [ $# -ge 2 ] || die "usage: $0 remove-queue NAME"
    remove_queue "$2"
    ;;
*) die "usage: $0 start|stop|add-queue NAME [options]|remove-queue NAME" ;;
esac
