"""The world's props as templates (content/templates/<Name>.json: a mesh renderer on a mesh asset
and a collider) and where they stand: the town street, the ranch, the railway, the canyon and the
desert around them. build_world.py puts the placements under the world template."""
import math
import random

from common import write_json, obj, mesh_renderer, box_collider, instance
from layout import *

# name: (mesh, collider size, collider centre); None for props nothing bumps into.
PROPS = {
    "Saloon": ("Saloon", (13, 9, 12), (0, 4.5, -6)),
    "Bank": ("Bank", (11, 7.5, 11), (0, 3.75, -5.5)),
    "SheriffOffice": ("SheriffOffice", (8.5, 6.2, 9), (0, 3.1, -4.5)),
    "GeneralStore": ("GeneralStore", (11, 7, 11), (0, 3.5, -5.5)),
    "HouseRed": ("HouseRed", (7.5, 5, 8), (0, 2.5, -4)),
    "HouseTeal": ("HouseTeal", (7.5, 5, 8), (0, 2.5, -4)),
    "HouseSage": ("HouseSage", (8.5, 5, 9), (0, 2.5, -4.5)),
    "HouseCream": ("HouseCream", (7, 5, 8), (0, 2.5, -4)),
    "Stable": ("Stable", (12, 7, 12), (0, 3.5, -6)),
    "WaterTower": ("WaterTower", (4.4, 14, 4.4), (0, 7, 0)),
    "Sidewalk": ("Sidewalk", None, None),
    "HitchingPost": ("HitchingPost", (2.6, 1.1, 0.2), (0, 0.55, 0)),
    "Barrel": ("Barrel", (0.9, 1.0, 0.9), (0, 0.5, 0)),
    "Crate": ("Crate", (0.9, 0.9, 0.9), (0, 0.45, 0)),
    "WaterTrough": ("WaterTrough", (2.2, 0.6, 0.8), (0, 0.3, 0)),
    "CoveredWagon": ("Wagon", (2.2, 2.8, 4.2), (0, 1.4, 0.3)),
    "Fence": ("Fence", (4.2, 1.3, 0.2), (0, 0.65, 0)),
    "Lamppost": ("Lamppost", (0.2, 3.2, 0.2), (0, 1.6, 0)),
    "RailTrack": ("RailTrack", None, None),
    "TelegraphPole": ("TelegraphPole", (0.3, 7, 0.3), (0, 3.5, 0)),
    "Platform": ("Platform", (3.8, 0.8, 20), (0, 0.4, 0)),
    "CactusSaguaro": ("CactusSaguaro", (0.7, 5, 0.7), (0, 2.5, 0)),
    "CactusPricklyPear": ("CactusPricklyPear", None, None),
    "CactusBarrel": ("CactusBarrel", (0.8, 0.9, 0.8), (0, 0.45, 0)),
    "RockA": ("RockA", (2.6, 1.2, 2.2), (0, 0.5, 0)),
    "RockB": ("RockB", (4.4, 1.6, 3.4), (0, 0.7, 0)),
    "RockC": ("RockC", None, None),
    "RockSpire": ("RockSpire", (3.6, 13, 3.6), (0, 6.5, 0)),
    "Boulders": ("Boulders", (4.6, 1.6, 3.0), (0.2, 0.7, 0.3)),
    "DeadTree": ("DeadTree", (0.5, 3, 0.5), (0, 1.5, 0)),
    "Tumbleweed": ("Tumbleweed", None, None),
    "DryGrass": ("DryGrass", None, None),
    "MesaWide": ("MesaWide", None, None),
    "MesaTall": ("MesaTall", None, None),
    "Butte": ("Butte", None, None),
    "Trestle": ("Trestle", None, None),
}

# The breeze the tumbleweeds roll on (metres a second, east by north) and how far each rolls.
WIND = (2.2, 0, 0.9)
TUMBLE = 40

# Props scattered over open ground sit on it when they wake (SnapToTerrain).
SNAPPED = {"DryGrass", "CactusSaguaro", "CactusPricklyPear", "CactusBarrel", "RockA", "RockB", "RockC", "DeadTree",
           "Tumbleweed", "MesaWide", "MesaTall", "Butte", "TelegraphPole", "RockSpire", "Boulders"}
# Far things cast shadows nobody sees; the shadow map stays for what is near.
NO_SHADOWS = {"DryGrass", "MesaWide", "MesaTall", "Butte", "RockC", "Tumbleweed", "Sidewalk", "RailTrack"}


