"""Pets and their hats: content/models/pets/<Pet>.glb (a small animated animal with a HatSlot
on its head, clips Idle_0, Idle_1, Walk), content/models/pets/Hats.glb (one mesh node per hat,
built on the slot's origin) and 256² icons in content/icons/pets/.
blender -b --factory-startup --python-exit-code 1 -P tools/art/pets.py -- <Pet>|Hats"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import bpy  # noqa: E402
import vc  # noqa: E402

FPS = 24
# fur, belly/muzzle, ear shape, tail shape, body scale
PETS = {
    "Cat": ("#F4A259", "#FFF1DC", "point", "long", 1.0),
    "Dog": ("#C68B59", "#FFF1DC", "floppy", "short", 1.1),
    "Bunny": ("#F2F2F7", "#FFC8DD", "tall", "puff", 0.95),
    "Fox": ("#FF7A2F", "#FFFFFF", "point", "bushy", 1.0),
    "Panda": ("#FFFFFF", "#2A2A33", "round", "short", 1.15),
    "Chick": ("#FFD84D", "#FF9F1C", "none", "none", 0.85),
}
HATS = {
    "Hat_Party": "#FF5A92", "Hat_Crown": "#FFC83D", "Hat_Cap": "#38C6FF", "Hat_Top": "#35264A",
    "Hat_Beanie": "#2FCB72", "Hat_Bow": "#FF4D6D", "Hat_Cowboy": "#B07A4F",
}
HEAD_Z = 0.42  # head centre, metres; the hat slot sits on top of the head


def ears(kind, fur, inner, head):
    out = []
    for sx in (-1, 1):
        if kind == "point":
            out.append(vc.cyl(0.07, 0.12, (0.09 * sx, 0, HEAD_Z + 0.14), fur, seg=4, r2=0.0, rot=(0, 12 * sx, 45)))
        elif kind == "floppy":
            out.append(vc.sphere(0.06, (0.15 * sx, 0, HEAD_Z + 0.02), fur, scale=(0.5, 0.8, 1.4), rot=(0, 25 * sx, 0)))
        elif kind == "tall":
            out.append(vc.sphere(0.05, (0.06 * sx, 0, HEAD_Z + 0.2), fur, scale=(0.7, 0.45, 2.2), rot=(0, 8 * sx, 0)))
            out.append(vc.sphere(0.03, (0.06 * sx, -0.02, HEAD_Z + 0.2), inner, scale=(0.6, 0.3, 1.9), rot=(0, 8 * sx, 0)))
        elif kind == "round":
            out.append(vc.sphere(0.05, (0.11 * sx, 0, HEAD_Z + 0.12), inner, seg=10, rings=6))
    return out


def tail(kind, fur, inner):
    if kind == "long":
        return [vc.rod((0, 0.17, 0.2), (0, 0.3, 0.38), 0.03, fur)]
    if kind == "short":
        return [vc.sphere(0.05, (0, 0.19, 0.24), fur, scale=(0.8, 1.4, 0.8))]
    if kind == "puff":
        return [vc.sphere(0.06, (0, 0.19, 0.2), fur)]
    if kind == "bushy":
        return [vc.sphere(0.07, (0, 0.25, 0.27), fur, scale=(0.8, 1.7, 0.9), rot=(35, 0, 0)),
                vc.sphere(0.045, (0, 0.34, 0.33), inner)]
    return []


def pet(name):
    fur_hex, inner_hex, ear, tail_kind, s = PETS[name]
    fur = vc.mat(name + "_Fur", fur_hex, 0.7)
    inner = vc.mat(name + "_Inner", inner_hex, 0.7)
    eye = vc.mat("PetEye", "#2A1830", 0.2)
    shine = vc.mat("PetShine", "#FFFFFF", 0.2)
    nose = vc.mat("PetNose", "#FF8FA3" if name != "Chick" else "#FF9F1C", 0.4)
    root = vc.empty(name, (0, 0, 0))
    body = vc.join([vc.sphere(0.16, (0, 0.03, 0.22), fur, seg=16, rings=10, scale=(1.0, 1.25, 0.9)),
                    vc.sphere(0.1, (0, -0.06, 0.2), inner, seg=12, rings=8, scale=(0.9, 0.6, 0.8))] +
                   tail(tail_kind, fur, inner), "Body")
    head_parts = [vc.sphere(0.15, (0, -0.08, HEAD_Z), fur, seg=16, rings=10)]
    head_parts += ears(ear, fur, inner, None)
    for sx in (-1, 1):
        head_parts.append(vc.sphere(0.028, (0.055 * sx, -0.215, HEAD_Z + 0.03), eye, seg=10, rings=6, scale=(1, 0.6, 1.2)))
        head_parts.append(vc.sphere(0.009, (0.062 * sx, -0.232, HEAD_Z + 0.045), shine, seg=6, rings=4))
    if name == "Chick":
        head_parts.append(vc.cyl(0.04, 0.07, (0, -0.24, HEAD_Z - 0.02), nose, seg=4, r2=0.0, rot=(90, 0, 45)))
    else:
        head_parts.append(vc.sphere(0.05, (0, -0.21, HEAD_Z - 0.04), inner, seg=10, rings=6, scale=(1.2, 0.7, 0.8)))
        head_parts.append(vc.sphere(0.018, (0, -0.25, HEAD_Z - 0.02), nose, seg=8, rings=5))
    if name == "Panda":
        patch = vc.mat("Panda_Patch", "#2A2A33", 0.7)
        for sx in (-1, 1):
            head_parts.append(vc.sphere(0.04, (0.055 * sx, -0.2, HEAD_Z + 0.03), patch, seg=10, rings=6, scale=(1, 0.5, 1.3)))
    head = vc.join(head_parts, "Head")
    # The head turns about its neck.
    head.data.transform(__import__("mathutils").Matrix.Translation((0, 0.08, -HEAD_Z + 0.1)))
    head.location = (0, -0.08, HEAD_Z - 0.1)
    legs = []
    for i, (x, y) in enumerate(((-0.08, -0.08), (0.08, -0.08), (-0.08, 0.12), (0.08, 0.12))):
        leg = vc.join([vc.cyl(0.04, 0.14, (0, 0, -0.07), inner if name == "Chick" else fur, seg=10),
                       vc.sphere(0.045, (0, -0.01, -0.13), inner, seg=10, rings=6, scale=(1, 1.3, 0.6))],
                      "Leg_%d" % i)
        leg.location = (x, y, 0.14)
        legs.append(leg)
    for o in [body, head] + legs:
        o.parent = root
    slot = vc.empty("HatSlot", (0, 0.08, 0.22), parent=head)
    root.scale = (s, s, s)
    vc.bake_ao([body, head] + legs, samples=12, distance=0.2)
    return root, body, head, legs, slot


def key_clip(objs_fn, clip, seconds, keys=8):
    """objs_fn(t) -> {object: (location or None, euler degrees or None)} for t in [0, 1)."""
    frames = int(round(seconds * FPS))
    actions = {}
    for i in range(keys + 1):
        t = i / keys
        f = round(frames * t)
        for ob, (loc, rot) in objs_fn(t % 1.0).items():
            if ob.animation_data is None:
                ob.animation_data_create()
            if ob not in actions:
                actions[ob] = bpy.data.actions.new(clip + "_" + ob.name)
                ob.animation_data.action = actions[ob]
            if loc is not None:
                ob.location = loc
                ob.keyframe_insert("location", frame=f)
            if rot is not None:
                ob.rotation_euler = [math.radians(a) for a in rot]
                ob.keyframe_insert("rotation_euler", frame=f)
    for ob, act in actions.items():
        for fc in act.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = "LINEAR"
        track = ob.animation_data.nla_tracks.new()
        track.name = clip
        track.strips.new(clip, 0, act)
        ob.animation_data.action = None


def clips(body, head, legs):
    head_rest = tuple(head.location)

    def idle0(t):
        w = math.sin(t * 2 * math.pi)
        return {head: (None, (4 * w, 0, 6 * math.sin(t * 4 * math.pi))),
                body: ((0, 0, 0.012 * (1 + w)), None)}

    def idle1(t):
        w = math.sin(t * 2 * math.pi)
        return {head: ((head_rest[0], head_rest[1], head_rest[2] + 0.03 * abs(w)), (0, 18 * w, 0)),
                body: (None, (0, 0, 8 * w))}

    def walk(t):
        w = math.sin(t * 2 * math.pi)
        out = {body: ((0, 0, 0.02 * abs(w)), None), head: (None, (3 * w, 0, 0))}
        for i, leg in enumerate(legs):
            phase = 1 if i in (0, 3) else -1
            out[leg] = (None, (35 * w * phase, 0, 0))
        return out

    key_clip(idle0, "Idle_0", 2.0)
    key_clip(idle1, "Idle_1", 2.0)
    key_clip(walk, "Walk", 0.6)


def export_animated(root, path):
    bpy.ops.object.select_all(action="DESELECT")
    root.select_set(True)
    for c in root.children_recursive:
        c.select_set(True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", use_selection=True, export_apply=True,
        export_animations=True, export_nla_strips=True, export_force_sampling=True,
        export_frame_step=2, export_extras=True, export_texcoords=False, export_normals=True,
        export_colors=True, export_yup=True, export_cameras=False, export_lights=False,
        export_materials="EXPORT", export_optimize_animation_size=True, export_current_frame=False)


def hat(name, hexstr):
    c = vc.mat(name, hexstr, 0.5)
    gold = vc.mat("HatGold", "#FFC83D", 0.3, 0.6)
    white = vc.mat("HatWhite", "#FFFFFF", 0.6)
    if name == "Hat_Party":
        parts = [vc.cyl(0.07, 0.16, (0, 0, 0.08), c, seg=16, r2=0.005), vc.sphere(0.025, (0, 0, 0.17), gold)]
    elif name == "Hat_Crown":
        parts = [vc.cyl(0.07, 0.06, (0, 0, 0.03), c, seg=16, bevel=0.005)]
        for k in range(5):
            a = k * 2 * math.pi / 5
            parts.append(vc.cyl(0.018, 0.05, (0.06 * math.cos(a), 0.06 * math.sin(a), 0.08), c, seg=4, r2=0.0))
            parts.append(vc.sphere(0.01, (0.06 * math.cos(a), 0.06 * math.sin(a), 0.035), vc.mat("HatGem", "#FF4D6D", 0.2)))
    elif name == "Hat_Cap":
        parts = [vc.sphere(0.085, (0, 0, 0), c, seg=16, rings=8, scale=(1, 1, 0.7)),
                 vc.cyl(0.06, 0.01, (0, -0.09, 0.005), c, seg=16, bevel=0.003)]
    elif name == "Hat_Top":
        parts = [vc.cyl(0.1, 0.012, (0, 0, 0.006), c, seg=20), vc.cyl(0.06, 0.12, (0, 0, 0.07), c, seg=20),
                 vc.cyl(0.062, 0.02, (0, 0, 0.03), vc.mat("HatBand", "#FF4D6D", 0.5), seg=20)]
    elif name == "Hat_Beanie":
        parts = [vc.sphere(0.085, (0, 0, 0.0), c, seg=16, rings=8, scale=(1, 1, 0.85)),
                 vc.cyl(0.088, 0.03, (0, 0, 0.0), white, seg=16), vc.sphere(0.03, (0, 0, 0.075), white)]
    elif name == "Hat_Bow":
        parts = [vc.sphere(0.045, (0.045, 0, 0.02), c, scale=(1.2, 0.5, 0.8)),
                 vc.sphere(0.045, (-0.045, 0, 0.02), c, scale=(1.2, 0.5, 0.8)),
                 vc.sphere(0.02, (0, 0, 0.02), c)]
    else:  # cowboy
        parts = [vc.sphere(0.13, (0, 0, 0.01), c, seg=20, rings=6, scale=(1, 1.1, 0.12)),
                 vc.sphere(0.07, (0, 0, 0.05), c, seg=16, rings=8, scale=(1, 1.1, 0.9)),
                 vc.cyl(0.066, 0.015, (0, 0, 0.03), vc.mat("HatBand2", "#35264A", 0.5), seg=16)]
    ob = vc.join(parts, name)
    vc.bake_ao([ob], samples=10, distance=0.1)
    return ob


def icon(objs, path):
    vc.use_ao_in_materials()
    cam = vc.icon_rig()
    vc.frame_icon(objs, cam, direction=(0.9, -1.5, 0.7))
    vc.render(path)


def main():
    which = vc.script_args()[0]
    vc.reset()
    bpy.context.scene.render.fps = FPS
    models = os.path.join(vc.CONTENT, "models", "pets")
    icons = os.path.join(vc.CONTENT, "icons", "pets")
    os.makedirs(models, exist_ok=True)
    if which == "Hats":
        hats = [hat(n, c) for n, c in HATS.items()]
        for i, h in enumerate(hats):
            h.location = (0.35 * i, 0, 0)
        vc.export(os.path.join(models, "Hats.glb"), hats)
        print("TRIS Hats %d" % vc.tri_count(hats))
        for h in hats:
            for o in hats:
                o.hide_render = o is not h
            loc = tuple(h.location)
            h.location = (0, 0, 0)
            icon([h], os.path.join(icons, h.name + ".png"))
            h.location = loc
        return
    root, body, head, legs, slot = pet(which)
    clips(body, head, legs)
    export_animated(root, os.path.join(models, which + ".glb"))
    print("TRIS %s %d" % (which, vc.tri_count([body, head] + legs)))
    bpy.context.scene.frame_set(0)
    icon([body, head] + legs, os.path.join(icons, which + ".png"))


main()
