#!/usr/bin/env bash
# x11-session.sh COMMAND [ARGS...]: runs COMMAND on an X server of its own
# with a window manager, as a reader's desktop has one: Xvfb on a free display
# and openbox on it. Waits until both are ready, runs COMMAND with DISPLAY set,
# stops both again, and exits with COMMAND's status (77, a skip for CTest, when
# Xvfb or openbox is missing).
set -uo pipefail
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "x11-session: $tool is not installed (apt-get install xvfb openbox x11-utils); skipped" >&2
    exit 77
  fi
done
[ $# -gt 0 ] || { echo "usage: x11-session.sh COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb=; wm=
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# A free display well above the ones people use by hand; Xvfb writes its
# number once it accepts clients, or exits when the display is taken.
display=
for n in $(seq $((200 + $$ % 400)) 699) $(seq 200 699); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  : >"$work/display"
  Xvfb ":$n" -displayfd 3 -screen 0 "${X11_SESSION_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$work/display" && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if grep -q '^[0-9]' "$work/display"; then
    display=$n
    break
  fi
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; xvfb=
done
if [ -z "$display" ]; then
  echo "x11-session: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$display

# openbox is ready once it has announced itself on the root window.
HOME=${HOME:-$work} openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "x11-session: openbox did not start on $DISPLAY:" >&2; cat "$work/openbox.log" >&2
  exit 1
fi

"$@"
