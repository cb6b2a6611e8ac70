"""Shared helpers for the art scripts: palette, materials, bevelled primitives,
baked vertex AO, empties, export and Eevee renders.

Geometry is built straight in world space (object transforms stay identity until
a part is placed), then parts are joined into one mesh per model so the game
draws few nodes.
"""
import bmesh
import bpy
import json
import math
import os
import random
import sys
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
SMOOTH_ANGLE = math.radians(50)


def script_args():
    return sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _MATS.clear()


# ---------------------------------------------------------------- colours

def _lin(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(_lin(int(h[i:i + 2], 16) / 255.0) for i in (0, 2, 4))


def _load_json(rel):
    with open(os.path.join(CONTENT, rel), encoding="utf-8") as f:
        return json.load(f)


THEME = _load_json("theme.json")["palette"]
ROOM_COLORS = {r["room"]: r for r in _load_json("rooms.json")["rooms"]}


def theme(name):
    return THEME[name][:7]


# ---------------------------------------------------------------- materials

_MATS = {}


def mat(name, hexstr, rough=0.6, metal=0.0, emit=None, strength=1.0):
    """One material per name; `emit` is a hex colour for glowing parts."""
    if name in _MATS:
        return _MATS[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    p = m.node_tree.nodes["Principled BSDF"]
    p.inputs["Base Color"].default_value = (*rgb(hexstr), 1.0)
    p.inputs["Roughness"].default_value = rough
    p.inputs["Metallic"].default_value = metal
    p.inputs["Specular"].default_value = 0.35
    if emit:
        p.inputs["Emission"].default_value = (*rgb(emit), 1.0)
        p.inputs["Emission Strength"].default_value = strength
    m.diffuse_color = (*rgb(hexstr), 1.0)
    _MATS[name] = m
    return m


def glow(name, hexstr, strength=1.0):
    # past ~1.6 a saturated colour clips to white, in Eevee and in the game's tone map
    return mat(name, hexstr, rough=0.4, emit=hexstr, strength=min(strength, 1.6))


def use_ao_in_materials():
    """For Eevee renders: multiply the baked COLOR_0 into every base colour, as the
    game's shader does. Run after exporting so the files keep plain factors."""
    for m in bpy.data.materials:
        if not m.use_nodes:
            continue
        nt = m.node_tree
        p = nt.nodes.get("Principled BSDF")
        if p is None or p.inputs["Base Color"].is_linked:
            continue
        attr = nt.nodes.new("ShaderNodeVertexColor")
        attr.layer_name = "Col"
        mix = nt.nodes.new("ShaderNodeMixRGB")
        mix.blend_type = "MULTIPLY"
        mix.inputs[0].default_value = 1.0
        mix.inputs[1].default_value = p.inputs["Base Color"].default_value
        nt.links.new(attr.outputs["Color"], mix.inputs[2])
        nt.links.new(mix.outputs[0], p.inputs["Base Color"])


# ---------------------------------------------------------------- primitives

def _obj_from_bm(bm, name, material):
    me = bpy.data.meshes.new(name)
    for f in bm.faces:
        f.smooth = True
    bm.to_mesh(me)
    bm.free()
    me.use_auto_smooth = True
    me.auto_smooth_angle = SMOOTH_ANGLE
    if material is not None:
        me.materials.append(material)
    ob = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def _bevel_all(bm, amount, segments):
    if amount <= 0:
        return
    bmesh.ops.bevel(bm, geom=list(bm.edges) + list(bm.verts), offset=amount,
                    segments=segments, profile=0.5, affect="EDGES", clamp_overlap=True)


def _xform(loc, rot, scale=(1, 1, 1)):
    r = Matrix.Identity(4)
    if rot:
        from mathutils import Euler
        r = Euler([math.radians(a) for a in rot], "XYZ").to_matrix().to_4x4()
    return Matrix.Translation(Vector(loc)) @ r @ Matrix.Diagonal((*scale, 1))


def box(size, loc, material, bevel=0.03, seg=2, rot=None, cuts=0.0, name="box"):
    """Rounded box centred at loc. `cuts` > 0 slices big faces into cells of that
    size so baked AO has vertices to live on."""
    sx, sy, sz = size
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=(sx, sy, sz), verts=bm.verts)
    b = min(bevel, 0.45 * min(sx, sy, sz))
    _bevel_all(bm, b, seg)
    if cuts > 0:
        for axis, extent in enumerate((sx, sy, sz)):
            n = int(extent / cuts)
            for i in range(1, n):
                co = [0, 0, 0]
                co[axis] = -extent / 2 + extent * i / n
                no = [0, 0, 0]
                no[axis] = 1
                geom = list(bm.verts) + list(bm.edges) + list(bm.faces)
                bmesh.ops.bisect_plane(bm, geom=geom, plane_co=co, plane_no=no)
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)


