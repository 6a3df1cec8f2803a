#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# clean-root-check.sh [--from-host] DEB...: installs the packages in a clean
# Debian 12 root with apt, without recommendations, and starts each program
# there as its menu entry does (the entry's Exec line), on an X server of its
# own (tests/x11-session.sh) unless DISPLAY is set. A program passes when its
# first window comes up with the window class the entry names and the program
# is still running. Needs root.
#
#   sudo bash scripts/clean-root-check.sh build-packages/packages/*.deb
#
# By default the root is a new minimal Debian 12 (debootstrap, minbase) from
# this machine's mirror (or MIRROR): that needs the network and a minute or
# more. With
# --from-host it is put together from what this machine has installed, the
# base system and the packages' dependencies only (scripts/host-root.py), and
# needs no network; the test suite runs it that way. KEEP=1 keeps the root.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=debootstrap
[ "${1:-}" = --from-host ] && { mode=host; shift; }
[ $# -gt 0 ] || { echo "usage: clean-root-check.sh [--from-host] DEB..." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "clean-root-check: needs root (chroot)" >&2; exit 2; }
for tool in xdotool unshare chroot; do
  command -v "$tool" >/dev/null || { echo "clean-root-check: $tool is not installed" >&2; exit 2; }
done
if [ -z "${DISPLAY:-}" ]; then
  again=("${BASH_SOURCE[0]}"); [ $mode = host ] && again+=(--from-host)
  exec bash "$top/tests/x11-session.sh" bash "${again[@]}" "$@"
fi
debs=()
for deb in "$@"; do
  [ -f "$deb" ] || { echo "clean-root-check: no such package: $deb" >&2; exit 2; }
  debs+=("$(realpath "$deb")")
done

work=$(mktemp -d /tmp/clean-root.XXXXXX)
root=$work/root
cleanup() { [ "${KEEP:-0}" = 1 ] && echo "clean-root-check: root kept in $root" >&2 || rm -rf "$work"; }
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The root's mounts must not reach this machine's other mount namespaces:
# unshare makes every mount private, which it cannot do inside a chroot (where
# / is no mount point, as in fresh-machine.sh); there the mounts must already
# be private, and are left as they are.
propagation=private
if ! mountpoint -q /; then
  if grep -q ' shared:' /proc/self/mountinfo; then
    echo "clean-root-check: in a chroot whose mounts are shared; cannot keep the root's mounts to itself" >&2
    exit 2
  fi
  propagation=unchanged
fi

# in_root COMMAND: COMMAND in the root, in new PID and mount namespaces, with
# /proc, /dev and the X server's socket folder and nothing else of this machine.
in_root() {
  unshare -m --propagation "$propagation" -p -f --kill-child bash -c '
    set -e; r=$1; shift
    mount -t proc proc "$r/proc"; mount --rbind /dev "$r/dev"
    mkdir -p "$r/tmp/.X11-unix"; mount --bind /tmp/.X11-unix "$r/tmp/.X11-unix"
    exec chroot "$r" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      LANG=C.UTF-8 DISPLAY="$DISPLAY" DEBIAN_FRONTEND=noninteractive sh -c "$*"' _ "$root" "$1"
}

case $mode in
  debootstrap)
    mirror=${MIRROR:-$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)}
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
    [ -n "$mirror" ] || { echo "clean-root-check: no Debian mirror in this machine's apt sources; set MIRROR" >&2; exit 2; }
    command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap >/dev/null
    echo "== a minimal Debian 12 root from $mirror"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
      || { tail -20 "$work/debootstrap.log" >&2; exit 2; }
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    ;;
  host)
    echo "== a root of the base system and the packages' dependencies, from this machine"
    python3 "$top/scripts/host-root.py" "$root" "${debs[@]}" || exit 2
    ;;
esac

mkdir -p "$root/root/debs"
cp "${debs[@]}" "$root/root/debs/"
echo "== apt-get install --no-install-recommends $(cd "$root/root/debs" && echo *.deb)"
in_root 'apt-get install -y -q --no-install-recommends /root/debs/*.deb' >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; echo "FAIL: the packages do not install" >&2; exit 1; }
echo "$(grep -c '^Setting up' "$work/install.log") packages set up"

# The menu icons are in the hicolor theme, which a desktop finds by its index.
[ -f "$root/usr/share/icons/hicolor/index.theme" ] || fail "no hicolor icon theme in the root"

for deb in "${debs[@]}"; do
  package=$(dpkg-deb -f "$deb" Package)
  entry=$(dpkg-deb -c "$deb" | sed -n 's|.* \./\(usr/share/applications/.*\.desktop\)$|\1|p' | head -1)
  [ -n "$entry" ] || { fail "$package installs no menu entry"; continue; }
  exec_line=$(sed -n 's/^Exec=//p' "$root/$entry")
  class=$(sed -n 's/^StartupWMClass=//p' "$root/$entry")
  echo "== $package: $exec_line (window class $class)"
  in_root "$exec_line" >"$work/$package.log" 2>&1 &
  pid=$!
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --class "^$class\$" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.2
  done
  if [ -n "$window" ] && kill -0 $pid 2>/dev/null; then
    echo "$package: window \"$(xdotool getwindowname "$window")\" is up"
  else
    fail "$package did not bring up a window of class $class"
  fi
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  if [ -s "$work/$package.log" ]; then
    echo "$package said:"
    sed 's/^/  /' "$work/$package.log"
  fi
done

[ $status -eq 0 ] && echo "clean-root-check: all packages install and their programs start ($mode)"
exit $status
