"""Builds one room diorama: content/models/rooms/<Room>.glb, and with --render a
review render furnished at stage 2 (docs/rooms/<Room>.png).
blender -b --factory-startup --python-exit-code 1 -P tools/art/room.py -- <Room> [--render]"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

from mathutils import Vector  # noqa: E402

import vc  # noqa: E402
import decor as d  # noqa: E402
import items  # noqa: E402
import rooms  # noqa: E402
import character  # noqa: E402

FACE_CAM = 45.0  # rot_z that turns a marker towards the main camera


def light_extras(travel):
    """The sun as the file's frame sees it (Y up): Euler XYZ degrees of a light
    shining down its local -Z, plus the travel direction itself."""
    t = Vector(travel).normalized()
    g = Vector((t.x, t.z, -t.y))
    e = g.to_track_quat("-Z", "Y").to_euler("XYZ")
    return [round(math.degrees(a), 2) for a in e], [round(c, 4) for c in g]


def vertical_fov(lens, aspect, sensor=36.0):
    """Degrees, for a portrait frame whose width spans the sensor."""
    return math.degrees(2 * math.atan(sensor / 2 * aspect / lens))


def build(name):
    layout = rooms.ROOMS[name]
    vc.reset()
    root = vc.empty(name, (0, 0, 0))
    euler, direction = light_extras(layout.get("light", (-0.55, 0.45, -0.7)))
    root["lightEuler"] = euler
    root["lightDir"] = direction
    root["sky"] = layout["sky"]
    parts = layout["build"](root)
    lamps = [o for o in parts if o.name.startswith("Lamp_")]
    meshes = [o for o in parts if not o.name.startswith("Lamp_")]
    shell = vc.join(meshes, name + "_Shell")
    shell.parent = root
    vc.bake_ao([shell], samples=28, distance=1.1, strength=0.9)
    for lamp in lamps:
        lamp.parent = root
    lamp_mesh = lamps[0].data if lamps else None
    if lamp_mesh is not None:
        tmp = vc.bpy.data.objects.new("tmp", lamp_mesh)
        vc.bpy.context.scene.collection.objects.link(tmp)
        vc.bake_ao([tmp], samples=8, distance=0.05)
        vc.bpy.data.objects.remove(tmp)
    for key, (loc, rz) in layout["items"].items():
        vc.empty("Item_" + key, loc, rz, root)
    for key, (loc, rz) in layout["spots"].items():
        vc.empty(key, loc, rz, root)
    for key, (loc, rz) in layout.get("markers", {}).items():
        vc.empty(key, loc, rz, root)
    p_loc, p_rz = layout["plaque"]
    vc.empty("Plaque", p_loc, p_rz, root)
    cm = layout.get("camera", ((14.0, -14.0, 12.6), (0.0, 0.0, 0.9)))
    main = vc.look_empty("Camera_Main", cm[0], cm[1], root)
    main["yfov"] = round(vertical_fov(layout.get("lens", 92), 960 / 540), 2)
    rec = layout["spots"].get("Spot_Idle", ((0, 0, 0), 0))[0]
    r_eye, r_at, r_fov = layout.get("record_camera", ((rec[0] + 2.6, rec[1] - 2.6, 1.9), (rec[0], rec[1], 1.0), 40.0))
    record = vc.look_empty("Camera_Record", r_eye, r_at, root)
    record["yfov"] = r_fov
    vc.export(os.path.join(vc.CONTENT, "models", "rooms", name + ".glb"), [root])
    print("TRIS %s %d" % (name, vc.tri_count([shell]) + vc.tri_count(lamps)))
    return root, shell, layout


def furnish(layout, stage):
    """Stage models at their anchors, each baked on its own as the game loads them."""
    placed = []
    for key, (loc, rz) in layout["items"].items():
        ob = items.build(key, stage)
        lo, hi = vc.bounds([ob])
        vc.bake_ao([ob], samples=16, distance=max(0.25, 0.35 * max(hi - lo)), floor_z=0.0)
        vc.place(ob, loc, rz)
        placed.append(ob)
    return placed


def spot_markers(layout):
    """Stand-ins at the spots for checking the layout (not part of any output)."""
    colors = {"Spot_": "#FF4D6D", "GuestSpot_": "#38C6FF", "PetSpot_": "#2FCB72"}
    for key, (loc, rz) in layout["spots"].items():
        prefix = key.split("_")[0] + "_"
        h = 0.35 if prefix == "PetSpot_" else 1.3
        m = vc.mat("Marker" + prefix, colors[prefix], 0.5)
        ob = vc.join([vc.cyl(0.18, h, (0, 0, 0), m, seg=10, bevel=0.08),
                      vc.box((0.1, 0.3, 0.1), (0, -0.2, h * 0.8), m, bevel=0.02)], key + "_marker")
        vc.place(ob, loc, rz)


def host(layout):
    """The host at the idle spot, so the review shows the room's scale."""
    which = layout.get("host", "Male")
    arm, meshes = character.build(which, reset=False)
    character.dress(arm, meshes, which)
    character.pose(arm, layout.get("host_clip", "Greet"), layout.get("host_at", 0.3))
    loc, rz = layout["spots"]["Spot_Idle"]
    vc.place(arm, loc, rz)


def render_review(name, layout, path):
    stage = int(sys.argv[sys.argv.index("--stage") + 1]) if "--stage" in sys.argv else 2
    placed = furnish(layout, stage)
    if "--spots" in sys.argv:
        spot_markers(layout)
    host(layout)
    vc.use_ao_in_materials()
    vc.setup_eevee(540, 960, transparent=True, sky=layout["sky"], samples=48)
    travel = Vector(layout.get("light", (-0.55, 0.45, -0.7))).normalized()
    key = vc.sun("Key", (0, 0, 0), float(os.environ.get("VC_KEY", "2.4")), "#FFE8D0", angle=4)
    key.rotation_euler = travel.to_track_quat("-Z", "Y").to_euler()
    vc.sun("Fill", (55, 0, -150), 0.9, "#D8E0FF", angle=30)
    cm = layout.get("camera", ((14.0, -14.0, 12.6), (0.0, 0.0, 0.9)))
    cam = vc.camera(cm[0], cm[1], lens=layout.get("lens", 92))
    cam.data.sensor_fit = "HORIZONTAL"
    cam.data.sensor_width = 36
    vc.render(path)
    sc = vc.bpy.context.scene
    sc.render.resolution_x = sc.render.resolution_y = 256
    cam.data.lens = layout.get("lens", 92) * 0.86
    if stage == 2 and "--spots" not in sys.argv:
        vc.render(os.path.join(vc.CONTENT, "icons", "ui", "Room_%s.png" % name))
    tris = sum(vc.tri_count([o]) for o in placed)
    print("FURNISHED_TRIS %s %d" % (name, tris))


def main():
    args = vc.script_args()
    name = args[0]
    root, shell, layout = build(name)
    if "--render" in args:
        out = args[args.index("--render") + 1]
        render_review(name, layout, out)


main()