def cyl(r, h, loc, material, seg=16, bevel=0.02, rot=None, r2=None, name="cyl", bseg=2):
    """Cylinder (or cone with r2) standing on loc (loc is the bottom centre)."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=seg,
                          radius1=r, radius2=r if r2 is None else r2, depth=h)
    bmesh.ops.translate(bm, vec=(0, 0, h / 2), verts=bm.verts)
    if bevel > 0:
        rim = [e for e in bm.edges if len(e.link_faces) == 2 and
               abs(e.link_faces[0].normal.dot(e.link_faces[1].normal)) < 0.5]
        bmesh.ops.bevel(bm, geom=rim, offset=min(bevel, h * 0.45, r * 0.45), segments=bseg,
                        profile=0.5, affect="EDGES", clamp_overlap=True)
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)


def sphere(r, loc, material, seg=12, rings=8, scale=(1, 1, 1), rot=None, name="sphere"):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=seg, v_segments=rings, radius=r)
    bm.transform(_xform(loc, rot, scale))
    return _obj_from_bm(bm, name, material)


def torus(R, r, loc, material, seg=24, rseg=8, rot=None, name="torus"):
    bm = bmesh.new()
    rows = []
    for i in range(seg):
        a = 2 * math.pi * i / seg
        row = []
        for j in range(rseg):
            b = 2 * math.pi * j / rseg
            rr = R + r * math.cos(b)
            row.append(bm.verts.new((rr * math.cos(a), rr * math.sin(a), r * math.sin(b))))
        rows.append(row)
    for i in range(seg):
        for j in range(rseg):
            bm.faces.new((rows[i][j], rows[(i + 1) % seg][j],
                          rows[(i + 1) % seg][(j + 1) % rseg], rows[i][(j + 1) % rseg]))
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)


def rod(p0, p1, r, material, seg=8, name="rod"):
    """A thin cylinder from p0 to p1."""
    p0, p1 = Vector(p0), Vector(p1)
    d = p1 - p0
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=seg,
                          radius1=r, radius2=r, depth=d.length)
    q = d.to_track_quat("Z", "Y")
    bm.transform(Matrix.Translation((p0 + p1) / 2) @ q.to_matrix().to_4x4())
    return _obj_from_bm(bm, name, material)


def panel(size, loc, material, rot=None, name="panel"):
    """A flat quad facing -Y (towards the room from the back wall)."""
    sx, sz = size
    bm = bmesh.new()
    vs = [bm.verts.new(v) for v in ((-sx / 2, 0, -sz / 2), (sx / 2, 0, -sz / 2),
                                     (sx / 2, 0, sz / 2), (-sx / 2, 0, sz / 2))]
    bm.faces.new(vs)
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)


def star(r_out, r_in, depth, loc, material, points=5, rot=None, name="star"):
    """An extruded star lying in the XZ plane (facing -Y), bevelled."""
    bm = bmesh.new()
    ring = []
    for i in range(points * 2):
        a = math.pi / 2 + math.pi * i / points
        rr = r_out if i % 2 == 0 else r_in
        ring.append(bm.verts.new((rr * math.cos(a), 0, rr * math.sin(a))))
    f = bm.faces.new(ring)
    ext = bmesh.ops.extrude_face_region(bm, geom=[f])
    bmesh.ops.translate(bm, vec=(0, depth, 0),
                        verts=[v for v in ext["geom"] if isinstance(v, bmesh.types.BMVert)])
    bmesh.ops.translate(bm, vec=(0, -depth / 2, 0), verts=bm.verts)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    _bevel_all(bm, depth * 0.3, 1)
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)


def heart(size, depth, loc, material, rot=None, name="heart"):
    bm = bmesh.new()
    ring = []
    for i in range(28):
        t = 2 * math.pi * i / 28
        x = 16 * math.sin(t) ** 3
        z = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        ring.append(bm.verts.new((x * size / 32, 0, z * size / 32)))
    f = bm.faces.new(ring)
    ext = bmesh.ops.extrude_face_region(bm, geom=[f])
    bmesh.ops.translate(bm, vec=(0, depth, 0),
                        verts=[v for v in ext["geom"] if isinstance(v, bmesh.types.BMVert)])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)


def lathe(profile, loc, material, seg=16, name="lathe"):
    """Revolve a list of (radius, z) points about Z (vases, pots, lamp shades)."""
    bm = bmesh.new()
    rows = []
    for i in range(seg):
        a = 2 * math.pi * i / seg
        rows.append([bm.verts.new((r * math.cos(a), r * math.sin(a), z)) for r, z in profile])
    n = len(profile)
    for i in range(seg):
        for j in range(n - 1):
            a, b = rows[i], rows[(i + 1) % seg]
            if profile[j][0] == 0 and profile[j + 1][0] == 0:
                continue
            try:
                bm.faces.new((a[j], b[j], b[j + 1], a[j + 1]))
            except ValueError:
                pass
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-5)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    bm.transform(_xform(loc, None))
    return _obj_from_bm(bm, name, material)


# ---------------------------------------------------------------- assembly

def join(objs, name):
    objs = [o for o in objs if o is not None and o.type == "MESH"]
    if not objs:
        return None
    bpy.ops.object.select_all(action="DESELECT")
    for o in objs:
        o.select_set(True)
    bpy.context.view_layer.objects.active = objs[0]
    if len(objs) > 1:
        bpy.ops.object.join()
    ob = bpy.context.view_layer.objects.active
    ob.name = name
    ob.data.name = name
    ob.data.use_auto_smooth = True
    ob.data.auto_smooth_angle = SMOOTH_ANGLE
    return ob


def place(ob, loc=(0, 0, 0), rot_z=0.0, scale=1.0):
    ob.location = loc
    ob.rotation_euler = (0, 0, math.radians(rot_z))
    ob.scale = (scale, scale, scale)
    return ob


def empty(name, loc, rot_z=0.0, parent=None, rot=None):
    """A marker. Blender's local -Y becomes the node's +Z (its facing) in the file."""
    e = bpy.data.objects.new(name, None)
    e.empty_display_size = 0.3
    e.location = loc
    if rot is not None:
        e.rotation_euler = [math.radians(a) for a in rot]
    else:
        e.rotation_euler = (0, 0, math.radians(rot_z))
    bpy.context.scene.collection.objects.link(e)
    if parent is not None:
        e.parent = parent
    return e


def look_empty(name, loc, target, parent=None):
    """A camera suggestion: the file's local -Z (Blender's local +Y) looks at target."""
    e = bpy.data.objects.new(name, None)
    e.location = loc
    d = Vector(target) - Vector(loc)
    e.rotation_mode = "QUATERNION"
    e.rotation_quaternion = d.to_track_quat("Y", "Z")
    bpy.context.scene.collection.objects.link(e)
    if parent is not None:
        e.parent = parent
    return e


def facing(loc, target):
    """rot_z (degrees) that turns a marker at loc to face target."""
    d = Vector(target) - Vector(loc)
    return math.degrees(math.atan2(d.x, -d.y))


# ---------------------------------------------------------------- baked AO

def _hemisphere(n):
    dirs = []
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(n):
        u = (i + 0.5) / n
        r = math.sqrt(u)  # cosine weighted
        a = golden * i
        dirs.append(Vector((r * math.cos(a), r * math.sin(a), math.sqrt(max(0.0, 1 - u)))))
    return dirs


def bake_ao(targets, occluders=(), samples=20, distance=1.0, strength=0.85,
            shadow="#6F5A78", floor_z=None):
    """Ray-cast ambient occlusion per corner into a 'Col' colour attribute (COLOR_0).
    Occluded corners fade towards a soft warm-purple bounce tint instead of grey.
    floor_z adds an infinite ground plane as occluder (items standing on a floor)."""
    targets = [t for t in targets if t is not None]
    deps = bpy.context.evaluated_depsgraph_get()
    verts, polys = [], []
    for ob in list(targets) + [o for o in occluders if o is not None]:
        me = ob.evaluated_get(deps).to_mesh()
        mw = ob.matrix_world
        base = len(verts)
        verts.extend(mw @ v.co for v in me.vertices)
        polys.extend([base + i for i in p.vertices] for p in me.polygons)
        ob.evaluated_get(deps).to_mesh_clear()
    if floor_z is not None:
        base = len(verts)
        s = 50.0
        verts.extend(Vector(v) for v in ((-s, -s, floor_z), (s, -s, floor_z),
                                         (s, s, floor_z), (-s, s, floor_z)))
        polys.append([base, base + 1, base + 2, base + 3])
    tree = BVHTree.FromPolygons(verts, polys, epsilon=0.0)
    dirs = _hemisphere(samples)
    sh = rgb(shadow)
    rnd = random.Random(7)
    for ob in targets:
        me = ob.data
        me.calc_normals_split()
        mw = ob.matrix_world
        nm = mw.to_3x3().inverted().transposed()
        if "Col" in me.color_attributes:
            me.color_attributes.remove(me.color_attributes["Col"])
        attr = me.color_attributes.new("Col", "BYTE_COLOR", "CORNER")
        cache = {}
        vals = [0.0] * (len(me.loops) * 4)
        for li, loop in enumerate(me.loops):
            n = (nm @ loop.normal).normalized()
            key = (loop.vertex_index, round(n.x, 2), round(n.y, 2), round(n.z, 2))
            c = cache.get(key)
            if c is None:
                p = mw @ me.vertices[loop.vertex_index].co
                t = n.orthogonal().normalized()
                tw = rnd.random() * 2 * math.pi
                t = (t * math.cos(tw) + n.cross(t) * math.sin(tw)).normalized()
                b = n.cross(t)
                o = p + n * 0.004
                occ = 0.0
                for d in dirs:
                    w = t * d.x + b * d.y + n * d.z
                    hit = tree.ray_cast(o, w, distance)
                    if hit[0] is not None:
                        occ += 1.0 - (hit[3] / distance) ** 0.7
                ao = 1.0 - strength * occ / len(dirs)
                c = tuple(sh[i] + (1.0 - sh[i]) * ao for i in range(3))
                cache[key] = c
            vals[li * 4:li * 4 + 4] = (c[0], c[1], c[2], 1.0)
        attr.data.foreach_set("color", vals)
        me.color_attributes.active_color = attr


# ---------------------------------------------------------------- export

def export(path, objs):
    """Write the selected objects (and their children) as a static .glb."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.object.select_all(action="DESELECT")
    for o in objs:
        o.select_set(True)
        for c in o.children_recursive:
            c.select_set(True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", use_selection=True, export_apply=True,
        export_animations=False, export_extras=True, export_texcoords=False,
        export_normals=True, export_colors=True, export_yup=True,
        export_cameras=False, export_lights=False, export_materials="EXPORT")


