"""Room shells (floor slab, two walls, trims, windows, fairy lights) and the decor
pieces that are not buyable. Every builder returns a list of mesh objects.

Blender frame: the floor top is z = 0, the left wall's inner face x = -2.9, the
back wall's inner face y = 2.9; the viewer stands towards +x, -y."""
import math
import random

import bpy

from vc import box, cyl, glow, lathe, mat, panel, rod, sphere, star, heart, torus

W_IN = 2.9  # inner wall faces
H = 3.0     # wall height
WHITE = "#FFF8F2"


def _mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def shade(hexstr, t):
    """t < 0 darkens towards a warm brown, t > 0 lightens towards white."""
    return _mix(hexstr, "#3A2030", -t) if t < 0 else _mix(hexstr, "#FFFFFF", t)


# ---------------------------------------------------------------- floors

def slab(base_hex):
    out = [box((6.3, 6.3, 0.34), (0.05, -0.05, -0.26), mat("SlabBase", base_hex, 0.7),
               bevel=0.06, seg=3),
           box((6.16, 6.16, 0.06), (0.02, -0.02, -0.06), mat("SlabTrim", WHITE, 0.5),
               bevel=0.02, seg=2)]
    return out


def floor_planks(wood):
    out = []
    rnd = random.Random(3)
    tones = [mat("Plank%d" % i, shade(wood, t), 0.65) for i, t in enumerate((0.0, 0.1, -0.06, 0.18))]
    w = 0.5
    x0, x1, y0, y1 = -W_IN, 3.0, -3.0, W_IN
    n = int(round((x1 - x0) / w))
    for i in range(n):
        x = x0 + (i + 0.5) * (x1 - x0) / n
        y = y0 - rnd.random() * 1.2
        while y < y1:
            ln = rnd.choice((1.2, 1.6, 2.0))
            a, b = max(y, y0), min(y + ln, y1)
            if b - a > 0.1:
                out.append(box(((x1 - x0) / n - 0.02, b - a - 0.02, 0.06), (x, (a + b) / 2, -0.03),
                               rnd.choice(tones), bevel=0.012, seg=1))
            y += ln
    return out


def floor_tiles(c1, c2, size=0.6, gap=0.02, rough=0.5, emissive=None):
    out = []
    x0, y0 = -W_IN, -3.0
    nx, ny = int(round((3.0 - x0) / size)), int(round((W_IN - y0) / size))
    sx, sy = (3.0 - x0) / nx, (W_IN - y0) / ny
    m1, m2 = mat("TileA", c1, rough), mat("TileB", c2, rough)
    if emissive:
        lights = [glow("Disco%d" % i, h, 0.9) for i, h in enumerate(emissive)]
        rnd = random.Random(5)
    for i in range(nx):
        for j in range(ny):
            m = m1 if (i + j) % 2 == 0 else m2
            cx, cy = x0 + (i + 0.5) * sx, y0 + (j + 0.5) * sy
            if emissive and abs(cx + 0.2) < 1.6 and abs(cy - 0.2) < 1.6:
                m = lights[(i * 2 + j * 3) % len(lights)] if (i + j) % 2 == 0 else m2
            out.append(box((sx - gap, sy - gap, 0.06), (x0 + (i + 0.5) * sx, y0 + (j + 0.5) * sy, -0.03),
                           m, bevel=0.012, seg=1))
    return out


def floor_plain(hexstr, rough=0.8, name="FloorPlain"):
    return [box((3.0 + W_IN, 3.0 + W_IN, 0.06), ((3.0 - W_IN) / 2, (W_IN - 3.0) / 2, -0.03),
                mat(name, hexstr, rough), bevel=0.015, seg=1, cuts=0.5)]


# ---------------------------------------------------------------- walls

