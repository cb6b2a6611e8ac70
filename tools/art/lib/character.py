"""The player's character, Male and Female: a 20-joint armature, a body mesh with the
`Skin` material (white, the game tints it), a face, one skinned mesh per clothing
variant (Top_*, Bottom_*, Shoes_*, Glasses_*, Hair_*) and the animation clips."""
import math
import os

import bpy
from mathutils import Quaternion, Vector

import vc
from vc import box, cyl, lathe, mat, rod, sphere, torus

FPS = 24
# modelled at 1.36 m and scaled up so the host reads well next to the furniture
K = 1.25

# joint positions (Blender frame, the character faces -y, its left is +x); about three
# heads tall: 1.36 m with a 0.5 m head
J = {
    "Root": ((0, 0, 0), (0, 0, 0.12), None),
    "Hips": ((0, 0, 0.46), (0, 0, 0.56), "Root"),
    "Spine": ((0, 0, 0.56), (0, 0, 0.68), "Hips"),
    "Chest": ((0, 0, 0.68), (0, 0, 0.82), "Spine"),
    "Neck": ((0, 0, 0.82), (0, 0, 0.88), "Chest"),
    "Head": ((0, 0, 0.88), (0, 0, 1.36), "Neck"),
}
for side, sx in (("L", 1), ("R", -1)):
    J["Shoulder." + side] = ((0.05 * sx, 0, 0.79), (0.17 * sx, 0, 0.79), "Chest")
    J["UpperArm." + side] = ((0.19 * sx, 0, 0.79), (0.22 * sx, 0, 0.62), "Shoulder." + side)
    J["LowerArm." + side] = ((0.22 * sx, 0, 0.62), (0.24 * sx, -0.01, 0.47), "UpperArm." + side)
    J["Hand." + side] = ((0.24 * sx, -0.01, 0.47), (0.25 * sx, -0.015, 0.4), "LowerArm." + side)
    J["UpperLeg." + side] = ((0.09 * sx, 0, 0.46), (0.09 * sx, 0, 0.26), "Hips")
    J["LowerLeg." + side] = ((0.09 * sx, 0, 0.26), (0.09 * sx, 0.0, 0.07), "UpperLeg." + side)
    J["Foot." + side] = ((0.09 * sx, 0.0, 0.07), (0.09 * sx, -0.1, 0.02), "LowerLeg." + side)
ORDER = ["Root", "Hips", "Spine", "Chest", "Neck", "Head"] + [
    b + "." + s for s in ("L", "R") for b in ("Shoulder", "UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Foot")]


def armature():
    ad = bpy.data.armatures.new("Armature")
    ob = bpy.data.objects.new("Armature", ad)
    bpy.context.scene.collection.objects.link(ob)
    bpy.context.view_layer.objects.active = ob
    bpy.ops.object.mode_set(mode="EDIT")
    for name in ORDER:
        head, tail, parent = J[name]
        eb = ad.edit_bones.new(name)
        eb.head, eb.tail = Vector(head) * K, Vector(tail) * K
        eb.roll = 0.0
        if parent:
            eb.parent = ad.edit_bones[parent]
            eb.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return ob


# ---------------------------------------------------------------- meshes

def rigid(objs, bone):
    """Every vertex of these parts follows one joint."""
    for o in objs:
        g = o.vertex_groups.new(name=bone)
        g.add(list(range(len(o.data.vertices))), 1.0, "REPLACE")
    return objs


def torso_weights(o, bands=(("Hips", 0.46, 0.6), ("Spine", 0.6, 0.7), ("Chest", 0.7, 2.0))):
    """Soft weights up the torso so bending the spine does not crack it."""
    groups = {b: o.vertex_groups.new(name=b) for b, _, _ in bands}
    for v in o.data.vertices:
        z = v.co.z
        w = {}
        for b, lo, hi in bands:
            c = (lo + min(hi, 1.0)) / 2
            w[b] = max(0.0, 1.0 - abs(z - c) / 0.12)
        if z < bands[0][2]:
            w["Hips"] = max(w["Hips"], 1.0 if z < 0.55 else w["Hips"])
        if z > 0.74:
            w["Chest"] = 1.0
        s = sum(w.values()) or 1.0
        for b, x in w.items():
            if x > 0:
                groups[b].add([v.index], x / s, "REPLACE")


def limb(side, sx, r_up, r_low, hand=None, leg=False, m=None, z_top=None, z_cut=None):
    """Capsules along one arm or leg, each rigid to its joint."""
    out = []
    if leg:
        a, b, c = J["UpperLeg." + side][0], J["LowerLeg." + side][0], J["Foot." + side][0]
        names = ("UpperLeg." + side, "LowerLeg." + side)
    else:
        a, b, c = J["UpperArm." + side][0], J["LowerArm." + side][0], J["Hand." + side][0]
        names = ("UpperArm." + side, "LowerArm." + side)
    if z_top is not None:
        a = (a[0], a[1], z_top)
    out += rigid([rod(a, b, r_up, m, seg=10), sphere(r_up, b, m, seg=10, rings=6)], names[0])
    if z_cut is None:
        out += rigid([rod(b, c, r_low, m, seg=10)], names[1])
    if hand is not None and z_cut is None:
        out += rigid([sphere(hand, (c[0] + 0.005 * sx, c[1] - 0.01, c[2] - 0.045), m, seg=10, rings=8, scale=(0.8, 0.9, 1.1))],
                     "Hand." + side)
    return out


