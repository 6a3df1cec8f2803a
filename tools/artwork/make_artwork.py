#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Regenerate every bitmap the two programs ship.

Run from the repository root:  python3 tools/artwork/make_artwork.py
Only the standard library is needed; the output is byte-for-byte
repeatable.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True     # leave no caches in the source tree

import imgfmt      # noqa: E402
import pixmaps     # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))

# The see-through colour of the button glyphs; none of them uses teal.
GLYPH_CLEAR = 't'


def write(relpath, data):
    path = os.path.join(ROOT, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)
    print('wrote %s (%d bytes)' % (relpath, len(data)))


def glyphs():
    for name in ('print', 'search', 'about', 'exit'):
        rows = pixmaps.glyph_pair(name, GLYPH_CLEAR)
        assert len(rows) == 16 and len(rows[0]) == 32
        write('viewer/glyphs/%s.bmp' % name,
              imgfmt.bmp_bytes(rows, pixmaps.PALETTE, 4))
    rows = pixmaps.glyph_pair('ok', GLYPH_CLEAR)
    assert len(rows) == 18 and len(rows[0]) == 36
    write('vcl/controls/glyphs/ok.bmp', imgfmt.bmp_bytes(rows, pixmaps.PALETTE, 4))


def icons():
    for title, name in (('orvane', 'coins'), ('kestrin', 'dish')):
        idx, mask = pixmaps.icon(name)
        assert len(idx) == 32 and len(idx[0]) == 32
        write('titles/%s/art/icon.ico' % title,
              imgfmt.ico_bytes(idx, mask, pixmaps.PALETTE))
    # The message boxes' own signs, the same whatever the desktop's theme.
    for name in ('information', 'stop'):
        idx, mask = pixmaps.icon(name)
        assert len(idx) == 32 and len(idx[0]) == 32
        write('vcl/dialogs/icons/%s.ico' % name,
              imgfmt.ico_bytes(idx, mask, pixmaps.PALETTE))


# The desktop's icon sizes: drawn at 16, 22 and 24 (no whole factor of the
# 32 x 32 original reaches them), the original itself, and whole-factor
# enlargements pixel for pixel: 48 of the 24 drawing, 64, 128 and 256 of the
# original.
ICON_SIZES = (
    (16, '-16', 1), (22, '-22', 1), (24, '-24', 1), (32, '', 1),
    (48, '-24', 2), (64, '', 2), (128, '', 4), (256, '', 8),
)


def enlarged(rows, factor):
    return [[v for v in row for _ in range(factor)]
            for row in rows for _ in range(factor)]


def desktop_icons():
    for title, name in (('orvane', 'coins'), ('kestrin', 'dish')):
        for size, drawing, factor in ICON_SIZES:
            idx, mask = pixmaps.icon(name + drawing)
            idx, mask = enlarged(idx, factor), enlarged(mask, factor)
            assert len(idx) == size and len(idx[0]) == size
            write('packaging/%s/icons/%dx%d.png' % (title, size, size),
                  imgfmt.png_bytes(idx, mask, pixmaps.PALETTE))


def pictures():
    import pictures as pics
    for title, draw in (('orvane', 'money'), ('kestrin', 'eye')):
        rows, palette = getattr(pics, draw)()
        write('titles/%s/art/picture.bmp' % title,
              imgfmt.bmp_bytes(rows, palette, 8))


def main():
    which = set(sys.argv[1:]) or {'glyphs', 'icons', 'pictures'}
    if 'glyphs' in which:
        glyphs()
    if 'icons' in which:
        icons()
        desktop_icons()
    if 'pictures' in which:
        pictures()


if __name__ == '__main__':
    main()
