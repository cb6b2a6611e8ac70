"""Buyable room items, four stages each. A builder takes the stage (0..3) and
returns mesh objects standing on the origin, facing -Y (the file's +Z).

Stage language, the same for every item: 0 is plain and small in muted colours,
1 gets the item's own colour, 2 is bigger with more parts, 3 is premium with
gold trim and glowing accents."""
import math

import bmesh
import bpy

from decor import shade, plant, _orient
from vc import box, cyl, glow, lathe, mat, rod, sphere, star, torus, heart

GOLD = "#FFC83D"
INK = "#35264A"


def P(s, *v):
    return v[min(s, len(v) - 1)]


def gold():
    return mat("Gold", GOLD, 0.25, 0.9)


def chrome():
    return mat("Chrome", "#DCE3EC", 0.2, 0.9)


def dark():
    return mat("Ink", INK, 0.45)


def legs(w, d, h, r, m, inset=0.05, z=0.0, taper=0.7):
    return [cyl(r, h, (sx * (w / 2 - inset), sy * (d / 2 - inset), z), m, seg=8, bevel=0.0, r2=r * taper)
            for sx in (-1, 1) for sy in (-1, 1)]


def flat_facets(ob):
    """Split every edge so a mesh (the disco ball) keeps its facets after joining."""
    bm = bmesh.new()
    bm.from_mesh(ob.data)
    bmesh.ops.split_edges(bm, edges=bm.edges)
    bm.to_mesh(ob.data)
    bm.free()
    return ob


# ================================================================ living room

def armchair(s):
    k = P(s, 0.85, 1.0, 1.1, 1.2)
    col = P(s, "#C9B8A6", "#2FB8A0", "#FF7A59", "#7B5CFF")
    m = mat("Chair%d" % s, col, P(s, 0.8, 0.85, 0.9, 0.7))
    md = mat("ChairDark%d" % s, shade(col, -0.12), 0.85)
    w = P(s, 0.8, 0.95, 1.05, 1.6) * k
    d, seat = 0.8 * k, 0.42 * k
    out = [box((w, d, 0.2 * k), (0, 0, 0.12 * k + 0.1), md, bevel=0.07),
           box((w - 0.3 * k, d - 0.15 * k, 0.16 * k), (0, -0.05 * k, seat), m, bevel=0.07, seg=3),
           box((w, 0.24 * k, 0.85 * k), (0, d / 2 - 0.12 * k, 0.5 * k + 0.1), m, bevel=0.1, seg=3)]
    if s >= 1:
        for sx in (-1, 1):
            out.append(box((0.2 * k, d, 0.5 * k), (sx * (w / 2 - 0.1 * k), 0, 0.35 * k + 0.1), m, bevel=0.09, seg=3))
    leg = P(s, mat("LegWood", "#B07A4F", 0.6), mat("LegWood", "#B07A4F", 0.6), mat("LegWood", "#B07A4F", 0.6), gold())
    out += legs(w - 0.1, d - 0.1, 0.12, 0.03, leg)
    if s >= 1:
        out.append(box((0.32 * k, 0.12 * k, 0.3 * k), (-w / 4, d / 2 - 0.3 * k, seat + 0.25 * k),
                       mat("Cushion%d" % s, P(s, "", "#FFB020", "#FFE3B8", GOLD), 0.8), bevel=0.06, rot=(-10, 0, 12)))
    if s >= 2:
        out.append(box((0.3 * k, 0.12 * k, 0.28 * k), (w / 4, d / 2 - 0.3 * k, seat + 0.24 * k),
                       mat("Cushion2b%d" % s, P(s, "", "", "#2FB8A0", "#FF8FC8"), 0.8), bevel=0.06, rot=(-10, 0, -10)))
        out.append(box((0.3 * k, d * 0.8, 0.03), (-w / 2 + 0.12 * k, -0.02, 0.62 * k + 0.1),
                       mat("Throw%d" % s, "#FFF1E3", 0.9), bevel=0.01))
    if s >= 3:
        out.append(box((w - 0.2, 0.04, 0.03), (0, -d / 2 - 0.005, 0.1), glow("ChairLED", "#FF8FC8", 2.0), bevel=0.01))
    return out


def bookshelf(s):
    k = P(s, 0.8, 1.0, 1.15, 1.25)
    wood = P(s, "#C9A27E", "#E8B070", "#FFC850", "#FFFFFF")
    m = mat("ShelfBody%d" % s, wood, 0.6)
    w = P(s, 0.8, 1.0, 1.1, 1.5)
    h = P(s, 0.8, 1.5, 1.9, 2.1)
    d, t = 0.4, 0.05
    tiers = P(s, 2, 3, 4, 4)
    out = [box((t, d, h), (sx * (w / 2 - t / 2), 0, h / 2), m, bevel=0.015) for sx in (-1, 1)]
    out.append(box((w, 0.03, h), (0, d / 2 - 0.015, h / 2), mat("ShelfBack%d" % s, shade(wood, -0.1), 0.7), bevel=0.0, seg=1))
    cols = ["#38C6FF", "#FF4D6D", "#FFB020", "#7B5CFF", "#2FCB72", "#FFFFFF", "#2FB8A0"]
    for i in range(tiers + 1):
        z = 0.04 + i * (h - 0.08) / tiers
        out.append(box((w, d, t), (0, 0, z), m, bevel=0.015))
        if i == tiers:
            break
        gap = (h - 0.08) / tiers - t
        x = -w / 2 + 0.08
        j = i * 3
        nb = P(s, 3, 6, 8, 9) - (i % 2)
        for b in range(nb):
            bh = gap * (0.6 + 0.25 * ((b * 7 + i) % 3) / 2)
            bw = 0.06 + 0.02 * ((b + i) % 2)
            if x + bw > w / 2 - 0.08:
                break
            tilt = (0, -12, 0) if (b == nb - 1 and s >= 1) else None
            out.append(box((bw, d * 0.75, bh), (x + bw / 2, -0.02, z + t / 2 + bh / 2), mat("Book%d" % ((j + b) % 7), cols[(j + b) % 7], 0.7),
                           bevel=0.01, seg=1, rot=tilt))
            x += bw + 0.01
        if s >= 2 and i == 1:
            out += [o for o in plant((w / 2 - 0.17, -0.02, z + t / 2), pot="#FFFFFF", leaf="#3FAF6B", size=0.4, kind="small")]
    if s >= 3:
        for i in range(tiers):
            z = 0.04 + (i + 1) * (h - 0.08) / tiers - t / 2 - 0.01
            out.append(box((w - 0.12, 0.02, 0.015), (0, -d / 2 + 0.03, z), glow("ShelfLED", "#FFE9A8", 2.5), bevel=0.0, seg=1))
        out.append(box((w + 0.06, d + 0.04, 0.06), (0, 0, h + 0.03), gold(), bevel=0.02))
        out += trophy((0.0, -0.02, h + 0.06), 0.7)
    return out


def trophy(loc, k=1.0):
    x, y, z = loc
    g = gold()
    return [cyl(0.08 * k, 0.05 * k, (x, y, z), dark(), seg=10, bevel=0.01),
            rod((x, y, z + 0.05 * k), (x, y, z + 0.12 * k), 0.015 * k, g),
            lathe([(0.0, 0.12), (0.03, 0.12), (0.09, 0.2), (0.1, 0.3), (0.0, 0.3)], (x, y, z), g, seg=12)
            if k == 1.0 else lathe([(0.0, 0.12 * k), (0.03 * k, 0.12 * k), (0.09 * k, 0.2 * k), (0.1 * k, 0.3 * k), (0.0, 0.3 * k)],
                                   (x, y, z), g, seg=12)]


def hill_shape(iw, ih, y, height, phase, m):
    """A rolling hill line across the bottom of a screen picture, as one flat face."""
    bm = bmesh.new()
    pts = [(-iw / 2, -ih / 2)]
    for i in range(13):
        x = -iw / 2 + iw * i / 12
        pts.append((x, -ih / 2 + ih * height * (0.55 + 0.45 * math.sin(2 * math.pi * (i / 12 + phase)))))
    pts.append((iw / 2, -ih / 2))
    bm.faces.new([bm.verts.new((x, y, z)) for x, z in reversed(pts)])
    from vc import _obj_from_bm
    return _obj_from_bm(bm, "hill", m)


def screen(w, h, loc, s, frame=INK, rot=None):
    """A flat screen showing a sunset over hills: the picture is emissive."""
    e = P(s, 0.45, 0.8, 1.0, 1.4)
    iw, ih = w - 0.06, h - 0.06
    bands = P(s, ("#8FB8A8", "#A8C8B0", "#C8D8B8"), ("#6FB8FF", "#8FD0FF", "#BFE8FF"),
              ("#8F6BFF", "#D77BE0", "#FF9FB0"), ("#7B4DFF", "#E060D0", "#FF8FA0"))
    hill = P(s, "#6F9878", "#4FC878", "#3FC8A8", "#30E0C0")
    out = [box((w, 0.06, h), (0, 0, 0), mat("ScreenFrame", frame, 0.35), bevel=0.015)]
    for i, c in enumerate(bands):
        out.append(box((iw, 0.01, ih / 3), (0, -0.033, ih / 3 - i * ih / 3), glow("Sky_" + c, c, e), bevel=0.0, seg=1))
    out.append(cyl(ih * 0.14, 0.01, (iw * 0.15, -0.04, -ih * 0.05), glow("ScreenSun", "#FFF6D0", 1.5), seg=16, rot=(90, 0, 0), bevel=0.0))
    out.append(hill_shape(iw, ih, -0.04, 0.3, 0.2, glow("Hill_" + hill, hill, e)))
    out.append(hill_shape(iw, ih, -0.045, 0.18, 0.7, glow("Hill2_" + hill, shade(hill, 0.25), e)))
    return _orient(out, loc, 0)