def body(female):
    skin = mat("Skin", "#FFFFFF", 0.55)
    out = []
    # head and face
    head = rigid([sphere(0.25, (0, 0, 1.1), skin, seg=24, rings=16, scale=(1.04, 0.96, 0.98)),
                  sphere(0.05, (0.255, 0.0, 1.08), skin, seg=8, rings=6, scale=(0.6, 1, 1)),
                  sphere(0.05, (-0.255, 0.0, 1.08), skin, seg=8, rings=6, scale=(0.6, 1, 1)),
                  sphere(0.028, (0, -0.245, 1.06), skin, seg=8, rings=6)], "Head")
    out += head
    eye = mat("Eye", "#2A1830", 0.2)
    white = mat("EyeShine", "#FFFFFF", 0.2)
    cheek = mat("Cheek", "#FF8A9A", 0.7)
    brow = mat("Brow", "#3A2418", 0.7)
    lip = mat("Mouth", "#B8324A", 0.5)
    face = []
    for sx in (1, -1):
        face.append(sphere(0.06 if not female else 0.064, (0.095 * sx, -0.2, 1.1), eye, seg=14, rings=10, scale=(0.82, 0.45, 1.1)))
        face.append(sphere(0.02, (0.095 * sx + 0.018, -0.226, 1.13), white, seg=8, rings=6))
        face.append(sphere(0.01, (0.095 * sx - 0.015, -0.226, 1.08), white, seg=6, rings=4))
        face.append(sphere(0.035, (0.155 * sx, -0.19, 1.03), cheek, seg=8, rings=6, scale=(1, 0.4, 0.7)))
        face.append(box((0.075, 0.02, 0.02), (0.095 * sx, -0.215, 1.2), brow, bevel=0.008, rot=(0, -8 * sx, 0)))
        if female:
            face.append(box((0.022, 0.01, 0.008), (0.135 * sx, -0.205, 1.16), eye, bevel=0.003, rot=(0, 30 * sx, 0)))
    smile = torus(0.045, 0.011, (0, -0.228, 1.005), lip, seg=12, rseg=4, rot=(90, 0, 0))
    # keep the lower half of the ring: a smile
    import bmesh
    bm = bmesh.new()
    bm.from_mesh(smile.data)
    bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z > 1.0], context="VERTS")
    bm.to_mesh(smile.data)
    bm.free()
    face.append(smile)
    out += rigid(face, "Head")
    out += rigid([cyl(0.065, 0.12, (0, 0, 0.8), skin, seg=12, bevel=0.0)], "Neck")
    prof = [(0.0, 0.44), (0.13, 0.45), (0.16, 0.52), (0.155, 0.62), (0.17, 0.72), (0.175, 0.8), (0.12, 0.85), (0.0, 0.86)]
    if female:
        prof = [(0.0, 0.44), (0.14, 0.45), (0.165, 0.52), (0.14, 0.62), (0.16, 0.72), (0.165, 0.8), (0.11, 0.85), (0.0, 0.86)]
    t = lathe(prof, (0, 0, 0), skin, seg=16)
    t.scale = (1.0, 0.75, 1.0)
    bpy.context.view_layer.update()
    t.data.transform(t.matrix_basis)
    t.matrix_basis.identity()
    torso_weights(t)
    out.append(t)
    for side, sx in (("L", 1), ("R", -1)):
        out += rigid([sphere(0.065, J["UpperArm." + side][0], skin, seg=10, rings=6)], "Shoulder." + side)
        out += limb(side, sx, 0.055, 0.05, hand=0.058, m=skin)
        out += limb(side, sx, 0.07, 0.06, leg=True, m=skin)
        out += rigid([box((0.1, 0.16, 0.07), (0.09 * sx, -0.03, 0.035), skin, bevel=0.03)], "Foot." + side)
    return out


def torso_shell(m, grow, z0, z1, female=False):
    prof = [(0.0, z0), (0.15 + grow, z0), (0.17 + grow, z0 + 0.06), (0.165 + grow, 0.62), (0.18 + grow, 0.72),
            (0.19 + grow, 0.8), (0.13 + grow, min(z1, 0.86)), (0.07, min(z1, 0.87) + 0.005)]
    t = lathe(prof, (0, 0, 0), m, seg=18)
    t.scale = (1.0, 0.78, 1.0)
    bpy.context.view_layer.update()
    t.data.transform(t.matrix_basis)
    t.matrix_basis.identity()
    torso_weights(t)
    return t


