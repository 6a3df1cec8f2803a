# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Text pixel maps for the 16-colour icons and button glyphs.

One character per pixel; the letters name colours of the VGA palette,
'.' is the see-through background.
"""
import os

from imgfmt import VGA16

CODE = {
    'k': 0,   # black
    'm': 1,   # maroon
    'g': 2,   # green
    'o': 3,   # olive
    'n': 4,   # navy
    'p': 5,   # purple
    't': 6,   # teal
    's': 7,   # silver
    'd': 8,   # dark grey
    'r': 9,   # red
    'l': 10,  # lime
    'y': 11,  # yellow
    'b': 12,  # blue
    'f': 13,  # fuchsia
    'a': 14,  # aqua
    'w': 15,  # white
}
CLEAR = '.'

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, with_opts=False):
    """Rows of characters from pixmaps/<name>.txt.

    '#' lines are notes; 'key: value' lines are options.
    """
    path = os.path.join(HERE, 'pixmaps', name + '.txt')
    rows, opts = [], {}
    with open(path, encoding='ascii') as f:
        for ln in f:
            ln = ln.rstrip('\n')
            if not ln.strip() or ln.startswith('#'):
                continue
            if ':' in ln:
                k, v = ln.split(':', 1)
                opts[k.strip()] = v.strip()
                continue
            rows.append(ln)
    width = len(rows[0])
    for r in rows:
        if len(r) != width:
            raise ValueError('%s: ragged row %r' % (name, r))
        for ch in r:
            if ch != CLEAR and ch not in CODE:
                raise ValueError('%s: unknown colour %r' % (name, ch))
    return (rows, opts) if with_opts else rows


# Windows 3.1 style disabled look: the shape's ink turns grey, with a
# white copy one pixel down-right behind it.  By default every colour
# but white is ink; a glyph may name its ink colours ("ink: kd") so that
# a large coloured fill comes out as an outline rather than a blob.
def disabled(rows, ink_colours=None):
    h, w = len(rows), len(rows[0])
    if ink_colours is None:
        ink = [[ch not in (CLEAR, 'w') for ch in r] for r in rows]
    else:
        ink = [[ch in ink_colours for ch in r] for r in rows]
    out = [[CLEAR] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if ink[y][x] and x + 1 < w and y + 1 < h:
                out[y + 1][x + 1] = 'w'
    for y in range(h):
        for x in range(w):
            if ink[y][x]:
                out[y][x] = 'd'
    return [''.join(r) for r in out]


def glyph_pair(name, clear_colour):
    """Normal and disabled images side by side, as palette indices."""
    normal, opts = load(name, with_opts=True)
    grey = disabled(normal, opts.get('ink'))
    clear = CODE[clear_colour]
    for r in normal:
        if clear_colour in r:
            raise ValueError('%s uses its own see-through colour' % name)
    rows = []
    for a, b in zip(normal, grey):
        rows.append([clear if ch == CLEAR else CODE[ch] for ch in a + b])
    return rows


def icon(name):
    """Palette indices and AND mask (1 = see-through) for an icon."""
    rows = load(name)
    idx = [[0 if ch == CLEAR else CODE[ch] for ch in r] for r in rows]
    mask = [[1 if ch == CLEAR else 0 for ch in r] for r in rows]
    return idx, mask


PALETTE = VGA16