def walls(top, bottom, stripes=True, wainscot=True, cap=WHITE, height=H):
    """Two walls, back-left (x = -2.9) and back-right (y = 2.9)."""
    out = []
    mt, mb = mat("WallTop", top, 0.85), mat("WallBottom", bottom, 0.8)
    mw = mat("Trim", cap, 0.5)
    ms = mat("WallStripe", shade(top, 0.18), 0.85)
    t = 0.2
    # left wall runs along y, back wall along x
    for axis in ("L", "B"):
        if axis == "L":
            def B(size, c, m, bevel=0.02, seg=2, cuts=0.0):
                # size given as (along, depth, height), c as (along, depth_off, z)
                return box((size[1], size[0], size[2]), (-W_IN - c[1], c[0], c[2]), m,
                           bevel=bevel, seg=seg, cuts=cuts)
            a0, a1 = -3.0, W_IN + t
        else:
            def B(size, c, m, bevel=0.02, seg=2, cuts=0.0):
                return box((size[0], size[1], size[2]), (c[0], W_IN + c[1], c[2]), m,
                           bevel=bevel, seg=seg, cuts=cuts)
            a0, a1 = -W_IN - t, 3.0
        ln, mid = a1 - a0, (a0 + a1) / 2
        out.append(B((ln, t, height), (mid, t / 2, height / 2), mt, bevel=0.03, cuts=0.35))
        if wainscot:
            out.append(B((ln, 0.05, 1.05), (mid, -0.0, 0.525), mb, bevel=0.01, seg=1, cuts=0.35))
            out.append(B((ln, 0.09, 0.08), (mid, -0.02, 1.06), mw, bevel=0.025))
            lo = a0 + (0.2 if axis == "L" else 0.4)
            n = int((a1 - lo - 0.2) / 0.9)
            for i in range(n):
                c = lo + 0.45 + i * 0.9
                out.append(B((0.7, 0.04, 0.62), (c, -0.03, 0.55), mat("WallPanel", shade(bottom, 0.08), 0.8),
                             bevel=0.03))
        if stripes:
            lo = a0 + 0.3
            n = int((a1 - lo) / 0.36)
            for i in range(0, n, 2):
                c = lo + 0.18 + i * 0.36
                out.append(B((0.36, 0.01, height - 1.2), (c, -0.002, 1.1 + (height - 1.2) / 2), ms,
                             bevel=0.0, seg=1, cuts=0.3))
        out.append(B((ln, 0.1, 0.12), (mid, -0.03, 0.06), mw, bevel=0.03))  # skirting
        out.append(B((ln + 0.06, t + 0.1, 0.1), (mid, t / 2, height + 0.03), mw, bevel=0.035))  # cap
    return out


def window(center_y, z=1.75, w=1.5, h=1.3, frame=WHITE, curtain="#FFFFFF", sky="#BFE6FF"):
    """A window on the left wall with sill, cross bars, rod and curtains."""
    out = []
    x = -W_IN
    mf = mat("WinFrame", frame, 0.45)
    out.append(box((0.1, w + 0.16, h + 0.16), (x + 0.03, center_y, z), mf, bevel=0.03))
    out.append(box((0.04, w, h), (x + 0.07, center_y, z), glow("WinGlass", sky, 0.55), bevel=0.0, seg=1))
    out.append(box((0.05, 0.06, h), (x + 0.1, center_y, z), mf, bevel=0.015))
    out.append(box((0.05, w, 0.06), (x + 0.1, center_y, z + 0.1), mf, bevel=0.015))
    out.append(box((0.22, w + 0.36, 0.07), (x + 0.1, center_y, z - h / 2 - 0.08), mf, bevel=0.025))
    mc = mat("Curtain", curtain, 0.9)
    for side in (-1, 1):
        cy = center_y + side * (w / 2 + 0.12)
        for k in range(4):
            out.append(cyl(0.06, h + 0.5, (x + 0.2 + (k % 2) * 0.03, cy + side * (k - 1.5) * 0.07 - side * 0.05,
                                           z - h / 2 - 0.25), mc, seg=8, bevel=0.02))
    out.append(rod((x + 0.2, center_y - w / 2 - 0.45, z + h / 2 + 0.28),
                   (x + 0.2, center_y + w / 2 + 0.45, z + h / 2 + 0.28), 0.03,
                   mat("CurtainRod", "#D49A5C", 0.4, 0.3)))
    return out