def top_hoodie(color="#FFB020"):
    m = mat("Hoodie_" + color, color, 0.85)
    md = mat("HoodieDark_" + color, vc_shade(color, -0.12), 0.85)
    out = [torso_shell(m, 0.03, 0.42, 0.86)]
    out += rigid([torus(0.1, 0.045, (0, 0.01, 0.85), md, seg=16, rseg=6)], "Chest")
    out += rigid([box((0.2, 0.04, 0.09), (0, -0.16, 0.55), md, bevel=0.02)], "Spine")
    white = mat("String", "#FFFFFF", 0.6)
    out += rigid([rod((sx * 0.04, -0.15, 0.82), (sx * 0.045, -0.165, 0.7), 0.008, white, seg=4) for sx in (1, -1)], "Chest")
    out += rigid([cyl(0.045, 0.01, (0.07, -0.16, 0.74), mat("Badge", "#FFFFFF", 0.5), seg=10, rot=(90, 0, 0), bevel=0.0)], "Chest")
    for side, sx in (("L", 1), ("R", -1)):
        out += rigid([sphere(0.085, J["UpperArm." + side][0], m, seg=10, rings=6)], "Shoulder." + side)
        out += limb(side, sx, 0.072, 0.067, m=m)
        c = J["Hand." + side][0]
        out += rigid([cyl(0.07, 0.04, (c[0], c[1], c[2] + 0.005), md, seg=10, bevel=0.015)], "LowerArm." + side)
    out[0].name = "Top_Hoodie"
    return out


def vc_shade(h, t):
    from decor import shade
    return shade(h, t)


def top_tee(color="#38C6FF"):
    m = mat("Tee_" + color, color, 0.8)
    out = [torso_shell(m, 0.012, 0.5, 0.86)]
    out += rigid([torus(0.075, 0.018, (0, 0.0, 0.855), mat("TeeCollar", "#FFFFFF", 0.7), seg=14, rseg=4)], "Chest")
    from vc import star
    out += rigid([star(0.05, 0.022, 0.01, (0, -0.14, 0.7), mat("TeeStar", "#FFD36E", 0.5))], "Chest")
    for side, sx in (("L", 1), ("R", -1)):
        out += rigid([sphere(0.075, J["UpperArm." + side][0], m, seg=10, rings=6)], "Shoulder." + side)
        a = J["UpperArm." + side][0]
        out += rigid([rod(a, (a[0] + 0.015 * sx, a[1], a[2] - 0.1), 0.068, m, seg=10)], "UpperArm." + side)
    return out


def top_dress_top(color="#FF8FC8"):
    m = mat("Blouse_" + color, color, 0.8)
    out = [torso_shell(m, 0.015, 0.46, 0.86, female=True)]
    for side, sx in (("L", 1), ("R", -1)):
        a = J["UpperArm." + side][0]
        out += rigid([sphere(0.08, a, m, seg=10, rings=6, scale=(1, 1, 0.9))], "Shoulder." + side)
    out += rigid([torus(0.08, 0.02, (0, 0.0, 0.852), mat("BlouseCollar", "#FFFFFF", 0.7), seg=14, rseg=4)], "Chest")
    return out


def pelvis(m, z0=0.4, z1=0.56):
    p = lathe([(0.0, z0), (0.15, z0), (0.175, z0 + 0.05), (0.17, z1), (0.0, z1)], (0, 0, 0), m, seg=16)
    p.scale = (1.0, 0.8, 1.0)
    bpy.context.view_layer.update()
    p.data.transform(p.matrix_basis)
    p.matrix_basis.identity()
    return rigid([p], "Hips")


def bottom_jeans(color="#3F5BA8"):
    m = mat("Jeans_" + color, color, 0.8)
    out = pelvis(m)
    for side, sx in (("L", 1), ("R", -1)):
        out += limb(side, sx, 0.085, 0.078, leg=True, m=m, z_top=0.44)
        c = J["Foot." + side][0]
        out += rigid([cyl(0.082, 0.04, (c[0], c[1], c[2] + 0.02), mat("JeansCuff_" + color, vc_shade(color, 0.15), 0.8), seg=10, bevel=0.015)],
                     "LowerLeg." + side)
    return out


def bottom_shorts(color="#2FCB72"):
    m = mat("Shorts_" + color, color, 0.8)
    out = pelvis(m)
    for side, sx in (("L", 1), ("R", -1)):
        a = J["UpperLeg." + side][0]
        out += rigid([rod((a[0], a[1], 0.44), (a[0], a[1], 0.32), 0.088, m, seg=10)], "UpperLeg." + side)
    return out


def bottom_skirt(color="#7B5CFF"):
    m = mat("Skirt_" + color, color, 0.75)
    out = pelvis(m, 0.44, 0.56)
    sk = lathe([(0.16, 0.56), (0.25, 0.3), (0.27, 0.28), (0.0, 0.28)], (0, 0, 0), m, seg=20)
    sk.scale = (1.0, 0.85, 1.0)
    bpy.context.view_layer.update()
    sk.data.transform(sk.matrix_basis)
    sk.matrix_basis.identity()
    out += rigid([sk], "Hips")
    out += rigid([torus(0.165, 0.015, (0, 0, 0.55), mat("SkirtBand", "#FFFFFF", 0.6), seg=20, rseg=4)], "Hips")
    return out


def bottom_leggings(color="#35264A"):
    m = mat("Leggings_" + color, color, 0.6)
    out = pelvis(m)
    for side, sx in (("L", 1), ("R", -1)):
        out += limb(side, sx, 0.078, 0.068, leg=True, m=m, z_top=0.44)
    return out


def shoes_sneakers(color="#7B5CFF"):
    m = mat("Sneaker_" + color, color, 0.5)
    sole = mat("Sole", "#FFFFFF", 0.6)
    out = []
    for side, sx in (("L", 1), ("R", -1)):
        x = 0.09 * sx
        out += rigid([box((0.13, 0.22, 0.05), (x, -0.04, 0.025), sole, bevel=0.025),
                      box((0.12, 0.2, 0.08), (x, -0.035, 0.075), m, bevel=0.04),
                      box((0.08, 0.02, 0.05), (x, -0.13, 0.09), sole, bevel=0.012, rot=(-30, 0, 0))], "Foot." + side)
    return out


