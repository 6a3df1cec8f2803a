# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Drawing code for the two 256-colour pictures."""
import math

from raster import (Canvas, Capsule, Ellipse, Func, Polygon, Radial,
                    clamp, hash2, mix, quantise, scale, smooth, vnoise)

SS = 4                          # samples per pixel each way
LIGHT = (-0.45, -0.65, 0.62)    # from the upper left, towards the viewer


def lit(base, nx, ny, nz, amb=0.42, gloss=0.0, shine=(255, 255, 255)):
    """Simple diffuse (+ optional glossy) shading of a surface normal."""
    d = max(0.0, nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2])
    k = amb + (1.0 - amb) * d * 1.15
    c = scale(base, k)
    if gloss:
        # half vector between light and viewer
        hx, hy, hz = LIGHT[0], LIGHT[1], LIGHT[2] + 1.0
        hl = math.sqrt(hx * hx + hy * hy + hz * hz)
        s = max(0.0, (nx * hx + ny * hy + nz * hz) / hl) ** 24 * gloss
        c = mix(c, shine, s)
    return (clamp(c[0]), clamp(c[1]), clamp(c[2]))


def darken(k):
    return lambda x, y, o: scale(o, k)


# ---------------------------------------------------------------------------
# Picture for the surplus-sales title: two hands fanning banknotes.

PAPER = (226, 232, 212)
PAPER_EDGE = (238, 242, 228)
INK = (34, 96, 58)
INK_LIGHT = (120, 160, 118)
FIELD = (192, 212, 180)

SKIN = (238, 186, 146)
SKIN_LINE = (150, 92, 66)
CUFF = (246, 246, 240)
SLEEVE = (44, 56, 92)

NOTE_W = 32.0                   # across
NOTE_V0, NOTE_V1 = -8.0, 69.0  # along, from the pivot
PIVOT = (60.0, 83.0)


def note_frame(theta):
    a = (math.sin(theta), -math.cos(theta))
    b = (math.cos(theta), math.sin(theta))
    return a, b


def note_shape(theta, dx=0.0, dy=0.0, grow=0.0):
    a, b = note_frame(theta)
    px, py = PIVOT[0] + dx, PIVOT[1] + dy
    hw = NOTE_W / 2 + grow
    v0, v1 = NOTE_V0 - grow, NOTE_V1 + grow
    pts = []
    for (u, v) in ((-hw, v0), (hw, v0), (hw, v1), (-hw, v1)):
        pts.append((px + u * b[0] + v * a[0], py + u * b[1] + v * a[1]))
    return Polygon(pts)


def note_local(theta, x, y):
    a, b = note_frame(theta)
    px, py = x - PIVOT[0], y - PIVOT[1]
    return px * b[0] + py * b[1], px * a[0] + py * a[1]