def fairy_lights(room_root, start_index=0, bulb="#FFE9A8", wire="#5B4450", z=2.72):
    """String lights along both wall tops; bulbs are separate Lamp_<n> nodes sharing one mesh."""
    out, lamps = [], []
    mwire = mat("Wire", wire, 0.6)
    mb = glow("Bulb", bulb, 2.0)
    proto = sphere(0.045, (0, 0, 0), mb, seg=8, rings=6, scale=(1, 1, 1.25), name="LampMesh")
    mesh = proto.data
    bpy.data.objects.remove(proto)
    runs = [((-W_IN + 0.05, -2.8), (-W_IN + 0.05, W_IN - 0.1)),
            ((-W_IN + 0.1, W_IN - 0.05), (2.8, W_IN - 0.05))]
    idx = start_index
    for a, b in runs:
        ln = math.dist(a, b)
        spans = max(1, int(ln / 1.4))
        pts = []
        for s in range(spans):
            for k in range(8):
                t = (s + k / 8) / spans
                sag = 0.18 * math.sin(math.pi * (k / 8))
                pts.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, z - sag))
        pts.append((b[0], b[1], z))
        for p0, p1 in zip(pts, pts[1:]):
            out.append(rod(p0, p1, 0.008, mwire, seg=4))
        for k, p in enumerate(pts[1:-1]):
            if k % 2 == 0:
                ob = bpy.data.objects.new("Lamp_%d" % idx, mesh)
                ob.location = (p[0], p[1], p[2] - 0.055)
                bpy.context.scene.collection.objects.link(ob)
                ob.parent = room_root
                lamps.append(ob)
                idx += 1
    return out, lamps


# ---------------------------------------------------------------- decor pieces

def plant(loc, pot="#E07A5F", leaf="#3FAF6B", size=1.0, kind="big"):
    x, y, z = loc
    s = size
    out = [lathe([(0, 0), (0.16 * s, 0), (0.2 * s, 0.3 * s), (0.22 * s, 0.34 * s), (0.18 * s, 0.34 * s),
                  (0.17 * s, 0.3 * s), (0, 0.3 * s)], (x, y, z), mat("Pot_" + pot, pot, 0.6), seg=14),
           cyl(0.17 * s, 0.02, (x, y, z + 0.28 * s), mat("Soil", "#6B4A3A", 0.9), seg=12, bevel=0.0)]
    ml = mat("Leaf_" + leaf, leaf, 0.55)
    md = mat("LeafDark_" + leaf, shade(leaf, -0.2), 0.55)
    if kind == "cactus":
        out.append(cyl(0.08 * s, 0.4 * s, (x, y, z + 0.3 * s), ml, seg=10, bevel=0.06 * s))
        out.append(cyl(0.045 * s, 0.16 * s, (x + 0.1 * s, y, z + 0.45 * s), ml, seg=8, bevel=0.03 * s))
        return out
    rnd = random.Random(int(x * 100 + y * 10))
    n = 9 if kind == "big" else 5
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.random() * 0.4
        tilt = 0.35 + rnd.random() * 0.5
        ln = (0.55 + rnd.random() * 0.45) * s * (1.0 if kind == "big" else 0.5)
        base = (x, y, z + 0.3 * s)
        tip = (x + math.cos(a) * ln * math.sin(tilt), y + math.sin(a) * ln * math.sin(tilt),
               z + 0.3 * s + ln * math.cos(tilt))
        out.append(rod(base, tip, 0.012 * s, md, seg=4))
        out.append(sphere(0.16 * s * (ln / s) ** 0.5, tip, ml if i % 2 else md, seg=8, rings=5,
                          scale=(1, 0.45, 1.25),
                          rot=(math.degrees(tilt) * 0.6, 0, math.degrees(a) - 90)))
    return out