def shoes_boots(color="#B07A4F"):
    m = mat("Boot_" + color, color, 0.6)
    sole = mat("BootSole", "#4A3F5C", 0.6)
    out = []
    for side, sx in (("L", 1), ("R", -1)):
        x = 0.09 * sx
        out += rigid([box((0.13, 0.22, 0.045), (x, -0.04, 0.022), sole, bevel=0.02),
                      box((0.12, 0.2, 0.08), (x, -0.035, 0.08), m, bevel=0.04)], "Foot." + side)
        out += rigid([cyl(0.075, 0.14, (x, 0.0, 0.09), m, seg=10, bevel=0.02)], "LowerLeg." + side)
    return out


def glasses_round(color="#35264A"):
    m = mat("Frames_" + color, color, 0.3)
    lens = mat("Lens", "#DDEBFF", 0.1)
    out = []
    for sx in (1, -1):
        out.append(torus(0.058, 0.01, (0.09 * sx, -0.245, 1.12), m, seg=16, rseg=4, rot=(90, 0, 0)))
        out.append(cyl(0.055, 0.004, (0.09 * sx, -0.24, 1.12), lens, seg=16, rot=(90, 0, 0), bevel=0.0))
        out.append(rod((0.145 * sx, -0.24, 1.13), (0.25 * sx, -0.05, 1.12), 0.008, m, seg=4))
    out.append(rod((0.035, -0.25, 1.13), (-0.035, -0.25, 1.13), 0.008, m, seg=4))
    return rigid(out, "Head")


def glasses_shades(color="#FF4D6D"):
    m = mat("Shades_" + color, color, 0.3)
    lens = mat("ShadeLens", "#2A1830", 0.1)
    out = []
    for sx in (1, -1):
        out.append(box((0.13, 0.025, 0.085), (0.09 * sx, -0.245, 1.12), m, bevel=0.02))
        out.append(box((0.11, 0.01, 0.065), (0.09 * sx, -0.259, 1.12), lens, bevel=0.012))
        out.append(rod((0.155 * sx, -0.235, 1.13), (0.25 * sx, -0.05, 1.12), 0.009, m, seg=4))
    out.append(box((0.05, 0.02, 0.02), (0, -0.25, 1.135), m, bevel=0.006))
    return rigid(out, "Head")


def hair_curly(color="#2A1A14"):
    m = mat("Hair_" + color, color, 0.7)
    out = []
    rnd = __import__("random").Random(11)
    for i in range(46):
        # curls over the top and back of the head, clear of the face
        u = rnd.random()
        a = rnd.random() * 2 * math.pi
        z = 1.1 + 0.27 * (0.15 + 0.85 * u)
        rr = math.sqrt(max(0.0, 0.27 ** 2 - (z - 1.1) ** 2)) + 0.01
        x, y = rr * math.cos(a) * 1.04, rr * math.sin(a) * 0.96
        if y < -0.12 and z < 1.26:
            continue
        out.append(sphere(0.07 + 0.015 * rnd.random(), (x, y, z), m, seg=8, rings=6))
    out.append(sphere(0.265, (0, 0.015, 1.14), m, seg=16, rings=10, scale=(1.04, 0.96, 0.9)))
    return rigid(out, "Head")


def hair_short(color="#6B3E26"):
    m = mat("HairS_" + color, color, 0.65)
    out = [sphere(0.268, (0, 0.02, 1.14), m, seg=18, rings=12, scale=(1.05, 0.97, 0.92))]
    out.append(box((0.36, 0.12, 0.1), (0.02, -0.2, 1.3), m, bevel=0.05, rot=(20, 0, -8)))
    return rigid(out, "Head")


def hair_ponytail(color="#A0522D"):
    m = mat("HairP_" + color, color, 0.6)
    out = [sphere(0.272, (0, 0.02, 1.14), m, seg=18, rings=12, scale=(1.05, 0.97, 0.93)),
           sphere(0.14, (0.0, -0.17, 1.3), m, seg=12, rings=8, scale=(1.6, 0.6, 0.6)),
           torus(0.04, 0.015, (0, 0.24, 1.22), mat("Scrunchie", "#FF4D6D", 0.5), seg=10, rseg=4, rot=(70, 0, 0))]
    for i in range(4):
        out.append(sphere(0.085 - 0.012 * i, (0, 0.3 + 0.03 * i, 1.17 - 0.1 * i), m, seg=10, rings=6))
    return rigid(out, "Head")


def hair_bob(color="#2A1A14"):
    m = mat("HairB_" + color, color, 0.6)
    out = [sphere(0.275, (0, 0.02, 1.13), m, seg=18, rings=12, scale=(1.07, 0.98, 0.95)),
           sphere(0.15, (0.0, -0.16, 1.29), m, seg=12, rings=8, scale=(1.7, 0.6, 0.55))]
    for sx in (1, -1):
        out.append(sphere(0.14, (0.2 * sx, 0.03, 0.99), m, seg=12, rings=8, scale=(0.6, 1.1, 1.2)))
    out.append(sphere(0.2, (0, 0.14, 1.0), m, seg=12, rings=8, scale=(1.2, 0.6, 1.0)))
    return rigid(out, "Head")


