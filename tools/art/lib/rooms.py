"""What each room holds: its shell and decor, the item anchors, the spots of the
character, the guest and the pet, the plaque, the light and the sky.
Positions are Blender coordinates (z up); rot_z 45 faces the main camera."""
import math

import decor as d
from decor import shade
from vc import ROOM_COLORS, box, cyl, glow, lathe, mat, rod, sphere, star, torus

F = 45.0


def pal(room):
    return ROOM_COLORS[room]


def spots(topics, char, guest_off=(0.95, 0.55), pet_off=(-0.7, -0.75), idle=None):
    """Character, guest and pet markers for the idle pose and every topic."""
    out = {}
    idle = idle or (char[topics[0]] if topics else ((0, 0, 0), F))
    for key, (loc, rz) in [("Idle", idle)] + [(t, char[t]) for t in topics]:
        x, y, z = loc
        out["Spot_" + key] = ((x, y, z), rz)
        out["GuestSpot_" + key] = ((x + guest_off[0], y + guest_off[1], 0.0), rz - 20)
        out["PetSpot_" + key] = ((x + pet_off[0], y + pet_off[1], 0.0), rz + 10)
    return out


# ================================================================ living room

def living(root):
    p = pal("LivingRoom")
    out = d.slab("#F29A82")
    out += d.floor_planks("#E8B98A")
    out += d.walls("#FFC4B0", "#F28C78")
    out += d.window(0.3, sky="#BFE6FF", curtain="#FFFFFF")
    out += d.floor_lamp((-2.45, -2.35, 0))
    out += d.plant((2.5, 1.35, 0), pot="#D9735A", leaf="#4DBF73", size=1.1)
    out += d.wall_shelf((-2.9, 2.0, 1.95), 90, length=0.9)
    out += d.clock((-0.45, 2.9, 2.35), 0)
    out += d.neon((0.3, 2.88, 2.45), 0, "heart", "#FF9AD0", 0.45)
    out += d.neon((2.6, 2.88, 2.45), 0, "star", "#FFE36E", 0.35)
    out += d.poster((-2.88, -2.05, 1.9), 90, (0.55, 0.75), ("#9A6BFF", "#FFB020", "#FF4D6D"))
    out += d.tripod_camera((0.45, -0.75, 0), d_facing((0.45, -0.75), (0.0, 0.45)))
    out += d.ring_light((1.3, 0.3, 0), d_facing((1.3, 0.3), (0.0, 0.45)))
    out += d.pouf((1.75, -2.0, 0), "#FF8A78")
    out += d.pouf((2.4, -1.35, 0), "#9A6BFF", r=0.24, h=0.3)
    out += d.crate((-1.6, -2.45, 0), 0.4)
    out.append(box((0.36, 0.26, 0.02), (1.75, -2.0, 0.36), mat("Laptop", "#B8AEC3", 0.4), bevel=0.01))
    fl, lamps = d.fairy_lights(root)
    return out + fl + lamps


def d_facing(a, b):
    return math.degrees(math.atan2(b[0] - a[0], -(b[1] - a[1])))


LIVING_CHAR = {"Music": ((-0.15, 0.55, 0), F), "Dance": ((0.1, 0.35, 0), F), "Sport": ((0.0, 0.4, 0), F)}

# ================================================================ sport room


def sport(root):
    p = pal("SportRoom")
    out = d.slab("#7FB2D6")
    out += d.floor_tiles("#7F9FB8", "#8CADC4", size=0.75, rough=0.9)
    out += d.walls(p["wallTop"], p["wallBottom"], stripes=False)
    out += d.window(0.9, w=2.0, h=1.2, sky="#BFEAFF", curtain="#E6F8FF")
    # wall bars on the back wall
    mw = mat("WallBars", "#E8B070", 0.6)
    for x in (2.05, 2.75):
        out.append(box((0.08, 0.08, 2.4), (x, 2.82, 1.2), mw, bevel=0.02))
    for i in range(9):
        out.append(d.rod((2.05, 2.8, 0.25 + i * 0.26), (2.75, 2.8, 0.25 + i * 0.26), 0.022, mw, seg=6))
    out += d.plant((2.6, 0.35, 0), pot="#38C6FF", leaf="#3FAF6B", size=0.9)
    out += d.clock((-0.2, 2.9, 2.4), 0, rim="#38C6FF")
    out += d.poster((0.5, 2.9, 2.0), 0, (0.5, 0.7), ("#2FCB72", "#FFFFFF", "#38C6FF"))
    out += d.neon((-2.88, -1.6, 2.25), 90, "star", "#FFE36E", 0.4)
    for i, c in enumerate(("#FF4D6D", "#FFB020", "#2FCB72")):  # kettlebells
        x = -0.2 + i * 0.35
        out.append(sphere(0.13 + 0.02 * i, (x, 2.6, 0.13 + 0.02 * i), mat("Kettle_" + c, c, 0.4), seg=12, rings=8))
        out.append(d.torus(0.07, 0.018, (x, 2.6, 0.3 + 0.04 * i), mat("Kettle_" + c, c, 0.4), seg=12, rseg=4, rot=(90, 0, 0)))
    # water cooler
    out.append(box((0.4, 0.4, 0.9), (-2.5, 2.45, 0.45), mat("Cooler", "#FFFFFF", 0.5), bevel=0.04))
    out.append(cyl(0.16, 0.45, (-2.5, 2.45, 0.9), mat("CoolerWater", "#8FD8FF", 0.1), seg=14, bevel=0.06))
    out.append(box((0.12, 0.05, 0.06), (-2.5, 2.23, 0.7), mat("CoolerTap", "#38C6FF", 0.4), bevel=0.01))
    out.append(box((1.2, 0.35, 0.42), (-0.2, -2.55, 0.21), mat("Bench", "#2FCB72", 0.6), bevel=0.05))
    out.append(box((0.5, 0.3, 0.08), (-0.4, -2.55, 0.46), mat("Towel", "#FFFFFF", 0.9), bevel=0.03))
    fl, lamps = d.fairy_lights(root, bulb="#E8F7FF")
    return out + fl + lamps


