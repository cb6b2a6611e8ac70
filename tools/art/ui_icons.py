"""Interface icons (256², transparent) in the same style as the item icons:
currencies, subscribers and the main-screen buttons.
blender -b --factory-startup --python-exit-code 1 -P tools/art/ui_icons.py"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import bmesh  # noqa: E402
import vc  # noqa: E402
from vc import box, cyl, extrude_poly, glow, lathe, mat, rod, sphere, star, torus  # noqa: E402

OUT = os.path.join(vc.CONTENT, "icons", "ui")
GOLD = vc.theme("gold")


def gold():
    return mat("Gold", GOLD, 0.3, 0.85)


def facets(ob):
    bm = bmesh.new()
    bm.from_mesh(ob.data)
    bmesh.ops.split_edges(bm, edges=bm.edges)
    bm.to_mesh(ob.data)
    bm.free()
    return ob


def soft():
    g = gold()
    return [cyl(1.0, 0.26, (0, 0.13, 0), g, seg=40, rot=(90, 0, 0), bevel=0.08, bseg=3),
            torus(0.82, 0.05, (0, -0.14, 0), mat("GoldDark", "#F0A820", 0.3, 0.85), seg=40, rseg=6, rot=(90, 0, 0)),
            star(0.52, 0.22, 0.1, (0, -0.16, 0.02), mat("GoldStar", "#FFE08A", 0.3, 0.7))]


def hard():
    prof = [(0.0, 0.55), (0.55, 0.55), (1.0, 0.2), (1.0, 0.12), (0.0, -0.95)]
    gem = facets(lathe(prof, (0, 0, 0), mat("Gem", vc.theme("gem"), 0.15, 0.1, emit="#38C6FF", strength=0.25), seg=8))
    gem.data.transform(__import__("mathutils").Matrix.Rotation(math.radians(22.5), 4, "Z"))
    return [gem, star(0.12, 0.05, 0.02, (0.45, -0.85, 0.45), glow("Sparkle", "#FFFFFF", 3.0))]


def subscribers():
    red = mat("SubRed", vc.theme("subscribers"), 0.45)
    return [sphere(0.42, (0, 0, 0.55), red, seg=24, rings=14),
            lathe([(0.0, -0.75), (0.7, -0.75), (0.78, -0.55), (0.7, -0.2), (0.45, 0.02), (0.0, 0.05)], (0, 0, 0), red, seg=28),
            cyl(0.3, 0.12, (0.62, -0.55, -0.35), mat("BadgeWhite", "#FFFFFF", 0.4), seg=24, rot=(90, 0, 0), bevel=0.04),
            box((0.32, 0.05, 0.09), (0.62, -0.69, -0.35), mat("Plus", vc.theme("success"), 0.4), bevel=0.03),
            box((0.09, 0.05, 0.32), (0.62, -0.69, -0.35), mat("Plus", vc.theme("success"), 0.4), bevel=0.03)]


def record():
    body = mat("CamBody", "#35264A", 0.4)
    return [box((1.3, 0.8, 0.9), (0, 0.2, 0), body, bevel=0.15, seg=3),
            cyl(0.34, 0.3, (0, -0.2, 0), mat("Lens", "#4A3F5C", 0.3), seg=28, rot=(90, 0, 0), bevel=0.05),
            cyl(0.22, 0.05, (0, -0.5, 0), glow("Glass", "#9FE8FF", 0.8), seg=28, rot=(90, 0, 0), bevel=0.02),
            box((0.5, 0.3, 0.22), (-0.2, 0.25, 0.55), body, bevel=0.08),
            sphere(0.16, (0.45, -0.25, 0.32), glow("RecDot", vc.theme("primary"), 2.5), seg=16, rings=10),
            extrude_poly([(0.65, 0.3), (1.05, 0.55), (1.05, -0.55), (0.65, -0.3)], 0.6, (0, 0.2, 0), body, bevel=0.05)]


def locations():
    pin = mat("Pin", vc.theme("primary"), 0.4)
    return [sphere(0.55, (0, 0, 0.45), pin, seg=24, rings=14),
            lathe([(0.0, -0.85), (0.08, -0.75), (0.5, 0.2), (0.0, 0.2)], (0, 0, 0), pin, seg=24),
            cyl(0.2, 0.1, (0, -0.58, 0.45), mat("PinDot", "#FFFFFF", 0.4), seg=20, rot=(90, 0, 0), bevel=0.03),
            extrude_poly([(-1.0, -0.9), (-0.35, -0.75), (0.35, -0.9), (1.0, -0.75), (1.0, -0.65), (0.35, -0.8), (-0.35, -0.65), (-1.0, -0.8)],
                         0.9, (0, 0, -0.05), mat("Map", "#7FD8A8", 0.7), rot=(0, 0, 0))]


def store():
    bag = mat("Bag", vc.theme("secondary"), 0.5)
    return [box((1.3, 0.7, 1.2), (0, 0, -0.2), bag, bevel=0.12, seg=3),
            box((1.34, 0.74, 0.15), (0, 0, 0.38), mat("BagTop", vc.theme("secondary_dark"), 0.5), bevel=0.05),
            torus(0.3, 0.05, (0, -0.2, 0.45), mat("Handle", "#FFFFFF", 0.4), seg=24, rseg=6, rot=(90, 0, 0)),
            star(0.32, 0.14, 0.08, (0, -0.37, -0.25), gold())]


def wardrobe():
    shirt = mat("Shirt", vc.theme("warning"), 0.6)
    pts = [(-0.3, 0.8), (-1.0, 0.5), (-1.2, 0.0), (-0.75, -0.15), (-0.65, 0.15), (-0.65, -0.95), (0.65, -0.95),
           (0.65, 0.15), (0.75, -0.15), (1.2, 0.0), (1.0, 0.5), (0.3, 0.8), (0.0, 0.6)]
    return [extrude_poly(pts, 0.35, (0, 0, -0.1), shirt, bevel=0.1),
            cyl(0.14, 0.05, (0, -0.2, -0.2), mat("ShirtBadge", "#FFFFFF", 0.5), seg=20, rot=(90, 0, 0), bevel=0.02),
            star(0.1, 0.045, 0.03, (0, -0.24, -0.2), mat("ShirtStar", vc.theme("secondary"), 0.5)),
            torus(0.18, 0.035, (0, 0, 0.95), mat("Hanger", "#DCE3EC", 0.2, 0.9), seg=20, rseg=6, rot=(90, 0, 0))]


def achievements():
    g = gold()
    cup = lathe([(0.0, 0.0), (0.35, 0.0), (0.75, 0.4), (0.82, 0.95), (0.7, 0.95), (0.62, 0.45), (0.0, 0.3)], (0, 0, -0.1), g, seg=32)
    return [cup,
            torus(0.3, 0.07, (-0.8, 0, 0.5), g, seg=20, rseg=6, rot=(90, 0, 0)),
            torus(0.3, 0.07, (0.8, 0, 0.5), g, seg=20, rseg=6, rot=(90, 0, 0)),
            cyl(0.12, 0.35, (0, 0, -0.45), g, seg=16, bevel=0.03),
            box((0.9, 0.6, 0.3), (0, 0, -0.6), mat("TrophyBase", "#7B5CFF", 0.5), bevel=0.08),
            star(0.22, 0.1, 0.06, (0, -0.55, 0.35), mat("TrophyStar", "#FFFFFF", 0.4))]


def equipment():
    red = mat("ToolBox", vc.theme("primary"), 0.45)
    return [box((1.6, 0.8, 0.85), (0, 0, -0.3), red, bevel=0.1, seg=3),
            box((1.64, 0.84, 0.22), (0, 0, 0.2), mat("ToolLid", vc.theme("primary_dark"), 0.45), bevel=0.07),
            torus(0.32, 0.06, (0, 0, 0.32), mat("ToolHandle", "#35264A", 0.4), seg=24, rseg=6, rot=(90, 0, 0)),
            box((0.22, 0.06, 0.2), (-0.45, -0.43, 0.05), gold(), bevel=0.03),
            box((0.22, 0.06, 0.2), (0.45, -0.43, 0.05), gold(), bevel=0.03),
            rod((0.6, -0.1, 0.25), (1.0, -0.2, 0.9), 0.07, mat("WrenchSteel", "#DCE3EC", 0.2, 0.9)),
            torus(0.14, 0.06, (1.05, -0.21, 0.98), mat("WrenchSteel", "#DCE3EC", 0.2, 0.9), seg=16, rseg=6, rot=(80, 0, 30))]


def settings():
    m = mat("Gear", "#8C7E9E", 0.35, 0.5)
    out = [lathe([(0.35, -0.15), (0.8, -0.15), (0.8, 0.15), (0.35, 0.15), (0.35, -0.15)], (0, 0, 0), m, seg=32)]
    out[0].data.transform(__import__("mathutils").Matrix.Rotation(math.pi / 2, 4, "X"))
    for i in range(8):
        a = 2 * math.pi * i / 8
        out.append(box((0.34, 0.3, 0.3), (0.88 * math.cos(a), 0, 0.88 * math.sin(a)), m, bevel=0.07, rot=(0, -math.degrees(a), 0)))
    out.append(cyl(0.34, 0.2, (0, 0.05, 0), mat("GearCore", vc.theme("secondary"), 0.4), seg=24, rot=(90, 0, 0), bevel=0.05))
    return out


def calendar():
    page = mat("Page", "#FFFFFF", 0.6)
    out = [box((1.5, 0.3, 1.5), (0, 0, -0.1), page, bevel=0.12, seg=3),
           box((1.54, 0.34, 0.4), (0, 0, 0.55), mat("CalTop", vc.theme("primary"), 0.45), bevel=0.1)]
    for x in (-0.4, 0.4):
        out.append(torus(0.13, 0.04, (x, 0, 0.78), mat("Ring", "#DCE3EC", 0.2, 0.9), seg=16, rseg=6, rot=(0, 90, 0)))
    for i in range(4):
        for j in range(3):
            hit = (i, j) == (2, 1)
            out.append(box((0.2, 0.05, 0.18), (-0.48 + i * 0.32, -0.16, 0.12 - j * 0.3),
                           mat("CalCellHit", vc.theme("success"), 0.4) if hit else mat("CalCell", "#F1E6F4", 0.6), bevel=0.04))
    return out


def boosters():
    pts = [(0.15, 1.0), (-0.55, -0.1), (-0.05, -0.1), (-0.3, -1.0), (0.55, 0.25), (0.05, 0.25), (0.35, 1.0)]
    return [extrude_poly(pts, 0.3, (0, 0, 0), glow("Bolt", vc.theme("gold"), 0.6), bevel=0.06),
            star(0.12, 0.05, 0.02, (0.65, -0.2, 0.7), glow("Sparkle", "#FFFFFF", 3.0)),
            star(0.08, 0.035, 0.02, (-0.6, -0.2, -0.6), glow("Sparkle", "#FFFFFF", 3.0))]


ICONS = {"Soft": soft, "Hard": hard, "Subcrisbers": subscribers, "Record": record, "Locations": locations,
         "Store": store, "Wardrobe": wardrobe, "Achievements": achievements, "Equipment": equipment,
         "Settings": settings, "Calendar": calendar, "Boosters": boosters}


def main():
    for name, fn in ICONS.items():
        vc.reset()
        ob = vc.join(fn(), name)
        vc.bake_ao([ob], samples=16, distance=0.5)
        vc.use_ao_in_materials()
        cam = vc.icon_rig()
        vc.frame_icon([ob], cam, direction=(0.45, -1.0, 0.35), margin=1.08)
        vc.render(os.path.join(OUT, name + ".png"))


main()