def tri_count(objs):
    n = 0
    for o in objs:
        if o.type == "MESH":
            n += sum(len(p.vertices) - 2 for p in o.data.polygons)
    return n


# ---------------------------------------------------------------- rendering

def setup_eevee(w, h, transparent=True, sky="#FFF1DC", samples=48):
    sc = bpy.context.scene
    sc.render.engine = "BLENDER_EEVEE"
    sc.render.resolution_x, sc.render.resolution_y = w, h
    sc.render.resolution_percentage = 100
    sc.render.film_transparent = transparent
    sc.render.image_settings.file_format = "PNG"
    sc.render.image_settings.color_mode = "RGBA" if transparent else "RGB"
    sc.render.image_settings.compression = 90
    ee = sc.eevee
    ee.taa_render_samples = samples
    ee.use_gtao = True
    ee.gtao_distance = 0.4
    ee.gtao_factor = 0.6
    ee.use_bloom = True
    ee.bloom_intensity = 0.08
    ee.bloom_threshold = 1.0
    ee.bloom_radius = 4.0
    ee.use_soft_shadows = True
    ee.shadow_cube_size = "1024"
    ee.shadow_cascade_size = "2048"
    sc.view_settings.view_transform = os.environ.get("VC_VIEW", "Standard")
    sc.view_settings.look = os.environ.get("VC_LOOK", "None")
    sc.view_settings.exposure = 0.0
    world = bpy.data.worlds.new("World")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (*rgb(sky), 1.0)
    bg.inputs["Strength"].default_value = float(os.environ.get("VC_WORLD", "0.62"))
    sc.world = world
    return sc