SPORT_CHAR = {"Sport_Force": ((1.3, 1.1, 0), F), "Sport_Cardio": ((-1.75, 0.8, 0.23), 90.0),
              "Sport_Meditation": ((1.6, -1.15, 0.1), F)}

# ================================================================ dance room


def dance(root):
    p = pal("DanceRoom")
    out = d.slab("#9A6BFF")
    # a light-up dance floor in the middle, dark tiles round it
    out += d.floor_tiles("#3A2356", "#4B2C6F", size=0.6, rough=0.3,
                         emissive=("#FF6FC0", "#38C6FF", "#FFD36E", "#9A6BFF", "#2FCB72"))
    out += d.walls(p["wallTop"], p["wallBottom"])
    for i, c in enumerate(("#FF6FC0", "#38C6FF", "#FFD36E")):  # wall spot lights
        x = -1.8 + i * 1.3
        out.append(cyl(0.1, 0.18, (x, 2.78, 2.4), mat("SpotCan", "#35264A", 0.4), seg=12, rot=(-60, 0, 0), bevel=0.02))
        out.append(cyl(0.08, 0.02, (x, 2.64, 2.32), glow("SpotLens_" + c, c, 3.0), seg=12, rot=(-60, 0, 0), bevel=0.0))
    out += d.neon((2.2, 2.88, 1.9), 0, "star", "#FF8FFF", 0.6)
    out += d.neon((-2.88, -2.1, 2.1), 90, "heart", "#38C6FF", 0.5)
    out += d.plant((2.55, -2.4, 0), pot="#FF6FC0", leaf="#3FAF6B", size=0.9)
    out += d.pouf((-2.3, -2.35, 0), "#FF6FC0")
    out += d.pouf((-1.7, -2.55, 0), "#38C6FF", r=0.24, h=0.3)
    # dance pad for the rhythm game
    out.append(box((0.9, 0.9, 0.05), (0.55, -1.0, 0.025), mat("PadBase", "#35264A", 0.5), bevel=0.02))
    for (dx, dy), c in zip(((0, 0.3), (0, -0.3), (-0.3, 0), (0.3, 0)), ("#FF4D6D", "#38C6FF", "#FFD36E", "#2FCB72")):
        out.append(box((0.22, 0.22, 0.03), (0.55 + dx, -1.0 + dy, 0.06), glow("Pad_" + c, c, 1.5), bevel=0.02))
    out += d.balloons((-2.35, 2.35, 0))
    out += d.balloons((2.5, -1.5, 0), n=4)
    out += d.led_strip("#FF6FC0")
    out += d.poster((-2.88, -1.9, 1.2), 90, (0.5, 0.7), ("#35264A", "#FF6FC0", "#38C6FF"))
    fl, lamps = d.fairy_lights(root, bulb="#FFB8F0", wire="#35264A")
    return out + fl + lamps


DANCE_CHAR = {"Dance_Disco": ((-0.5, 1.1, 0), F), "Dance_Modern": ((0.0, 0.2, 0), F),
              "Dance_Revolution": ((0.55, -1.0, 0.05), F)}

# ================================================================ music room


def acoustic_panels(axis, lo, hi, z0, z1, colors):
    out = []
    n = int((hi - lo) / 0.5)
    rows = int((z1 - z0) / 0.5)
    for i in range(n):
        for j in range(rows):
            c = colors[(i + j) % len(colors)]
            a = lo + 0.25 + i * 0.5
            z = z0 + 0.25 + j * 0.5
            loc = (-2.86, a, z) if axis == "L" else (a, 2.86, z)
            size = (0.08, 0.44, 0.44) if axis == "L" else (0.44, 0.08, 0.44)
            out.append(box(size, loc, mat("Foam_" + c, c, 0.95), bevel=0.07, seg=2))
    return out