def prop_template(name):
    mesh, size, centre = PROPS[name]
    components = [mesh_renderer(asset=mesh, shadows=name not in NO_SHADOWS)]
    if size:
        components.append(box_collider(size, centre))
    if name == "Tumbleweed":
        components.append({"type": "WindBlown", "wind": list(WIND), "travel": TUMBLE})
    if name in SNAPPED:
        snap = {"type": "SnapToTerrain", "offset": -0.6 if name.startswith("Mesa") or name == "Butte" else -0.05}
        if name.startswith("Rock") and name != "RockSpire":
            snap["alignToSlope"] = True
        components.append(snap)
    return {"format": 1, "object": obj(name, components=components)}


def saloon_template():
    # The swinging doors hang in the doorway, each leaf hinged at its outer edge: they sway in the
    # breeze and swing open for the player.
    t = prop_template("Saloon")
    doors = []
    for side, x, flip in (("DoorLeft", -1.1, 0), ("DoorRight", 1.1, 180)):
        doors.append(obj(side, position=(x, 1.5, 0.12), rotation=(0, flip, 0), components=[
            {"type": "SwingingDoor", "leafWidth": 1.05, "reach": 1.6}], children=[
            obj("Leaf", components=[mesh_renderer(asset="SaloonDoor"),
                                    {"type": "ClipPlayer", "defaultClip": "SaloonDoorSway", "speed": 1.0 if flip else 0.9}])]))
    t["object"]["children"] = doors
    return t


def windmill_template():
    return {"format": 1, "object": obj("Windmill", components=[
        mesh_renderer(asset="WindmillTower"), box_collider((2.2, 10, 2.2), (0, 5, 0))], children=[
        obj("Blades", position=(0, 10.4, 0.55), components=[
            mesh_renderer(asset="WindmillBlades"),
            {"type": "ClipPlayer", "defaultClip": "WindmillSpin"}])])}


def write_clips():
    # Clips keyed on the object's own transform (the empty path).
    write_json("animations/WindmillSpin.json", {"format": 1, "length": 6.0, "loop": True, "curves": [
        {"path": "", "property": "rotation", "keys": [[t * 1.5, [0, 0, -90 * t]] for t in range(5)]}]})
    write_json("animations/SaloonDoorSway.json", {"format": 1, "length": 4.0, "loop": True, "curves": [
        {"path": "", "property": "rotation",
         "keys": [[0, [0, 0, 0]], [1.1, [0, 9, 0]], [2.0, [0, 2, 0]], [2.9, [0, 6, 0]], [4.0, [0, 0, 0]]]}]})


def at(name, x, z, yaw=0.0, y=0.0, scale=None, label=None):
    return instance(name, label or name, position=(x, y, z), rotation=(0, yaw, 0) if yaw else None,
                    scale=(scale, scale, scale) if scale else None)


# --- The town --------------------------------------------------------------------------------
FRONT = 11.0  # the facades stand this far either side of the street's middle


def street():
    west = [("HouseRed", -60), ("GeneralStore", -44), ("Saloon", -25), ("HouseCream", -9), ("Stable", 8),
            ("HouseSage", 26), ("HouseTeal", 42), ("HouseRed", 57)]
    east = [("HouseTeal", -62), ("HouseSage", -50), ("Bank", -35), ("SheriffOffice", -20), ("GeneralStore", -5),
            ("HouseCream", 10), ("HouseRed", 24), ("Saloon", 43)]
    items = []
    for name, z in west:
        items.append(at(name, STREET_X - FRONT, z, 90))
    for name, z in east:
        items.append(at(name, STREET_X + FRONT, z, -90))
    # Boardwalks in front of every facade, hitching posts and troughs at the kerb, lamps between.
    for side in (-1, 1):
        for k in range(14):
            items.append(at("Sidewalk", STREET_X + side * (FRONT - 1.3), -66 + k * 10))
        for z in (-52, -30, -14, 18, 34, 50):
            items.append(at("HitchingPost", STREET_X + side * (FRONT - 3.2), z + side * 2, 90))
        for z in (-40, -2, 30):
            items.append(at("WaterTrough", STREET_X + side * (FRONT - 3.3), z + side * 5, 90))
        for z in (-58, -36, -16, 4, 24, 44, 64):
            items.append(at("Lamppost", STREET_X + side * (FRONT - 2.75), z, 0 if side < 0 else 180))
    rnd = random.Random(21)
    # Barrels and crates on the boardwalks and against the walls.
    for side in (-1, 1):
        for z in (-47, -29, -21, -3, 14, 31, 47, 60):
            x = STREET_X + side * (FRONT - 0.6)
            items.append(at("Barrel", x, z + rnd.uniform(-1, 1), rnd.uniform(0, 360), y=0.36))
            if rnd.random() < 0.6:
                items.append(at("Barrel", x, z + 1.0 + rnd.uniform(0, 0.3), rnd.uniform(0, 360), y=0.36))
            if rnd.random() < 0.7:
                items.append(at("Crate", x, z - 1.4, rnd.uniform(-15, 15), y=0.36))
    # Wagons standing in the street and behind the stable.
    items.append(at("CoveredWagon", STREET_X - 5.5, -12, 8))
    items.append(at("CoveredWagon", STREET_X + 5.8, 30, 172))
    items.append(at("CoveredWagon", STREET_X - 24, 12, 95))
    # Behind the east row: the water tower; behind the west row: the windmill and corral.
    items.append(at("WaterTower", STREET_X + 27, -12))
    items.append(at("Windmill", STREET_X - 30, 36, 30))
    items.append(at("WaterTrough", STREET_X - 27, 32, 30))
    # Back-lot fences behind each row.
    for side in (-1, 1):
        for k in range(26):
            items.append(at("Fence", STREET_X + side * 24, -62 + k * 4.2, 90))
    # Crates and barrels in the back lots.
    for (x, z) in ((-22, -40), (23, -48), (22, 8), (-21, -20), (21, 40)):
        items.append(at("Crate", x, z, rnd.uniform(0, 90)))
        items.append(at("Crate", x + 1.0, z + 0.2, rnd.uniform(0, 90)))
        items.append(at("Crate", x + 0.5, z, rnd.uniform(0, 90), y=0.9))
        items.append(at("Barrel", x - 1.2, z + 1.0, rnd.uniform(0, 360)))
    return items