def poster(loc, rot_z, size=(0.6, 0.8), colors=("#7B5CFF", "#FFB020", "#FF4D6D"), frame="#FFFFFF"):
    """A framed picture hanging on a wall (rot_z 0 = back wall, 90 = left wall)."""
    x, y, z = loc
    w, h = size
    rz = rot_z
    out = [box((w + 0.08, 0.04, h + 0.08), (0, 0, 0), mat("Frame_" + frame, frame, 0.5), bevel=0.015),
           box((w, 0.02, h), (0, -0.02, 0), mat("Art0_" + colors[0], colors[0], 0.8), bevel=0.0, seg=1),
           sphere(min(w, h) * 0.16, (w * 0.15, -0.03, h * 0.18), glow("ArtSun", "#FFF1C4", 0.3), seg=10, rings=6,
                  scale=(1, 0.2, 1)),
           box((w, 0.02, h * 0.35), (0, -0.032, -h * 0.32), mat("Art1_" + colors[1], colors[1], 0.8), bevel=0.0, seg=1),
           box((w * 0.6, 0.02, h * 0.2), (-w * 0.2, -0.04, -h * 0.38), mat("Art2_" + colors[2], colors[2], 0.8),
               bevel=0.0, seg=1)]
    return _orient(out, loc, rz)


def _orient(objs, loc, rot_z):
    """Move pieces built around the origin (facing -y) to loc, turned by rot_z."""
    from mathutils import Matrix
    m = Matrix.Translation(loc) @ Matrix.Rotation(math.radians(rot_z), 4, "Z")
    for o in objs:
        o.data.transform(m)
    return objs


def wall_shelf(loc, rot_z, length=1.2, wood="#E8B070", items=True):
    out = [box((length, 0.26, 0.05), (0, -0.13, 0), mat("ShelfWood_" + wood, wood, 0.6), bevel=0.015)]
    mb = mat("ShelfBracket", "#FFFFFF", 0.5)
    for sx in (-length / 2 + 0.12, length / 2 - 0.12):
        out.append(box((0.04, 0.18, 0.14), (sx, -0.09, -0.09), mb, bevel=0.01))
    if items:
        cols = ("#38C6FF", "#FF4D6D", "#FFB020", "#7B5CFF", "#2FCB72")
        for i in range(5):
            out.append(box((0.06, 0.18, 0.22 + 0.03 * (i % 3)), (-length / 2 + 0.15 + i * 0.075, -0.13, 0.14 + 0.015 * (i % 3)),
                           mat("Book%d" % i, cols[i], 0.7), bevel=0.012))
        out += [o for o in plant((0.3, -0.13, 0.025), pot="#FFFFFF", leaf="#3FAF6B", size=0.45, kind="small")]
    return _orient(out, loc, rot_z)


def clock(loc, rot_z, face="#FFFFFF", rim="#2FB8A0"):
    out = [cyl(0.22, 0.05, (0, 0, 0), mat("ClockRim", rim, 0.5), seg=20, rot=(90, 0, 0), bevel=0.02),
           cyl(0.18, 0.02, (0, -0.04, 0), mat("ClockFace", face, 0.6), seg=20, rot=(90, 0, 0), bevel=0.0)]
    mh = mat("ClockHand", "#35264A", 0.5)
    out.append(box((0.02, 0.01, 0.13), (0, -0.06, 0.05), mh, bevel=0.0, seg=1))
    out.append(box((0.1, 0.01, 0.02), (0.04, -0.06, 0.0), mh, bevel=0.0, seg=1))
    for i in range(12):
        a = 2 * math.pi * i / 12
        out.append(box((0.02, 0.01, 0.02), (0.14 * math.cos(a), -0.055, 0.14 * math.sin(a)), mh, bevel=0.0, seg=1))
    return _orient(out, loc, rot_z)


def neon(loc, rot_z, shape="heart", color="#FF8FC8", size=0.5):
    m = glow("Neon_" + color, color, 2.5)
    if shape == "heart":
        out = [heart(size, 0.03, (0, 0, 0), m)]
    else:
        out = [star(size * 0.5, size * 0.22, 0.04, (0, 0, 0), m)]
    return _orient(out, loc, rot_z)


def floor_lamp(loc, shade_hex="#FFF4E0", metal="#D49A5C"):
    x, y, z = loc
    mm = mat("LampMetal", metal, 0.35, 0.5)
    return [cyl(0.18, 0.04, (x, y, z), mm, seg=16, bevel=0.015),
            rod((x, y, z), (x, y, z + 1.45), 0.018, mm),
            lathe([(0.12, 1.6), (0.22, 1.32), (0.2, 1.32), (0.1, 1.6)], (x, y, z),
                  glow("LampShade", shade_hex, 0.8), seg=16)]