def music(root):
    p = pal("MusicRoom")
    out = d.slab("#E07A96")
    out += d.floor_plain("#A8566E", 0.95, "MusicCarpet")
    out += d.walls(p["wallTop"], p["wallBottom"], stripes=False)
    out += acoustic_panels("L", -2.5, 0.0, 1.25, 2.75, ("#7B5CFF", "#9A6BFF"))
    out += acoustic_panels("B", 0.4, 2.9, 1.25, 2.75, ("#7B5CFF", "#9A6BFF"))
    for i, c in enumerate(("#FFB020", "#38C6FF", "#FF4D6D")):  # records on the wall
        y = 0.55 + i * 0.55
        out.append(cyl(0.22, 0.02, (-2.89, y, 2.1), mat("Vinyl", "#1E1626", 0.3), seg=20, rot=(0, 90, 0), bevel=0.0))
        out.append(cyl(0.08, 0.025, (-2.89, y, 2.1), mat("Label_" + c, c, 0.5), seg=12, rot=(0, 90, 0), bevel=0.0))
    out += d.rug((0.6, 0.3, 0), (2.6, 2.6), "#FFB3C6", "#FFFFFF", round_=True)
    out += d.plant((2.55, -2.45, 0), pot="#7B5CFF", leaf="#3FAF6B", size=0.9)
    out += d.floor_lamp((-2.5, -2.45, 0), shade_hex="#FFE3B8")
    out += d.neon((-2.88, -1.3, 2.2), 90, "star", "#FFE36E", 0.45)
    out += d.sofa((2.45, -1.2, 0), -90.0, "#7B5CFF", 1.7)
    out += d.on_air((1.6, 2.88, 2.45), 0)
    out += d.poster((-2.88, -2.2, 1.85), 90, (0.5, 0.7), ("#FFD36E", "#FF4D6D", "#35264A"))
    out.append(box((0.6, 0.4, 0.35), (1.0, -2.4, 0.175), mat("RecordCrate", "#E8B070", 0.6), bevel=0.03))
    for i in range(6):
        out.append(box((0.5, 0.02, 0.3), (1.0, -2.52 + i * 0.05, 0.3), mat("Sleeve_%d" % (i % 3), ("#FF4D6D", "#38C6FF", "#FFD36E")[i % 3], 0.6), bevel=0.005, seg=1))
    fl, lamps = d.fairy_lights(root)
    return out + fl + lamps


MUSIC_CHAR = {"Music_Guitar": ((-1.55, -0.85, 0), 70.0), "Music_Singing": ((0.79, 0.31, 0), F),
              "Music_Playing": ((-1.0, 1.75, 0), 180.0)}

# ================================================================ kitchen