def ranch():
    x0, _, z0 = RANCH
    items = [at("Stable", x0 - 10, z0 + 22, 180), at("HouseCream", x0 + 14, z0 + 20, 180),
             at("WaterTrough", x0 - 2, z0 + 4, 0), at("Windmill", x0 + 24, z0 + 6, 200), at("CoveredWagon", x0 + 6, z0 + 12, 60)]
    # The corral: a fence ring of 4.2 m panels.
    w, d = 38, 30
    for k in range(int(w / 4.2)):
        x = x0 - w / 2 + 2.1 + k * 4.2
        items.append(at("Fence", x, z0 - d / 2))
        if abs(x - x0) > 4:  # the gate gap on the north side
            items.append(at("Fence", x, z0 + d / 2))
    for k in range(int(d / 4.2)):
        z = z0 - d / 2 + 2.1 + k * 4.2
        items.append(at("Fence", x0 - w / 2, z, 90))
        items.append(at("Fence", x0 + w / 2, z, 90))
    for (dx, dz) in ((-8, -6), (9, -3), (3, 8)):
        items.append(at("Barrel", x0 + dx, z0 + dz))
    return items


def railway():
    items = []
    for k in range(50):
        items.append(at("RailTrack", -588 + k * 24, RAIL_Z, 90, y=0.0))
    for k in range(40):
        items.append(at("TelegraphPole", -590 + k * 30, RAIL_Z - 7))
    items.append(at("Platform", STREET_X + 14, RAIL_Z - 4.5, -90))
    items.append(at("WaterTower", STREET_X + 34, RAIL_Z - 10))
    return items


def canyon_floor_x(z):
    """The middle of the canyon's floor at z (the floor bends east north of z = -40)."""
    if z < -40:
        return CANYON_X - 10 + 10 * (z - CANYON_SOUTH) / (-40 - CANYON_SOUTH)
    return CANYON_X + 30 * (z + 40) / (CANYON_NORTH + 40)


def canyon():
    rnd = random.Random(9)
    items = []
    # Spires and boulders along the canyon floor, off the riders' line.
    for k in range(14):
        z = CANYON_SOUTH + 20 + k * 24
        x = canyon_floor_x(z) + rnd.choice((-1, 1)) * rnd.uniform(7.5, 9.5)
        items.append(at("RockSpire" if k % 3 == 0 else "Boulders", x, z, rnd.uniform(0, 360),
                        scale=round(rnd.uniform(0.8, 1.3), 2)))
    for k in range(20):
        z = CANYON_SOUTH + rnd.uniform(0, CANYON_NORTH - CANYON_SOUTH)
        x = canyon_floor_x(z) + rnd.choice((-1, 1)) * rnd.uniform(5, 9.5)
        items.append(at(rnd.choice(("RockA", "RockB", "RockC")), x, z, rnd.uniform(0, 360)))
    return items


def clear_of_paths(x, z):
    if abs(x - STREET_X) < 45 and STREET_SOUTH - 50 < z < RAIL_Z:
        return False
    if abs(z - RAIL_Z) < 14 or abs(x - STREET_X) < 9:
        return False
    if abs(x - CANYON_X) < 70 and CANYON_SOUTH - 90 < z < CANYON_NORTH + 90:
        return False
    if math.hypot(x - RANCH[0], z - RANCH[2]) < 40:
        return False
    for (lx, _, lz) in LEVEL_ORIGINS.values():
        if abs(x - lx) < 22 and lz - 20 < z < lz + 60:
            return False
    return abs(x) < 470 and abs(z) < 470