def note_colour(u, v, seed):
    """The face of a note in its own coordinates (u across, v along)."""
    hw = NOTE_W / 2
    L = NOTE_V1 - NOTE_V0
    cv = (NOTE_V0 + NOTE_V1) / 2
    edge = min(hw - abs(u), (L / 2) - abs(v - cv))   # px from the edge
    if edge < 0.45:
        return (150, 168, 140)
    if edge < 1.6:
        return PAPER_EDGE
    if edge < 4.2:
        # engraved border: a fine diagonal lattice
        t = math.sin((u + v) * 2.2) + math.sin((u - v) * 2.2)
        c = INK if t > 0.2 else INK_LIGHT
        if edge < 2.1 or edge > 3.7:
            c = INK
        return c
    # corner numerals
    for su in (-1, 1):
        for sv in (-1, 1):
            cu = su * (hw - 7.2)
            cvv = cv + sv * (L / 2 - 8.5)
            du, dv = (u - cu) / 3.0, (v - cvv) / 4.6
            if du * du + dv * dv <= 1.0:
                ring = du * du + dv * dv > 0.45
                return INK if ring or abs(du) < 0.25 else FIELD
    # central vignette with a portrait
    du, dv = u / 10.0, (v - cv) / 15.0
    r = du * du + dv * dv
    if r <= 1.0:
        if r > 0.80:
            return INK
        if r > 0.68:
            return INK_LIGHT
        # portrait: head and shoulders, engraved in dark green
        hx, hy = u / 4.6, (v - (cv + 3.0)) / 5.6
        head = hx * hx + hy * hy <= 1.0
        su, sv = u / 7.5, (v - (cv - 11.0)) / 8.5
        sh = su * su + sv * sv <= 1.0
        base = (150, 182, 140)
        if head:
            face = hx * hx + (hy + 0.1) ** 2 < 0.55 and hx > -0.55
            return (96, 140, 100) if face else (52, 104, 68)
        if sh:
            return (66, 116, 80)
        hatch = math.sin(v * 3.1) > 0.6
        return INK_LIGHT if hatch else base
    # field: light green with fine wavy lines (guilloche)
    w = math.sin(v * 1.7 + math.sin(u * 0.55) * 2.2)
    c = FIELD if w < 0.55 else (166, 194, 156)
    # banner lines across the top and bottom ends (text)
    for cy in (cv + L / 2 - 15.5, cv - L / 2 + 15.5):
        if abs(v - cy) < 1.1 and abs(u) < hw - 8:
            return INK if hash2(int(u * 1.6), seed) > 0.3 else c
    return c


def money():
    W, H = 117, 96

    def bg(x, y):
        t = y / H
        c = mix((240, 238, 228), (214, 210, 196), t)
        # a soft warm spot behind the fan
        d = math.hypot((x - 60) / 70.0, (y - 46) / 60.0)
        return mix(c, (246, 244, 236), max(0.0, 1 - d) * 0.5)

    cv = Canvas(W, H, SS, bg)

    # soft shadow of the whole fan on the background
    angles = [math.radians(-54 + 5.75 * k) for k in range(13)]
    for th in angles:
        cv.paint(note_shape(th, 2.0, 2.5, 0.6), darken(0.975))

    for k, th in enumerate(angles):
        # each note shades the one behind it along its left edge
        if k:
            cv.paint(note_shape(th, -1.0, 0.6, 0.3), darken(0.82))
        cv.paint(note_shape(th),
                 lambda x, y, o, th=th, k=k:
                 note_colour(*note_local(th, x, y), k))

    right_hand(cv)
    left_hand(cv)

    rows = cv.pixels()
    return quantise(rows, fixed=((0, 0, 0), (255, 255, 255)))


def skin_part(cv, shape, shade, outline=0.75):
    """Paint one part of a hand: dark rim first, then the lit part."""
    grown = grow(shape, outline)
    cv.fill(grown, SKIN_LINE)
    cv.paint(shape, shade)


def grow(shape, d):
    if isinstance(shape, Capsule):
        return Capsule(shape.ax, shape.ay, shape.bx, shape.by,
                       shape.ra + d, shape.rb + d)
    if isinstance(shape, Ellipse):
        e = Ellipse(shape.cx, shape.cy, shape.rx + d, shape.ry + d)
        e.c, e.s = shape.c, shape.s
        return e
    raise TypeError(shape)


def cyl(shape, base=SKIN, gloss=0.25):
    """Shade a capsule as a rounded finger."""
    px, py = shape.dy, -shape.dx
    n = math.hypot(px, py) or 1.0
    px, py = px / n, py / n

    def f(x, y, o):
        t, d, cross = shape.local(x, y)
        c = clamp(cross, -1.0, 1.0)
        if t <= 0.0 or t >= 1.0:
            # rounded ends
            ex = x - (shape.ax if t <= 0 else shape.bx)
            ey = y - (shape.ay if t <= 0 else shape.by)
            r = shape.ra if t <= 0 else shape.rb
            nx, ny = ex / r, ey / r
        else:
            nx, ny = px * c, py * c
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        return lit(base, nx, ny, nz, amb=0.5, gloss=gloss)
    return f