def kitchen(root):
    p = pal("Kitchen")
    out = d.slab("#9FD38A")
    out += d.floor_tiles("#FFFFFF", "#D7EFC4", size=0.5, rough=0.4)
    out += d.walls(p["wallTop"], p["wallBottom"], stripes=False)
    # tiled splash-back above the counters
    for axis in ("L", "B"):
        for i in range(11):
            for j in range(3):
                a = -2.6 + i * 0.5 if axis == "L" else -2.5 + i * 0.5
                if axis == "B" and a > 2.8:
                    continue
                loc = (-2.88, a, 1.1 + j * 0.2) if axis == "L" else (a, 2.88, 1.1 + j * 0.2)
                size = (0.03, 0.46, 0.17) if axis == "L" else (0.46, 0.03, 0.17)
                out.append(box(size, loc, mat("Splash", "#FFFFFF" if (i + j) % 2 else "#FFE3B8", 0.3), bevel=0.01, seg=1))
    out += d.counter((-2.55, 0.0, 0), 90, 3.6, body="#8FD3B5")
    out += d.counter((0.4, 2.55, 0), 0, 3.2, body="#8FD3B5")
    # stove with pan
    out.append(box((0.7, 0.6, 0.03), (0.9, 2.55, 0.915), mat("Hob", "#35264A", 0.3), bevel=0.01))
    for dx in (-0.15, 0.15):
        out.append(torus(0.1, 0.015, (0.9 + dx, 2.5, 0.94), glow("HobRing", "#FF6F3C", 2.0), seg=16, rseg=4))
    out.append(cyl(0.17, 0.06, (0.75, 2.5, 0.94), mat("Pan", "#4A3F5C", 0.3, 0.5), seg=16, bevel=0.02))
    out.append(d.rod((0.75, 2.33, 0.98), (0.75, 1.95, 1.02), 0.02, mat("Pan", "#4A3F5C", 0.3, 0.5)))
    out.append(box((0.8, 0.5, 0.3), (0.9, 2.65, 2.2), mat("Hood", "#DCE3EC", 0.3, 0.6), bevel=0.04))
    # sink
    out.append(box((0.55, 0.45, 0.03), (-2.55, -0.6, 0.92), mat("Sink", "#DCE3EC", 0.2, 0.8), bevel=0.02))
    out.append(d.rod((-2.75, -0.6, 0.93), (-2.75, -0.6, 1.25), 0.02, mat("Chrome", "#DCE3EC", 0.2, 0.9)))
    out.append(d.rod((-2.75, -0.6, 1.25), (-2.58, -0.6, 1.22), 0.02, mat("Chrome", "#DCE3EC", 0.2, 0.9)))
    # fridge
    out.append(box((0.8, 0.75, 2.0), (2.45, 2.45, 1.0), mat("Fridge", "#FFB3A7", 0.4), bevel=0.08, seg=3))
    out.append(box((0.8, 0.02, 0.02), (2.45, 2.07, 1.3), mat("FridgeLine", "#E08A80", 0.4), bevel=0.0, seg=1))
    out.append(box((0.04, 0.05, 0.5), (2.15, 2.04, 1.0), mat("Handle", "#D49A5C", 0.3, 0.6), bevel=0.015))
    # upper cabinets and open shelf
    for y in (-1.6, -0.8):
        out.append(box((0.4, 0.75, 0.7), (-2.7, y, 2.2), mat("Upper", "#FFFFFF", 0.5), bevel=0.03))
    out += d.wall_shelf((-0.3, 2.9, 1.95), 0, length=1.4, wood="#E8B070")
    for i, c in enumerate(("#FF8A5C", "#FFB020", "#38C6FF")):  # jars on the counter
        out.append(cyl(0.08, 0.2, (-0.6 + i * 0.22, 2.6, 0.9), mat("Jar_" + c, c, 0.3), seg=12, bevel=0.03))
    # island with mixer, cake and shaker
    out.append(box((1.6, 0.8, 0.86), (0.6, 0.0, 0.43), mat("Island", "#FFD36E", 0.6), bevel=0.04, cuts=0.4))
    out.append(box((1.7, 0.9, 0.06), (0.6, 0.0, 0.89), mat("CounterTop_#FFFFFF", "#FFFFFF", 0.35), bevel=0.02))
    out.append(lathe([(0, 0), (0.18, 0), (0.18, 0.12), (0.0, 0.12)], (0.2, -0.05, 0.92), mat("Cake", "#FFB3C6", 0.7), seg=18))
    out.append(lathe([(0, 0.12), (0.19, 0.12), (0.19, 0.15), (0.0, 0.15)], (0.2, -0.05, 0.92), mat("Icing", "#FFFFFF", 0.5), seg=18))
    out.append(sphere(0.03, (0.2, -0.05, 1.1), mat("Cherry", "#FF3B5C", 0.3), seg=8, rings=6))
    out.append(lathe([(0, 0), (0.045, 0), (0.05, 0.18), (0.035, 0.22), (0.0, 0.24)], (1.05, 0.1, 0.92), mat("Shaker", "#DCE3EC", 0.2, 0.9), seg=12))
    out.append(lathe([(0, 0), (0.14, 0.0), (0.17, 0.12), (0.0, 0.12)], (0.65, 0.15, 0.92), mat("Bowl", "#38C6FF", 0.4), seg=16))
    for dx in (-0.4, 0.3):
        out.append(cyl(0.18, 0.06, (0.6 + dx, -0.75, 0.62), mat("Stool", "#FF8A5C", 0.5), seg=16, bevel=0.02))
        out.append(d.rod((0.6 + dx, -0.75, 0), (0.6 + dx, -0.75, 0.62), 0.025, mat("Chrome", "#DCE3EC", 0.2, 0.9)))
    out += d.plant((2.55, -2.4, 0), pot="#FFB020", leaf="#3FAF6B", size=0.9)
    out += d.clock((-2.9, 1.3, 2.35), 90, rim="#FF8A5C")
    # fruit bowl and a small table with chairs by the front
    out.append(lathe([(0, 0), (0.1, 0), (0.16, 0.08), (0.0, 0.08)], (0.95, -0.2, 0.92), mat("FruitBowl", "#FFFFFF", 0.4), seg=14))
    for i, c in enumerate(("#FF4D4D", "#FFB020", "#7FD860", "#FF8A5C")):
        out.append(sphere(0.05, (0.95 + 0.05 * math.cos(i * 1.6), -0.2 + 0.05 * math.sin(i * 1.6), 1.0 + 0.02 * (i % 2)), mat("Fruit_" + c, c, 0.4), seg=8, rings=6))
    out += d.rug((-1.1, -1.9, 0), (1.8, 1.8), "#FFD36E", "#FFFFFF", round_=True)
    out.append(cyl(0.45, 0.05, (-1.1, -1.9, 0.72), mat("TableTop", "#FFFFFF", 0.4), seg=24, bevel=0.02))
    out.append(d.rod((-1.1, -1.9, 0), (-1.1, -1.9, 0.72), 0.04, mat("LegWood", "#B07A4F", 0.6)))
    out.append(cyl(0.22, 0.03, (-1.1, -1.9, 0), mat("LegWood", "#B07A4F", 0.6), seg=16, bevel=0.01))
    for a in (30, 210):
        x, y = -1.1 + 0.7 * math.cos(math.radians(a)), -1.9 + 0.7 * math.sin(math.radians(a))
        out += d.chair((x, y, 0), a + 90, "#8FD3B5")
    out.append(lathe([(0, 0), (0.05, 0), (0.06, 0.12), (0.0, 0.12)], (-1.2, -1.8, 0.77), mat("Mug", "#FF6F91", 0.4), seg=10))
    out.append(cyl(0.14, 0.02, (-1.0, -2.0, 0.77), mat("Plate", "#FFFFFF", 0.4), seg=16, bevel=0.005))
    fl, lamps = d.fairy_lights(root)
    return out + fl + lamps