def pouf(loc, color, r=0.28, h=0.34):
    x, y, z = loc
    out = [cyl(r, h, (x, y, z), mat("Pouf_" + color, color, 0.85), seg=18, bevel=0.1)]
    for i in range(9):
        a = 2 * math.pi * i / 9
        out.append(box((0.02, 0.02, h * 0.75), (x + math.cos(a) * r * 1.0, y + math.sin(a) * r * 1.0, z + h / 2),
                       mat("PoufRib_" + color, shade(color, -0.1), 0.85), bevel=0.008, seg=1))
    return out


def rug(loc, size, color, border="#FFFFFF", round_=False):
    x, y, z = loc
    if round_:
        return [cyl(size[0] / 2, 0.025, (x, y, z), mat("Rug_" + color, color, 0.95), seg=28, bevel=0.01),
                cyl(size[0] / 2 - 0.15, 0.03, (x, y, z), mat("RugIn_" + border, border, 0.95), seg=28, bevel=0.01)]
    return [box((size[0], size[1], 0.025), (x, y, z + 0.0125), mat("Rug_" + color, color, 0.95), bevel=0.01, seg=1, cuts=0.5),
            box((size[0] - 0.3, size[1] - 0.3, 0.03), (x, y, z + 0.015), mat("RugIn_" + border, border, 0.95),
                bevel=0.005, seg=1),
            box((size[0] - 0.42, size[1] - 0.42, 0.035), (x, y, z + 0.0175), mat("Rug_" + color, color, 0.95),
                bevel=0.005, seg=1, cuts=0.5)]


def tripod_camera(loc, rot_z, body="#35264A"):
    x, y, z = loc
    mk = mat("Tripod", "#2E2838", 0.5)
    out = []
    for i in range(3):
        a = 2 * math.pi * i / 3 + 0.3
        out.append(rod((x + 0.32 * math.cos(a), y + 0.32 * math.sin(a), z), (x, y, z + 1.05), 0.016, mk))
    out.append(rod((x, y, z + 1.0), (x, y, z + 1.22), 0.02, mk))
    cam = [box((0.26, 0.16, 0.18), (0, 0, 0), mat("CamBody", body, 0.45), bevel=0.03),
           cyl(0.07, 0.1, (0, -0.08, 0), mat("CamLens", "#2FB8A0", 0.3), seg=14, rot=(90, 0, 0), bevel=0.015),
           cyl(0.045, 0.02, (0, -0.175, 0), glow("CamGlass", "#9FE8FF", 0.4), seg=14, rot=(90, 0, 0), bevel=0.0),
           box((0.06, 0.06, 0.03), (0.07, 0.03, 0.1), mat("CamBody", body, 0.45), bevel=0.01)]
    out += _orient(cam, (x, y, z + 1.3), rot_z)
    return out


def ring_light(loc, rot_z):
    x, y, z = loc
    mk = mat("Tripod", "#2E2838", 0.5)
    out = []
    for i in range(3):
        a = 2 * math.pi * i / 3
        out.append(rod((x + 0.3 * math.cos(a), y + 0.3 * math.sin(a), z), (x, y, z + 0.5), 0.016, mk))
    out.append(rod((x, y, z + 0.45), (x, y, z + 1.45), 0.022, mk))
    ring = [torus(0.32, 0.04, (0, 0, 0), mk, seg=28, rseg=6, rot=(90, 0, 0)),
            torus(0.30, 0.028, (0, -0.025, 0), glow("RingGlow", "#FFFFFF", 3.0), seg=28, rseg=6, rot=(90, 0, 0)),
            box((0.08, 0.02, 0.15), (0, -0.02, 0), mat("Phone", "#35264A", 0.4), bevel=0.01)]
    out += _orient(ring, (x, y, z + 1.8), rot_z)
    return out


def crate(loc, size=0.5, color="#D9A066"):
    x, y, z = loc
    return [box((size, size, size), (x, y, z + size / 2), mat("Crate", color, 0.75), bevel=0.03),
            box((size + 0.01, 0.08, size + 0.01), (x, y, z + size / 2), mat("CrateTape", shade(color, 0.25), 0.6), bevel=0.01)]


