#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# scripts/cups-test-env.sh gives each run a scheduler of its own: beside any
# the machine has, never touching /etc/cups, apart from every other run's,
# gone with its queues after stop or once its owner ends, and a start that
# fails says why and leaves nothing.
#   cupsenv-test.sh SCRIPT
set -u
script=$1
work=$(mktemp -d)
chmod 755 "$work"
started=()
cleanup() {
    local d
    for d in "${started[@]}"; do BOOKLETS_TEST_CUPS_DIR=$d bash "$script" stop 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
unset CUPS_SERVER BOOKLETS_TEST_QUEUE BOOKLETS_TEST_PDF BOOKLETS_TEST_CUPS_DIR BOOKLETS_CUPS_ENV
failed=0
pass() { echo "PASS $*"; }
fail() {
    echo "FAIL $*"
    failed=1
}
# The machine's scheduler configuration (its printers.conf is its own to
# rewrite while other programs add queues).
etc_cups() { cat /etc/cups/cupsd.conf /etc/cups/cups-files.conf 2>/dev/null | sha256sum; }
# Any trace of this test's schedulers or queue on the machine's own.
traces() {
    grep -rls -e /tmp/booklets-cups. -e "$q" /etc/cups 2>/dev/null
    env -u CUPS_SERVER lpstat -v 2>/dev/null | grep -e /tmp/booklets-cups. -e "$q"
}
# vars OUTPUT NAME: the value start printed for NAME.
var() { sed -n "s|^export $2=||p" <<<"$1"; }
queues() { CUPS_SERVER=$1 lpstat -v 2>/dev/null | sed -n 's/^device for \([^:]*\):.*/\1/p' | LC_ALL=C sort | tr '\n' ' '; }
gone() {
    local pid=$1 dir=$2
    for _ in $(seq 1 200); do
        ! kill -0 "$pid" 2>/dev/null && [ ! -e "$dir" ] && return 0
        sleep 0.05
    done
    return 1
}

etc_cups >"$work/etc.before"
q=BookletsEnvTest-$$

# Two runs side by side: each its own folder, socket and queues.
a=$(bash "$script" start 2>"$work/a.err")
rc_a=$?
b=$(bash "$script" start 2>"$work/b.err")
rc_b=$?
dir_a=$(var "$a" BOOKLETS_TEST_CUPS_DIR)
dir_b=$(var "$b" BOOKLETS_TEST_CUPS_DIR)
sock_a=$(var "$a" CUPS_SERVER)
sock_b=$(var "$b" CUPS_SERVER)
[ -n "$dir_a" ] && started+=("$dir_a")
[ -n "$dir_b" ] && started+=("$dir_b")
if [ $rc_a = 0 ] && [ $rc_b = 0 ] && [ -S "$sock_a" ] && [ -S "$sock_b" ] && [ "$dir_a" != "$dir_b" ] &&
    [ "$sock_a" = "$dir_a/cups.sock" ] && [ "$(var "$a" BOOKLETS_TEST_PDF)" = "$dir_a/BookletsPDF.pdf" ] &&
    [ "$(queues "$sock_a")" = "BookletsPDF " ] && [ "$(queues "$sock_b")" = "BookletsPDF " ]; then
    pass "two starts: two schedulers, each on its own socket with its own test queue"
else
    fail "two starts: status $rc_a and $rc_b, sockets '$sock_a' '$sock_b'; said: $(cat "$work/a.err" "$work/b.err")"
fi
if grep -q '^FileDevice Yes$' "$dir_a/cups-files.conf" && grep -q "^ServerRoot $dir_a\$" "$dir_a/cups-files.conf" &&
    [ "$(grep -c '^Listen' "$dir_a/cupsd.conf")" = 1 ] && grep -q "^Listen $sock_a\$" "$dir_a/cupsd.conf"; then
    pass "its configuration: its own server root, file devices allowed, its socket the one listener"
else
    fail "its configuration: $(cat "$dir_a/cups-files.conf" "$dir_a/cupsd.conf" 2>&1)"
fi

added=$(BOOKLETS_TEST_CUPS_DIR=$dir_a bash "$script" add-queue "$q" --dpi 600 --rejecting 2>&1)
if [ "$added" = "$dir_a/$q.pdf" ] && [ "$(queues "$sock_a")" = "$q BookletsPDF " ] &&
    [ "$(queues "$sock_b")" = "BookletsPDF " ] && CUPS_SERVER=$sock_a lpstat -a "$q" 2>/dev/null | grep -q 'not accepting'; then
    pass "add-queue: on the run's own scheduler only"
else
    fail "add-queue: said '$added'; A has $(queues "$sock_a"), B has $(queues "$sock_b")"
fi
said=$(bash "$script" add-queue "$q" 2>&1)
rc=$?
if [ $rc = 1 ] && [[ $said == *"no test scheduler"* ]]; then
    pass "add-queue outside a test environment: refused"
else
    fail "add-queue outside a test environment: status $rc, said: $said"
fi

pid_a=$(cat "$dir_a/cupsd.pid" 2>/dev/null)
BOOKLETS_TEST_CUPS_DIR=$dir_a bash "$script" stop 2>/dev/null
if [ -n "$pid_a" ] && gone "$pid_a" "$dir_a" && [ "$(queues "$sock_b")" = "BookletsPDF " ]; then
    pass "stop: its scheduler ended, its folder and queues gone, the other run's untouched"
else
    fail "stop: pid $pid_a or $dir_a still there, or B changed: $(queues "$sock_b")"
fi
pid_b=$(cat "$dir_b/cupsd.pid" 2>/dev/null)
BOOKLETS_TEST_CUPS_DIR=$dir_b bash "$script" stop 2>/dev/null
gone "$pid_b" "$dir_b" || fail "stop: the second scheduler is still there"

# The run that owns it ends however it ends: its scheduler goes too.
sleep 60 &
owner=$!
o=$(bash "$script" start --owner "$owner" 2>/dev/null)
dir_o=$(var "$o" BOOKLETS_TEST_CUPS_DIR)
[ -n "$dir_o" ] && started+=("$dir_o")
pid_o=$(cat "$dir_o/cupsd.pid" 2>/dev/null)
kill "$owner"
wait "$owner" 2>/dev/null
if [ -n "$pid_o" ] && gone "$pid_o" "$dir_o"; then
    pass "owner gone: its scheduler ended and its folder removed"
else
    fail "owner gone: scheduler $pid_o or $dir_o left"
fi

# A scheduler that cannot start: start fails at once, saying why, and leaves
# no folder behind.
mkdir "$work/bin"
printf '#!/bin/sh\necho "cupsd stand-in %s: refused" >&2\nexit 1\n' $$ >"$work/bin/cupsd"
chmod +x "$work/bin/cupsd"
said=$(PATH=$work/bin:$PATH bash "$script" start 2>&1 >/dev/null)
rc=$?
if [ $rc = 1 ] && [[ $said == *"did not come up"*"cupsd stand-in $$: refused"* ]] &&
    ! grep -ls "stand-in $$" /tmp/booklets-cups.*/cupsd.out >/dev/null 2>&1; then
    pass "cupsd fails: start fails, says what cupsd said, leaves nothing"
else
    fail "cupsd fails: status $rc, said: $said"
fi

# Any user can run the suite's printing environment, not only root.
if [ "$(id -u)" -eq 0 ]; then
    cp "$script" "$work/env.sh"
    chmod 755 "$work/env.sh"
    said=$(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work" bash -c '
        out=$(bash "$1" start) || exit 1
        eval "$out"
        lpstat -v
        bash "$1" stop' _ "$work/env.sh" 2>&1)
    rc=$?
    if [ $rc = 0 ] && [[ $said == *"device for BookletsPDF: "* ]]; then
        pass "as a user other than root: started, queue added, stopped"
    else
        fail "as a user other than root: status $rc, said: $said"
    fi
fi

etc_cups >"$work/etc.after"
left=$(traces)
if cmp -s "$work/etc.before" "$work/etc.after" && [ -z "$left" ]; then
    pass "/etc/cups and the machine's own scheduler untouched"
else
    fail "/etc/cups or the machine's scheduler changed: $left"
fi
exit $failed