def tv(s):
    out = []
    if s == 0:
        mb = mat("CRT", "#E6D3B3", 0.7)
        out += legs(0.5, 0.4, 0.45, 0.025, mat("LegWood", "#B07A4F", 0.6), taper=0.8)
        out.append(cyl(0.3, 0.05, (0, 0, 0.45), mat("LegWood", "#B07A4F", 0.6), seg=16, bevel=0.015))
        out.append(box((0.6, 0.45, 0.48), (0, 0.02, 0.74), mb, bevel=0.07, seg=3))
        out.append(box((0.38, 0.05, 0.34), (-0.07, -0.2, 0.75), glow("CRTGlass", "#9FB8A8", 0.4), bevel=0.05))
        for i in range(2):
            out.append(cyl(0.03, 0.03, (0.2, -0.23, 0.8 - i * 0.12), dark(), seg=10, rot=(90, 0, 0), bevel=0.008))
        out.append(rod((0, 0.02, 0.98), (-0.18, 0.05, 1.3), 0.008, dark()))
        out.append(rod((0, 0.02, 0.98), (0.2, 0.05, 1.28), 0.008, dark()))
        return out
    w = P(s, 0, 1.0, 1.5, 2.0)
    h = w * 0.58
    if s == 1:
        mt = mat("TVTable", "#FFF1E3", 0.6)
        out += [box((1.3, 0.45, 0.05), (0, 0, 0.55), mt, bevel=0.02), box((1.2, 0.4, 0.04), (0, 0, 0.18), mt, bevel=0.015)]
        out += legs(1.25, 0.42, 0.55, 0.025, mat("LegWood", "#E8B070", 0.6), taper=1.0)
        out.append(box((0.3, 0.18, 0.02), (0, 0, 0.59), dark(), bevel=0.008))
        out.append(box((0.05, 0.04, 0.12), (0, 0.02, 0.65), dark(), bevel=0.01))
        out += screen(w, h, (0, 0, 0.68 + h / 2), s)
        out += [o for o in plant((-0.5, -0.02, 0.575), pot="#FFFFFF", leaf="#3FAF6B", size=0.35, kind="small")]
        return out
    cab_w = P(s, 0, 0, 1.5, 2.3)
    body = P(s, "", "", "#FFF1E3", "#35264A")
    mc = mat("TVCab%d" % s, body, 0.55)
    out.append(box((cab_w, 0.5, 0.55), (0, 0, 0.12 + 0.275), mc, bevel=0.04, cuts=0.4))
    nd = 3 if s == 2 else 4
    for i in range(nd):
        cx = -cab_w / 2 + (i + 0.5) * cab_w / nd
        out.append(box((cab_w / nd - 0.06, 0.03, 0.42), (cx, -0.25, 0.39), mat("TVCabDoor%d" % s, shade(body, 0.1), 0.55), bevel=0.02))
        out.append(sphere(0.025, (cx, -0.28, 0.45), gold() if s == 3 else mat("Knob", "#D49A5C", 0.4, 0.5), seg=8, rings=6))
    out += legs(cab_w - 0.1, 0.4, 0.12, 0.025, gold() if s == 3 else mat("LegWood", "#E8B070", 0.6), taper=0.7)
    zs = 1.0 + h / 2 + (0.1 if s == 3 else 0.0)
    out += screen(w, h, (0, 0.18, zs), s)
    out.append(box((w * 0.6, 0.1, 0.08), (0, -0.02, 0.72), dark(), bevel=0.035))
    if s == 2:
        out += [o for o in plant((cab_w / 2 - 0.2, -0.02, 0.67), pot="#2FB8A0", leaf="#3FAF6B", size=0.4, kind="small")]
    if s == 3:
        out.append(box((w + 0.25, 0.02, h + 0.25), (0, 0.23, zs), glow("TVBacklight", "#FF6FC0", 2.5), bevel=0.05))
        for sx in (-1, 1):
            x = sx * (cab_w / 2 + 0.3)
            out.append(box((0.34, 0.34, 1.2), (x, 0, 0.6), dark(), bevel=0.05))
            for zz, r in ((0.95, 0.1), (0.55, 0.13)):
                out.append(torus(r, 0.02, (x, -0.175, zz), glow("SpeakerRing", "#FF8FFF", 2.5), seg=20, rseg=5, rot=(90, 0, 0)))
                out.append(cyl(r - 0.015, 0.02, (x, -0.16, zz), mat("Cone", "#4A3F5C", 0.6), seg=16, rot=(90, 0, 0), bevel=0.0))
    return out


def flowers(n, loc, spread, colors, k=1.0, glowing=False):
    x, y, z = loc
    out = []
    stem = mat("Stem", "#3FAF6B", 0.6)
    for i in range(n):
        a = 2 * math.pi * i / n + 0.3
        r = spread * (0.4 + 0.6 * ((i * 5) % 3) / 2)
        tip = (x + math.cos(a) * r, y + math.sin(a) * r, z + (0.35 + 0.08 * (i % 3)) * k)
        out.append(rod((x, y, z), tip, 0.008 * k, stem, seg=4))
        c = colors[i % len(colors)]
        m = glow("Petal_" + c, c, 1.2) if glowing else mat("Petal_" + c, c, 0.6)
        if i % 3 == 2:
            for p in range(5):
                b = 2 * math.pi * p / 5
                out.append(sphere(0.035 * k, (tip[0] + math.cos(b) * 0.04 * k, tip[1] + math.sin(b) * 0.04 * k, tip[2]),
                                  mat("Daisy", "#FFFFFF", 0.6), seg=6, rings=4, scale=(1, 1, 0.4)))
            out.append(sphere(0.025 * k, tip, mat("DaisyC", "#FFB020", 0.6), seg=6, rings=4))
        else:
            out.append(lathe([(0.0, -0.02 * k), (0.05 * k, 0.0), (0.06 * k, 0.06 * k), (0.035 * k, 0.09 * k), (0.0, 0.05 * k)],
                             tip, m, seg=10))
        if i % 2 == 0:
            out.append(sphere(0.05 * k, ((x + tip[0]) / 2, (y + tip[1]) / 2, (z + tip[2]) / 2 - 0.05 * k), stem,
                              seg=6, rings=4, scale=(1, 0.3, 1.6), rot=(0, 30, math.degrees(a))))
    return out


def vase(s):
    out = []
    z = 0.0
    if s >= 2:
        top = P(s, 0, 0, "#FFFFFF", GOLD)
        mt = gold() if s == 3 else mat("SideTable", top, 0.5)
        th = P(s, 0, 0, 0.6, 0.75)
        out.append(cyl(0.3, 0.05, (0, 0, th - 0.05), mt, seg=20, bevel=0.02))
        if s == 2:
            out += legs(0.36, 0.36, th - 0.05, 0.02, mat("LegWood", "#E8B070", 0.6), taper=1.0)
        else:
            out.append(lathe([(0.0, 0.0), (0.22, 0.0), (0.22, 0.06), (0.1, 0.12), (0.08, th - 0.1), (0.15, th - 0.05), (0.0, th - 0.05)],
                             (0, 0, 0), mat("Marble", "#F6EEF8", 0.3), seg=16))
        z = th
    k = P(s, 0.7, 0.9, 1.0, 1.2)
    col = P(s, "#C9B8A6", "#38C6FF", "#FFB020", GOLD)
    mv = gold() if s == 3 else mat("Vase%d" % s, col, 0.4)
    out.append(lathe([(0.0, 0.0), (0.07 * k, 0.0), (0.11 * k, 0.1 * k), (0.1 * k, 0.2 * k), (0.05 * k, 0.28 * k),
                      (0.06 * k, 0.33 * k), (0.0, 0.33 * k)], (0, 0, z), mv, seg=16))
    if s >= 2:
        out.append(lathe([(0.106 * k, 0.12 * k), (0.108 * k, 0.16 * k)], (0, 0, z), mat("VaseBand", "#FFFFFF", 0.5), seg=16))
    n = P(s, 1, 3, 7, 11)
    cols = P(s, ("#FF8FA3",), ("#FF6F91", "#FFB020"), ("#FF6F91", "#9A6BFF", "#FF8A5C"),
             ("#FF6FC0", "#B48CFF", "#FFD36E", "#FF8A5C"))
    out += flowers(n, (0, 0, z + 0.3 * k), 0.06 + 0.02 * s, cols, k=k * P(s, 0.9, 1.0, 1.1, 1.25), glowing=(s == 3))
    if s == 3:
        for i in range(3):
            a = 2 * math.pi * i / 3
            out += [star(0.05, 0.022, 0.015, (0.4 * math.cos(a), 0.4 * math.sin(a), z + 0.5 + 0.15 * i),
                         glow("Sparkle", "#FFF1A8", 2.5), rot=(0, 0, 45))]
    return out


