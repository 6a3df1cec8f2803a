#!/usr/bin/env bash
# scripts/cups-test-env.sh changes no system file it does not put back, and
# refuses before changing anything when it cannot do its work. Run under the
# scheduler the suite uses; it works on a copy of cups-files.conf and a state
# directory of its own, so the system's files stay as they are.
#   cupsenv-test.sh SCRIPT
set -u
script=$1
lpstat -r 2>/dev/null | grep -q 'is running' || {
    echo "SKIP: no scheduler running (scripts/test.sh starts one)"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failed=0
pass() { echo "PASS $*"; }
fail() {
    echo "FAIL $*"
    failed=1
}
queue=BookletsEnvTest-$$

# run NAME CONF [WRAPPER...] -- ARGS: the script with its own state and conf.
run() {
    local conf=$1
    shift
    BOOKLETS_TEST_CUPS_DIR=$work/state BOOKLETS_CUPS_FILES_CONF=$conf BOOKLETS_TEST_QUEUE_NAME=$queue "$@"
}

# Not root: refused, nothing made.
cp /etc/cups/cups-files.conf "$work/plain.conf"
sed -i '/^#\?FileDevice[[:space:]]/d' "$work/plain.conf"
chmod 644 "$work/plain.conf"
cp -p "$work/plain.conf" "$work/plain.before"
said=$(run "$work/plain.conf" setpriv --reuid=65534 --regid=65534 --clear-groups bash "$script" start 2>&1)
rc=$?
if [ $rc = 1 ] && [[ $said == *"needs root"*"nothing was changed"* ]] && [ ! -e "$work/state" ] &&
    cmp -s "$work/plain.conf" "$work/plain.before"; then
    pass "not root: refused before changing anything"
else
    fail "not root: status $rc, said: $said"
fi

# A scheduler of someone else's without FileDevice: refused, nothing changed.
said=$(run "$work/plain.conf" bash "$script" start 2>&1)
rc=$?
if [ $rc = 1 ] && [[ $said == *"not started here is running without 'FileDevice Yes'"* ]] &&
    cmp -s "$work/plain.conf" "$work/plain.before" && [ ! -e "$work/state" ] &&
    ! lpstat -v "$queue" >/dev/null 2>&1; then
    pass "foreign scheduler without FileDevice: refused before changing anything"
else
    fail "foreign scheduler without FileDevice: status $rc, said: $said"
fi

# A scheduler running with FileDevice Yes: used as it is, the file untouched.
cp -p "$work/plain.conf" "$work/ready.conf"
echo 'FileDevice Yes' >>"$work/ready.conf"
cp -p "$work/ready.conf" "$work/ready.before"
out=$(run "$work/ready.conf" bash "$script" start 2>/dev/null)
rc=$?
if [ $rc = 0 ] && [[ $out == *"BOOKLETS_TEST_QUEUE=$queue"* ]] && lpstat -v "$queue" >/dev/null 2>&1 &&
    cmp -s "$work/ready.conf" "$work/ready.before"; then
    pass "scheduler with FileDevice: used, file unchanged"
else
    fail "scheduler with FileDevice: start status $rc"
fi
run "$work/ready.conf" bash "$script" stop 2>/dev/null
if ! lpstat -v "$queue" >/dev/null 2>&1 && cmp -s "$work/ready.conf" "$work/ready.before" &&
    [ ! -e "$work/state/cups-files.conf.orig" ]; then
    pass "stop removed the queue and put back nothing it did not change"
else
    fail "stop left the queue or changed the file"
fi
exit $failed