def dome(shape, base=SKIN, flat=0.6, gloss=0.15):
    def f(x, y, o):
        u, v = shape.local(x, y)
        nx = u * shape.c - v * shape.s
        ny = u * shape.s + v * shape.c
        nz = math.sqrt(max(0.0, 1 - u * u - v * v)) + flat
        n = math.sqrt(nx * nx + ny * ny + nz * nz)
        return lit(base, nx / n, ny / n, nz / n, amb=0.5, gloss=gloss)
    return f


def arm(cv, elbow, wrist, hand):
    """Suit sleeve, shirt cuff and wrist, from off the picture to a hand."""
    ex, ey = elbow
    wx, wy = wrist
    dx, dy = wx - ex, wy - ey
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    end = (wx - dx * 6.5, wy - dy * 6.5)
    sl = Capsule(ex, ey, end[0], end[1], 11.0, 9.0)
    cv.fill(grow(sl, 0.7), (22, 26, 44))
    cv.paint(sl, cyl(sl, SLEEVE, gloss=0.1))
    cuff = Capsule(end[0] - dx * 1.0, end[1] - dy * 1.0,
                   end[0] + dx * 2.5, end[1] + dy * 2.5, 6.8)
    cv.fill(grow(cuff, 0.6), (120, 122, 130))
    cv.paint(cuff, cyl(cuff, CUFF, gloss=0.0))
    w = Capsule(end[0] + dx * 3.0, end[1] + dy * 3.0, hand[0], hand[1],
                5.0, 6.0)
    skin_part(cv, w, cyl(w))


def fist(cv, centre, angle, fingers, knuckle_r=(12.0, 9.0)):
    back = Ellipse(centre[0], centre[1], knuckle_r[0], knuckle_r[1],
                   math.radians(angle))
    skin_part(cv, back, dome(back))
    for (ax, ay, bx, by, r) in fingers:
        f = Capsule(ax, ay, bx, by, r, r * 0.9)
        skin_part(cv, f, cyl(f))


def right_hand(cv):
    # Grips the right edge of the front note, fingers curled over it.
    arm(cv, (101, 128), (103, 86), (98, 81))
    fist(cv, (94, 78), 62, ((88, 87, 80, 85, 2.6),
                            (88, 82, 77, 79, 2.9),
                            (89, 77, 77, 73, 3.0),
                            (90, 72, 79, 67, 2.8)), (11.0, 8.0))


def left_hand(cv):
    # Grips the bottom of the stack, fingers over the front.
    arm(cv, (-16, 112), (24, 89), (32, 86))
    fist(cv, (37, 84), -30, ((46, 91, 55, 88, 2.6),
                             (45, 86, 58, 82, 2.9),
                             (44, 81, 60, 77, 3.1),
                             (42, 76, 58, 71, 3.0)))



# ---------------------------------------------------------------------------
# Picture for the people-tracing title: an eye behind a hole torn in paper.

HOLE_C = (47.5, 49.0)
EYE_C = (48.0, 51.0)
EYE_HW = 24.0          # half the width of the opening between the lids
IRIS_C = (49.0, 49.5)
IRIS_R = 10.5
PUPIL_R = 4.2

FACE = (226, 172, 146)
SCLERA = (240, 236, 230)
LASH = (38, 26, 24)


def hole_outline():
    """Radius per half degree of a ragged tear, roughly an ellipse.

    Tears run in short straight runs with sharp turns, so the outline is
    a polygon of uneven corners, with fine fibre noise on top.
    """
    corners = []
    a = 0.0
    k = 0
    while a < 2 * math.pi - 0.1:
        corners.append((a, 3.4 * (hash2(k, 1, 17) - 0.5)
                        + 2.8 * vnoise(a * 1.6, 0.5, 18)))
        a += 0.07 + 0.16 * hash2(k, 2, 17)
        k += 1
    radii = []
    n = 720
    for i in range(n):
        a = 2 * math.pi * i / n
        rx, ry = 36.0, 29.5
        r = 1.0 / math.sqrt((math.cos(a) / rx) ** 2 + (math.sin(a) / ry) ** 2)
        for m in range(len(corners)):
            a0, d0 = corners[m]
            a1, d1 = corners[(m + 1) % len(corners)]
            if m + 1 == len(corners):
                a1 += 2 * math.pi
            if a0 <= a < a1:
                t = (a - a0) / (a1 - a0)
                r += d0 + (d1 - d0) * t
                break
        r += 0.9 * vnoise(a * 40.0, 9.5, 14) + 0.6 * vnoise(a * 110.0, 2.5, 15)
        radii.append(r)
    return radii


