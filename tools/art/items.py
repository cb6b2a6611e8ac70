"""Builds one room's items (every stage) or the closed box: .glb files and icons.
blender -b --factory-startup --python-exit-code 1 -P tools/art/items.py -- <Room|Box> [--review DIR]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import vc  # noqa: E402
import items  # noqa: E402

MODELS = os.path.join(vc.CONTENT, "models", "items")
ICONS = os.path.join(vc.CONTENT, "icons", "items")


def make(name, parts_fn, icon_path, review=None):
    vc.reset()
    ob = vc.join(parts_fn(), name)
    lo, hi = vc.bounds([ob])
    size = max(hi - lo)
    vc.bake_ao([ob], samples=24, distance=max(0.25, 0.35 * size), floor_z=0.0)
    vc.export(os.path.join(MODELS, name + ".glb"), [ob])
    print("TRIS %s %d" % (name, vc.tri_count([ob])))
    if icon_path is None:
        return
    vc.use_ao_in_materials()
    cam = vc.icon_rig()
    vc.frame_icon([ob], cam)
    vc.render(icon_path)
    if review:
        vc.render(os.path.join(review, name + ".png"))


def main():
    args = vc.script_args()
    which = args[0]
    review = args[args.index("--review") + 1] if "--review" in args else None
    if which == "Box":
        make("Box", items.closed_box, os.path.join(vc.CONTENT, "icons", "ui", "Box.png"), review)
        return
    for key in items.ROOM_ITEMS[which]:
        for s in range(4):
            make("%s_%d" % (key, s), lambda: items.parts(key, s), os.path.join(ICONS, "%s_%d.png" % (key, s)), review)


main()