KITCHEN_CHAR = {"Culinary_Desserts": ((0.3, 0.65, 0), 180.0 + F), "Culinary_Frying": ((0.8, 1.9, 0), F),
                "Culinary_Shaking": ((1.1, 0.75, 0), F + 180.0)}

# ================================================================ football pitch


def football(root):
    out = d.slab("#2E7D46")
    out[0].data.materials[0].diffuse_color = (0.2, 0.5, 0.3, 1)
    # striped grass over the whole slab
    for i in range(10):
        c = "#4FB866" if i % 2 == 0 else "#46A95B"
        out.append(box((0.6, 6.0, 0.06), (-2.7 + i * 0.6, 0.0, -0.03), mat("Grass%d" % (i % 2), c, 0.95), bevel=0.01, seg=1, cuts=0.6))
    ml = mat("PitchLine", "#FFFFFF", 0.7)
    out.append(box((5.7, 0.06, 0.01), (0.0, 0.0, 0.005), ml, bevel=0.0, seg=1))  # halfway line
    out.append(d.torus(0.9, 0.03, (0, 0, 0.005), ml, seg=32, rseg=3))
    out.append(cyl(0.06, 0.012, (0, 0, 0), ml, seg=10, bevel=0.0))
    for x in (-1.4, 1.4):  # penalty box in front of the goal
        out.append(box((0.06, 1.3, 0.01), (x, 2.25, 0.005), ml, bevel=0.0, seg=1))
    out.append(box((2.86, 0.06, 0.01), (0, 1.6, 0.005), ml, bevel=0.0, seg=1))
    for sx, sy in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
        out.append(box((0.06, 5.7 if sx < 0 else 0.01, 0.01), (sx * 2.85, 0, 0.005), ml, bevel=0.0, seg=1))
    out.append(box((5.7, 0.06, 0.01), (0, 2.85, 0.005), ml, bevel=0.0, seg=1))
    out.append(box((5.7, 0.06, 0.01), (0, -2.85, 0.005), ml, bevel=0.0, seg=1))
    out.append(box((0.06, 5.7, 0.01), (2.85, 0, 0.005), ml, bevel=0.0, seg=1))
    # goal with net
    mg = mat("GoalPost", "#FFFFFF", 0.4)
    gw, gh, gd = 2.2, 1.1, 0.5
    for x in (-gw / 2, gw / 2):
        out.append(d.rod((x, 2.45, 0), (x, 2.45, gh), 0.05, mg, seg=10))
        out.append(d.rod((x, 2.45, gh), (x, 2.45 + gd * 0.6, gh), 0.03, mg, seg=8))
        out.append(d.rod((x, 2.45 + gd * 0.6, gh), (x, 2.45 + gd, 0), 0.03, mg, seg=8))
    out.append(d.rod((-gw / 2, 2.45, gh), (gw / 2, 2.45, gh), 0.05, mg, seg=10))
    mn = mat("Net", "#F4F4F8", 0.8)
    for i in range(12):
        x = -gw / 2 + i * gw / 11
        out.append(d.rod((x, 2.45, gh), (x, 2.45 + gd * 0.6, gh), 0.008, mn, seg=3))
        out.append(d.rod((x, 2.45 + gd * 0.6, gh), (x, 2.45 + gd, 0.0), 0.008, mn, seg=3))
    for j in range(6):
        t = j / 5
        out.append(d.rod((-gw / 2, 2.45 + gd * 0.6 + gd * 0.4 * t, gh * (1 - t)), (gw / 2, 2.45 + gd * 0.6 + gd * 0.4 * t, gh * (1 - t)), 0.008, mn, seg=3))
    # boards along the two back edges instead of walls
    colors = ("#FF4D6D", "#FFB020", "#38C6FF", "#7B5CFF", "#2FCB72")
    for i in range(6):
        out.append(box((0.95, 0.12, 0.55), (-2.5 + i * 1.0, 3.05, 0.275), mat("Board_" + colors[i % 5], colors[i % 5], 0.5), bevel=0.04))
        out.append(box((0.12, 0.95, 0.55), (-3.05, -2.5 + i * 1.0, 0.275), mat("Board_" + colors[(i + 2) % 5], colors[(i + 2) % 5], 0.5), bevel=0.04))
        out.append(box((0.6, 0.02, 0.12), (-2.5 + i * 1.0, 2.985, 0.3), mat("BoardText", "#FFFFFF", 0.5), bevel=0.01))
        out.append(box((0.02, 0.6, 0.12), (-2.985, -2.5 + i * 1.0, 0.3), mat("BoardText", "#FFFFFF", 0.5), bevel=0.01))
    # corner flags, cones, ball, bench, floodlights
    for x, y in ((2.85, -2.85), (-2.85, -2.85), (2.85, 2.85)):
        out.append(d.rod((x, y, 0), (x, y, 0.7), 0.015, mat("FlagPole", "#FFFFFF", 0.4), seg=6))
        out.append(box((0.02, 0.22, 0.15), (x, y + 0.11, 0.6), mat("Flag", "#FFB020", 0.6), bevel=0.0, seg=1))
    for i in range(4):
        out.append(cyl(0.1, 0.22, (1.2 - i * 0.5, -1.4, 0), mat("Cone", "#FF8A3C", 0.5), seg=12, r2=0.02, bevel=0.01))
    # a spare ball by the bench (the penalty ball is the game's own, on Penalty_Spot)
    bx, by = 1.95, -2.35
    out.append(d.sphere(0.11, (bx, by, 0.11), mat("Ball", "#FFFFFF", 0.4), seg=14, rings=10))
    for a in range(5):
        out.append(d.sphere(0.035, (bx + 0.1 * math.cos(a * 1.26), by - 0.02, 0.11 + 0.1 * math.sin(a * 1.26)), mat("BallPatch", "#35264A", 0.4), seg=6, rings=4, scale=(1, 0.5, 1)))
    mbench = mat("Dugout", "#38C6FF", 0.5)
    out.append(box((0.45, 1.6, 0.08), (2.5, -0.6, 0.45), mbench, bevel=0.03))
    out.append(box((0.08, 1.6, 0.5), (2.72, -0.6, 0.75), mbench, bevel=0.03))
    for y in (-1.3, 0.1):
        out.append(box((0.4, 0.08, 0.45), (2.5, y, 0.225), mat("BenchLeg", "#35264A", 0.5), bevel=0.02))
    out.append(box((0.45, 0.3, 0.25), (2.45, -2.3, 0.125), mat("BallBag", "#38C6FF", 0.7), bevel=0.08))
    for i in range(3):
        out.append(d.sphere(0.1, (2.35 + 0.1 * i, -2.3, 0.32), mat("Ball", "#FFFFFF", 0.4), seg=10, rings=8))
    # scoreboard behind the boards, bulbs along its top blink as Lamp_<n>
    mp = mat("Flood", "#DCE3EC", 0.3, 0.6)
    for x in (-2.6, -1.0):
        out.append(d.rod((x, 3.0, 0), (x, 3.0, 1.4), 0.05, mp, seg=10))
    out.append(box((2.0, 0.16, 0.8), (-1.8, 3.0, 1.55), mat("ScoreBoard", "#35264A", 0.4), bevel=0.05))
    out.append(box((1.86, 0.02, 0.1), (-1.8, 2.91, 1.85), mat("ScoreTitle", "#FFFFFF", 0.5), bevel=0.01))
    for i, c in enumerate(("#FF4D6D", "#38C6FF")):
        out.append(box((0.5, 0.02, 0.36), (-2.3 + i * 1.0, 2.91, 1.48), glow("Score_" + c, c, 1.4), bevel=0.02))
    out.append(box((0.1, 0.02, 0.1), (-1.8, 2.91, 1.52), glow("ScoreDot", "#FFD36E", 1.4), bevel=0.01))
    out.append(box((0.1, 0.02, 0.1), (-1.8, 2.91, 1.38), glow("ScoreDot", "#FFD36E", 1.4), bevel=0.01))
    fl, lamps = [], []
    import bpy
    mb = glow("Bulb", "#FFF6D0", 2.5)
    proto = sphere(0.05, (0, 0, 0), mb, seg=8, rings=6, name="LampMesh")
    mesh = proto.data
    bpy.data.objects.remove(proto)
    for i in range(9):
        ob = bpy.data.objects.new("Lamp_%d" % i, mesh)
        ob.location = (-2.7 + i * 0.225, 3.0, 2.0)
        bpy.context.scene.collection.objects.link(ob)
        lamps.append(ob)
    return out + fl + lamps


