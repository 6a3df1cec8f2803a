# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""A small supersampling painter for the 256-colour pictures.

Shapes are tested at several points per pixel, so edges come out
smooth; the result is reduced to a 256-colour palette at the end.
Pure Python so the pictures come out the same wherever it runs.
"""
import math


def clamp(v, lo=0.0, hi=255.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t,
            a[1] + (b[1] - a[1]) * t,
            a[2] + (b[2] - a[2]) * t)


def scale(c, k):
    return (c[0] * k, c[1] * k, c[2] * k)


def smooth(e0, e1, x):
    if e0 == e1:
        return 0.0 if x < e0 else 1.0
    t = clamp((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def hash2(ix, iy, seed=0):
    """Repeatable 0..1 noise for integer lattice points."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    h ^= h >> 16
    return h / 4294967295.0


def vnoise(x, y, seed=0):
    """Smooth value noise, roughly -1..1."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    fx = fx * fx * (3 - 2 * fx)
    fy = fy * fy * (3 - 2 * fy)
    a = hash2(ix, iy, seed)
    b = hash2(ix + 1, iy, seed)
    c = hash2(ix, iy + 1, seed)
    d = hash2(ix + 1, iy + 1, seed)
    top = a + (b - a) * fx
    bot = c + (d - c) * fx
    return (top + (bot - top) * fy) * 2 - 1


# ---- shapes: contains(x, y) and a bounding box, in pixel units ----

class Shape:
    bbox = (0, 0, 0, 0)

    def contains(self, x, y):
        raise NotImplementedError


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry, angle=0.0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.c, self.s = math.cos(angle), math.sin(angle)
        r = max(rx, ry)
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def local(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return ((dx * self.c + dy * self.s) / self.rx,
                (-dx * self.s + dy * self.c) / self.ry)

    def contains(self, x, y):
        u, v = self.local(x, y)
        return u * u + v * v <= 1.0


class Capsule(Shape):
    """A stroke from a to b whose radius runs from ra to rb."""

    def __init__(self, ax, ay, bx, by, ra, rb=None):
        rb = ra if rb is None else rb
        self.ax, self.ay, self.bx, self.by = ax, ay, bx, by
        self.ra, self.rb = ra, rb
        dx, dy = bx - ax, by - ay
        self.len2 = dx * dx + dy * dy or 1e-9
        self.dx, self.dy = dx, dy
        r = max(ra, rb)
        self.bbox = (min(ax, bx) - r, min(ay, by) - r,
                     max(ax, bx) + r, max(ay, by) + r)

    def local(self, x, y):
        """(t along 0..1, signed distance across / radius)."""
        px, py = x - self.ax, y - self.ay
        t = (px * self.dx + py * self.dy) / self.len2
        tc = clamp(t, 0.0, 1.0)
        qx, qy = self.ax + self.dx * tc, self.ay + self.dy * tc
        r = self.ra + (self.rb - self.ra) * tc
        cross = (px * self.dy - py * self.dx) / math.sqrt(self.len2)
        d = math.hypot(x - qx, y - qy)
        return tc, d / r, cross / r

    def contains(self, x, y):
        t, d, _ = self.local(x, y)
        return d <= 1.0


class Polygon(Shape):
    def __init__(self, pts):
        self.pts = list(pts)
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        self.bbox = (min(xs), min(ys), max(xs), max(ys))

    def contains(self, x, y):
        inside = False
        pts = self.pts
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    inside = not inside
            j = i
        return inside


class Radial(Shape):
    """A closed outline given as radius per angle around a centre."""

    def __init__(self, cx, cy, radii):
        self.cx, self.cy, self.radii = cx, cy, list(radii)
        r = max(self.radii)
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def radius(self, ang):
        n = len(self.radii)
        f = (ang % (2 * math.pi)) / (2 * math.pi) * n
        i = int(f) % n
        t = f - int(f)
        return self.radii[i] * (1 - t) + self.radii[(i + 1) % n] * t

    def contains(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return math.hypot(dx, dy) <= self.radius(math.atan2(dy, dx))

    def depth(self, x, y):
        """How far inside the outline (negative outside), in pixels."""
        dx, dy = x - self.cx, y - self.cy
        return self.radius(math.atan2(dy, dx)) - math.hypot(dx, dy)


class Func(Shape):
    def __init__(self, fn, bbox):
        self.fn, self.bbox = fn, bbox

    def contains(self, x, y):
        return self.fn(x, y)


class Canvas:
    def __init__(self, w, h, ss, background):
        self.w, self.h, self.ss = w, h, ss
        self.sw, self.sh = w * ss, h * ss
        self.buf = [background((i + 0.5) / ss, (j + 0.5) / ss)
                    for j in range(self.sh) for i in range(self.sw)]

    def paint(self, shape, fn, bbox=None):
        """fn(x, y, old_colour) -> new colour, at every sample inside."""
        x0, y0, x1, y1 = bbox or shape.bbox
        ss = self.ss
        i0 = max(0, int(math.floor(x0 * ss)) - 1)
        i1 = min(self.sw, int(math.ceil(x1 * ss)) + 1)
        j0 = max(0, int(math.floor(y0 * ss)) - 1)
        j1 = min(self.sh, int(math.ceil(y1 * ss)) + 1)
        buf, sw, inside = self.buf, self.sw, shape.contains
        for j in range(j0, j1):
            y = (j + 0.5) / ss
            base = j * sw
            for i in range(i0, i1):
                x = (i + 0.5) / ss
                if inside(x, y):
                    buf[base + i] = fn(x, y, buf[base + i])

    def fill(self, shape, colour):
        self.paint(shape, lambda x, y, o: colour)

    def pixels(self):
        """Average the samples: rows of (r, g, b) floats."""
        ss, sw = self.ss, self.sw
        n = float(ss * ss)
        rows = []
        for py in range(self.h):
            row = []
            for px in range(self.w):
                r = g = b = 0.0
                for j in range(py * ss, py * ss + ss):
                    base = j * sw + px * ss
                    for c in self.buf[base:base + ss]:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                row.append((clamp(r / n), clamp(g / n), clamp(b / n)))
            rows.append(row)
        return rows


# ---- reduction to 256 colours ----

def median_cut(colours, count):
    """colours: list of integer (r, g, b). Returns up to count colours."""
    boxes = [sorted(colours)]
    while len(boxes) < count:
        best, best_score = None, -1
        for k, box in enumerate(boxes):
            if len(box) < 2:
                continue
            ranges = [max(c[a] for c in box) - min(c[a] for c in box)
                      for a in range(3)]
            score = max(ranges) * len(box) ** 0.5
            if score > best_score:
                best, best_score = k, score
        if best is None or best_score <= 0:
            break
        box = boxes.pop(best)
        ranges = [max(c[a] for c in box) - min(c[a] for c in box)
                  for a in range(3)]
        axis = ranges.index(max(ranges))
        box.sort(key=lambda c: (c[axis], c))
        mid = len(box) // 2
        boxes.insert(best, box[mid:])
        boxes.insert(best, box[:mid])
    pal = []
    for box in boxes:
        n = len(box)
        pal.append(tuple(int(round(sum(c[a] for c in box) / n))
                         for a in range(3)))
    return pal


def quantise(rows, fixed=(), dither=0.75):
    """Palette and index rows, with light Floyd-Steinberg dithering.

    fixed: colours that must be in the palette exactly (pure white...).
    """
    h, w = len(rows), len(rows[0])
    colours = [tuple(int(round(v)) for v in c) for row in rows for c in row]
    pal = list(dict.fromkeys(fixed))
    for c in median_cut(colours, 256 - len(pal)):
        if c not in pal:
            pal.append(c)
    # Unused slots stay black; the format wants all 256 entries.
    while len(pal) < 256:
        pal.append((0, 0, 0))
    cache = {}

    def nearest(c):
        key = (int(c[0]) >> 1, int(c[1]) >> 1, int(c[2]) >> 1)
        k = cache.get(key)
        if k is None:
            best = 1e18
            r, g, b = key[0] * 2 + 1, key[1] * 2 + 1, key[2] * 2 + 1
            for i, p in enumerate(pal):
                d = ((p[0] - r) * 0.30) ** 2 + ((p[1] - g) * 0.59) ** 2 \
                    + ((p[2] - b) * 0.11) ** 2
                if d < best:
                    best, k = d, i
            cache[key] = k
        return k

    err = [[(0.0, 0.0, 0.0)] * (w + 2) for _ in range(h + 1)]
    out = []
    for y in range(h):
        line = [0] * w
        xs = range(w) if y % 2 == 0 else range(w - 1, -1, -1)
        step = 1 if y % 2 == 0 else -1
        for x in xs:
            c = rows[y][x]
            e = err[y][x + 1]
            want = (clamp(c[0] + e[0]), clamp(c[1] + e[1]),
                    clamp(c[2] + e[2]))
            k = nearest(want)
            line[x] = k
            p = pal[k]
            d = ((want[0] - p[0]) * dither, (want[1] - p[1]) * dither,
                 (want[2] - p[2]) * dither)
            for dx, dy, f in ((step, 0, 7 / 16.0), (-step, 1, 3 / 16.0),
                              (0, 1, 5 / 16.0), (step, 1, 1 / 16.0)):
                xx = x + dx
                if 0 <= xx < w and y + dy < h:
                    o = err[y + dy][xx + 1]
                    err[y + dy][xx + 1] = (o[0] + d[0] * f, o[1] + d[1] * f,
                                           o[2] + d[2] * f)
        out.append(line)
    return out, pal