def lid_curves(x):
    """(upper, lower) y of the lid edges at x, or None outside the eye."""
    t = (x - EYE_C[0]) / EYE_HW
    if abs(t) >= 1.0:
        return None
    # the upper lid peaks a little towards the nose side (right)
    tu = t - 0.12 * (1 - t * t)
    tl = t + 0.10 * (1 - t * t)
    up = EYE_C[1] - 12.5 * (max(0.0, 1 - tu * tu)) ** 0.85 + 1.5 * t
    lo = EYE_C[1] + 7.5 * (max(0.0, 1 - tl * tl)) ** 0.9 + 1.0 * t
    return up, lo


def in_eye(x, y):
    c = lid_curves(x)
    return c is not None and c[0] < y < c[1]


def face_colour(x, y):
    cx, cy = EYE_C
    c = FACE
    # brow bone and cheek catch the light, the socket is in shade
    dx, dy = (x - cx) / 30.0, (y - cy) / 18.0
    r = math.sqrt(dx * dx + dy * dy)
    c = scale(c, 0.86 + 0.14 * smooth(0.6, 1.4, r))
    c = scale(c, 1.0 + 0.06 * (1 - smooth(20, 70, x + y * 0.6)))
    # cheekbone and brow bone highlights
    c = mix(c, (240, 196, 172), 0.45 * math.exp(-(((x - 36) / 16.0) ** 2
                                                  + ((y - 70) / 7.0) ** 2)))
    c = mix(c, (240, 196, 172), 0.35 * math.exp(-(((x - 44) / 18.0) ** 2
                                                  + ((y - 33) / 4.0) ** 2)))
    c = scale(c, 1.0 - 0.10 * smooth(40, 90, x + y * 0.5 - 20))
    # the crease of the upper lid
    lc = lid_curves(x)
    if lc is not None:
        t = (x - cx) / EYE_HW
        crease = lc[0] - 6.5 - 2.0 * (1 - t * t)
        d = y - crease
        k = math.exp(-(d * d) / 2.2) * (1 - t * t) ** 0.5
        c = scale(c, 1.0 - 0.26 * k)
        # the lid itself, between crease and lashes, a little rosier
        if crease < y < lc[0]:
            c = mix(c, (232, 170, 146), 0.35)
        # shadow under the lower lid
        d2 = y - (lc[1] + 3.0)
        c = scale(c, 1.0 - 0.08 * math.exp(-(d2 * d2) / 6.0))
    # skin is never quite even
    n = vnoise(x * 0.9, y * 0.9, 5) * 0.04
    c = scale(c, 1.0 + n)
    return (clamp(c[0]), clamp(c[1]), clamp(c[2]))