# The host takes the penalties facing the goal (+y); the keeper stands on its line.
FOOT_CHAR = {"Collaboration": ((0.0, 0.6, 0), 180.0), "Room_Collab": ((0.0, 0.6, 0), 180.0)}
FOOT_MARKERS = {"Penalty_Spot": ((0.0, 0.95, 0.11), 0.0), "Penalty_Goal": ((0.0, 2.3, 0.0), 0.0)}

# ================================================================ wardrobe


def wardrobe(root):
    out = d.slab("#F2A0B8")
    out += d.floor_planks("#F2D2B0")
    out += d.walls("#FFE6EE", "#FFC6D6")
    # big mirror with bulbs on the left wall
    out.append(box((0.08, 1.5, 2.1), (-2.86, 0.2, 1.35), mat("MirrorFrameW", "#FFC83D", 0.3, 0.9), bevel=0.05))
    out.append(box((0.02, 1.3, 1.9), (-2.82, 0.2, 1.35), mat("MirrorGlass", "#DDEBFF", 0.05, 0.9), bevel=0.0, seg=1))
    for i in range(7):
        z = 0.55 + i * 0.27
        for y in (-0.6, 1.0):
            out.append(sphere(0.045, (-2.8, y, z), glow("MirrorBulb", "#FFF1C4", 2.5), seg=8, rings=6))
    # clothes rail on the back wall
    mc = mat("Rail", "#DCE3EC", 0.2, 0.9)
    out.append(d.rod((-1.9, 2.55, 1.75), (0.9, 2.55, 1.75), 0.025, mc))
    for x in (-1.9, 0.9):
        out.append(d.rod((x, 2.55, 0), (x, 2.55, 1.75), 0.025, mc))
        out.append(box((0.3, 0.5, 0.04), (x, 2.55, 0.02), mc, bevel=0.01))
    colors = ("#FF4D6D", "#38C6FF", "#FFB020", "#7B5CFF", "#2FCB72", "#FF8FC8", "#FFFFFF", "#35264A")
    for i, c in enumerate(colors):
        x = -1.65 + i * 0.33
        out.append(d.torus(0.04, 0.006, (x, 2.55, 1.73), mc, seg=8, rseg=3, rot=(90, 0, 0)))
        out.append(box((0.3, 0.1, 0.6 + 0.1 * (i % 3)), (x, 2.55, 1.38 - 0.05 * (i % 3)), mat("Cloth_" + c, c, 0.85), bevel=0.04, rot=(0, 0, 80)))
    # shoe shelves
    for j in range(3):
        out.append(box((1.2, 0.35, 0.05), (2.1, 2.72, 0.3 + j * 0.45), mat("ShoeShelf", "#FFFFFF", 0.5), bevel=0.015))
        for i in range(3):
            c = colors[(i + j * 3) % 8]
            out.append(box((0.2, 0.12, 0.1), (1.7 + i * 0.4, 2.65, 0.38 + j * 0.45), mat("Shoe_" + c, c, 0.5), bevel=0.04))
    out.append(box((0.05, 0.4, 1.4), (1.47, 2.72, 0.7), mat("ShoeShelf", "#FFFFFF", 0.5), bevel=0.015))
    out.append(box((0.05, 0.4, 1.4), (2.73, 2.72, 0.7), mat("ShoeShelf", "#FFFFFF", 0.5), bevel=0.015))
    # hat stand
    out.append(d.rod((-2.3, 2.3, 0), (-2.3, 2.3, 1.8), 0.03, mat("LegWood", "#B07A4F", 0.6)))
    out.append(cyl(0.25, 0.04, (-2.3, 2.3, 0), mat("LegWood", "#B07A4F", 0.6), seg=16, bevel=0.015))
    out.append(cyl(0.22, 0.02, (-2.3, 2.3, 1.82), mat("HatBrim", "#FFB020", 0.6), seg=16, bevel=0.0))
    out.append(cyl(0.13, 0.18, (-2.3, 2.3, 1.83), mat("HatBrim", "#FFB020", 0.6), seg=16, bevel=0.04))
    # podium in the middle
    out.append(cyl(1.0, 0.15, (0.3, 0.3, 0), mat("Podium", "#FFFFFF", 0.4), seg=32, bevel=0.04))
    out.append(cyl(0.75, 0.12, (0.3, 0.3, 0.15), mat("PodiumTop", "#FF8FC8", 0.5), seg=32, bevel=0.04))
    out.append(d.torus(1.0, 0.025, (0.3, 0.3, 0.08), mat("Gold", "#FFC83D", 0.25, 0.9), seg=40, rseg=4))
    out += d.rug((0.3, 0.3, 0), (3.0, 3.0), "#FFC6D6", "#FFFFFF", round_=True)
    out += d.plant((2.5, 1.4, 0), pot="#FF8FC8", leaf="#3FAF6B", size=1.0)
    out += d.pouf((2.2, -1.9, 0), "#7B5CFF")
    out += d.sofa((-2.45, -1.7, 0), 90.0, "#FF8FC8", 1.5)
    for i, (c, h) in enumerate((("#FF4D6D", 0.45), ("#38C6FF", 0.38), ("#FFB020", 0.32))):
        x, y = 1.2 + i * 0.32, -2.45 + 0.05 * i
        out.append(box((0.3, 0.14, h), (x, y, h / 2), mat("ShopBag_" + c, c, 0.6), bevel=0.02, rot=(0, 0, 10 * i - 10)))
        out.append(d.torus(0.07, 0.012, (x, y, h + 0.05), mat("BagHandle", "#FFFFFF", 0.5), seg=12, rseg=4, rot=(90, 0, 10 * i - 10)))
    out += d.neon((-0.4, 2.88, 2.35), 0, "heart", "#FF6FC0", 0.5)
    out += d.poster((-2.88, -1.9, 1.9), 90, (0.55, 0.75), ("#FF8FC8", "#FFD36E", "#7B5CFF"))
    fl, lamps = d.fairy_lights(root)
    return out + fl + lamps