SETS = {
    "Male": {"Top_Hoodie": top_hoodie, "Top_Tee": top_tee, "Bottom_Jeans": bottom_jeans, "Bottom_Shorts": bottom_shorts,
             "Shoes_Sneakers": shoes_sneakers, "Shoes_Boots": shoes_boots, "Glasses_Round": glasses_round,
             "Glasses_Shades": glasses_shades, "Hair_Curly": hair_curly, "Hair_Short": hair_short},
    "Female": {"Top_Hoodie": lambda: top_hoodie("#FF8FC8"), "Top_Blouse": top_dress_top,
               "Bottom_Skirt": bottom_skirt, "Bottom_Jeans": lambda: bottom_jeans("#5B7BD8"),
               "Shoes_Sneakers": lambda: shoes_sneakers("#FF4D6D"), "Shoes_Boots": shoes_boots,
               "Glasses_Round": lambda: glasses_round("#7B5CFF"), "Glasses_Shades": glasses_shades,
               "Hair_Ponytail": hair_ponytail, "Hair_Bob": hair_bob},
}
DEFAULT = {"Male": ("Top_Hoodie", "Bottom_Jeans", "Shoes_Sneakers", "Hair_Curly"),
           "Female": ("Top_Blouse", "Bottom_Skirt", "Shoes_Sneakers", "Hair_Ponytail")}


def skin_to(ob, arm):
    from mathutils import Matrix
    ob.data.transform(Matrix.Scale(K, 4))
    ob.parent = arm
    mod = ob.modifiers.new("Armature", "ARMATURE")
    mod.object = arm


# ---------------------------------------------------------------- clips


def q(axis, deg):
    return Quaternion(Vector(axis), math.radians(deg))


X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)


def S(t, k=1.0, ph=0.0):
    return math.sin(2 * math.pi * (k * t + ph))


def arms_down(p, out=8.0):
    """A relaxed stance: arms a little away from the body."""
    p.setdefault("UpperArm.L", []).append((Y, -out))
    p.setdefault("UpperArm.R", []).append((Y, out))


def clip_idle0(t):
    p = {"Chest": [(X, 2 * S(t))], "Head": [(X, -2 * S(t, ph=0.1))], "Hips": [(Z, 0.0)]}
    arms_down(p, 8 + 2 * S(t))
    p["LowerArm.L"] = [(X, -10)]
    p["LowerArm.R"] = [(X, -10)]
    return p, (0, 0, 0.005 * S(t))


def clip_idle1(t):
    p = {"Head": [(Z, 35 * S(t)), (X, -4)], "Chest": [(Z, 8 * S(t))]}
    arms_down(p)
    p["LowerArm.L"] = [(X, -12)]
    p["LowerArm.R"] = [(X, -12)]
    return p, (0, 0, 0)


def clip_idle2(t):
    p = {"Hips": [(Y, 5 * S(t))], "Chest": [(Y, -6 * S(t))], "Head": [(Y, 4 * S(t))],
         "UpperLeg.L": [(Y, -5 * S(t))], "UpperLeg.R": [(Y, -5 * S(t))]}
    p["UpperArm.L"] = [(Y, -40), (X, -20)]
    p["LowerArm.L"] = [(X, -110)]
    p["UpperArm.R"] = [(Y, 10 + 4 * S(t))]
    p["LowerArm.R"] = [(X, -15)]
    return p, (0.02 * S(t), 0, 0)


def clip_walk(t):
    a = 28 * S(t)
    p = {"UpperLeg.L": [(X, -a)], "UpperLeg.R": [(X, a)],
         "LowerLeg.L": [(X, 25 * max(0.0, S(t, ph=0.25)))], "LowerLeg.R": [(X, 25 * max(0.0, -S(t, ph=0.25)))],
         "UpperArm.L": [(X, a * 0.9), (Y, -8)], "UpperArm.R": [(X, -a * 0.9), (Y, 8)],
         "LowerArm.L": [(X, -20)], "LowerArm.R": [(X, -20)], "Chest": [(Z, 6 * S(t))], "Head": [(Z, -4 * S(t))]}
    return p, (0, 0, 0.02 * abs(S(t, 1.0, 0.25)) - 0.01)


def clip_greet(t):
    w = S(t, 3)
    p = {"UpperArm.R": [(Y, 150), (X, -10)], "LowerArm.R": [(Y, 25 * w), (X, -25)], "Hand.R": [(Y, 10 * w)],
         "Head": [(Y, 6), (X, -4 * S(t, 2))], "Chest": [(Y, -4)]}
    p["UpperArm.L"] = [(Y, -10)]
    p["LowerArm.L"] = [(X, -15)]
    return p, (0, 0, 0.01 * abs(S(t, 2)))


def clip_wardrobe(t):
    p = {"UpperArm.L": [(Y, -45), (X, 10)], "LowerArm.L": [(X, -100), (Z, 30)],
         "UpperArm.R": [(Y, 140 + 8 * S(t)), (X, -15)], "LowerArm.R": [(Y, -20)],
         "Hips": [(Z, 12 + 3 * S(t))], "Chest": [(Z, -8), (Y, 4)], "Head": [(Y, -8), (Z, -10)],
         "UpperLeg.R": [(Y, 8)], "LowerLeg.R": [(X, 10)]}
    return p, (0, 0, 0)