def carpet(s):
    w, d = P(s, (1.2, 0.8), (1.8, 1.8), (2.4, 2.0), (2.8, 2.4))
    col = P(s, "#C9B8A6", "#FF8A78", "#9A6BFF", "#7B5CFF")
    m = mat("Carpet%d" % s, col, 0.95)
    out = []
    if s == 1:
        out.append(cyl(w / 2, 0.025, (0, 0, 0), m, seg=32, bevel=0.01))
        out.append(cyl(w / 2 - 0.15, 0.03, (0, 0, 0), mat("CarpetIn1", "#FFF1E3", 0.95), seg=32, bevel=0.01))
        out.append(cyl(w / 2 - 0.28, 0.035, (0, 0, 0), m, seg=32, bevel=0.01))
        return out
    out.append(box((w, d, 0.025), (0, 0, 0.0125), m, bevel=0.012, seg=1, cuts=0.5))
    if s >= 2:
        border = GOLD if s == 3 else "#FFFFFF"
        mb = gold() if s == 3 else mat("CarpetBorder", border, 0.9)
        b = 0.12
        for sx in (-1, 1):
            out.append(box((0.06, d - 2 * b, 0.03), (sx * (w / 2 - b), 0, 0.015), mb, bevel=0.005, seg=1))
        for sy in (-1, 1):
            out.append(box((w - 2 * b + 0.06, 0.06, 0.03), (0, sy * (d / 2 - b), 0.015), mb, bevel=0.005, seg=1))
        md = mat("CarpetDot%d" % s, shade(col, 0.5), 0.9)
        for i in range(6):
            for j in range(5):
                if (i + j) % 2 == 0:
                    out.append(box((0.05, 0.05, 0.028), (-w / 2 + 0.4 + i * (w - 0.8) / 5, -d / 2 + 0.4 + j * (d - 0.8) / 4, 0.014),
                                   md, bevel=0.0, seg=1))
        for sy in (-1, 1):  # tassels
            for i in range(14):
                out.append(box((0.03, 0.09, 0.01), (-w / 2 + 0.1 + i * (w - 0.2) / 13, sy * (d / 2 + 0.04), 0.005),
                               mat("Tassel", "#FFFFFF", 0.9), bevel=0.0, seg=1))
    if s == 3:
        out.append(star(0.35, 0.15, 0.02, (0, 0, 0.03), glow("CarpetStar", "#FFD36E", 1.5), rot=(90, 0, 0)))
        for sx in (-1, 1):
            out.append(box((0.03, d, 0.02), (sx * (w / 2 + 0.02), 0, 0.01), glow("CarpetLED", "#FF8FFF", 2.0), bevel=0.0, seg=1))
    return out


# ================================================================ sport room

def plate_color(s, i):
    return P(s, ("#6F6A78",), ("#38C6FF", "#FF4D6D"), ("#38C6FF", "#FF4D6D", "#FFB020", "#2FCB72"),
             ("#7B5CFF", "#FF4D6D", "#38C6FF", "#FFB020"))[i % P(s, 1, 2, 4, 4)]


def dumbbell(x, y, z, ln, r, m, mh):
    return [rod((x - ln / 2, y, z), (x + ln / 2, y, z), r * 0.3, mh, seg=6),
            cyl(r, ln * 0.25, (x - ln / 2, y, z), m, seg=8, rot=(0, 90, 0), bevel=r * 0.3, bseg=1),
            cyl(r, ln * 0.25, (x + ln / 2 - ln * 0.25, y, z), m, seg=8, rot=(0, 90, 0), bevel=r * 0.3, bseg=1)]


def dumbbells(s):
    out = []
    mh = chrome() if s < 3 else gold()
    if s == 0:
        for i in range(2):
            out += dumbbell(0, -0.12 + i * 0.24, 0.07, 0.32, 0.07, mat("Plate0", plate_color(0, 0), 0.6), mh)
        return out
    w = P(s, 0, 0.9, 1.3, 1.6)
    frame = P(s, "", "#35264A", "#35264A", "#35264A")
    mf = mat("RackFrame", frame, 0.4)
    tiers = P(s, 0, 2, 3, 3)
    for sx in (-1, 1):
        out.append(box((0.06, 0.4, 0.35 + tiers * 0.25), (sx * w / 2, 0, (0.35 + tiers * 0.25) / 2), mf, bevel=0.02))
    for t in range(tiers):
        z = 0.25 + t * 0.25
        out.append(box((w, 0.35, 0.04), (0, -0.03 * t, z), mf, bevel=0.015, rot=(-12, 0, 0)))
        n = int(w / 0.32)
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n
            out += [o for o in dumbbell(x, -0.03 * t, z + 0.08, 0.26, 0.065 + 0.008 * t, mat("Plate%d_%d" % (s, i), plate_color(s, i + t), 0.5), mh)]
    if s >= 2:
        out.append(box((w + 0.06, 0.42, 0.05), (0, 0, 0.35 + tiers * 0.25), mf, bevel=0.02))
    if s == 3:
        for sx in (-1, 1):
            out.append(box((0.02, 0.02, 0.3 + tiers * 0.25), (sx * w / 2, -0.21, (0.35 + tiers * 0.25) / 2), glow("RackLED", "#38C6FF", 2.5), bevel=0.0, seg=1))
        out.append(star(0.12, 0.05, 0.03, (0, -0.2, 0.35 + tiers * 0.25 + 0.15), glow("RackStar", GOLD, 2.0)))
    return out


def yoga_mat(s):
    col = P(s, "#B8AEC3", "#2FCB72", "#9A6BFF", "#FF8FC8")
    w, d = P(s, (0.6, 1.5), (0.65, 1.7), (0.7, 1.8), (0.8, 1.9))
    out = []
    z = 0
    if s == 3:
        out.append(box((w + 0.5, d + 0.4, 0.1), (0, 0, 0.05), mat("YogaDeck", "#FFF1E3", 0.6), bevel=0.04, cuts=0.5))
        out.append(box((w + 0.52, d + 0.42, 0.02), (0, 0, 0.01), glow("YogaLED", "#B48CFF", 2.0), bevel=0.01))
        z = 0.1
    out.append(box((w, d, 0.02), (0, 0, z + 0.01), mat("Mat%d" % s, col, 0.9), bevel=0.008, seg=1, cuts=0.4))
    out.append(cyl(0.07, w, (-0, d / 2 + 0.07, z), mat("Mat%d" % s, col, 0.9), seg=12, rot=(0, 90, 0), bevel=0.01))
    out[-1].data.transform(__import__("mathutils").Matrix.Translation((-w / 2, 0, 0.07)))
    if s >= 1:
        out.append(box((0.23, 0.15, 0.1), (w / 2 + 0.2, -d / 2 + 0.3, z + 0.05), mat("YogaBlock", "#FFB020", 0.7), bevel=0.02))
    if s >= 2:
        out.append(box((0.23, 0.15, 0.1), (w / 2 + 0.2, -d / 2 + 0.3, z + 0.15), mat("YogaBlock2", "#38C6FF", 0.7), bevel=0.02, rot=(0, 0, 10)))
        out.append(sphere(0.3, (-w / 2 - 0.35, d / 2 - 0.25, z + 0.3), mat("FitBall", "#FF8A78", 0.4), seg=16, rings=10))
        out.append(cyl(0.075, 0.45, (w / 2 + 0.2, 0.2, z + 0.075), mat("Roller", "#2FB8A0", 0.8), seg=12, rot=(90, 0, 0), bevel=0.02))
    if s == 3:
        out += plant((-w / 2 - 0.1, -d / 2, z), pot="#FFFFFF", leaf="#3FAF6B", size=0.7)
        out.append(lathe([(0.0, 0.0), (0.1, 0.0), (0.14, 0.08), (0.12, 0.08), (0.0, 0.02)], (w / 2 + 0.15, d / 2 - 0.2, z), gold(), seg=14))
        for sx in (-1, 1):
            out.append(cyl(0.09, 0.5, (sx * (w / 2 + 0.12), d / 2 + 0.05, z), mat("Lantern", "#FFF1E3", 0.5), seg=10, bevel=0.03))
            out.append(sphere(0.07, (sx * (w / 2 + 0.12), d / 2 + 0.05, z + 0.6), glow("LanternGlow", "#FFD36E", 1.6), seg=10, rings=6))
    return out