def eye_colour(x, y):
    up, lo = lid_curves(x)
    # white of the eye, rounder in the middle, in shade at the corners
    t = (x - EYE_C[0]) / EYE_HW
    c = scale(SCLERA, 0.80 + 0.20 * (1 - t * t) ** 0.5)
    # pink at the inner corner (right), a hint of veins
    if t > 0.72:
        k = smooth(0.72, 0.95, t)
        c = mix(c, (214, 128, 122), k)
    # shadow the upper lid casts on the eyeball
    c = scale(c, 1.0 - 0.30 * math.exp(-(y - up) / 2.2))
    dx, dy = x - IRIS_C[0], y - IRIS_C[1]
    r = math.hypot(dx, dy)
    if r < IRIS_R:
        a = math.atan2(dy, dx)
        q = r / IRIS_R
        streak = vnoise(a * 9.0, q * 2.0, 21) * 0.5 + \
            vnoise(a * 23.0, q * 4.0, 22) * 0.5
        base = mix((54, 104, 150), (96, 146, 182), 0.5 + 0.5 * streak)
        # warm ring round the pupil
        ring = math.exp(-((q - 0.47) / 0.11) ** 2)
        base = mix(base, (150, 130, 80), 0.55 * ring)
        # dark limbal ring
        base = mix(base, (24, 42, 70), smooth(0.78, 0.98, q))
        c = base
        c = scale(c, 1.0 - 0.42 * math.exp(-(y - up) / 3.0))
        if r < PUPIL_R:
            c = (10, 10, 14)
    # highlights (window-like spot and a small second one)
    h = math.hypot((x - 45.3) / 2.1, (y - 45.6) / 1.8)
    if h < 1.0:
        c = mix(c, (255, 255, 255), 0.96)
    h2 = math.hypot(x - 53.2, y - 53.2)
    if h2 < 0.8:
        c = mix(c, (236, 240, 244), 0.7)
    return c


