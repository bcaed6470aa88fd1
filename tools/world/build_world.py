"""Writes the gameplay world's template (content/templates/SundownWorld.json): the terrain with
its flattened town, rail bed and canyon, and the navigation areas the levels' riders use."""
from common import write_json, obj, instance
from layout import *
import build_town

SAND = [0.87, 0.63, 0.40, 1]
DIRT = [0.70, 0.50, 0.34, 0.8]
BALLAST = [0.52, 0.42, 0.36, 1]


def flatten(a, b, width, falloff, color=None, y=0):
    s = {"kind": "Flatten", "from": [a[0], y, a[1]], "to": [b[0], y, b[1]], "width": width, "falloff": falloff}
    if color:
        s["color"] = color
    return s


def raise_(a, b, height, width, falloff):
    return {"kind": "Raise", "from": [a[0], 0, a[1]], "to": [b[0], 0, b[1]], "width": width,
            "falloff": falloff, "height": height}


def terrain_shapes():
    shapes = []
    # The canyon: a long ridge with the river-cut floor through it.
    shapes.append(raise_((CANYON_X - 10, CANYON_SOUTH), (CANYON_X, -40), 38, 80, 60))
    shapes.append(raise_((CANYON_X, -40), (CANYON_X + 30, CANYON_NORTH), 42, 80, 60))
    shapes.append(flatten((CANYON_X - 10, CANYON_SOUTH - 90), (CANYON_X - 10, CANYON_SOUTH), 28, 16, DIRT))
    shapes.append(flatten((CANYON_X - 10, CANYON_SOUTH), (CANYON_X, -40), 24, 10, DIRT))
    shapes.append(flatten((CANYON_X, -40), (CANYON_X + 30, CANYON_NORTH), 24, 10, DIRT))
    shapes.append(flatten((CANYON_X + 30, CANYON_NORTH), (CANYON_X + 60, CANYON_NORTH + 90), 28, 16, DIRT))
    # The town and its street.
    shapes.append(flatten((STREET_X, STREET_SOUTH - 20), (STREET_X, STREET_NORTH + 20), 90, 40))
    shapes.append(flatten((STREET_X, STREET_SOUTH - 60), (STREET_X, RAIL_Z - 6), 9, 5, DIRT))
    # The rail bed, cut straight through everything.
    shapes.append(flatten((-600, RAIL_Z), (600, RAIL_Z), 12, 22, BALLAST))
    # The ranch and the levels' own stretches of ground.
    shapes.append(flatten((RANCH[0], RANCH[2]), (RANCH[0], RANCH[2]), 70, 35))
    shapes.append(flatten((RANCH[0] + 40, RANCH[2]), (STREET_X - 30, RANCH[2] - 10), 8, 6, DIRT))
    for name, (x, y, z) in LEVEL_ORIGINS.items():
        if name in ("Level_09",):
            continue
        shapes.append(flatten((x, z - 15), (x, z + 50), 50, 30))
    return shapes


def nav_areas():
    areas = [
        ("TownArea", (STREET_X, 0, 0), (170, 0, 240)),
        ("RanchArea", (RANCH[0], 0, RANCH[2]), (130, 0, 120)),
        ("RailArea", (-60, 0, RAIL_Z - 20), (220, 0, 80)),
        ("CanyonArea", (CANYON_X, 0, -120), (50, 0, 260)),
    ]
    for name, (x, y, z) in LEVEL_ORIGINS.items():
        if name in ("Level_02", "Level_03", "Level_06", "Level_08", "Level_09", "Level_04", "Level_07"):
            continue
        areas.append((name + "Area", (x, 0, z + 15), (90, 0, 110)))
    return [obj(n, position=p, components=[{"type": "TerrainNavArea", "size": list(s)}]) for n, p, s in areas]


def navigation():
    # Kept in the scene file itself, beside the levels that use it.
    return obj("Navigation", components=[{"type": "NavMeshSurface"}], children=nav_areas())


def world():
    terrain = obj("Terrain", components=[{
        "type": "Terrain",
        "size": [TERRAIN_SIZE, 0, TERRAIN_SIZE],
        "resolution": TERRAIN_RESOLUTION,
        "heightScale": 16,
        "seed": 1877,
        "noiseScale": 260,
        "octaves": 4,
        "edgeHeight": 70,
        "edgeWidth": 260,
        "shapes": terrain_shapes(),
        "lowColor": SAND,
        "highColor": [0.80, 0.50, 0.33, 1],
        "rockColor": [0.66, 0.33, 0.22, 1],
        "colorHeight": 30,
        "rockSlope": 28,
        "chunkQuads": 30,
    }, {"type": "MeshCollider"}])
    return obj("SundownWorld", children=[terrain] + build_town.town_objects())


if __name__ == "__main__":
    build_town.write_templates()
    write_json("templates/SundownWorld.json", {"format": 1, "object": world()})
    write_json("materials/Painted.json", {"mainColor": [1, 1, 1, 1]}, indent=None)