def punching_bag(s):
    out = []
    col = P(s, "#8C7E9E", "#FF4D6D", "#E0325A", "#FF4D6D")
    mb = mat("Bag%d" % s, col, 0.5)
    mf = chrome() if s < 3 else gold()
    if s == 0:
        out.append(cyl(0.25, 0.25, (0, 0, 0), dark(), seg=16, bevel=0.06))
        out.append(rod((0, 0, 0.25), (0, 0, 0.7), 0.04, mf))
        out.append(cyl(0.16, 0.5, (0, 0, 0.7), mb, seg=14, bevel=0.12))
        return out
    h = P(s, 0, 0.8, 0.95, 1.05)
    r = P(s, 0, 0.18, 0.22, 0.24)
    top = 2.1 + 0.1 * s
    mk = gold() if s == 3 else mat("BagFrame", "#35264A", 0.4)
    out.append(box((0.9, 0.9, 0.06), (0, 0.25, 0.03), mk, bevel=0.02))
    out.append(box((0.08, 0.08, top), (0, 0.6, top / 2), mk, bevel=0.02))
    out.append(box((0.08, 0.8, 0.08), (0, 0.2, top), mk, bevel=0.02))
    out.append(rod((0, -0.15, top), (0, -0.15, top - 0.35), 0.01, mf, seg=4))
    zb = top - 0.35 - h
    out.append(cyl(r, h, (0, -0.15, zb), mb, seg=16, bevel=r * 0.5))
    out.append(cyl(r + 0.01, 0.06, (0, -0.15, zb + h * 0.7), mat("BagBand", "#FFFFFF" if s < 3 else GOLD, 0.5, 0.0 if s < 3 else 0.8), seg=16, bevel=0.01))
    if s >= 2:
        for sx in (-1, 1):
            out.append(sphere(0.1, (sx * 0.35, 0.1, 0.13), mat("Glove", "#E0325A", 0.4), seg=10, rings=8, scale=(0.9, 1.2, 0.9)))
            out.append(cyl(0.07, 0.08, (sx * 0.35, 0.24, 0.13), mat("GloveCuff", "#FFFFFF", 0.5), seg=10, rot=(90, 0, 0), bevel=0.02))
    if s == 3:
        out.append(torus(0.55, 0.025, (0, 0.25, 0.08), glow("BagRing", "#FF6F91", 2.5), seg=28, rseg=5))
        out.append(star(0.09, 0.04, 0.02, (0, -0.15 - r - 0.005, zb + h * 0.45), glow("BagStar", GOLD, 2.0)))
    return out


def barbell_bar(y, z, ln, s, nplates):
    mh = chrome() if s < 3 else gold()
    out = [rod((-ln / 2, y, z), (ln / 2, y, z), 0.02, mh, seg=8)]
    for sx in (-1, 1):
        for i in range(nplates):
            r = 0.22 - 0.04 * i
            m = glow("PlateGlow%d" % i, plate_color(3, i), 1.2) if s == 3 else mat("BPlate%d_%d" % (s, i), plate_color(s, i), 0.5)
            out.append(cyl(r, 0.05, (sx * (ln / 2 - 0.18 - 0.055 * i), y, z), m, seg=18, rot=(0, 90, 0), bevel=0.015))
    return out


def barbell(s):
    out = []
    mk = mat("BenchFrame", "#35264A", 0.4)
    pad = mat("BenchPad%d" % s, P(s, "#8C7E9E", "#2FB8A0", "#FF4D6D", "#7B5CFF"), 0.6)
    ln = P(s, 1.2, 1.6, 1.9, 2.1)
    out.append(box((0.35, 1.2, 0.12), (0, -0.1, 0.45), pad, bevel=0.05))
    out.append(box((0.08, 1.0, 0.06), (0, -0.1, 0.35), mk, bevel=0.02))
    for sy in (-0.6, 0.4):
        out.append(box((0.4, 0.06, 0.05), (0, sy, 0.025), mk, bevel=0.02))
        out.append(box((0.06, 0.06, 0.35), (0, sy, 0.2), mk, bevel=0.02))
    if s == 0:
        out += barbell_bar(-0.3, 0.15, ln, s, 1)
        for o in out[-3:]:
            o.data.transform(__import__("mathutils").Matrix.Translation((0, -0.5, -0.0)))
        return out
    h = P(s, 0, 1.1, 1.2, 1.3)
    posts = [(-ln / 2 + 0.25, 0.45), (ln / 2 - 0.25, 0.45)]
    if s >= 2:
        posts += [(-ln / 2 + 0.25, 0.95), (ln / 2 - 0.25, 0.95)]
    for x, y in posts:
        out.append(box((0.07, 0.07, h + (0.9 if s >= 2 else 0)), (x, y, (h + (0.9 if s >= 2 else 0)) / 2), mk, bevel=0.02))
        out.append(box((0.25, 0.25, 0.04), (x, y, 0.02), mk, bevel=0.015))
    if s >= 2:
        for x in (-ln / 2 + 0.25, ln / 2 - 0.25):
            out.append(box((0.07, 0.57, 0.07), (x, 0.7, h + 0.9), mk, bevel=0.02))
        out.append(box((ln - 0.5, 0.07, 0.07), (0, 0.95, h + 0.9), mk, bevel=0.02))
    out += barbell_bar(0.42, h, ln, s, P(s, 0, 1, 2, 3))
    if s >= 2:
        for i in range(3):  # plate storage
            out.append(cyl(0.2 - 0.03 * i, 0.05, (ln / 2 + 0.1, 0.95 - 0.06 * i, 0.22), mat("BPlate%d_%d" % (s, i), plate_color(s, i), 0.5), seg=16, rot=(90, 0, 0), bevel=0.015))
    if s == 3:
        for x in (-ln / 2 + 0.25, ln / 2 - 0.25):
            out.append(box((0.02, 0.02, h + 0.85), (x, 0.41, (h + 0.9) / 2), glow("RackLED2", "#FF6FC0", 2.5), bevel=0.0, seg=1))
        out.append(box((0.6, 0.04, 0.2), (0, 0.93, h + 0.9), gold(), bevel=0.02))
    return out


def treadmill(s):
    out = []
    k = P(s, 0.85, 1.0, 1.1, 1.2)
    body = P(s, "#B8AEC3", "#35264A", "#35264A", "#2A1830")
    mb = mat("TreadBody%d" % s, body, 0.4)
    acc = P(s, "#8C7E9E", "#2FCB72", "#38C6FF", "#FF4D6D")
    ma = mat("TreadAcc%d" % s, acc, 0.4)
    L, W = 1.6 * k, 0.7 * k
    out.append(box((W, L, 0.16), (0, 0.05, 0.12), mb, bevel=0.05, cuts=0.5))
    out.append(box((W - 0.16, L - 0.1, 0.03), (0, 0.05, 0.21), mat("Belt", "#4A3F5C", 0.8), bevel=0.01, seg=1))
    for sx in (-1, 1):
        out.append(box((0.06, L - 0.2, 0.05), (sx * (W / 2 - 0.04), 0.05, 0.22), ma, bevel=0.02))
    hz = P(s, 1.1, 1.25, 1.3, 1.35)
    fy = -L / 2 + 0.15
    for sx in (-1, 1):
        out.append(rod((sx * (W / 2 - 0.06), fy + 0.2, 0.2), (sx * (W / 2 - 0.06), fy, hz), 0.03, mb))
        if s >= 1:
            out.append(rod((sx * (W / 2 - 0.06), fy, hz - 0.05), (sx * (W / 2 - 0.06), fy + 0.45, hz - 0.1), 0.025, ma))
    cw = P(s, 0.35, 0.5, 0.6, 0.7)
    out.append(box((cw, 0.12, 0.22), (0, fy - 0.02, hz + 0.05), mb, bevel=0.04, rot=(-25, 0, 0)))
    if s >= 1:
        out.append(box((cw * 0.6, 0.01, 0.12), (0, fy - 0.085, hz + 0.07), glow("TreadScreen%d" % s, P(s, "", "#9FE8FF", "#9FE8FF", "#FF8FFF"), P(s, 0, 0.8, 1.2, 2.0)),
                       bevel=0.0, seg=1, rot=(-25, 0, 0)))
    if s >= 2:
        out.append(box((W + 0.1, 0.05, 0.05), (0, fy, hz - 0.03), ma, bevel=0.02))
        out.append(cyl(0.04, 0.12, (W / 2 - 0.1, fy + 0.02, hz + 0.15), mat("Bottle", "#38C6FF", 0.3), seg=10, bevel=0.015))
    if s == 3:
        for sx in (-1, 1):
            out.append(box((0.02, L, 0.02), (sx * (W / 2 + 0.005), 0.05, 0.08), glow("TreadLED", "#FF4D6D", 2.5), bevel=0.0, seg=1))
        out.append(box((cw + 0.04, 0.03, 0.03), (0, fy - 0.03, hz + 0.18), gold(), bevel=0.01))
    return out


# ================================================================ dance room

def speaker_box(x, y, w, h, s, z=0.0):
    out = [box((w, w * 0.9, h), (x, y, z + h / 2), dark(), bevel=0.04)]
    ring = glow("SpkRing%d" % s, P(s, "#6F6A78", "#38C6FF", "#B48CFF", "#FF6FC0"), P(s, 0.0, 0.6, 1.5, 3.0)) if s else mat("SpkRing0", "#6F6A78", 0.5)
    for i, (rr, zz) in enumerate(((w * 0.32, h * 0.3), (w * 0.2, h * 0.72))):
        out.append(torus(rr, 0.02, (x, y - w * 0.45, z + zz), ring, seg=18, rseg=5, rot=(90, 0, 0)))
        out.append(cyl(rr - 0.01, 0.02, (x, y - w * 0.45 + 0.01, z + zz), mat("Cone", "#4A3F5C", 0.6), seg=16, rot=(90, 0, 0), bevel=0.0))
        out.append(sphere(rr * 0.3, (x, y - w * 0.45 - 0.01, z + zz), mat("Dust", "#2A1830", 0.4), seg=8, rings=6, scale=(1, 0.5, 1)))
    return out


