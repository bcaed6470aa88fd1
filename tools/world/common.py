"""Small helpers for writing content files the way the repository keeps them."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def write_json(relative, data, indent=1):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=indent, ensure_ascii=False)
        f.write("\n")


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if position is not None:
        o["position"] = [round(float(v), 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(float(v), 3) for v in rotation]
    if scale is not None:
        o["scale"] = [round(float(v), 3) for v in scale]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh_renderer(asset=None, primitive=None, material="Painted", shadows=True):
    c = {"type": "MeshRenderer"}
    if asset:
        c["meshAsset"] = asset
    if primitive:
        c["mesh"] = primitive
    c["materials"] = [material]
    if not shadows:
        c["castShadows"] = False
    return c


def box_collider(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": [round(float(v), 3) for v in size],
            "center": [round(float(v), 3) for v in center]}


def instance(template, name=None, position=None, rotation=None, scale=None):
    o = {"template": template, "name": name or template}
    if position is not None:
        o["position"] = [round(float(v), 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(float(v), 3) for v in rotation]
    if scale is not None:
        o["scale"] = [round(float(v), 3) for v in scale]
    return o