def sun(name, rot_deg, energy, hexstr, angle=8.0):
    ld = bpy.data.lights.new(name, "SUN")
    ld.energy = energy
    ld.color = rgb(hexstr)
    ld.angle = math.radians(angle)
    ld.use_contact_shadow = True
    ob = bpy.data.objects.new(name, ld)
    ob.rotation_euler = [math.radians(a) for a in rot_deg]
    bpy.context.scene.collection.objects.link(ob)
    return ob


def camera(loc, target, lens=50.0, ortho=None, shift=(0, 0)):
    cd = bpy.data.cameras.new("Cam")
    cd.lens = lens
    cd.clip_start, cd.clip_end = 0.05, 200
    if ortho:
        cd.type = "ORTHO"
        cd.ortho_scale = ortho
    cd.shift_x, cd.shift_y = shift
    ob = bpy.data.objects.new("Cam", cd)
    ob.location = loc
    d = Vector(target) - Vector(loc)
    ob.rotation_euler = d.to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(ob)
    bpy.context.scene.camera = ob
    return ob


def render(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sc = bpy.context.scene
    sc.render.filepath = path
    bpy.ops.render.render(write_still=True)


def bounds(objs):
    lo = Vector((1e9, 1e9, 1e9))
    hi = Vector((-1e9, -1e9, -1e9))
    for o in objs:
        if o.type != "MESH":
            continue
        for c in o.bound_box:
            w = o.matrix_world @ Vector(c)
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
    return lo, hi


def frame_icon(objs, cam, direction=(1.0, -1.35, 0.75), margin=1.12):
    """Aim an orthographic camera along direction so the objects fill the frame."""
    lo, hi = bounds(objs)
    centre = (lo + hi) / 2
    d = Vector(direction).normalized()
    cam.location = centre + d * 30
    cam.rotation_euler = (-d).to_track_quat("-Z", "Y").to_euler()
    bpy.context.view_layer.update()
    inv = cam.matrix_world.inverted()
    xs, ys = [], []
    for o in objs:
        if o.type != "MESH":
            continue
        for v in o.data.vertices:
            p = inv @ (o.matrix_world @ v.co)
            xs.append(p.x)
            ys.append(p.y)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    span = max(max(xs) - min(xs), max(ys) - min(ys)) * margin
    cam.data.type = "ORTHO"
    cam.data.ortho_scale = span
    cam.data.shift_x = cx / span
    cam.data.shift_y = cy / span


def icon_rig():
    """Lights and camera for the 256² icons: warm key, cool fill, soft rim."""
    setup_eevee(256, 256, transparent=True, sky="#FFF4EE", samples=32)
    sun("Key", (50, 10, 30), 2.3, "#FFF0DC", angle=10)
    sun("Fill", (60, -20, -120), 0.6, "#DCE6FF", angle=20)
    sun("Rim", (110, 0, 160), 0.9, "#FFE4F0", angle=10)
    return camera((5, -5, 4), (0, 0, 0.5))


def extrude_poly(points, depth, loc, material, bevel=0.0, rot=None, name="poly"):
    """A flat outline given as (x, z) points, extruded along y and centred on it."""
    bm = bmesh.new()
    f = bm.faces.new([bm.verts.new((x, 0, z)) for x, z in points])
    ext = bmesh.ops.extrude_face_region(bm, geom=[f])
    bmesh.ops.translate(bm, vec=(0, depth, 0),
                        verts=[v for v in ext["geom"] if isinstance(v, bmesh.types.BMVert)])
    bmesh.ops.translate(bm, vec=(0, -depth / 2, 0), verts=bm.verts)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    if bevel > 0:
        _bevel_all(bm, bevel, 2)
    bm.transform(_xform(loc, rot))
    return _obj_from_bm(bm, name, material)