def speakers(s):
    out = []
    if s == 0:
        return speaker_box(0, 0, 0.35, 0.5, s)
    w, h = P(s, 0, (0.4, 0.9), (0.5, 1.3), (0.55, 1.3))
    gap = P(s, 0, 0.8, 1.3, 1.6)
    for sx in (-1, 1):
        out += speaker_box(sx * gap / 2, 0, w, h, s)
        if s == 3:
            out += speaker_box(sx * gap / 2, 0, w * 0.8, h * 0.5, s, z=h)
    if s >= 2:
        out.append(box((0.6, 0.55, 0.5), (0, 0.05, 0.25), dark(), bevel=0.05))
        out.append(torus(0.18, 0.025, (0, -0.23, 0.25), glow("SpkRing%d" % s, P(s, "", "", "#B48CFF", "#FF6FC0"), P(s, 0, 0, 1.5, 3.0)), seg=20, rseg=5, rot=(90, 0, 0)))
    if s == 3:
        out.append(box((gap + w + 0.1, 0.04, 0.06), (0, -0.02, 0.52), gold(), bevel=0.02))
    return out


def disco_ball(s):
    out = []
    r = P(s, 0.16, 0.22, 0.3, 0.38)
    h = P(s, 1.3, 1.7, 2.0, 2.2)
    mk = mat("DiscoStand", "#35264A", 0.4) if s < 3 else gold()
    out.append(cyl(0.25, 0.05, (0, 0, 0), mk, seg=16, bevel=0.02))
    out.append(rod((0, 0, 0.05), (0, 0, h + 0.3), 0.025, mk))
    arm = P(s, 0.5, 0.7, 0.9, 1.0)
    out.append(rod((0, 0, h + 0.3), (0, -arm, h + 0.4), 0.02, mk))
    out.append(rod((0, -arm, h + 0.4), (0, -arm, h + r), 0.006, mk, seg=4))
    mm = mat("Mirror%d" % s, P(s, "#C8C8D4", "#DCE4F4", "#E8F0FF", "#FFFFFF"), 0.2, 0.5) if s < 3 else glow("MirrorGlow", "#D8C8FF", 0.5)
    ball = sphere(r, (0, -arm, h), mm, seg=P(s, 10, 14, 16, 18), rings=P(s, 7, 9, 11, 12))
    out.append(flat_facets(ball))
    if s >= 1:
        cols = ("#FF6FC0", "#38C6FF", "#FFD36E", "#2FCB72")
        n = P(s, 0, 1, 2, 4)
        for i in range(n):
            a = math.pi * (0.2 + 0.6 * i / max(1, n - 1)) if n > 1 else math.pi / 2
            x, y = 0.4 * math.cos(a + math.pi / 2) * 1.0, 0.0
            out.append(cyl(0.08, 0.16, (x * (1 if i % 2 else -1), 0.1, 0.35 + 0.25 * (i // 2)), dark(), seg=12, rot=(70, 0, 0), bevel=0.02))
            out.append(cyl(0.06, 0.02, (x * (1 if i % 2 else -1), -0.06, 0.42 + 0.25 * (i // 2)), glow("Spot_" + cols[i], cols[i], 3.0), seg=12, rot=(70, 0, 0), bevel=0.0))
    if s == 3:
        for i in range(6):
            a = 2 * math.pi * i / 6
            out.append(star(0.04, 0.018, 0.01, (0.55 * math.cos(a), -arm + 0.55 * math.sin(a), h + 0.2 * math.sin(3 * a)), glow("Sparkle", "#FFF1A8", 2.5)))
    return out


def mirror_wall(s):
    out = []
    w = P(s, 0.6, 1.4, 2.2, 2.8)
    h = P(s, 1.5, 1.8, 2.1, 2.3)
    frame = P(s, "#C9B8A6", "#FFFFFF", "#FFFFFF", GOLD)
    mf = gold() if s == 3 else mat("MirrorFrame%d" % s, frame, 0.5)
    mg = mat("MirrorGlass", "#DDEBFF", 0.05, 0.9)
    panels = P(s, 1, 2, 3, 3)
    pw = w / panels
    for i in range(panels):
        x = -w / 2 + (i + 0.5) * pw
        out.append(box((pw - 0.02, 0.06, h), (x, 0.05, h / 2 + 0.1), mf, bevel=0.03))
        out.append(box((pw - 0.12, 0.02, h - 0.1), (x, 0.01, h / 2 + 0.1), mg, bevel=0.0, seg=1))
        out.append(box((0.04, 0.015, h * 0.3), (x - pw * 0.22, -0.002, h * 0.62), mat("MirrorShine", "#F4F8FF", 0.1), bevel=0.0, seg=1, rot=(0, 25, 0)))
        out.append(box((0.02, 0.015, h * 0.16), (x - pw * 0.12, -0.002, h * 0.64), mat("MirrorShine", "#F4F8FF", 0.1), bevel=0.0, seg=1, rot=(0, 25, 0)))
    if s == 0:
        for sx in (-1, 1):
            out.append(rod((sx * 0.25, 0.05, 0.6), (sx * 0.3, 0.4, 0.0), 0.02, mf))
    if s >= 1:
        bar = mat("Barre", "#E8B070", 0.4) if s < 3 else gold()
        out.append(rod((-w / 2 + 0.1, -0.2, 1.0), (w / 2 - 0.1, -0.2, 1.0), 0.025, bar))
        for x in (-w / 2 + 0.2, w / 2 - 0.2) + ((0.0,) if s >= 2 else ()):
            out.append(rod((x, 0.02, 1.0), (x, -0.2, 1.0), 0.015, chrome()))
    if s >= 2:
        n = P(s, 0, 0, 5, 7)
        for i in range(n):
            out.append(sphere(0.04, (-w / 2 + 0.2 + i * (w - 0.4) / (n - 1), -0.02, h + 0.12), glow("MirrorBulb", "#FFF1C4", 2.5), seg=8, rings=6))
    if s == 3:
        out.append(box((w + 0.1, 0.02, 0.03), (0, 0.09, 0.05), glow("MirrorLED", "#B48CFF", 2.5), bevel=0.0, seg=1))
        out.append(box((w + 0.1, 0.02, 0.03), (0, 0.09, h + 0.15), glow("MirrorLED", "#B48CFF", 2.5), bevel=0.0, seg=1))
    return out


def dj_booth(s):
    out = []
    w = P(s, 0.9, 1.3, 1.6, 1.9)
    h = 0.95
    if s == 0:
        mt = mat("DJTable0", "#C9A27E", 0.6)
        out.append(box((w, 0.55, 0.05), (0, 0, h - 0.025), mt, bevel=0.02))
        out += legs(w, 0.55, h - 0.05, 0.025, mt, taper=1.0)
        out.append(box((0.36, 0.26, 0.02), (0, -0.03, h + 0.01), mat("Laptop", "#B8AEC3", 0.4), bevel=0.01))
        out.append(box((0.36, 0.02, 0.24), (0, 0.1, h + 0.13), mat("Laptop", "#B8AEC3", 0.4), bevel=0.01, rot=(-15, 0, 0)))
        out.append(box((0.32, 0.005, 0.2), (0, 0.085, h + 0.13), glow("LaptopScr", "#9FE8FF", 0.8), bevel=0.0, seg=1, rot=(-15, 0, 0)))
        return out
    body = P(s, "", "#35264A", "#35264A", "#2A1830")
    mb = mat("DJBody%d" % s, body, 0.4)
    out.append(box((w, 0.65, h), (0, 0, h / 2), mb, bevel=0.05, cuts=0.4))
    out.append(box((w + 0.1, 0.75, 0.06), (0, 0, h), mat("DJTop%d" % s, P(s, "", "#4A3F5C", "#4A3F5C", GOLD), 0.4, 0.0 if s < 3 else 0.9), bevel=0.02))
    front = P(s, "", "#7B5CFF", "#FF4D6D", "#FF6FC0")
    if s == 1:
        out.append(box((w - 0.2, 0.02, 0.3), (0, -0.33, h * 0.55), mat("DJFront1", front, 0.5), bevel=0.02))
    else:
        n = P(s, 0, 0, 4, 6)
        for i in range(n):
            out.append(box(((w - 0.2) / n - 0.04, 0.02, h - 0.3), (-w / 2 + 0.1 + (i + 0.5) * (w - 0.2) / n, -0.33, h / 2),
                           glow("DJFront%d_%d" % (s, i % 2), front if i % 2 == 0 else "#38C6FF", P(s, 0, 0, 1.0, 2.2)), bevel=0.02))
    for sx in (-1, 1):
        x = sx * (w / 2 - 0.28)
        out.append(cyl(0.19, 0.03, (x, 0, h + 0.03), mat("Platter", "#6F6A78", 0.4, 0.4), seg=20, bevel=0.01))
        out.append(cyl(0.17, 0.02, (x, 0, h + 0.06), mat("Vinyl", "#1E1626", 0.3), seg=20, bevel=0.0))
        out.append(cyl(0.05, 0.022, (x, 0, h + 0.062), mat("Label_" + front, front, 0.5), seg=12, bevel=0.0))
        out.append(rod((x + 0.15, 0.14, h + 0.1), (x + 0.05, -0.05, h + 0.08), 0.01, chrome()))
    out.append(box((0.28, 0.35, 0.06), (0, 0, h + 0.06), mat("Mixer", "#4A3F5C", 0.4), bevel=0.02))
    for i in range(4):
        out.append(cyl(0.02, 0.03, (-0.09 + i * 0.06, 0.05, h + 0.09), glow("Knobs", "#38C6FF", 1.5) if s >= 2 else mat("KnobW", "#FFFFFF", 0.4), seg=8, bevel=0.005))
    if s >= 2:
        out.append(box((0.5, 0.04, 0.32), (0, 0.3, h + 0.4), mat("ScreenFrame", INK, 0.35), bevel=0.02))
        out.append(box((0.44, 0.01, 0.26), (0, 0.275, h + 0.4), glow("DJScreen", "#B48CFF", 1.5), bevel=0.0, seg=1))
        out.append(rod((0, 0.32, h), (0, 0.32, h + 0.25), 0.02, chrome()))
    if s == 3:
        for sx in (-1, 1):
            out.append(box((0.04, 0.04, 1.3), (sx * (w / 2 + 0.05), -0.3, 0.65), glow("DJPillar", "#FF6FC0", 2.5), bevel=0.01))
        out.append(star(0.15, 0.065, 0.03, (0, -0.35, h * 0.5), glow("DJStar", GOLD, 2.5)))
    return out


# ================================================================ music room

def guitar_body(loc, k, body, neck="#8A5A3C", electric=False, rot=-8):
    x, y, z = loc
    mb = body
    mn = mat("GtrNeck", neck, 0.5)
    out = []
    if electric:
        out.append(sphere(0.2 * k, (0, 0, 0.2 * k), mb, seg=14, rings=8, scale=(1, 0.25, 1.1)))
        out.append(sphere(0.14 * k, (0.06 * k, 0, 0.42 * k), mb, seg=14, rings=8, scale=(0.9, 0.25, 0.9)))
    else:
        out.append(sphere(0.22 * k, (0, 0, 0.22 * k), mb, seg=14, rings=8, scale=(1, 0.35, 1)))
        out.append(sphere(0.17 * k, (0, 0, 0.5 * k), mb, seg=14, rings=8, scale=(1, 0.35, 1)))
        out.append(cyl(0.06 * k, 0.01, (0, -0.078 * k, 0.4 * k), mat("GtrHole", "#2A1830", 0.6), seg=14, rot=(90, 0, 0), bevel=0.0))
    out.append(box((0.06 * k, 0.04 * k, 0.6 * k), (0, -0.02 * k, 0.85 * k), mn, bevel=0.01))
    out.append(box((0.1 * k, 0.05 * k, 0.14 * k), (0, -0.02 * k, 1.2 * k), mn, bevel=0.02))
    out.append(box((0.12 * k, 0.03 * k, 0.03 * k), (0, -0.07 * k, 0.18 * k), mat("Bridge", "#2A1830", 0.5), bevel=0.008))
    for i in range(3):
        out.append(rod((-0.02 * k + i * 0.02 * k, -0.06 * k, 0.18 * k), (-0.02 * k + i * 0.02 * k, -0.045 * k, 1.14 * k), 0.0025, chrome(), seg=3))
    from mathutils import Matrix
    m = Matrix.Translation(loc) @ Matrix.Rotation(math.radians(rot), 4, "Y") @ Matrix.Rotation(math.radians(-15), 4, "X")
    for o in out:
        o.data.transform(m)
    return out


def guitar(s):
    out = []
    k = P(s, 0.6, 0.85, 0.9, 1.0)
    body = P(s, mat("Ukulele", "#D9A066", 0.5), mat("Acoustic", "#E8A04F", 0.35), mat("Electric", "#FF4D6D", 0.25), gold())
    mk = dark()
    out.append(box((0.4 * k, 0.35 * k, 0.04), (0, 0.05, 0.02), mk, bevel=0.015))
    out.append(rod((0, 0.2 * k, 0.03), (0, 0.15 * k, 1.0 * k), 0.015, mk))
    out += guitar_body((0, -0.02, 0.12), k, body, electric=(s >= 2))
    if s == 1:  # sunburst rim and a strap
        out += guitar_body((0, 0.0, 0.12), k * 1.04, mat("Sunburst", "#8A4A2C", 0.4))[:2]
        out.append(rod((-0.12, -0.08, 0.3), (-0.05, -0.06, 1.0), 0.015, mat("Strap", "#FF4D6D", 0.7), seg=4))
    if s == 0:
        out.append(box((0.5, 0.4, 0.25), (0.45, 0.05, 0.125), mat("Crate", "#D9A066", 0.75), bevel=0.03))
    if s >= 2:
        ax = 0.7
        aw, ah = P(s, 0, 0, (0.55, 0.5), (0.7, 0.75))
        out.append(box((aw, 0.35, ah), (ax, 0.05, ah / 2), dark(), bevel=0.04))
        out.append(box((aw - 0.08, 0.02, ah * 0.55), (ax, -0.125, ah * 0.4), mat("AmpGrill", "#4A3F5C", 0.9), bevel=0.01))
        out.append(box((aw - 0.04, 0.02, 0.06), (ax, -0.125, ah - 0.08), gold() if s == 3 else mat("AmpPanel", "#FFE3B8", 0.4), bevel=0.01))
        for i in range(4):
            out.append(cyl(0.015, 0.02, (ax - aw / 2 + 0.1 + i * 0.08, -0.14, ah - 0.08), dark(), seg=8, rot=(90, 0, 0), bevel=0.0))
        out.append(rod((0.15, -0.05, 0.3), (ax - 0.1, -0.1, 0.05), 0.008, dark(), seg=4))
        if s == 3:
            out.append(box((aw, 0.35, ah * 0.8), (ax, 0.05, ah + ah * 0.4), dark(), bevel=0.04))
            out.append(box((aw - 0.08, 0.02, ah * 0.5), (ax, -0.125, ah + ah * 0.4), glow("AmpGlow", "#FF6FC0", 2.0), bevel=0.01))
            out.append(star(0.1, 0.045, 0.03, (-0.35, 0.1, 1.3), glow("GtrStar", GOLD, 2.5)))
            out.append(torus(0.3, 0.02, (0, 0.05, 0.02), glow("GtrRing", "#FF6FC0", 2.5), seg=24, rseg=5))
    return out


def keyboard(s):
    out = []
    w = P(s, 0.8, 1.2, 1.4, 1.6)
    if s <= 1:
        mk = dark()
        for sx in (-1, 1):
            out.append(rod((sx * w * 0.3, -0.25, 0), (sx * w * 0.3, 0.25, 0.75), 0.02, mk))
            out.append(rod((sx * w * 0.3, 0.25, 0), (sx * w * 0.3, -0.25, 0.75), 0.02, mk))
        body = mat("KeysBody%d" % s, P(s, "#8C7E9E", "#35264A"), 0.4)
        out.append(box((w, 0.32, 0.09), (0, 0, 0.8), body, bevel=0.03))
        z = 0.85
        nk = int(w / 0.045)
        out.append(box((w - 0.1, 0.16, 0.02), (0, -0.06, z), mat("WhiteKeys", "#FFFFFF", 0.3), bevel=0.005, seg=1))
        for i in range(nk - 3):
            if i % 7 not in (2, 6):
                out.append(box((0.022, 0.09, 0.025), (-w / 2 + 0.09 + i * (w - 0.15) / (nk - 3), -0.02, z + 0.015), dark(), bevel=0.004, seg=1))
        if s == 1:
            out.append(box((0.25, 0.01, 0.04), (-w / 2 + 0.2, 0.08, z - 0.0), glow("KeysScreen", "#9FE8FF", 0.8), bevel=0.0, seg=1))
            out.append(box((0.5, 0.03, 0.3), (0, 0.18, z + 0.15), mat("MusicStand", "#35264A", 0.4), bevel=0.01, rot=(-15, 0, 0)))
        return out
    body = P(s, "", "", "#FFFFFF", "#2A1830")
    mb = mat("Piano%d" % s, body, 0.25)
    h = P(s, 0, 0, 1.3, 1.35)
    d = P(s, 0, 0, 0.55, 0.6)
    out.append(box((w, d, h - 0.55), (0, 0.12, 0.55 + (h - 0.55) / 2), mb, bevel=0.04))
    out.append(box((w, 0.3, 0.12), (0, -0.18, 0.72), mb, bevel=0.03))
    for sx in (-1, 1):
        out.append(box((0.08, 0.3, 0.72), (sx * (w / 2 - 0.04), -0.15, 0.36), mb, bevel=0.02))
    out.append(box((w - 0.1, d, 0.55), (0, 0.15, 0.275), mb, bevel=0.03))
    out.append(box((w - 0.2, 0.16, 0.03), (0, -0.22, 0.79), mat("WhiteKeys", "#FFFFFF", 0.3), bevel=0.005, seg=1))
    nk = 20
    for i in range(nk):
        if i % 7 not in (2, 6):
            out.append(box((0.028, 0.09, 0.03), (-(w - 0.2) / 2 + 0.04 + i * (w - 0.28) / (nk - 1), -0.18, 0.81), dark(), bevel=0.004, seg=1))
    out.append(box((0.5, 0.03, 0.3), (0, -0.05, 1.0), mat("Sheet", "#FFF8F2", 0.8), bevel=0.0, seg=1, rot=(-12, 0, 0)))
    out.append(box((w * 0.5, 0.35, 0.08), (0, -0.65, 0.45), mat("PianoStool%d" % s, P(s, "", "", "#FF4D6D", "#7B5CFF"), 0.6), bevel=0.035))
    out += [o for o in legs(w * 0.45, 0.3, 0.42, 0.02, mb, taper=1.0)]
    for o in out[-4:]:
        o.data.transform(__import__("mathutils").Matrix.Translation((0, -0.65, 0)))
    if s == 2:
        out += plant((w / 2 - 0.2, 0.2, h), pot="#2FB8A0", leaf="#3FAF6B", size=0.4, kind="small")
    if s == 3:
        out.append(box((w + 0.04, d + 0.04, 0.04), (0, 0.12, h + 0.02), gold(), bevel=0.015))
        out.append(box((w - 0.2, 0.02, 0.02), (0, -0.3, 0.66), glow("PianoLED", "#B48CFF", 2.5), bevel=0.0, seg=1))
        for i in range(3):
            out.append(lathe([(0.0, 0.0), (0.04, 0.0), (0.02, 0.15), (0.0, 0.15)], (-w / 2 + 0.25 + i * 0.12, 0.2, h + 0.04), mat("Candle", "#FFF8F2", 0.6), seg=8))
            out.append(sphere(0.025, (-w / 2 + 0.25 + i * 0.12, 0.2, h + 0.22), glow("Flame", "#FFD36E", 3.0), seg=6, rings=4, scale=(1, 1, 1.6)))
        out += trophy((w / 2 - 0.2, 0.2, h + 0.04), 0.8)
    return out


def drum(loc, r, h, shell, rim_m, rot=None):
    x, y, z = loc
    return [cyl(r, h, (x, y, z), shell, seg=18, bevel=0.015, rot=rot),
            cyl(r * 0.97, 0.01, (x, y, z + h), mat("DrumHead", "#FFF8F2", 0.7), seg=18, bevel=0.0, rot=rot) if rot is None else
            cyl(r * 0.97, 0.01, (x, y - h - 0.005, z), mat("DrumHead", "#FFF8F2", 0.7), seg=18, bevel=0.0, rot=rot),
            torus(r, 0.012, (x, y, z + h) if rot is None else (x, y - h, z), rim_m, seg=18, rseg=4, rot=rot)]


def cymbal(x, y, h, r, m):
    return [rod((x, y, 0), (x, y, h), 0.012, chrome(), seg=6),
            cyl(r, 0.02, (x, y, h), m, seg=20, r2=r * 0.15, bevel=0.0, rot=(8, 0, 0))] + \
        [rod((x, y, 0.01), (x + 0.2 * math.cos(a), y + 0.2 * math.sin(a), 0.01), 0.01, chrome(), seg=4) for a in (0.5, 2.6, 4.7)]


def drum_kit(s):
    out = []
    shell_c = P(s, "#8C7E9E", "#38C6FF", "#FF4D6D", "#7B5CFF")
    sh = glow("DrumGlow", shell_c, 0.6) if s == 3 else mat("DrumShell%d" % s, shell_c, 0.25, 0.2)
    rim = gold() if s == 3 else chrome()
    brass = mat("Brass", "#E8B84A", 0.25, 0.9)
    k = P(s, 0.85, 1.0, 1.05, 1.1)
    out += drum((0.3, -0.2, 0.5 * k), 0.2 * k, 0.14, sh, rim)  # snare
    out.append(rod((0.3, -0.2, 0), (0.3, -0.2, 0.5 * k), 0.012, chrome(), seg=6))
    out.append(cyl(0.16, 0.08, (-0.35, -0.45, 0.45), mat("Stool", "#35264A", 0.6), seg=14, bevel=0.03))
    out.append(rod((-0.35, -0.45, 0), (-0.35, -0.45, 0.45), 0.02, chrome(), seg=6))
    if s >= 1:
        out += drum((0, 0.05, 0.32 * k), 0.3 * k, 0.4 * k, sh, rim, rot=(90, 0, 0))  # bass drum
        out.append(cyl(0.12 * k, 0.005, (0, -0.36 * k, 0.32 * k), mat("DrumLogo", "#FFFFFF", 0.5), seg=14, rot=(90, 0, 0), bevel=0.0))
        out += drum((-0.12, 0.0, 0.7 * k), 0.14 * k, 0.14, sh, rim, rot=(20, 0, 0))
    if s >= 2:
        out += drum((0.18, 0.0, 0.72 * k), 0.15 * k, 0.15, sh, rim, rot=(20, 0, 0))
        out += drum((-0.5, 0.0, 0.28), 0.22 * k, 0.28, sh, rim)  # floor tom
        out += cymbal(0.6, 0.1, 1.1, 0.22, brass)
        out += cymbal(-0.5, 0.35, 1.2, 0.24, brass)
    if s == 3:
        out += cymbal(0.45, -0.4, 0.85, 0.16, brass)
        out.append(cyl(1.0, 0.12, (0, 0, 0), mat("DrumRiser", "#2A1830", 0.5), seg=28, bevel=0.04))
        out.append(torus(1.0, 0.02, (0, 0, 0.12), glow("RiserLED", "#FF6FC0", 2.5), seg=32, rseg=5))
        for o in out[:-2]:
            o.data.transform(__import__("mathutils").Matrix.Translation((0, 0, 0.12)))
    return out


def mixing_desk(s):
    out = []
    w = P(s, 0.9, 1.3, 1.7, 2.1)
    h = 0.78
    top = P(s, "#C9A27E", "#FFF1E3", "#FFF1E3", "#2A1830")
    mt = mat("Desk%d" % s, top, 0.5)
    out.append(box((w, 0.7, 0.05), (0, 0, h), mt, bevel=0.02))
    if s <= 1:
        out += legs(w, 0.7, h, 0.025, mt, taper=1.0)
    else:
        for sx in (-1, 1):
            out.append(box((0.45, 0.65, h - 0.02), (sx * (w / 2 - 0.24), 0, (h - 0.02) / 2), mt, bevel=0.02))
            for j in range(3):
                out.append(box((0.38, 0.02, 0.18), (sx * (w / 2 - 0.24), -0.33, 0.15 + j * 0.22), mat("Drawer%d" % s, shade(top, 0.12), 0.5), bevel=0.015, seg=1))
    if s == 0:
        out.append(box((0.36, 0.26, 0.02), (0, -0.05, h + 0.035), mat("Laptop", "#B8AEC3", 0.4), bevel=0.01))
        out.append(box((0.36, 0.02, 0.24), (0, 0.08, h + 0.15), mat("Laptop", "#B8AEC3", 0.4), bevel=0.01, rot=(-15, 0, 0)))
        out.append(box((0.32, 0.005, 0.2), (0, 0.065, h + 0.15), glow("LaptopScr", "#9FE8FF", 0.8), bevel=0.0, seg=1, rot=(-15, 0, 0)))
        return out
    cw = P(s, 0, 0.6, 0.9, 1.2)
    out.append(box((cw, 0.4, 0.08), (0, -0.08, h + 0.06), dark(), bevel=0.025, rot=(8, 0, 0)))
    nf = P(s, 0, 6, 9, 11)
    for i in range(nf):
        x = -cw / 2 + 0.06 + i * (cw - 0.12) / (nf - 1)
        out.append(box((0.015, 0.14, 0.01), (x, -0.12, h + 0.105), mat("FaderSlot", "#1E1626", 0.5), bevel=0.0, seg=1))
        out.append(box((0.03, 0.025, 0.025), (x, -0.12 + 0.04 * math.sin(i * 1.7), h + 0.115), mat("Fader_%d" % (i % 3), ("#FFFFFF", "#FF4D6D", "#38C6FF")[i % 3], 0.4), bevel=0.006, seg=1))
        out.append(cyl(0.012, 0.02, (x, 0.0, h + 0.11), glow("MixKnob", "#FFD36E", 1.2) if s >= 2 else mat("KnobW", "#FFFFFF", 0.4), seg=6, bevel=0.0))
    for sx in (-1, 1):
        sw = P(s, 0, 0.18, 0.22, 0.26)
        out.append(box((sw, sw, sw * 1.5), (sx * (cw / 2 + 0.18), 0.15, h + 0.025 + sw * 0.75), dark(), bevel=0.03))
        out.append(cyl(sw * 0.3, 0.02, (sx * (cw / 2 + 0.18), 0.15 - sw / 2 - 0.005, h + 0.025 + sw * 0.6), mat("Cone", "#4A3F5C", 0.6), seg=14, rot=(90, 0, 0), bevel=0.0))
        if s == 3:
            out.append(torus(sw * 0.3, 0.012, (sx * (cw / 2 + 0.18), 0.15 - sw / 2 - 0.01, h + 0.025 + sw * 0.6), glow("MonRing", "#38C6FF", 2.5), seg=16, rseg=4, rot=(90, 0, 0)))
    if s >= 2:
        nsc = P(s, 0, 0, 1, 2)
        for i in range(nsc):
            x = 0 if nsc == 1 else (i - 0.5) * 0.75
            out.append(box((0.7, 0.04, 0.42), (x, 0.22, h + 0.45), mat("ScreenFrame", INK, 0.35), bevel=0.02, rot=(0, 0, (i - 0.5) * -20 if nsc > 1 else 0)))
            out.append(box((0.64, 0.01, 0.36), (x, 0.197, h + 0.45), glow("DAW%d" % i, ("#7B5CFF", "#2FB8A0")[i], 1.2), bevel=0.0, seg=1, rot=(0, 0, (i - 0.5) * -20 if nsc > 1 else 0)))
            for j in range(4):
                out.append(box((0.5, 0.012, 0.03), (x - 0.03 + 0.02 * j, 0.19, h + 0.34 + j * 0.07), glow("DAWTrack%d" % (j % 2), ("#FFD36E", "#FF8FC8")[j % 2], 1.5), bevel=0.0, seg=1, rot=(0, 0, (i - 0.5) * -20 if nsc > 1 else 0)))
            out.append(box((0.06, 0.06, 0.2), (x, 0.26, h + 0.12), dark(), bevel=0.01))
    if s == 3:
        out.append(box((w, 0.02, 0.02), (0, -0.36, h - 0.02), glow("DeskLED", "#FF6FC0", 2.5), bevel=0.0, seg=1))
        out.append(box((0.45, 0.45, 1.0), (w / 2 + 0.3, 0.1, 0.5), dark(), bevel=0.03))
        for j in range(5):
            out.append(box((0.38, 0.02, 0.12), (w / 2 + 0.3, -0.125, 0.2 + j * 0.17), mat("RackUnit", "#4A3F5C", 0.4), bevel=0.01, seg=1))
            out.append(sphere(0.015, (w / 2 + 0.18, -0.14, 0.2 + j * 0.17), glow("RackLamp%d" % (j % 2), ("#2FCB72", "#FF4D6D")[j % 2], 3.0), seg=6, rings=4))
    return out


def microphone(s):
    """The singer stands at local (0, 0.15) facing -y; the stand is in front of them."""
    out = []
    body = P(s, "#8C7E9E", "#35264A", "#DCE3EC", GOLD)
    mm = gold() if s == 3 else mat("Mic%d" % s, body, 0.3, 0.6)
    mk = dark()
    h = P(s, 1.45, 1.5, 1.5, 1.55)
    by = -0.45
    out.append(cyl(0.2, 0.04, (0, by, 0), mk, seg=18, bevel=0.015))
    out.append(rod((0, by, 0.04), (0, by, h), 0.018, mk))
    if s >= 2:
        out.append(rod((0, by, h), (0, -0.2, h + 0.1), 0.014, mk))
        mx, my, mz = 0, -0.2, h + 0.05
    else:
        mx, my, mz = 0, by, h
    if s <= 1:
        out.append(cyl(0.025, 0.16, (mx, my, mz), mk, seg=10, bevel=0.01))
        out.append(sphere(0.05, (mx, my, mz + 0.2), mm, seg=12, rings=8))
    else:
        out.append(cyl(0.05, 0.2, (mx, my, mz - 0.08), mm, seg=14, bevel=0.02))
        out.append(sphere(0.055, (mx, my, mz + 0.14), mat("MicGrill", "#F0F4FF" if s == 2 else "#FFE08A", 0.3, 0.8),
                          seg=14, rings=8, scale=(1, 1, 1.3)))
        out.append(torus(0.09, 0.008, (mx, my, mz + 0.05), mk, seg=16, rseg=4, rot=(90, 0, 0)))
    if s >= 1:
        out.append(cyl(0.1, 0.01, (mx, my + 0.12, mz + 0.15), mat("PopFilter", "#4A3F5C", 0.9), seg=16, rot=(90, 0, 0), bevel=0.0))
        out.append(torus(0.1, 0.008, (mx, my + 0.12, mz + 0.15), mk, seg=16, rseg=4, rot=(90, 0, 0)))
        out.append(rod((mx, my + 0.12, mz + 0.05), (mx, my, mz - 0.05), 0.006, mk, seg=4))
    if s >= 2:
        hp = mat("Headphones%d" % s, P(s, "", "", "#FF4D6D", GOLD), 0.4)
        out.append(torus(0.09, 0.012, (0.12, by, h - 0.35), hp, seg=16, rseg=4, rot=(90, 0, 90)))
        for sy in (-1, 1):
            out.append(cyl(0.04, 0.04, (0.12, by + sy * 0.09, h - 0.4), hp, seg=12, rot=(0, 90, 0), bevel=0.015))
    if s == 3:
        out.append(box((1.3, 0.1, 2.0), (0, 0.6, 1.0), mat("Booth", "#35264A", 0.8), bevel=0.04))
        for i in range(3):
            for j in range(5):
                out.append(box((0.36, 0.06, 0.34), (-0.4 + i * 0.4, 0.53, 0.25 + j * 0.38),
                               mat("Foam_%d" % ((i + j) % 2), ("#7B5CFF", "#FF6FC0")[(i + j) % 2], 0.9), bevel=0.06))
        out.append(box((0.9, 0.03, 0.18), (0, 0.53, 2.15), glow("OnAir", "#FF3B5C", 2.5), bevel=0.02))
        out.append(torus(0.45, 0.02, (0, 0.1, 0.02), glow("MicRing", "#FFD36E", 2.5), seg=24, rseg=5))
    return out


# ================================================================ registry

ITEMS = {
    "Room_1_Item_1": ("Armchair", armchair),
    "Room_1_Item_2": ("Bookshelf", bookshelf),
    "Room_1_Item_3": ("TV", tv),
    "Room_1_Item_4": ("Flower vase", vase),
    "Room_1_Item_5": ("Carpet", carpet),
    "Room_2_Item_1": ("Dumbbells", dumbbells),
    "Room_2_Item_2": ("Yoga mat", yoga_mat),
    "Room_2_Item_3": ("Punching bag", punching_bag),
    "Room_2_Item_4": ("Barbell", barbell),
    "Room_2_Item_5": ("Treadmill", treadmill),
    "Room_3_Item_1": ("Speakers", speakers),
    "Room_3_Item_2": ("Disco ball", disco_ball),
    "Room_3_Item_3": ("Mirror wall", mirror_wall),
    "Room_3_Item_4": ("DJ booth", dj_booth),
    "Room_4_Item_1": ("Guitar", guitar),
    "Room_4_Item_2": ("Piano", keyboard),
    "Room_4_Item_3": ("Drum kit", drum_kit),
    "Room_4_Item_4": ("Mixing desk", mixing_desk),
    "Room_4_Item_5": ("Microphone", microphone),
}

ROOM_ITEMS = {
    "LivingRoom": ["Room_1_Item_%d" % i for i in range(1, 6)],
    "SportRoom": ["Room_2_Item_%d" % i for i in range(1, 6)],
    "DanceRoom": ["Room_3_Item_%d" % i for i in range(1, 5)],
    "MusicRoom": ["Room_4_Item_%d" % i for i in range(1, 6)],
}


def closed_box():
    out = [box((0.7, 0.6, 0.55), (0, 0, 0.275), mat("Cardboard", "#D9A066", 0.8), bevel=0.03),
           box((0.71, 0.12, 0.56), (0, 0, 0.275), mat("Tape", "#F2C98A", 0.5), bevel=0.01),
           box((0.74, 0.64, 0.06), (0, 0, 0.53), mat("CardboardLid", "#E3AE72", 0.8), bevel=0.02)]
    out.append(star(0.1, 0.045, 0.02, (0.15, -0.305, 0.28), mat("BoxStar", "#FFC83D", 0.4)))
    out.append(box((0.16, 0.01, 0.1), (-0.18, -0.302, 0.2), mat("BoxLabel", "#FFFFFF", 0.7), bevel=0.0, seg=1))
    return out


# small things read better a little larger than life at phone size
SCALE = {"Room_1_Item_4": 1.3, "Room_4_Item_1": 1.3, "Room_4_Item_5": 1.2, "Room_4_Item_3": 1.2,
         "Room_4_Item_2": 1.1, "Room_3_Item_1": 1.1}


def parts(key, stage):
    from mathutils import Matrix
    out = ITEMS[key][1](stage)
    k = SCALE.get(key, 1.0)
    if k != 1.0:
        for o in out:
            o.data.transform(Matrix.Scale(k, 4))
    return out


def build(key, stage):
    """The item's stage as one joined mesh object named <key>_<stage>."""
    from vc import join
    return join(parts(key, stage), "%s_%d" % (key, stage))