def clip_sing(t):
    b = S(t, 2)
    p = {"UpperArm.R": [(X, -40), (Y, 20)], "LowerArm.R": [(X, -115)], "Hand.R": [(X, 20)],
         "UpperArm.L": [(Y, -60 - 20 * S(t)), (X, -30)], "LowerArm.L": [(X, -30)],
         "Head": [(X, -5 + 5 * b), (Y, 6 * S(t))], "Chest": [(X, 3 * b)]}
    return p, (0, 0, 0.01 * abs(b))


def clip_dance(t):
    a = S(t, 2)
    p = {"Hips": [(Z, 15 * S(t))], "Chest": [(Z, -12 * S(t)), (Y, 6 * a)],
         "UpperArm.L": [(Y, -100 - 40 * max(0, a)), (X, -20)], "UpperArm.R": [(Y, 100 + 40 * max(0, -a)), (X, -20)],
         "LowerArm.L": [(Y, -30)], "LowerArm.R": [(Y, 30)], "Head": [(Y, 10 * a)],
         "UpperLeg.L": [(X, -15 * max(0, a))], "UpperLeg.R": [(X, -15 * max(0, -a))],
         "LowerLeg.L": [(X, 30 * max(0, a))], "LowerLeg.R": [(X, 30 * max(0, -a))]}
    return p, (0, 0, 0.03 * abs(a))


def clip_jacks(t):
    a = 0.5 + 0.5 * S(t, 2, -0.25)
    p = {"UpperArm.L": [(Y, -10 - 150 * a)], "UpperArm.R": [(Y, 10 + 150 * a)],
         "UpperLeg.L": [(Y, -12 * a)], "UpperLeg.R": [(Y, 12 * a)],
         "LowerArm.L": [(Y, -15 * a)], "LowerArm.R": [(Y, 15 * a)]}
    return p, (0, 0, 0.06 * abs(S(t, 2)))


def clip_squat(t):
    a = 0.5 + 0.5 * S(t, 1, -0.25)
    p = {"UpperLeg.L": [(X, -75 * a), (Y, -6)], "UpperLeg.R": [(X, -75 * a), (Y, 6)],
         "LowerLeg.L": [(X, 110 * a)], "LowerLeg.R": [(X, 110 * a)], "Foot.L": [(X, -35 * a)], "Foot.R": [(X, -35 * a)],
         "Chest": [(X, -20 * a)], "Spine": [(X, -10 * a)],
         "UpperArm.L": [(Y, -50), (X, 20)], "LowerArm.L": [(X, -130)],
         "UpperArm.R": [(Y, 50), (X, 20)], "LowerArm.R": [(X, -130)]}
    return p, (0, 0, -0.13 * a)


def clip_run(t):
    a = 45 * S(t, 2)
    p = {"UpperLeg.L": [(X, -a)], "UpperLeg.R": [(X, a)],
         "LowerLeg.L": [(X, 50 + 30 * S(t, 2, 0.25))], "LowerLeg.R": [(X, 50 - 30 * S(t, 2, 0.25))],
         "UpperArm.L": [(X, a), (Y, -10)], "UpperArm.R": [(X, -a), (Y, 10)],
         "LowerArm.L": [(X, -80)], "LowerArm.R": [(X, -80)], "Chest": [(X, -8), (Z, 8 * S(t, 2))]}
    return p, (0, 0, 0.03 * abs(S(t, 2)))


def clip_meditate(t):
    b = S(t)
    p = {"UpperLeg.L": [(X, -85), (Y, -45)], "UpperLeg.R": [(X, -85), (Y, 45)],
         "LowerLeg.L": [(X, 120), (Y, 50)], "LowerLeg.R": [(X, 120), (Y, -50)],
         "UpperArm.L": [(Y, -25), (X, -25)], "UpperArm.R": [(Y, 25), (X, -25)],
         "LowerArm.L": [(X, -50), (Y, -25)], "LowerArm.R": [(X, -50), (Y, 25)],
         "Chest": [(X, 2 * b)], "Head": [(X, 3 - 2 * b)]}
    return p, (0, 0, -0.34)


def clip_disco(t):
    a = 0.5 + 0.5 * S(t, 2, -0.25)
    p = {"UpperArm.R": [(Y, 60 + 90 * a), (X, -30 * a)], "LowerArm.R": [(Y, 10)],
         "UpperArm.L": [(Y, -30), (X, -20)], "LowerArm.L": [(X, -90)],
         "Hips": [(Z, -15 + 25 * a)], "Chest": [(Y, -10 * a)], "Head": [(Y, -6 * a), (Z, 10 * a)],
         "UpperLeg.R": [(Y, 10 * a)], "LowerLeg.L": [(X, 15 * a)]}
    return p, (0, 0, -0.02 * a)


