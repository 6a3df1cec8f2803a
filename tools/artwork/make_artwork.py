#!/usr/bin/env python3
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
    write('vcl/glyphs/ok.bmp', imgfmt.bmp_bytes(rows, pixmaps.PALETTE, 4))


def icons():
    for title, name in (('orvane', 'coins'), ('kestrin', 'dish')):
        idx, mask = pixmaps.icon(name)
        assert len(idx) == 32 and len(idx[0]) == 32
        write('titles/%s/art/icon.ico' % title,
              imgfmt.ico_bytes(idx, mask, pixmaps.PALETTE))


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
    if 'pictures' in which:
        pictures()


if __name__ == '__main__':
    main()
