#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# packages-test.sh BUILD_DIR: builds the Debian packages from BUILD_DIR with
# CPack into a directory of its own and checks them as a reader's system would
# see them: their fields and dependencies, then, unpacked, the program, menu
# entry, metainfo, manual page, icons and documents; lintian last.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" \
     -D CPACK_OUTPUT_FILE_PREFIX="$work/debs" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack did not build the packages"
  exit 1
fi

sizes="16 22 24 32 48 64 128 256"
# The project's addresses, as the build was configured with them.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
homepage=$(setting BOOKLETS_HOMEPAGE)
contact=$(setting BOOKLETS_CONTACT)
screenshots=$(setting BOOKLETS_SCREENSHOT_BASE)
for program in orvane kestrin; do
  id=com.example.$program
  debs=("$work"/debs/"$program"_*.deb)
  deb=${debs[0]}
  if [ ! -f "$deb" ]; then fail "no package for $program"; continue; fi
  echo "== $(basename "$deb")"

  [ "$(dpkg-deb -f "$deb" Package)" = "$program" ] || fail "$program: wrong package name"
  [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fail "$program: Homepage is not BOOKLETS_HOMEPAGE"
  [ "$(dpkg-deb -f "$deb" Maintainer)" = "$contact" ] || fail "$program: Maintainer is not BOOKLETS_CONTACT"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # Run-time packages only: no development package may be pulled in.
  if tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -E -e '-dev$|-dev:'; then
    fail "$program depends on a development package"
  fi
  for need in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libcups2 \
              fonts-liberation fonts-dejavu-core hicolor-icon-theme; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qx "$need" \
      || fail "$program does not depend on $need"
  done

  root=$work/root-$program
  dpkg-deb -x "$deb" "$root"
  outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
  [ -z "$outside" ] || fail "$program installs outside /usr: $outside"
  [ -x "$root/usr/bin/$program" ] || fail "$program: no /usr/bin/$program"

  desktop=$root/usr/share/applications/$id.desktop
  if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "$program: menu entry does not validate"
    grep -qx "Exec=$program" "$desktop" || fail "$program: menu entry does not start /usr/bin/$program"
    grep -qx "Icon=$id" "$desktop" || fail "$program: menu entry names another icon"
    grep -q '^StartupWMClass=[^ ]*$' "$desktop" || fail "$program: no StartupWMClass without spaces"
  else
    fail "$program: no menu entry $id.desktop"
  fi

  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    # The screenshots are on the project's web site, which cannot be reached
    # from every build machine.
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "$program: metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
      || fail "$program: metainfo does not launch $id.desktop"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "$program: no content rating"
    grep -q '<screenshot' "$metainfo" || fail "$program: no screenshots"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "$program: metainfo names no MIT licence"
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "$program: metainfo home page is not BOOKLETS_HOMEPAGE"
    elsewhere=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo" | grep -vF "$screenshots")
    [ -z "$elsewhere" ] || fail "$program: screenshots outside BOOKLETS_SCREENSHOT_BASE: $elsewhere"
    for shot in $(sed -n "s|.*<image>$screenshots\(.*\)</image>.*|\1|p" "$metainfo"); do
      [ -f "$(dirname "$0")/../docs/screenshots/$shot" ] || fail "$program: metainfo names $shot, which docs/screenshots lacks"
    done
  else
    fail "$program: no metainfo $id.metainfo.xml"
  fi

  man=$root/usr/share/man/man1/$program.1.gz
  if [ -f "$man" ]; then
    zcat "$man" | grep -q "^\.TH ${program^^} 1" || fail "$program: manual page has no title line"
    if command -v man >/dev/null; then
      warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)
      [ -z "$warnings" ] || fail "$program: manual page warnings: $warnings"
    else
      fail "man is not installed (scripts/setup.sh installs man-db): manual page not checked"
    fi
  else
    fail "$program: no manual page"
  fi

  for size in $sizes; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then fail "$program: no ${size}x${size} icon"; continue; fi
    got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$png")
    [ "$got" = "${size}x${size}" ] || fail "$program: ${size}x${size} icon is $got"
  done

  for doc in copyright changelog.gz; do
    [ -s "$root/usr/share/doc/$program/$doc" ] || fail "$program: no /usr/share/doc/$program/$doc"
  done
  copyright=$root/usr/share/doc/$program/copyright
  if [ -s "$copyright" ]; then
    head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
      || fail "$program: copyright file is not in the machine-readable format"
    grep -qx 'License: MIT' "$copyright" || fail "$program: copyright file grants no MIT licence"
    grep -qxF "Upstream-Contact: $contact" "$copyright" || fail "$program: Upstream-Contact is not BOOKLETS_CONTACT"
  fi
done

if command -v lintian >/dev/null; then
  echo "== lintian"
  lintian --fail-on error,warning "$work"/debs/*.deb >"$work/lintian.log" 2>&1
  lint=$?
  grep -v 'running with root privileges' "$work/lintian.log"
  [ $lint -eq 0 ] || fail "lintian reports errors or warnings"
else
  fail "lintian is not installed (scripts/setup.sh installs it): packages not linted"
fi

[ $status -eq 0 ] && echo "packages: all checks passed"
exit $status