def eye():
    W, H = 95, 95
    cv = Canvas(W, H, SS, face_colour)

    # eyebrow: short strokes along an arc above the eye
    for k in range(46):
        f = k / 45.0
        x = 21 + f * 50
        y = 30.0 - 4.5 * math.sin(math.pi * (f * 0.8 + 0.1)) + 1.0 * f
        ang = math.radians(-160 + 25 * f) + (hash2(k, 1, 3) - 0.5) * 0.4
        ln = 3.5 + 2.0 * hash2(k, 2, 3)
        ox = (hash2(k, 4, 3) - 0.5) * 2.4 * (1.2 - f)
        x0, y0 = x + ox * 0.3, y + ox
        cap = Capsule(x0, y0, x0 + math.cos(ang) * ln, y0 + math.sin(ang) * ln,
                      0.55, 0.25)
        col = mix((70, 48, 36), (110, 78, 58), hash2(k, 5, 3))
        cv.paint(cap, lambda x, y, o, col=col: mix(o, col, 0.85))

    # the eye between the lids
    bbox = (EYE_C[0] - EYE_HW, EYE_C[1] - 14, EYE_C[0] + EYE_HW, EYE_C[1] + 10)
    cv.paint(Func(in_eye, bbox), lambda x, y, o: eye_colour(x, y))

    # lid margins: dark lash line above, pink rim below
    for k in range(97):
        x = EYE_C[0] - EYE_HW + 0.5 * k
        c = lid_curves(x)
        if c is None:
            continue
        t = (x - EYE_C[0]) / EYE_HW
        w = 0.55 + 0.75 * (1 - t * t)
        cv.paint(Ellipse(x, c[0] - 0.2, 0.7, w),
                 lambda x, y, o: mix(o, LASH, 0.92))
        cv.paint(Ellipse(x, c[1] + 0.5, 0.6, 0.55 + 0.35 * (1 - t * t)),
                 lambda x, y, o: mix(o, (200, 128, 112), 0.7))

    # upper lashes curl up and outwards (the outer corner is on the left)
    for k in range(30):
        f = (k + hash2(k, 6)) / 30
        x = EYE_C[0] - EYE_HW * 0.97 + f * EYE_HW * 1.75
        px, py = x, lid_curves(x)[0] - 0.3
        t = (x - EYE_C[0]) / EYE_HW
        ang = math.radians(-95 + 58 * t + 14 * (hash2(k, 7) - 0.5))
        ln = 3.0 + 3.6 * (1 - t * t) * (1.25 if t < 0 else 0.8) \
            + hash2(k, 8) * 1.6
        bend = -0.32 if t < 0.2 else 0.22
        r = 0.42
        for seg in range(3):
            qx = px + math.cos(ang) * ln / 3
            qy = py + math.sin(ang) * ln / 3
            cv.paint(Capsule(px, py, qx, qy, r, r * 0.7),
                     lambda x, y, o: mix(o, LASH, 0.8))
            px, py, r, ang = qx, qy, r * 0.72, ang + bend
    # a few short lower lashes
    for k in range(11):
        f = (k + 0.5) / 11
        x = EYE_C[0] - EYE_HW * 0.8 + f * EYE_HW * 1.35
        lo = lid_curves(x)[1] + 0.9
        t = (x - EYE_C[0]) / EYE_HW
        ang = math.radians(90 + 30 * (-t))
        ln = 1.6 + 1.2 * (1 - t * t)
        cv.paint(Capsule(x, lo, x + math.cos(ang) * ln,
                         lo + math.sin(ang) * ln, 0.3, 0.15),
                 lambda x, y, o: mix(o, (70, 46, 40), 0.6))

    # the paper, the shadow it throws into the hole, and the torn edge
    hole = Radial(HOLE_C[0], HOLE_C[1], hole_outline())
    rim = [0.8 + 4.0 * max(0.0, vnoise(k * 0.05, 1.5, 31)) ** 1.1
           + 1.0 * (0.5 + 0.5 * vnoise(k * 0.7, 2.5, 32))
           for k in range(720)]
    offs = [(0.8, 1.0), (1.5, 1.8), (2.2, 2.6), (2.9, 3.4), (3.6, 4.2)]

    def shadow(x, y, o):
        covered = sum(1 for (dx, dy) in offs
                      if hole.depth(x - dx, y - dy) < 0)
        edge = math.exp(-hole.depth(x, y) / 1.2)
        return scale(o, (1.0 - 0.12 * covered) * (1.0 - 0.25 * edge))
    cv.paint(Func(lambda x, y: hole.depth(x, y) >= 0, hole.bbox), shadow)

    def rim_width(x, y):
        a = math.atan2(y - HOLE_C[1], x - HOLE_C[0]) % (2 * math.pi)
        return rim[int(a / (2 * math.pi) * 720) % 720]

    def paper(x, y, o):
        d = -hole.depth(x, y)          # distance out from the tear
        w = rim_width(x, y)
        grain = vnoise(x * 0.7, y * 0.7, 41) * 2.0 + \
            vnoise(x * 2.5, y * 2.5, 42) * 1.2
        if d < w:
            # torn fibres: brighter, a touch blue, ragged
            f = vnoise(x * 3.0, y * 3.0, 43)
            c = 254 + f * 2 - 6 * (d / w) ** 3
            return (clamp(c - 2), clamp(c - 1), clamp(c))
        # the paper's surface, lit from the upper left
        c = 233 + grain - 10 * smooth(0, 1, (x + y) / 190.0)
        # a faint ridge where the surface breaks off
        c -= 14 * math.exp(-((d - w - 0.3) / 0.6) ** 2)
        return (clamp(c + 2), clamp(c), clamp(c - 6))
    cv.paint(Func(lambda x, y: hole.depth(x, y) < 0, (0, 0, W, H)), paper)

    # loose paper fibres hanging over the edge of the tear
    for k in range(70):
        a = 2 * math.pi * hash2(k, 1, 51)
        r0 = hole.radius(a) + 0.5
        ln = 1.2 + 2.2 * hash2(k, 2, 51)
        tilt = (hash2(k, 3, 51) - 0.5) * 1.6
        x0 = HOLE_C[0] + math.cos(a) * r0
        y0 = HOLE_C[1] + math.sin(a) * r0
        x1 = x0 - math.cos(a + tilt) * ln
        y1 = y0 - math.sin(a + tilt) * ln
        cv.paint(Capsule(x0, y0, x1, y1, 0.28, 0.12),
                 lambda x, y, o: mix(o, (252, 252, 250), 0.75))

    rows = cv.pixels()
    return quantise(rows, fixed=((0, 0, 0), (255, 255, 255)))