def clip_modern(t):
    w1, w2 = S(t, 1), S(t, 1, 0.25)
    p = {"UpperArm.L": [(Y, -80 - 20 * w1), (X, 10 * w2)], "LowerArm.L": [(Z, 40 * w2)], "Hand.L": [(Z, 30 * w1)],
         "UpperArm.R": [(Y, 80 - 20 * w1), (X, -10 * w2)], "LowerArm.R": [(Z, 40 * w2)], "Hand.R": [(Z, 30 * w1)],
         "Chest": [(Y, 10 * w1), (X, 6 * w2)], "Hips": [(Y, -8 * w1)], "Head": [(Y, -8 * w1)],
         "LowerLeg.L": [(X, 20 + 10 * w2)], "LowerLeg.R": [(X, 20 - 10 * w2)], "UpperLeg.L": [(X, -12)], "UpperLeg.R": [(X, -12)]}
    return p, (0, 0, -0.03)


def clip_steps(t):
    a = S(t, 2)
    p = {"UpperLeg.L": [(Y, -20 * max(0, a)), (X, -30 * max(0, a))], "LowerLeg.L": [(X, 50 * max(0, a))],
         "UpperLeg.R": [(Y, 20 * max(0, -a)), (X, -30 * max(0, -a))], "LowerLeg.R": [(X, 50 * max(0, -a))],
         "UpperArm.L": [(Y, -30), (X, -20 * a)], "UpperArm.R": [(Y, 30), (X, 20 * a)],
         "LowerArm.L": [(X, -70)], "LowerArm.R": [(X, -70)], "Head": [(X, 6 * abs(a))]}
    return p, (0, 0, 0.025 * abs(a))


def clip_guitar(t):
    st = S(t, 4)
    p = {"UpperArm.L": [(X, -50), (Y, -10)], "LowerArm.L": [(X, -70), (Z, 50)], "Hand.L": [(X, 6 * S(t, 2))],
         "UpperArm.R": [(X, -20), (Y, 25)], "LowerArm.R": [(X, -80 + 15 * st), (Z, -30)],
         "Head": [(X, 8 + 6 * S(t, 2)), (Z, 10)], "Chest": [(X, 4 * S(t, 2))]}
    return p, (0, 0, 0.01 * abs(S(t, 2)))


def clip_keys(t):
    p = {"UpperLeg.L": [(X, -88)], "UpperLeg.R": [(X, -88)], "LowerLeg.L": [(X, 88)], "LowerLeg.R": [(X, 88)],
         "UpperArm.L": [(X, -45), (Y, -10)], "LowerArm.L": [(X, -45 + 8 * S(t, 4))], "Hand.L": [(X, 15 * S(t, 4, 0.3))],
         "UpperArm.R": [(X, -45), (Y, 10)], "LowerArm.R": [(X, -45 + 8 * S(t, 4, 0.5))], "Hand.R": [(X, 15 * S(t, 4, 0.8))],
         "Head": [(X, 10 + 5 * S(t, 2)), (Z, 8 * S(t))], "Chest": [(X, -6), (Z, 5 * S(t))]}
    return p, (0, 0.05, -0.04)


def clip_stir(t):
    c, s = math.cos(2 * math.pi * 2 * t), math.sin(2 * math.pi * 2 * t)
    p = {"UpperArm.R": [(X, -35 + 8 * s), (Y, 15 + 8 * c)], "LowerArm.R": [(X, -70)],
         "UpperArm.L": [(X, -40), (Y, -5)], "LowerArm.L": [(X, -80), (Z, 30)],
         "Head": [(X, 15)], "Chest": [(X, -6)]}
    return p, (0, 0, 0)


def clip_fry(t):
    f = max(0.0, S(t, 2)) ** 2
    p = {"UpperArm.R": [(X, -40 - 25 * f), (Y, 10)], "LowerArm.R": [(X, -60 - 20 * f)], "Hand.R": [(X, -30 * f)],
         "UpperArm.L": [(Y, -25)], "LowerArm.L": [(X, -60)], "Head": [(X, 10 - 15 * f)], "Chest": [(X, -4)]}
    return p, (0, 0, 0.01 * f)


def clip_shake(t):
    s = S(t, 6)
    p = {"UpperArm.R": [(X, -30 + 10 * s), (Y, 30)], "LowerArm.R": [(X, -120 + 15 * s)],
         "UpperArm.L": [(X, -30 + 10 * s), (Y, -10)], "LowerArm.L": [(X, -110 + 15 * s), (Z, 30)],
         "Hips": [(Z, 6 * S(t, 2))], "Head": [(Y, 8 * S(t, 2))]}
    return p, (0, 0, 0.012 * abs(S(t, 2)))


def clip_cheer(t):
    a = abs(S(t, 2))
    p = {"UpperArm.L": [(Y, -140 - 10 * a)], "UpperArm.R": [(Y, 140 + 10 * a)],
         "Shoulder.L": [(Y, -12 * a)], "Shoulder.R": [(Y, 12 * a)],
         "LowerArm.L": [(Y, -20)], "LowerArm.R": [(Y, 20)], "Head": [(X, -10 * a)],
         "UpperLeg.L": [(X, -20 * a)], "LowerLeg.L": [(X, 40 * a)]}
    return p, (0, 0, 0.08 * a)


def clip_kick(t):
    k = max(0.0, S(t, 1)) ** 1.5
    back = max(0.0, -S(t, 1))
    p = {"UpperLeg.R": [(X, 40 * back - 60 * k)], "LowerLeg.R": [(X, 60 * back + 10 * k)],
         "UpperArm.L": [(Y, -40), (X, -30 * k)], "UpperArm.R": [(Y, 30), (X, 30 * k)],
         "Chest": [(X, 8 * k), (Z, -10 * k)], "Head": [(X, -5 * k)]}
    return p, (0, 0, 0)


