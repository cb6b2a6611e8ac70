"""The player's characters: content/models/characters/Male.glb and Female.glb.
blender -b --factory-startup --python-exit-code 1 -P tools/art/characters.py -- Male|Female [--render DIR]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import vc  # noqa: E402
import character as ch  # noqa: E402


def main():
    args = vc.script_args()
    which = args[0]
    arm, meshes = ch.build(which)
    out = os.path.join(vc.CONTENT, "models", "characters", which + ".glb")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    ch.export(arm, out)
    print("TRIS %s %d" % (which, vc.tri_count(meshes)))
    if "--render" in args:
        ch.review(arm, meshes, which, args[args.index("--render") + 1])


main()