def counter(loc, rot_z, length, top="#FFFFFF", body="#8FD3B5", depth=0.6, height=0.9):
    out = [box((length, depth, height - 0.06), (0, 0, (height - 0.06) / 2), mat("CounterBody_" + body, body, 0.6),
               bevel=0.03, cuts=0.4),
           box((length + 0.06, depth + 0.06, 0.06), (0, 0, height - 0.03), mat("CounterTop_" + top, top, 0.35),
               bevel=0.02)]
    n = max(1, int(length / 0.55))
    for i in range(n):
        cx = -length / 2 + (i + 0.5) * length / n
        out.append(box((length / n - 0.06, 0.03, height - 0.25), (cx, -depth / 2 - 0.01, (height - 0.06) / 2),
                       mat("CounterDoor_" + body, shade(body, 0.15), 0.6), bevel=0.02))
        out.append(box((0.12, 0.04, 0.03), (cx, -depth / 2 - 0.04, height - 0.22), mat("Handle", "#D49A5C", 0.3, 0.6),
                       bevel=0.01))
    return _orient(out, loc, rot_z)


def balloons(loc, colors=("#FF6FC0", "#38C6FF", "#FFD36E", "#9A6BFF", "#2FCB72"), n=5):
    x, y, z = loc
    out = []
    ms = mat("BalloonString", "#FFFFFF", 0.6)
    for i in range(n):
        a = 2 * math.pi * i / n
        top = (x + 0.22 * math.cos(a), y + 0.22 * math.sin(a), z + 1.6 + 0.25 * (i % 3))
        out.append(rod((x, y, z + 0.05), top, 0.004, ms, seg=3))
        c = colors[i % len(colors)]
        out.append(sphere(0.2, (top[0], top[1], top[2] + 0.2), mat("Balloon_" + c, c, 0.25), seg=12, rings=8,
                          scale=(1, 1, 1.2)))
    out.append(box((0.12, 0.12, 0.1), (x, y, z + 0.05), mat("BalloonWeight", "#FFC83D", 0.4), bevel=0.03))
    return out


def sofa(loc, rot_z, color="#7B5CFF", length=1.6):
    m = mat("Sofa_" + color, color, 0.85)
    md = mat("SofaDark_" + color, shade(color, -0.12), 0.85)
    out = [box((length, 0.8, 0.25), (0, 0, 0.22), md, bevel=0.08),
           box((length - 0.35, 0.65, 0.16), (0, -0.05, 0.42), m, bevel=0.07, seg=3),
           box((length, 0.24, 0.75), (0, 0.28, 0.55), m, bevel=0.1, seg=3)]
    for sx in (-1, 1):
        out.append(box((0.2, 0.8, 0.5), (sx * (length / 2 - 0.1), 0, 0.4), m, bevel=0.09, seg=3))
    out.append(box((0.34, 0.12, 0.3), (-length / 4, 0.1, 0.65), mat("SofaCushion", "#FFD36E", 0.8), bevel=0.06, rot=(-10, 0, 10)))
    for sx in (-1, 1):
        out.append(cyl(0.03, 0.1, (sx * (length / 2 - 0.1), 0, 0), mat("LegWood", "#B07A4F", 0.6), seg=8, bevel=0.0))
    return _orient(out, loc, rot_z)


def led_strip(color, z=0.14):
    """A glowing strip along both skirting boards."""
    m = glow("LED_" + color, color, 1.4)
    return [box((0.02, 5.9, 0.03), (-W_IN + 0.06, 0.0, z), m, bevel=0.0, seg=1),
            box((5.9, 0.02, 0.03), (0.05, W_IN - 0.06, z), m, bevel=0.0, seg=1)]


def on_air(loc, rot_z):
    out = [box((0.7, 0.06, 0.26), (0, 0, 0), mat("OnAirBox", "#35264A", 0.4), bevel=0.04),
           box((0.6, 0.02, 0.18), (0, -0.03, 0), glow("OnAirRed", "#FF3B5C", 1.6), bevel=0.02)]
    return _orient(out, loc, rot_z)