# ================================================================ the table

LIVING_ITEMS = {"Room_1_Item_1": ((-2.3, -1.0, 0), 90.0), "Room_1_Item_2": ((-1.55, 2.68, 0), 0.0),
                "Room_1_Item_3": ((1.15, 2.6, 0), 0.0), "Room_1_Item_4": ((-2.5, 1.65, 0), 90.0),
                "Room_1_Item_5": ((0.2, 0.35, 0), 0.0)}
SPORT_ITEMS = {"Room_2_Item_1": ((-1.1, 2.66, 0), 0.0), "Room_2_Item_2": ((1.5, -1.2, 0), 0.0),
               "Room_2_Item_3": ((-2.25, -1.6, 0), 90.0), "Room_2_Item_4": ((0.9, 1.8, 0), 0.0),
               "Room_2_Item_5": ((-1.95, 0.75, 0), 90.0)}
DANCE_ITEMS = {"Room_3_Item_1": ((0.95, 2.55, 0), 0.0), "Room_3_Item_2": ((-0.7, 2.5, 0), 0.0),
               "Room_3_Item_3": ((-2.85, 0.2, 0), 90.0), "Room_3_Item_4": ((1.9, 0.3, 0), 60.0)}
MUSIC_ITEMS = {"Room_4_Item_1": ((-2.2, -1.25, 0), 90.0), "Room_4_Item_2": ((-1.0, 2.45, 0), 0.0),
               "Room_4_Item_3": ((1.55, 1.65, 0), 25.0), "Room_4_Item_4": ((-2.5, 1.05, 0), 90.0),
               "Room_4_Item_5": ((0.9, 0.2, 0), F)}