def open_ground(x, z):
    """Anywhere but the town's street and lots, the rail bed, the canyon floor and a level's line."""
    if abs(x - STREET_X) < 30 and STREET_SOUTH - 10 < z < STREET_NORTH + 10:
        return False
    if abs(z - RAIL_Z) < 8 or abs(x - STREET_X) < 7:
        return False
    if abs(x - CANYON_X) < 70 and CANYON_SOUTH - 90 < z < CANYON_NORTH + 90:
        return False
    for (lx, _, lz) in LEVEL_ORIGINS.values():
        if abs(x - lx) < 6 and lz - 10 < z < lz + 60:
            return False
    return True


def desert():
    rnd = random.Random(1877)
    items = []
    kinds = [("CactusSaguaro", 60), ("CactusPricklyPear", 40), ("CactusBarrel", 35), ("RockA", 30), ("RockB", 20),
             ("RockC", 40), ("DeadTree", 14), ("Tumbleweed", 16)]
    for name, count in kinds:
        placed = 0
        while placed < count:
            # Denser near the town and the levels, thinning out into the distance.
            r = 30 + 420 * rnd.random() ** 1.6
            a = rnd.uniform(0, 2 * math.pi)
            x, z = math.cos(a) * r, math.sin(a) * r
            if not clear_of_paths(x, z):
                continue
            along = (WIND[0] / math.hypot(WIND[0], WIND[2]), WIND[2] / math.hypot(WIND[0], WIND[2]))
            if name == "Tumbleweed" and not all(clear_of_paths(x + along[0] * k, z + along[1] * k)
                                                for k in range(0, TUMBLE + 1, 4)):
                continue  # its whole run stays clear of the town and the levels
            items.append(at(name, x, z, rnd.uniform(0, 360), scale=round(rnd.uniform(0.8, 1.25), 2)))
            placed += 1
    # Small things that nothing bumps into, also along the levels' ways (but off the street, the
    # rail bed and the level's own line), so the ground near the riders is not bare.
    placed = 0
    while placed < 260:
        r = 20 + 330 * rnd.random() ** 1.3
        a = rnd.uniform(0, 2 * math.pi)
        x, z = math.cos(a) * r, math.sin(a) * r
        if not open_ground(x, z):
            continue
        items.append(at("DryGrass" if placed % 3 else "RockC", x, z, rnd.uniform(0, 360),
                        scale=round(rnd.uniform(0.8, 1.6), 2)))
        placed += 1
    # Around each level's start, where the player looks first.
    for (lx, _, lz) in LEVEL_ORIGINS.values():
        placed = 0
        for _ in range(400):  # the canyon and the town leave some levels no open ground
            if placed == 24:
                break
            x, z = lx + rnd.uniform(-45, 45), lz + rnd.uniform(-25, 70)
            if not open_ground(x, z) or abs(x - lx) < 9:
                continue
            items.append(at(("DryGrass", "DryGrass", "RockC", "CactusPricklyPear")[placed % 4], x, z,
                            rnd.uniform(0, 360), scale=round(rnd.uniform(0.8, 1.5), 2)))
            placed += 1
    # Mesas and buttes on the rising ground at the edge of the map.
    for k, (name, a, r) in enumerate([("MesaWide", 200, 520), ("Butte", 225, 470), ("MesaTall", 250, 540),
                                      ("MesaWide", 300, 500), ("Butte", 320, 540), ("MesaTall", 20, 520),
                                      ("MesaWide", 60, 540), ("Butte", 110, 500), ("MesaTall", 140, 530),
                                      ("MesaWide", 165, 560), ("Butte", 350, 480), ("MesaTall", 275, 470)]):
        x, z = math.cos(math.radians(a)) * r, math.sin(math.radians(a)) * r
        items.append(at(name, x, z, rnd.uniform(0, 360), scale=round(rnd.uniform(0.9, 1.2), 2)))
    return items


def town_objects():
    return [obj("Town", children=street()), obj("Ranch", children=ranch()), obj("Railway", children=railway()),
            obj("CanyonRocks", children=canyon()), obj("Desert", children=desert())]


def write_templates():
    for name in PROPS:
        if name == "Saloon":
            write_json("templates/Saloon.json", saloon_template())
        else:
            write_json(f"templates/{name}.json", prop_template(name))
    write_json("templates/Windmill.json", windmill_template())
    write_clips()
