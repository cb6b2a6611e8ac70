"""The guest bloggers of collaborations: content/models/guests/<Name>.glb, one body each with
its own outfit, colours and build, on the host's armature and clips, and a 256² portrait in
content/icons/guests/.
blender -b --factory-startup --python-exit-code 1 -P tools/art/guests.py -- Vexo|Marrow|Pendrel|Dubrak"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402
import vc  # noqa: E402
import character as ch  # noqa: E402

# body, outfit (slot meshes kept), skin, colour of each kept mesh's tintable parts, build
GUESTS = {
    "Vexo": ("Male", ("Top_Tee", "Bottom_Shorts", "Shoes_Sneakers", "Glasses_Shades", "Hair_Short"),
             "#8D5A3B", {"Top_Tee": "#FF4D6D", "Bottom_Shorts": "#35264A", "Shoes_Sneakers": "#FFD166",
                         "Hair_Short": "#101010"}, (1.0, 1.0, 1.04)),
    "Marrow": ("Female", ("Top_Hoodie", "Bottom_Jeans", "Shoes_Boots", "Hair_Bob"),
               "#F6D2B8", {"Top_Hoodie": "#2FCB72", "Bottom_Jeans": "#35264A", "Hair_Bob": "#7B5CFF"},
               (0.96, 0.96, 0.98)),
    "Pendrel": ("Male", ("Top_Hoodie", "Bottom_Jeans", "Shoes_Boots", "Glasses_Round", "Hair_Curly"),
                "#E8B48F", {"Top_Hoodie": "#38C6FF", "Bottom_Jeans": "#B07A4F", "Hair_Curly": "#E8B64C"},
                (0.94, 0.94, 1.1)),
    "Dubrak": ("Male", ("Top_Tee", "Bottom_Jeans", "Shoes_Sneakers", "Hair_Curly"),
               "#5A3A28", {"Top_Tee": "#FFB020", "Bottom_Jeans": "#2A1A14", "Hair_Curly": "#2A1A14"},
               (1.12, 1.12, 1.0)),
}
# A guest acts in collaborations and idles beside the host: the other clips stay with the host.
CLIPS = ("Idle_0", "Idle_1", "Walk", "Greet", "Collaboration", "Room_Collab", "Dance")


def tint(ob, hexstr):
    for slot in ob.material_slots:
        m = slot.material
        if m is None or "_#" not in m.name:
            continue
        m = m.copy()
        m.name = m.name.split("_#")[0] + "_" + ob.name
        m.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*vc.rgb(hexstr), 1)
        slot.material = m


def portrait(arm, meshes, path):
    """Head and shoulders, for the offer card and the guest's button."""
    ch.pose(arm, "Idle_0", 0.3)
    vc.use_ao_in_materials()
    cam = vc.icon_rig()
    lo, hi = vc.bounds(meshes)
    h = hi.z - lo.z
    centre = Vector((0.0, 0.0, hi.z - 0.3 * h))
    d = Vector((0.35, -1.0, 0.12)).normalized()
    cam.location = centre + d * 30
    cam.rotation_euler = (-d).to_track_quat("-Z", "Y").to_euler()
    cam.data.type = "ORTHO"
    cam.data.ortho_scale = 0.64 * h
    vc.render(path)


def main():
    name = vc.script_args()[0]
    body, outfit, skin, colours, build = GUESTS[name]
    ch.CLIPS = {k: v for k, v in ch.CLIPS.items() if k in CLIPS}
    ch.SETS[body] = {k: v for k, v in ch.SETS[body].items() if k in outfit}
    arm, meshes = ch.build(body)
    arm.name = name
    arm.scale = build
    skin_mat = bpy.data.materials["Skin"]
    skin_mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*vc.rgb(skin), 1)
    for ob in meshes:
        if ob.name in colours:
            tint(ob, colours[ob.name])
    out = os.path.join(vc.CONTENT, "models", "guests", name + ".glb")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    ch.export(arm, out)
    print("TRIS %s %d" % (name, vc.tri_count(meshes)))
    portrait(arm, meshes, os.path.join(vc.CONTENT, "icons", "guests", name + ".png"))


main()