def _music_singer():
    # the singer stands 0.15 behind the stand, in the item's own frame
    (x, y, _), rz = MUSIC_ITEMS["Room_4_Item_5"]
    a = math.radians(rz)
    return ((x - 0.15 * math.sin(a), y + 0.15 * math.cos(a), 0), rz)


ROOMS = {
    "LivingRoom": {"build": living, "sky": pal("LivingRoom")["sky"], "items": LIVING_ITEMS,
                   "spots": spots(["Music", "Dance", "Sport"], LIVING_CHAR, idle=((0.0, 0.45, 0), F)),
                   "plaque": ((-2.88, -1.0, 2.05), 90.0)},
    "SportRoom": {"build": sport, "sky": pal("SportRoom")["sky"], "items": SPORT_ITEMS,
                  "spots": spots(["Sport_Force", "Sport_Cardio", "Sport_Meditation"], SPORT_CHAR,
                                 idle=((-0.15, 0.25, 0), F)),
                  "plaque": ((-2.88, 2.2, 2.0), 90.0)},
    "DanceRoom": {"build": dance, "sky": pal("DanceRoom")["sky"], "items": DANCE_ITEMS,
                  "spots": spots(["Dance_Disco", "Dance_Modern", "Dance_Revolution"], DANCE_CHAR,
                                 idle=((-0.2, 0.5, 0), F)),
                  "plaque": ((-0.2, 2.88, 1.45), 0.0), "host": "Female", "host_clip": "Dance_Disco"},
    "MusicRoom": {"build": music, "sky": pal("MusicRoom")["sky"], "items": MUSIC_ITEMS,
                  "spots": spots(["Music_Guitar", "Music_Singing", "Music_Playing"], MUSIC_CHAR,
                                 idle=((0.2, -0.4, 0), F)),
                  "plaque": ((-2.88, -1.9, 2.0), 90.0)},
    "Kitchen": {"build": kitchen, "sky": pal("Kitchen")["sky"], "items": {},
                "spots": spots(["Culinary_Desserts", "Culinary_Frying", "Culinary_Shaking"], KITCHEN_CHAR,
                               guest_off=(1.1, -0.9), idle=((0.4, -1.2, 0), F)),
                "plaque": ((1.9, 2.88, 2.2), 0.0), "host": "Female", "host_clip": "Idle_0"},
    "FootballRoom": {"build": football, "sky": pal("FootballRoom")["sky"], "items": {},
                     "spots": spots(["Collaboration", "Room_Collab"], FOOT_CHAR, guest_off=(0.9, 0.9),
                                    idle=((0.0, 0.6, 0), F)),
                     "markers": FOOT_MARKERS,
                     # from behind the penalty taker, the whole goal in view
                     "record_camera": ((1.9, -4.6, 3.6), (0.15, 1.5, 0.95), 44.0),
                     "plaque": ((-3.0, 0.0, 0.3), 90.0)},
    "WardrobeRoom": {"build": wardrobe, "sky": "#FFF0F5", "items": {},
                     "spots": dict(spots([], {}, idle=((0.3, 0.3, 0.27), F)),
                                   **{"Spot_Wardrobe": ((0.3, 0.3, 0.27), F)}),
                     "plaque": ((1.0, 2.88, 2.2), 0.0), "host": "Female", "host_clip": "WardrobePose"},
}
ROOMS["MusicRoom"]["spots"]["Spot_Music_Singing"] = _music_singer()