CLIPS = {
    "Idle_0": (clip_idle0, 3.0), "Idle_1": (clip_idle1, 4.0), "Idle_2": (clip_idle2, 3.0),
    "Walk": (clip_walk, 1.0), "Greet": (clip_greet, 2.0), "WardrobePose": (clip_wardrobe, 3.0),
    "Music": (clip_sing, 2.0), "Dance": (clip_dance, 2.0), "Sport": (clip_jacks, 1.5),
    "Sport_Force": (clip_squat, 2.5), "Sport_Cardio": (clip_run, 1.0), "Sport_Meditation": (clip_meditate, 4.0),
    "Dance_Disco": (clip_disco, 2.0), "Dance_Modern": (clip_modern, 2.5), "Dance_Revolution": (clip_steps, 1.2),
    "Music_Guitar": (clip_guitar, 2.0), "Music_Singing": (clip_sing, 2.0), "Music_Playing": (clip_keys, 2.0),
    "Culinary_Desserts": (clip_stir, 2.0), "Culinary_Frying": (clip_fry, 1.5), "Culinary_Shaking": (clip_shake, 1.5),
    "Collaboration": (clip_kick, 1.6), "Room_Collab": (clip_cheer, 1.5),
}


def rest_quat(arm, name):
    return arm.data.bones[name].matrix_local.to_quaternion()


def bake_clip(arm, name, fn, seconds, keys_per_second=8):
    """Key the pose at even steps; a rotation is given about armature axes relative to
    the joint's parent and turned into the joint's own frame."""
    act = bpy.data.actions.new(name)
    arm.animation_data.action = act
    n = max(4, int(round(seconds * keys_per_second)))
    frames = int(round(seconds * FPS))
    for pb in arm.pose.bones:
        pb.rotation_mode = "QUATERNION"
    for i in range(n + 1):
        t = i / n
        pose, hips = fn(t % 1.0)
        f = round(frames * t)
        for pb in arm.pose.bones:
            rq = rest_quat(arm, pb.name)
            qw = Quaternion()
            for axis, deg in pose.get(pb.name, []):
                qw = q(axis, deg) @ qw
            pb.rotation_quaternion = rq.inverted() @ qw @ rq
            pb.keyframe_insert("rotation_quaternion", frame=f)
        hb = arm.pose.bones["Hips"]
        hb.location = rest_quat(arm, "Hips").inverted() @ (Vector(hips) * K)
        hb.keyframe_insert("location", frame=f)
    for fc in act.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    track = arm.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, act)
    arm.animation_data.action = None
    return act


def build(which, reset=True):
    if reset:
        vc.reset()
    bpy.context.scene.render.fps = FPS
    arm = armature()
    arm.name = which
    female = which == "Female"
    parts = body(female)
    b = vc.join(parts, "Body")
    vc.bake_ao([b], samples=16, distance=0.25)
    skin_to(b, arm)
    meshes = [b]
    for name, fn in SETS[which].items():
        ob = vc.join(fn(), name)
        vc.bake_ao([ob], samples=12, distance=0.2)
        skin_to(ob, arm)
        meshes.append(ob)
    arm.animation_data_create()
    for name, (fn, secs) in CLIPS.items():
        bake_clip(arm, name, fn, secs)
    return arm, meshes


def export(arm, path):
    bpy.ops.object.select_all(action="DESELECT")
    arm.select_set(True)
    for c in arm.children:
        c.select_set(True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", use_selection=True, export_apply=False,
        export_animations=True, export_nla_strips=True, export_force_sampling=True, export_frame_step=3,
        export_def_bones=False, export_skins=True, export_all_influences=False, export_extras=True,
        export_texcoords=False, export_normals=True, export_colors=True, export_yup=True,
        export_materials="EXPORT", export_optimize_animation_size=True, export_current_frame=False,
        export_reset_pose_bones=True)


def dress(arm, meshes, which, skin_hex=None):
    """Show the default outfit only and give the skin a tone (renders only)."""
    shown = set(DEFAULT[which]) | {"Body"}
    for m in meshes:
        m.hide_render = m.name not in shown
    tone = skin_hex or ("#B9805A" if which == "Male" else "#F2C4A0")
    bpy.data.materials["Skin"].node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*vc.rgb(tone), 1)


def pose(arm, clip, at=0.3):
    for t in arm.animation_data.nla_tracks:
        t.mute = t.name != clip
    bpy.context.scene.frame_set(int(CLIPS[clip][1] * FPS * at))


def review(arm, meshes, which, out_dir, clips=("Idle_0", "Greet", "Sport_Force", "Music_Guitar", "Sport_Meditation",
                                               "WardrobePose")):
    dress(arm, meshes, which)
    vc.use_ao_in_materials()
    vc.setup_eevee(256, 384, transparent=True, samples=24)
    vc.sun("Key", (50, 10, 30), 2.3, "#FFF0DC", angle=10)
    vc.sun("Fill", (60, -20, -120), 0.6, "#DCE6FF", angle=20)
    cam = vc.camera((2.2 * K, -3.8 * K, 1.3 * K), (0, 0, 0.62 * K), lens=60)
    for clip in clips:
        pose(arm, clip)
        vc.render(os.path.join(out_dir, "%s_%s.png" % (which, clip)))


