#!/usr/bin/env python3
"""Writes content/models/manifest.json (address, bytes, triangles of every model)
and content/models/items/items.json (display names). Plain Python, no Blender."""
import json
import os
import struct
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))


def glb_json(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, _, _ = struct.unpack("<III", data[:12])
    if magic != 0x46546C67:
        raise ValueError("not a glb: " + path)
    n, kind = struct.unpack("<II", data[12:20])
    return json.loads(data[20:20 + n])


def triangles(doc):
    """Triangles drawn: every node's mesh counted once per node that uses it."""
    per_mesh = []
    for mesh in doc.get("meshes", []):
        t = 0
        for prim in mesh["primitives"]:
            if prim.get("mode", 4) != 4:
                continue
            acc = doc["accessors"][prim["indices"]] if "indices" in prim else doc["accessors"][prim["attributes"]["POSITION"]]
            t += acc["count"] // 3
        per_mesh.append(t)
    return sum(per_mesh[n["mesh"]] for n in doc.get("nodes", []) if "mesh" in n)


def main():
    models = os.path.join(CONTENT, "models")
    entries = []
    for dirpath, _, files in os.walk(models):
        for name in sorted(files):
            if not name.endswith(".glb"):
                continue
            path = os.path.join(dirpath, name)
            address = os.path.relpath(path, CONTENT).replace(os.sep, "/")
            entries.append({"address": address, "bytes": os.path.getsize(path),
                            "triangles": triangles(glb_json(path))})
    entries.sort(key=lambda e: e["address"])
    with open(os.path.join(models, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump({"models": entries}, f, indent=1)
        f.write("\n")
    names = {}
    for line in open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "items.py"), encoding="utf-8"):
        line = line.strip()
        if line.startswith('"Room_') and '": ("' in line:
            key = line.split('"')[1]
            names[key] = {"name": line.split('"')[3], "stages": 4}
    with open(os.path.join(models, "items", "items.json"), "w", encoding="utf-8") as f:
        json.dump(names, f, indent=1)
        f.write("\n")
    total = sum(e["bytes"] for e in entries)
    print("manifest: %d models, %.2f MB" % (len(entries), total / 1e6))


main()
