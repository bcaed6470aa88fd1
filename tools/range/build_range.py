"""Writes the shooting range: the scene RangeScene, the first-person weapon models (templates), their
clips (animations) and materials.

    python3 tools/range/build_range.py

The weapons are low-poly models of parts under a "Model" object that the clips key, so the
weapon's own object stays free for the pose moves and the kick its component does. Every part of
a weapon sits on the layer "FirstPersonWeapon", which only the weapon camera draws.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "world"))
import common  # noqa: E402
from common import obj, write_json  # noqa: E402

# Another content folder (a scratch copy) can be written instead of the repository's.
if os.environ.get("RANGE_CONTENT"):
    common.CONTENT = os.path.abspath(os.environ["RANGE_CONTENT"])

WEAPON_LAYER = "FirstPersonWeapon"
WEAPON_BIT = 1 << 30
PLAYER_BIT = 1 << 8
IGNORE_RAYCAST_BIT = 1 << 2
SHOT_MASK = ~(WEAPON_BIT | PLAYER_BIT | IGNORE_RAYCAST_BIT)

# The range's own materials ("Brass", "Skin" and "Plank" are the game's shared ones).
MATERIALS = {
    "GunWood": [0.42, 0.22, 0.1, 1],
    "GunSteel": [0.32, 0.33, 0.36, 1],
    "Sleeve": [0.5, 0.3, 0.17, 1],
    "BowWood": [0.55, 0.33, 0.14, 1],
    "BowString": [0.9, 0.86, 0.74, 1],
    "Feather": [0.85, 0.2, 0.12, 1],
    "MuzzleFlash": {"mainColor": [1, 0.86, 0.45, 1], "colors": {"_RimColor": [1, 0.55, 0.1, 1]}},
    "Stone": [0.58, 0.55, 0.5, 1],
    "SteelPlate": [0.5, 0.52, 0.55, 1],
    "Bottle": [0.45, 0.7, 0.55, 0.55],
    "WaterBarrel": [0.2, 0.42, 0.6, 1],
    "StrawDummy": [0.8, 0.3, 0.22, 1],
    "Hay": [0.86, 0.72, 0.36, 1],
    "TargetPaper": [0.93, 0.88, 0.76, 1],
    "Bullseye": [0.75, 0.12, 0.08, 1],
    "Crate": [0.66, 0.46, 0.24, 1],
    "AmmoBox": [0.35, 0.45, 0.22, 1],
    "GrenadeIron": [0.25, 0.28, 0.22, 1],
    "FuseGlow": [0.95, 0.5, 0.1, 1],
    "Backstop": [0.48, 0.3, 0.16, 1],
    "BulletHole": [0.08, 0.07, 0.06, 1],
    "WoodHole": [0.2, 0.11, 0.05, 1],
    "Dent": [0.78, 0.78, 0.8, 1],
    "Crack": [0.95, 0.97, 0.97, 1],
    "Wound": [0.35, 0.04, 0.03, 1],
}


def r3(v):
    return [round(float(x), 4) for x in v]


def part(name, primitive, position, size, material, rotation=None, children=None, active=None):
    """A mesh part. `size` is the part's extent: box sides, sphere diameters, or for a cylinder
    (diameter, length, diameter) with its length along its local y."""
    scale = list(size)
    if primitive == "Cylinder":
        scale = [size[0], size[1] / 2, size[2]]
    o = obj(name, position=position, rotation=rotation, scale=scale,
            components=[{"type": "MeshRenderer", "mesh": primitive, "materials": [material],
                         "castShadows": False}],
            children=children)
    if active is not None:
        o["active"] = active
    return o


def tube(name, position, diameter, length, material, axis="z", extra_rotation=(0, 0, 0), active=None):
    """A cylinder lying along the model's z (a barrel) or x."""
    rot = {"z": [90, 0, 0], "x": [0, 0, 90], "y": [0, 0, 0]}[axis]
    rot = [rot[i] + extra_rotation[i] for i in range(3)]
    return part(name, "Cylinder", position, [diameter, length, diameter], material, rotation=rot, active=active)


def set_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        set_layer(c, layer)
    return o


def flash(name, position, size=0.07):
    """A muzzle flash: a bright cone of fire with four short tongues and a glow light, hidden until a
    shot (the weapon turns it a random amount about the barrel each time)."""
    tongues = [part("Tongue%d" % i, "Box", [0, 0, size * 0.3], [size * 1.2, size * 0.12, size * 0.3],
                    "MuzzleFlash", rotation=[0, 0, a]) for i, a in enumerate((0, 45, 90, 135))]
    return obj(name, position=position, active=False, children=[
        part("Core", "Sphere", [0, 0, size * 0.7], [size * 0.7, size * 0.7, size * 1.8], "MuzzleFlash"),
        part("Burst", "Sphere", [0, 0, size * 0.2], [size * 0.9, size * 0.9, size * 0.5], "MuzzleFlash")] + tongues + [
        obj("Glow", position=[0, 0, size], components=[
            {"type": "Light", "lightType": "Point", "color": [1, 0.72, 0.35, 1], "intensity": 3, "range": 4}]),
    ])


def smoke(name, position, amount=8):
    """The hidden smoke emitter at a muzzle: each shot lets a copy of it go."""
    return obj(name, position=position, active=False, components=[{
        "type": "ParticleSystem", "duration": 0.1, "startLifetime": [0.5, 1.0], "startSpeed": [0.3, 0.9],
        "startSize": [0.025, 0.045], "sizeEnd": 3, "startColor": [0.8, 0.77, 0.72, 0.35],
        "endColor": [0.86, 0.84, 0.8, 0], "gravityModifier": -0.04, "drag": 2.5,
        "bursts": [{"time": 0, "count": amount}], "direction": [0, 0.2, 1], "spreadAngle": 25,
        "destroyWhenDone": True, "maxParticles": 20}])


def hand(name, position, rotation=(0, 0, 0)):
    """A gloved hand with its sleeve running back out of view."""
    return obj(name, position=position, rotation=list(rotation), children=[
        part("Glove", "Box", [0, 0, 0], [0.05, 0.055, 0.085], "Skin"),
        part("Thumb", "Box", [-0.028, 0.018, 0.02], [0.018, 0.018, 0.05], "Skin"),
        tube("Sleeve", [0.01, -0.02, -0.16], 0.075, 0.24, "Sleeve", extra_rotation=(-8, 0, 0)),
    ])


# ---------------------------------------------------------------------------------------------
# Clips

CLIPS = {}


def clip(name, length, curves, loop=False):
    CLIPS[name] = {"format": 1, "length": round(length, 4), "loop": loop, "curves": curves}
    return name


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 4), r3(v)] for t, v in keys]}


REST = [0, 0, 0]


def ready_clip(name, length=0.5, path="Model"):
    return clip(name, length, [
        curve(path, "position", [(0, [0, -0.22, -0.05]), (length * 0.75, [0, 0.006, 0]), (length, REST)]),
        curve(path, "rotation", [(0, [35, 0, 10]), (length * 0.75, [-3, 0, 0]), (length, REST)]),
    ])


def hide_clip(name, length=0.3, path="Model"):
    return clip(name, length, [
        curve(path, "position", [(0, REST), (length, [0, -0.25, -0.05])]),
        curve(path, "rotation", [(0, REST), (length, [35, 0, 10])]),
    ])


def kick_clip(name, length, back=0.03, up=10, path="Model", extra=None):
    """A shot: the gun jumps back and up at once, then settles."""
    curves = [
        curve(path, "position", [(0, REST), (0.04, [0, 0.01, -back]), (length * 0.6, [0, 0.002, -back * 0.2]),
                                 (length, REST)]),
        curve(path, "rotation", [(0, REST), (0.04, [-up, 0, 0]), (length * 0.6, [-up * 0.15, 0, 0]),
                                 (length, REST)]),
    ]
    return clip(name, length, curves + (extra or []))


def tilt_clip(name, length, start, end, path="Model", extra=None):
    """Moves the model from one held pose to another (into and out of a reload)."""
    (p0, r0), (p1, r1) = start, end
    curves = [curve(path, "position", [(0, p0), (length, p1)]), curve(path, "rotation", [(0, r0), (length, r1)])]
    return clip(name, length, curves + (extra or []))


def hold_clip(name, length, pose, jiggle, path="Model", extra=None):
    """A load while the gun is held in its reload pose: a small push as the cartridge goes in."""
    p, r = pose
    push = [p[0], p[1] + jiggle[1], p[2] + jiggle[2]]
    curves = [
        curve(path, "position", [(0, p), (length * 0.45, push), (length, p)]),
        curve(path, "rotation", [(0, r), (length * 0.45, [r[0] + jiggle[0], r[1], r[2]]), (length, r)]),
    ]
    return clip(name, length, curves + (extra or []))


def swap_clip(name, length, low, path="Model", extra=None):
    """A full reload: down into the loading pose, hold, and back up."""
    p, r = low
    curves = [
        curve(path, "position", [(0, REST), (length * 0.25, p), (length * 0.7, [p[0], p[1] - 0.01, p[2]]),
                                 (length, REST)]),
        curve(path, "rotation", [(0, REST), (length * 0.25, r), (length * 0.7, [r[0] + 4, r[1], r[2]]),
                                 (length, REST)]),
    ]
    return clip(name, length, curves + (extra or []))


# ---------------------------------------------------------------------------------------------
# Weapons. Each returns (template name, template root object). Poses are for the weapon camera's
# 32° field of view; the model's origin is where the hand holds it.



def weapon_root(name, component, clips, model_children, extra_children, extra_components=None):
    comps = [{"type": "ClipPlayer", "clips": clips, "playAutomatically": False}]
    comps += extra_components or []
    comps.append(component)
    component["myAudioSource"] = "./Handling"
    speakers = [obj("Handling", components=[{"type": "AudioSource", "volume": 0.9}]),
                obj("Firing", components=[{"type": "AudioSource"}])]
    if "fireAudioSource1" in component:
        component["fireAudioSource1"] = "./Firing"
        component["fireAudioSource2"] = "./Firing2"
        speakers.append(obj("Firing2", components=[{"type": "AudioSource"}]))
    else:
        component["fireAudioSource"] = "./Firing"
    root = obj(name, position=component.get("normalposition"), active=False,
               components=comps,
               children=[obj("Model", children=model_children)] + speakers + extra_children)
    return set_layer(root, WEAPON_LAYER)




def firearm_fields(c, normal, aim, run, retract, fov_aim=45, weapon_fov_aim=20):
    c.update({
        "normalposition": normal, "aimposition": aim, "runposition": run, "retractPos": retract,
        "aimFOV": fov_aim, "weaponaimFOV": weapon_fov_aim,
        "muzzle": "./Model/Flash", "muzzlesmoke": "./Model/Smoke",
        "shell": "template:FPShell", "shellPos": "./Model/ShellPos",
    })
    return c


def revolver_model(prefix=""):
    return [
        part("Frame", "Box", [0, 0.005, 0.0], [0.034, 0.05, 0.1], "GunSteel"),
        tube("Barrel", [0, 0.014, 0.13], 0.022, 0.17, "GunSteel"),
        tube("Rod", [0, -0.004, 0.1], 0.009, 0.1, "GunSteel"),
        obj("Cylinder", position=[0, 0.006, 0.02], children=[
            tube("Drum", [0, 0, 0], 0.05, 0.055, "GunSteel"),
            tube("Flute", [0, 0.018, 0], 0.012, 0.056, "GunMetal"),
        ]),
        part("Grip", "Box", [0, -0.055, -0.05], [0.03, 0.085, 0.04], "GunWood", rotation=[-18, 0, 0]),
        part("Hammer", "Box", [0, 0.035, -0.045], [0.01, 0.024, 0.018], "GunMetal", rotation=[-20, 0, 0]),
        part("Guard", "Box", [0, -0.032, 0.0], [0.008, 0.016, 0.045], "GunSteel"),
        part("Sight", "Box", [0, 0.03, 0.21], [0.004, 0.01, 0.006], "GunSteel"),
        part("Notch", "Box", [0, 0.033, -0.03], [0.014, 0.006, 0.006], "GunSteel"),
    ]


def build_revolver():
    c = firearm_fields({"type": "revolver"}, [0.2, -0.15, 0.7], [0, -0.035, 0.9], [0.12, -0.22, 0.55],
                       [0.2, -0.6, 0.5])
    pose = ([0.02, 0.03, -0.02], [-40, 0, 35])
    c.update({
        "currentammo": 6, "ammo": 36, "fireAnimSpeed": 1.0, "recoil": 6, "damage": 55, "range": 80,
        "spreadNormal": 0.03, "spreadAim": 0.008, "inaccuracy": 0.03,
        "fireSound": "RevolverShot", "emptySound": "EmptyClick", "readySound": "WeaponReady",
        "toreloadSound": "Reload", "reloadonceSound": "Reload", "reloadlastSound": "WeaponReady",
        "readyAnim": ready_clip("Revolver_Ready"), "hideAnim": hide_clip("Revolver_Hide"),
        "fireAnim": kick_clip("Revolver_Fire", 0.55, 0.03, 14, extra=[
            curve("Model/Hammer", "rotation", [(0, [-20, 0, 0]), (0.03, [15, 0, 0]), (0.4, [15, 0, 0]),
                                               (0.55, [-20, 0, 0])]),
            curve("Model/Cylinder", "rotation", [(0, [0, 0, 0]), (0.35, [0, 0, 0]), (0.55, [0, 0, 60])])]),
        "toreloadAnim": tilt_clip("Revolver_ToReload", 0.8, (REST, REST), pose, extra=[
            curve("Model/Cylinder", "position", [(0, [0, 0.006, 0.02]), (0.3, [0, 0.006, 0.02]),
                                                 (0.6, [-0.045, 0.0, 0.02])])]),
        "reloadonceAnim": hold_clip("Revolver_LoadOne", 0.55, pose, [4, 0.006, 0.01], extra=[
            curve("Model/Cylinder", "position", [(0, [-0.045, 0, 0.02]), (0.55, [-0.045, 0, 0.02])]),
            curve("Model/Cylinder", "rotation", [(0, [0, 0, 0]), (0.3, [0, 0, 0]), (0.55, [0, 0, 60])])]),
        "reloadlastAnim": tilt_clip("Revolver_Close", 0.7, pose, (REST, REST), extra=[
            curve("Model/Cylinder", "position", [(0, [-0.045, 0, 0.02]), (0.3, [0, 0.006, 0.02]),
                                                 (0.7, [0, 0.006, 0.02])])]),
        "reloadbullet1": "./Model/Cylinder/Bullet1", "reloadbullet2": "./Model/Cylinder/Bullet2",
        "shellejectdelay": 0.35,
    })
    model = revolver_model()
    for m in model:
        if m["name"] == "Cylinder":
            m["children"] += [
                tube("Bullet1", [0.0, -0.03, 0.0], 0.012, 0.05, "Brass", active=False),
                tube("Bullet2", [0.0, -0.03, -0.01], 0.012, 0.05, "Brass", active=False),
            ]
    model += [flash("Flash", [0, 0.014, 0.22], 0.06), smoke("Smoke", [0, 0.014, 0.23]),
              obj("ShellPos", position=[0, 0.006, 0.0], rotation=[0, 0, 0]), hand("Hand", [0.002, -0.06, -0.05])]
    clips = [c["readyAnim"], c["hideAnim"], c["fireAnim"], c["toreloadAnim"], c["reloadonceAnim"],
             c["reloadlastAnim"]]
    return "FPRevolver", weapon_root("Revolver", c, clips, model, [])


def rifle_model(length=0.62, wood="GunWood"):
    return [
        part("Receiver", "Box", [0, 0.0, 0.0], [0.034, 0.06, 0.16], "GunSteel"),
        tube("Barrel", [0, 0.016, length / 2 + 0.08], 0.02, length, "GunSteel"),
        tube("Magazine", [0, -0.006, length / 2 + 0.04], 0.016, length - 0.08, "GunSteel"),
        part("Forestock", "Box", [0, -0.008, 0.2], [0.036, 0.034, 0.2], wood),
        part("Stock", "Box", [0, -0.035, -0.2], [0.036, 0.07, 0.26], wood, rotation=[8, 0, 0]),
        obj("Lever", position=[0, -0.03, -0.02], children=[
            part("Loop", "Box", [0, -0.02, 0.0], [0.01, 0.012, 0.09], "GunSteel"),
            part("Grip", "Box", [0, -0.01, -0.05], [0.01, 0.03, 0.012], "GunSteel")]),
        part("Sight", "Box", [0, 0.038, length + 0.06], [0.004, 0.024, 0.006], "GunSteel"),
        part("NotchL", "Box", [-0.005, 0.04, 0.12], [0.005, 0.02, 0.006], "GunSteel"),
        part("NotchR", "Box", [0.005, 0.04, 0.12], [0.005, 0.02, 0.006], "GunSteel"),
        part("NotchBase", "Box", [0, 0.034, 0.12], [0.016, 0.008, 0.006], "GunSteel"),
    ]


def build_long_rifle():
    c = firearm_fields({"type": "longRifle"}, [0.16, -0.14, 0.45], [0, -0.05, 0.5], [0.1, -0.2, 0.35],
                       [0.16, -0.6, 0.35], fov_aim=40, weapon_fov_aim=18)
    pose = ([0.0, -0.02, 0.0], [-10, -20, 40])
    c.update({
        "currentammo": 10, "ammo": 50, "recoil": 5, "damage": 70, "range": 150,
        "spreadNormal": 0.025, "spreadAim": 0.004, "inaccuracy": 0.025,
        "fireSound": "RifleShot", "emptySound": "EmptyClick", "readySound": "WeaponReady",
        "pumpSound": "Pump", "reloadonceSound": "Reload", "reloadlastSound": "WeaponReady",
        "reloadlast2Sound": "Pump",
        "readyAnim": ready_clip("Rifle_Ready", 0.6), "hideAnim": hide_clip("Rifle_Hide"),
        "fireAnim": kick_clip("Rifle_Fire", 0.3, 0.05, 9),
        "pumpAnim": clip("Rifle_Lever", 0.5, [
            curve("Model/Lever", "rotation", [(0, [0, 0, 0]), (0.2, [45, 0, 0]), (0.45, [0, 0, 0])]),
            curve("Model", "rotation", [(0, REST), (0.2, [-4, 0, -6]), (0.5, REST)])]),
        "toreloadAnim": tilt_clip("Rifle_ToReload", 0.5, (REST, REST), pose),
        "reloadonceAnim": hold_clip("Rifle_LoadOne", 0.5, pose, [-4, 0.008, 0.012]),
        "reloadlastAnim": tilt_clip("Rifle_Close", 0.5, pose, (REST, REST)),
        "reloadlast2Anim": tilt_clip("Rifle_LoadLastAndLever", 1.0, pose, (REST, REST), extra=[
            curve("Model/Lever", "rotation", [(0, [0, 0, 0]), (0.55, [0, 0, 0]), (0.75, [45, 0, 0]),
                                              (0.95, [0, 0, 0])])]),
        "shellejectdelay": 0.15,
    })
    model = rifle_model()
    model += [flash("Flash", [0, 0.016, 0.73], 0.07), smoke("Smoke", [0, 0.016, 0.74]),
              obj("ShellPos", position=[0.02, 0.03, 0.0], rotation=[0, 90, 0]),
              hand("HandFront", [-0.01, -0.045, 0.2], (0, 0, 10)), hand("HandBack", [0, -0.06, -0.06])]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "fireAnim", "pumpAnim", "toreloadAnim", "reloadonceAnim",
                            "reloadlastAnim", "reloadlast2Anim")]
    return "FPLongRifle", weapon_root("LongRifle", c, clips, model, [])


def double_barrel_model(length=0.5, prefix=""):
    return [
        part("Action", "Box", [0, 0, 0], [0.05, 0.05, 0.1], "GunSteel"),
        obj("Barrels", position=[0, 0.01, 0.05], children=[
            tube("Right", [0.013, 0.0, length / 2], 0.026, length, "GunSteel"),
            tube("Left", [-0.013, 0.0, length / 2], 0.026, length, "GunSteel"),
            part("Rib", "Box", [0, 0.014, length / 2], [0.008, 0.006, length], "GunSteel"),
            part("Bead", "Sphere", [0, 0.02, length - 0.01], [0.008, 0.008, 0.008], "Brass"),
            part("Fore", "Box", [0, -0.02, 0.12], [0.046, 0.024, 0.16], "GunWood"),
        ]),
        part("Stock", "Box", [0, -0.04, -0.17], [0.04, 0.075, 0.24], "GunWood", rotation=[10, 0, 0]),
        part("Triggers", "Box", [0, -0.035, -0.01], [0.008, 0.02, 0.03], "GunSteel"),
        # Low enough to leave the bead in view down the rib.
        part("HammerR", "Box", [0.016, 0.02, -0.035], [0.008, 0.016, 0.014], "GunSteel"),
        part("HammerL", "Box", [-0.016, 0.02, -0.035], [0.008, 0.016, 0.014], "GunSteel"),
    ]


def build_db_shotgun():
    c = firearm_fields({"type": "DBshotgun"}, [0.17, -0.16, 0.45], [0, -0.034, 0.45], [0.1, -0.22, 0.35],
                       [0.17, -0.6, 0.35])
    broken = [(0, [0, 0, 0]), (0.25, [35, 0, 0])]
    c.update({
        "currentammo": 2, "ammo": 24, "projectilecount": 12, "recoil": 12, "damage": 18, "range": 40,
        "spreadNormal": 0.1, "spreadAim": 0.06, "inaccuracy": 0.1,
        "fireSound": "ShotgunShot", "emptySound": "EmptyClick", "readySound": "WeaponReady",
        "reloadSound": "Reload", "reload2Sound": "Reload",
        "readyAnim": ready_clip("Shotgun_Ready", 0.5), "hideAnim": hide_clip("Shotgun_Hide"),
        "fireAnim": kick_clip("Shotgun_Fire", 0.6, 0.07, 18),
        "reloadAnim": swap_clip("Shotgun_ReloadBoth", 2.0, ([0, -0.03, 0], [-15, 0, 30]), extra=[
            curve("Model/Barrels", "rotation", broken + [(1.6, [35, 0, 0]), (1.85, [0, 0, 0])])]),
        "reload2Anim": swap_clip("Shotgun_ReloadOne", 1.5, ([0, -0.03, 0], [-15, 0, 30]), extra=[
            curve("Model/Barrels", "rotation", broken + [(1.15, [35, 0, 0]), (1.35, [0, 0, 0])])]),
        "muzzleRight": "./Model/Barrels/FlashRight", "muzzlesmokeright": "./Model/Barrels/SmokeRight",
        "muzzleLeft": "./Model/Barrels/FlashLeft", "muzzlesmokeleft": "./Model/Barrels/SmokeLeft",
        "shellejectdelay": 0.5,
    })
    del c["muzzle"], c["muzzlesmoke"]
    model = double_barrel_model()
    barrels = model[1]["children"]
    barrels += [flash("FlashRight", [0.013, 0, 0.51], 0.09), smoke("SmokeRight", [0.013, 0, 0.52], 12),
                flash("FlashLeft", [-0.013, 0, 0.51], 0.09), smoke("SmokeLeft", [-0.013, 0, 0.52], 12)]
    model += [obj("ShellPos", position=[0, 0.02, 0.04]), hand("HandFront", [-0.01, -0.05, 0.18], (0, 0, 10)),
              hand("HandBack", [0, -0.07, -0.07])]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "fireAnim", "reloadAnim", "reload2Anim")]
    return "FPDBshotgun", weapon_root("DBshotgun", c, clips, model, [])


def build_sharps():
    c = firearm_fields({"type": "sharpsShooter"}, [0.16, -0.14, 0.45], [0, -0.066, 0.5], [0.1, -0.2, 0.35],
                       [0.16, -0.6, 0.35], fov_aim=30, weapon_fov_aim=14)
    c.update({
        "currentammo": 1, "ammo": 20, "recoil": 5, "damage": 150, "range": 300,
        "spreadNormal": 0.03, "spreadAim": 0.002, "inaccuracy": 0.03,
        "fireSound": "RifleShot", "emptySound": "EmptyClick", "readySound": "WeaponReady", "reloadSound": "Reload",
        "readyAnim": ready_clip("Sharps_Ready", 0.6), "hideAnim": hide_clip("Sharps_Hide"),
        "fireAnim": kick_clip("Sharps_Fire", 0.5, 0.06, 12),
        "reloadAnim": swap_clip("Sharps_Reload", 1.6, ([0, -0.02, 0.02], [-12, -15, 25]), extra=[
            curve("Model/Block", "position", [(0, [0, -0.01, 0.0]), (0.4, [0, -0.01, 0]), (0.55, [0, -0.045, 0]),
                                              (1.1, [0, -0.045, 0]), (1.3, [0, -0.01, 0])])]),
        "bullet": "./Model/Cartridge", "shellejectdelay": 0.9,
    })
    model = [
        part("Receiver", "Box", [0, 0.0, 0.0], [0.036, 0.06, 0.14], "GunSteel"),
        part("Block", "Box", [0, -0.01, 0.0], [0.03, 0.05, 0.03], "GunMetal"),
        tube("Barrel", [0, 0.016, 0.44], 0.024, 0.76, "GunSteel"),
        part("Forestock", "Box", [0, -0.008, 0.22], [0.036, 0.034, 0.26], "GunWood"),
        part("Stock", "Box", [0, -0.035, -0.2], [0.036, 0.07, 0.26], "GunWood", rotation=[8, 0, 0]),
        part("Lever", "Box", [0, -0.05, -0.01], [0.01, 0.012, 0.08], "GunSteel"),
        tube("Cartridge", [0, 0.03, -0.02], 0.013, 0.06, "Brass"),
        part("Tang", "Box", [0, 0.045, -0.06], [0.005, 0.03, 0.004], "GunSteel"),
        part("Peep", "Box", [0, 0.062, -0.06], [0.004, 0.004, 0.005], "Brass"),
        part("Sight", "Box", [0, 0.05, 0.8], [0.004, 0.03, 0.006], "GunSteel"),
        flash("Flash", [0, 0.016, 0.83], 0.08), smoke("Smoke", [0, 0.016, 0.84]),
        obj("ShellPos", position=[0.0, 0.03, -0.02], rotation=[-30, 0, 0]),
        hand("HandFront", [-0.01, -0.045, 0.22], (0, 0, 10)), hand("HandBack", [0, -0.06, -0.06]),
    ]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "fireAnim", "reloadAnim")]
    return "FPSharpsShooter", weapon_root("SharpsShooter", c, clips, model, [])


def build_generic():
    c = firearm_fields({"type": "genericShooter"}, [0.18, -0.14, 0.6], [0, -0.058, 0.75], [0.12, -0.2, 0.5],
                       [0.18, -0.6, 0.45])
    c.update({
        "currentammo": 10, "ammo": 60, "recoil": 5, "damage": 40, "range": 90,
        "spreadNormal": 0.04, "spreadAim": 0.012, "inaccuracy": 0.04,
        "fireSound": "Gunshot", "emptySound": "EmptyClick", "readySound": "WeaponReady", "reloadSound": "Reload",
        "readyAnim": ready_clip("Magazine_Ready", 0.5), "hideAnim": hide_clip("Magazine_Hide"),
        "fireAnim": kick_clip("Magazine_Fire", 0.16, 0.02, 5, extra=[
            curve("Model/Bolt", "position", [(0, [0, 0.03, -0.02]), (0.04, [0, 0.03, -0.06]),
                                             (0.12, [0, 0.03, -0.02])])]),
        "reloadAnim": swap_clip("Magazine_Reload", 1.6, ([0, -0.01, 0], [-20, 0, -25])),
        "clipShell": "./Model/Magazine", "shellejectdelay": 0.02,
    })
    model = [
        part("Body", "Box", [0, 0.02, 0.02], [0.036, 0.045, 0.16], "GunSteel"),
        part("Bolt", "Box", [0, 0.03, -0.02], [0.02, 0.02, 0.06], "GunMetal"),
        tube("Barrel", [0, 0.025, 0.17], 0.018, 0.15, "GunSteel"),
        part("Magazine", "Box", [0, -0.025, 0.06], [0.026, 0.06, 0.05], "GunMetal"),
        part("Grip", "Box", [0, -0.05, -0.055], [0.03, 0.09, 0.04], "GunWood", rotation=[-10, 0, 0]),
        part("Guard", "Box", [0, -0.015, 0.0], [0.008, 0.012, 0.04], "GunSteel"),
        part("Sight", "Box", [0, 0.048, 0.23], [0.004, 0.022, 0.006], "GunSteel"),
        part("RearL", "Box", [-0.006, 0.05, -0.04], [0.005, 0.016, 0.005], "GunSteel"),
        part("RearR", "Box", [0.006, 0.05, -0.04], [0.005, 0.016, 0.005], "GunSteel"),
        flash("Flash", [0, 0.025, 0.25], 0.06), smoke("Smoke", [0, 0.025, 0.26], 5),
        obj("ShellPos", position=[0.02, 0.04, 0.0], rotation=[0, 90, 0]),
        hand("Hand", [0.002, -0.05, -0.055]),
    ]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "fireAnim", "reloadAnim")]
    return "FPGenericShooter", weapon_root("GenericShooter", c, clips, model, [])


def build_sawnoffs():
    c = firearm_fields({"type": "Sawnoffs"}, [0, -0.15, 0.5], [0, -0.12, 0.6], [0, -0.22, 0.4],
                       [0, -0.6, 0.35])
    c.update({
        "currentammo": 4, "clipSize": 4, "ammo": 24, "projectilecount": 8, "recoil": 10, "damage": 16, "range": 30,
        "spreadNormal": 0.12, "spreadAim": 0.08, "inaccuracy": 0.12,
        "fireSound": "ShotgunShot", "emptySound": "EmptyClick", "readySound": "WeaponReady",
        "reload1Sound": "Reload", "reload2Sound": "Reload",
        "fireAudioSource1": "./", "fireAudioSource2": "./",
        "readyAnim": ready_clip("Sawnoffs_Ready", 0.5, "Model"), "hideAnim": hide_clip("Sawnoffs_Hide"),
        "fireAnim1": kick_clip("Sawnoffs_FireRight", 0.4, 0.06, 16, path="Model/Right"),
        "fireAnim2": kick_clip("Sawnoffs_FireLeft", 0.4, 0.06, 16, path="Model/Left"),
        "reloadAnim1": swap_clip("Sawnoffs_ReloadEmpty", 2.2, ([0, -0.06, 0], [-25, 0, 0])),
        "reloadAnim2": swap_clip("Sawnoffs_ReloadSome", 1.6, ([0, -0.06, 0], [-25, 0, 0])),
        "muzzleRight1": "./Model/Right/Flash1", "muzzlesmokeright1": "./Model/Right/Smoke1",
        "muzzleLeft1": "./Model/Left/Flash1", "muzzlesmokeleft1": "./Model/Left/Smoke1",
        "muzzleRight2": "./Model/Right/Flash2", "muzzlesmokeright2": "./Model/Right/Smoke2",
        "muzzleLeft2": "./Model/Left/Flash2", "muzzlesmokeleft2": "./Model/Left/Smoke2",
        "shellejectdelay": 0.5,
    })
    del c["muzzle"], c["muzzlesmoke"]

    def one(side, x, yaw):
        parts = [
            part("Action", "Box", [0, 0, 0], [0.05, 0.05, 0.08], "GunSteel"),
            tube("BarrelA", [0.013, 0.01, 0.15], 0.026, 0.24, "GunSteel"),
            tube("BarrelB", [-0.013, 0.01, 0.15], 0.026, 0.24, "GunSteel"),
            part("Grip", "Box", [0, -0.05, -0.06], [0.035, 0.09, 0.05], "GunWood", rotation=[-25, 0, 0]),
            part("Hammers", "Box", [0, 0.03, -0.03], [0.04, 0.016, 0.014], "GunSteel"),
            flash("Flash1", [0.013, 0.01, 0.28], 0.08), smoke("Smoke1", [0.013, 0.01, 0.29]),
            flash("Flash2", [-0.013, 0.01, 0.28], 0.08), smoke("Smoke2", [-0.013, 0.01, 0.29]),
            hand("Hand", [0, -0.05, -0.065]),
        ]
        return obj(side, position=[x, 0, 0], rotation=[0, yaw, 0], children=parts)

    model = [one("Right", 0.13, -3), one("Left", -0.13, 3), obj("ShellPos", position=[0, 0.02, 0.05])]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "fireAnim1", "fireAnim2", "reloadAnim1", "reloadAnim2")]
    return "FPSawnoffs", weapon_root("Sawnoffs", c, clips, model, [])


def build_dual_revolvers():
    c = firearm_fields({"type": "DualRevolvers"}, [0, -0.14, 0.65], [0, -0.11, 0.8], [0, -0.2, 0.5],
                       [0, -0.6, 0.45])
    c.update({
        "currentammo": 12, "clipSize": 12, "ammo": 48, "recoil": 6, "damage": 45, "range": 70,
        "spreadNormal": 0.05, "spreadAim": 0.03, "inaccuracy": 0.05,
        "fireSound": "RevolverShot", "emptySound": "EmptyClick", "readySound": "WeaponReady",
        "reload1Sound": "Reload", "reload2Sound": "Reload",
        "fireAudioSource1": "./", "fireAudioSource2": "./",
        "readyAnim": ready_clip("DualRevolvers_Ready", 0.5), "hideAnim": hide_clip("DualRevolvers_Hide"),
        "fireAnim1": kick_clip("DualRevolvers_FireLeft", 0.32, 0.03, 16, path="Model/Left"),
        "fireAnim2": kick_clip("DualRevolvers_FireRight", 0.32, 0.03, 16, path="Model/Right"),
        "reloadAnim1": swap_clip("DualRevolvers_ReloadEmpty", 2.0, ([0, -0.05, 0], [-45, 0, 0])),
        "reloadAnim2": swap_clip("DualRevolvers_ReloadSome", 1.5, ([0, -0.05, 0], [-45, 0, 0])),
        "muzzleLeft": "./Model/Left/Flash", "muzzlesmokeleft": "./Model/Left/Smoke",
        "muzzleRight": "./Model/Right/Flash", "muzzlesmokeright": "./Model/Right/Smoke",
        "shellejectdelay": 0.5,
    })
    del c["muzzle"], c["muzzlesmoke"]

    def one(side, x, yaw):
        parts = revolver_model() + [flash("Flash", [0, 0.014, 0.22], 0.06), smoke("Smoke", [0, 0.014, 0.23]),
                                    hand("Hand", [0.002, -0.06, -0.05])]
        return obj(side, position=[x, 0, 0], rotation=[0, yaw, 0], children=parts)

    model = [one("Right", 0.2, -3), one("Left", -0.2, 3), obj("ShellPos", position=[0, 0.0, 0.05])]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "fireAnim1", "fireAnim2", "reloadAnim1", "reloadAnim2")]
    return "FPDualRevolvers", weapon_root("DualRevolvers", c, clips, model, [])


def build_bow():
    c = {"type": "bow", "normalposition": [0.14, -0.08, 1.0], "aimposition": [0.03, -0.03, 0.85],
         "runposition": [0.12, -0.18, 0.85], "retractPos": [0.14, -0.8, 0.8], "aimFOV": 45, "weaponaimFOV": 26}
    drawn = [(0, [0, 0, 0]), (0.5, [0, 0, -0.16]), (0.6, [0, 0, -0.16])]
    c.update({
        "currentammo": 1, "clipSize": 1, "ammo": 20, "recoil": 3,
        "fireSound": "BowRelease", "emptySound": "EmptyClick", "readySound": "WeaponReady", "aimSound": "BowDraw",
        "reloadSound": "Reload",
        "readyAnim": ready_clip("Bow_Ready", 0.5), "hideAnim": hide_clip("Bow_Hide"),
        "aimAnim": clip("Bow_Draw", 0.6, [
            curve("Model/Cant/Nock", "position", drawn),
            curve("Model/Cant/Arrow", "position", drawn),
            curve("Model", "rotation", [(0, REST), (0.6, [0, 0, -8])])]),
        "unaimAnim": clip("Bow_Relax", 0.3, [
            curve("Model/Cant/Nock", "position", [(0, [0, 0, -0.16]), (0.3, [0, 0, 0])]),
            curve("Model/Cant/Arrow", "position", [(0, [0, 0, -0.16]), (0.3, [0, 0, 0])]),
            curve("Model", "rotation", [(0, [0, 0, -8]), (0.3, REST)])]),
        "fireAnim": clip("Bow_Loose", 0.45, [
            curve("Model/Cant/Nock", "position", [(0, [0, 0, -0.16]), (0.05, [0, 0, 0.01]), (0.45, [0, 0, 0])]),
            curve("Model", "rotation", [(0, [0, 0, -8]), (0.05, [-6, 0, -8]), (0.45, REST)])]),
        "reloadAnim": clip("Bow_Nock", 0.9, [
            curve("Model", "position", [(0, REST), (0.3, [0.02, -0.06, 0]), (0.7, [0.02, -0.06, 0]),
                                        (0.9, REST)]),
            curve("Model", "rotation", [(0, REST), (0.3, [10, 0, -20]), (0.9, REST)])]),
        "arrow": "./Model/Cant/Arrow", "projectile": "template:FPArrow", "projectilePos": "./Model/Cant/ArrowTip",
    })
    stave = []
    for i, (y, z, ang) in enumerate([(0.0, 0.0, 0), (0.12, -0.02, 14), (-0.12, -0.02, -14), (0.23, -0.06, 28),
                                     (-0.23, -0.06, -28)]):
        stave.append(part("Limb%d" % i, "Box", [0, y, z], [0.02, 0.13, 0.02], "BowWood", rotation=[ang, 0, 0]))
    cant = stave + [
        part("GripWrap", "Box", [0, 0, 0], [0.026, 0.06, 0.026], "Sleeve"),
        part("StringTop", "Box", [0, 0.15, -0.09], [0.003, 0.2, 0.003], "BowString", rotation=[-22, 0, 0]),
        part("StringBottom", "Box", [0, -0.15, -0.09], [0.003, 0.2, 0.003], "BowString", rotation=[22, 0, 0]),
        obj("Nock", position=[0, 0, 0], children=[part("Knot", "Box", [0, 0, -0.18], [0.01, 0.01, 0.01],
                                                        "BowString")]),
        obj("Arrow", children=[
            tube("Shaft", [0, 0, 0.05], 0.008, 0.5, "Plank"),
            part("Head", "Box", [0, 0, 0.31], [0.004, 0.02, 0.03], "GunSteel", rotation=[0, 0, 0]),
            part("Fletch", "Box", [0, 0, -0.15], [0.002, 0.025, 0.07], "Feather"),
        ]),
        obj("ArrowTip", position=[0, 0, 0.35]),
        part("Glove", "Box", [0.004, 0, 0.0], [0.05, 0.07, 0.05], "Skin"),
    ]
    # Held canted, as a bowman holds it.
    model = [obj("Cant", rotation=[0, 0, -18], children=cant)]
    clips = [c[k] for k in ("readyAnim", "hideAnim", "aimAnim", "unaimAnim", "fireAnim", "reloadAnim")]
    return "FPBow", weapon_root("Bow", c, clips, model, [])


def build_hatchet():
    c = {"type": "Hatchet", "normalposition": [0.2, -0.25, 0.6], "runposition": [0.14, -0.3, 0.5],
         "retractPos": [0.2, -0.7, 0.5], "damage": 80, "range": 2.2,
         "fireSounds": ["HatchetSwing"], "readySound": "WeaponReady"}
    swing = lambda name, roll: clip(name, 0.65, [  # noqa: E731
        curve("Model", "position", [(0, REST), (0.15, [0.03, 0.06, -0.06]), (0.3, [-0.12, -0.04, 0.12]),
                                    (0.4, [-0.14, -0.06, 0.1]), (0.65, REST)]),
        curve("Model", "rotation", [(0, REST), (0.15, [-50, -10, roll]), (0.3, [60, 30, -roll]),
                                    (0.4, [70, 30, -roll]), (0.65, REST)])])
    c.update({
        "readyAnim": ready_clip("Hatchet_Ready", 0.45), "hideAnim": hide_clip("Hatchet_Hide"),
        "fireAnims": [swing("Hatchet_SwingA", 10), swing("Hatchet_SwingB", -25)],
    })
    model = [
        tube("Haft", [0, 0.08, 0], 0.024, 0.36, "GunWood", axis="y"),
        part("Head", "Box", [0, 0.24, 0.04], [0.016, 0.06, 0.1], "GunSteel"),
        part("Edge", "Box", [0, 0.24, 0.1], [0.01, 0.09, 0.02], "SteelPlate"),
        part("Poll", "Box", [0, 0.24, -0.03], [0.024, 0.04, 0.03], "GunSteel"),
        hand("Hand", [0, 0.0, 0], (-80, 0, 0)),
    ]
    clips = [c["readyAnim"], c["hideAnim"]] + c["fireAnims"]
    root = weapon_root("Hatchet", c, clips, model, [])
    root["children"][0]["rotation"] = [0, 0, 0]
    return "FPHatchet", root


WEAPONS = [build_revolver, build_long_rifle, build_db_shotgun, build_sharps, build_generic, build_sawnoffs,
           build_dual_revolvers, build_bow, build_hatchet]
# The names the HUD shows.
NAMES = ["Revolver", "Lever Rifle", "Double Barrel", "Sharps Rifle", "Magazine Pistol", "Sawn-offs",
         "Dual Revolvers", "Bow", "Hatchet"]




# ---------------------------------------------------------------------------------------------
# Small templates: shell, arrow, grenade, impacts, melee hand, thrower.

def small_templates():
    t = {}
    t["FPShell"] = obj("FPShell", active=False, components=[
        {"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Brass"], "castShadows": False},
        {"type": "CapsuleCollider", "radius": 0.5, "height": 2},
        {"type": "Rigidbody", "mass": 1, "drag": 0.1, "angularDrag": 2},
    ], scale=[0.012, 0.025, 0.012], layer="Ignore Raycast")
    t["FPArrow"] = obj("FPArrow", active=False, layer="Ignore Raycast", components=[
        {"type": "CapsuleCollider", "radius": 0.02, "height": 0.6, "direction": 2},
        {"type": "Rigidbody", "mass": 0.05, "drag": 0.05, "angularDrag": 2},
        {"type": "arrow", "speed": 2.2, "damage": 70, "mask": SHOT_MASK},
    ], children=[
        tube("Shaft", [0, 0, 0], 0.01, 0.62, "Plank"),
        part("Head", "Box", [0, 0, 0.32], [0.006, 0.025, 0.04], "GunSteel"),
        part("Fletch", "Box", [0, 0, -0.26], [0.003, 0.04, 0.09], "Feather"),
    ])
    t["FPGrenade"] = obj("FPGrenade", active=False, components=[
        {"type": "SphereCollider", "radius": 0.09},
        {"type": "Rigidbody", "mass": 0.6, "drag": 0.1, "angularDrag": 0.5},
        {"type": "Grenade", "fuse": 2.5, "radius": 6, "damage": 300, "force": 900},
    ], children=[
        part("Body", "Sphere", [0, 0, 0], [0.16, 0.16, 0.16], "GrenadeIron"),
        tube("Cap", [0, 0.08, 0], 0.05, 0.04, "GunSteel", axis="y"),
        tube("Fuse", [0, 0.12, 0], 0.012, 0.06, "FuseGlow", axis="y"),
        obj("Spark", position=[0, 0.16, 0], components=[{
            "type": "ParticleSystem", "duration": 1, "looping": True, "rateOverTime": 40,
            "startLifetime": [0.1, 0.25], "startSpeed": [0.5, 1.5], "startSize": [0.02, 0.05],
            "startColor": [1, 0.8, 0.3, 1], "endColor": [1, 0.3, 0.05, 0], "spreadAngle": 60,
            "additive": True, "maxParticles": 30}]),
    ])

    # The firer places an impact along the struck surface's normal (its +z) and hangs it on what it
    # struck: a mark on the surface ("nodecal" and water surfaces get none) and a burst of particles
    # thrown back out of it.
    def burst(color, size, count, speed, additive=False, gravity=0.2):
        return {"type": "ParticleSystem", "duration": 0.1, "startLifetime": [0.3, 0.8], "startSpeed": list(speed),
                "startSize": list(size), "sizeEnd": 1.0 if additive else 2.5, "startColor": color,
                "endColor": color[:3] + [0], "gravityModifier": gravity, "drag": 0 if additive else 3,
                "bursts": [{"time": 0, "count": count}], "direction": [0, 0, 1], "spreadAngle": 50,
                "additive": additive, "destroyWhenDone": True, "maxParticles": 20}

    def impact(name, color, mark=None, size=(0.05, 0.1), count=8, speed=(0.5, 2), sound=None, additive=False,
               gravity=0.2):
        children = [obj("Burst", components=[burst(color, size, count, speed, additive, gravity)])]
        if mark:
            material, diameter = mark
            children.append(obj("Mark", rotation=[90, 0, 0], scale=[diameter, 0.001, diameter], components=[
                {"type": "MeshRenderer", "mesh": "Cylinder", "materials": [material], "castShadows": False}]))
        comps = []
        if sound:
            comps.append({"type": "AudioSource", "clip": sound, "playOnAwake": True, "spatialBlend": 1,
                          "volume": 0.5})
        return obj(name, active=False, components=comps, children=children)

    t["FPImpactDust"] = impact("FPImpactDust", [0.72, 0.62, 0.48, 0.7], ("BulletHole", 0.035))
    t["FPImpactStone"] = impact("FPImpactStone", [0.7, 0.68, 0.64, 0.8], ("BulletHole", 0.04))
    t["FPImpactSparks"] = impact("FPImpactSparks", [1, 0.85, 0.4, 1], ("Dent", 0.045), (0.02, 0.04), 12, (2, 5),
                                 sound="Hit", additive=True, gravity=1)
    t["FPImpactSplinters"] = impact("FPImpactSplinters", [0.6, 0.4, 0.2, 0.9], ("WoodHole", 0.04), (0.02, 0.04), 10,
                                    (1, 3))
    t["FPImpactSplash"] = impact("FPImpactSplash", [0.6, 0.75, 0.9, 0.7], None, (0.04, 0.08), 14, (1.5, 3),
                                 gravity=1)
    t["FPImpactGlass"] = impact("FPImpactGlass", [0.75, 0.9, 0.85, 0.9], ("Crack", 0.06), (0.015, 0.03), 16, (1, 3),
                                gravity=1)
    t["FPImpactBlood"] = impact("FPImpactBlood", [0.55, 0.08, 0.05, 0.9], ("Wound", 0.04), (0.03, 0.06), 10,
                                (0.5, 2))
    t["FPImpactPuff"] = impact("FPImpactPuff", [0.86, 0.76, 0.5, 0.6], None, (0.08, 0.14), 6, (0.2, 0.8))
    return t


def melee_hand():
    strike = clip("Melee_Strike", 0.6, [
        curve("Fist", "position", [(0, [0.15, -0.25, 0.1]), (0.12, [0.12, -0.12, 0.2]), (0.25, [0.0, -0.06, 0.42]),
                                   (0.35, [0.0, -0.07, 0.4]), (0.6, [0.15, -0.25, 0.1])]),
        curve("Fist", "rotation", [(0, [20, 0, 0]), (0.25, [0, -10, -20]), (0.6, [20, 0, 0])])])
    o = obj("MeleeHand", active=False, components=[
        {"type": "ClipPlayer", "clips": [strike], "defaultClip": strike, "playAutomatically": False},
        {"type": "AudioSource"},
        {"type": "meleestrike", "rayfirer": "Player/Main Camera/Firer", "damage": 60, "range": 2,
         "strikeDelay": 0.22, "mySource": "Player/Main Camera/MeleeHand", "swingSound": "HatchetSwing"},
    ], children=[hand("Fist", [0.15, -0.25, 0.1])])
    return set_layer(o, WEAPON_LAYER)


def grenade_thrower():
    throw = clip("Grenade_Throw", 1.3, [
        curve("Arm", "position", [(0, [-0.05, -0.45, 0.0]), (0.5, [-0.02, -0.12, 0.05]), (0.9, [-0.02, -0.1, 0.02]),
                                  (1.05, [-0.1, -0.08, 0.35]), (1.3, [-0.05, -0.5, 0.1])]),
        curve("Arm", "rotation", [(0, [20, 0, 0]), (0.5, [-40, 0, 0]), (0.9, [-50, 0, 0]), (1.05, [30, 0, 0]),
                                  (1.3, [40, 0, 0])]),
        curve("Arm/Grenade", "scale", [(0, [1, 1, 1]), (1.0, [1, 1, 1]), (1.02, [0, 0, 0]), (1.3, [0, 0, 0])])])
    arm = hand("Arm", [-0.05, -0.45, 0.0])
    arm["children"].append(obj("Grenade", position=[0, 0.06, 0.03], children=[
        part("Body", "Sphere", [0, 0, 0], [0.075, 0.075, 0.075], "GrenadeIron"),
        tube("Fuse", [0, 0.06, 0], 0.01, 0.04, "FuseGlow", axis="y")]))
    o = obj("GrenadeThrower", position=[0.15, 0.0, 0.5], active=False, components=[
        {"type": "ClipPlayer", "clips": [throw], "defaultClip": throw, "playAutomatically": False},
        {"type": "AudioSource"},
        {"type": "thrower", "throwforce": 260, "ejectdelay": 1.0, "projectile": "template:FPGrenade",
         "throwSound": "HatchetSwing", "myAudioSource": "Player/Main Camera/GrenadeThrower", "throwAnim": throw, "player": "Player"},
    ], children=[arm])
    for ch in o["children"]:
        set_layer(ch, WEAPON_LAYER)
    return o


# ---------------------------------------------------------------------------------------------
# The sway of the weapons' root: a slow breath standing, a bob in step walking, a bigger one
# running, driven by the player's "speed".

def bob_clip(name, length, side, drop, tilt):
    q = length / 4
    return clip(name, length, [
        curve("", "position", [(0, [0, 0, 0]), (q, [side, -drop, 0]), (2 * q, [0, 0, 0]), (3 * q, [-side, -drop, 0]),
                               (length, [0, 0, 0])]),
        curve("", "rotation", [(0, [0, 0, 0]), (q, [tilt, 0, -tilt]), (2 * q, [0, 0, 0]), (3 * q, [tilt, 0, tilt]),
                               (length, [0, 0, 0])]),
    ], loop=True)


def weapon_bob():
    breathe = clip("WeaponBob_Breathe", 3.0, [curve("", "position", [(0, [0, 0, 0]), (1.5, [0, -0.004, 0]),
                                                                        (3.0, [0, 0, 0])])], loop=True)
    walk = bob_clip("WeaponBob_Walk", 1.0, 0.012, 0.01, 0.6)
    run = bob_clip("WeaponBob_Run", 0.6, 0.025, 0.02, 1.5)

    def to(state, mode, threshold):
        return {"to": state, "duration": 0.25,
                "conditions": [{"parameter": "speed", "mode": mode, "threshold": threshold}]}
    return {"format": 1, "parameters": [{"name": "speed", "type": "float", "default": 0},
                                        {"name": "grounded", "type": "bool"}, {"name": "jump", "type": "bool"}],
            "layers": [{"name": "Base", "defaultState": "Breathe", "states": [
                {"name": "Breathe", "clip": breathe, "transitions": [to("Walk", "greater", 0.8)]},
                {"name": "Walk", "clip": walk, "transitions": [to("Breathe", "less", 0.8), to("Run", "greater", 5)]},
                {"name": "Run", "clip": run, "transitions": [to("Walk", "less", 5)]}]}]}


# ---------------------------------------------------------------------------------------------
# The range.

def box(name, position, size, material, rotation=None, tag=None, collider=True, children=None, layer=None):
    comps = [{"type": "MeshRenderer", "mesh": "Box", "materials": [material]}]
    if collider:
        comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    o = obj(name, position=position, rotation=rotation, scale=size, components=comps, children=children)
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    return o


def target(name, position, tag, material, shape="Box", size=(0.6, 0.9, 0.06), rotation=(0, 0, 0), health=100,
           stand=1.0):
    """A target on a hinge at its foot: a post `stand` high and a face of the tag's material on it that
    takes "Damage"."""
    face_size = list(size)
    comps = [{"type": "MeshRenderer", "mesh": shape, "materials": [material]}]
    col = {"type": "BoxCollider", "size": [1, 1, 1]} if shape == "Box" else (
        {"type": "SphereCollider", "radius": 0.5} if shape == "Sphere" else
        {"type": "CapsuleCollider", "radius": 0.5, "height": 2})
    comps.append(col)
    face = obj("Face", position=[0, size[1] / 2 + stand, 0], scale=face_size, components=comps)
    face["tag"] = tag
    children = [face]
    if shape == "Box" and tag not in ("glass", "water"):
        children.append(obj("Bull", position=[0, size[1] / 2 + stand + 0.05, -size[2] / 2 - 0.006],
                            scale=[size[0] * 0.4, 0.005, size[0] * 0.4],
                            components=[{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Bullseye"]}],
                            rotation=[90, 0, 0]))
    children.append(obj("Foot", position=[0, 0.05, 0], scale=[0.4, 0.1, 0.4],
                        components=[{"type": "MeshRenderer", "mesh": "Box", "materials": ["Plank"]}]))
    if stand > 0.15:
        children.append(obj("Post", position=[0, stand / 2, 0], scale=[0.08, stand, 0.08],
                            components=[{"type": "MeshRenderer", "mesh": "Box", "materials": ["Plank"]},
                                        {"type": "BoxCollider", "size": [1, 1, 1]}]))
    return obj(name, position=position, rotation=list(rotation), components=[
        {"type": "AudioSource", "spatialBlend": 1, "volume": 0.8},
        {"type": "rangetarget", "health": health, "maxHealth": health, "mySource": "Targets/" + name, "hitSound": "Hit",
         "fallSound": "Hit", "resetAfter": 3}], children=children)




def canvas():
    def rect(anchor_min, anchor_max, pivot, pos, size):
        return {"type": "ElementRect", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                "position": pos, "size": size}

    def text(name, anchor, pivot, pos, size, value, font, align, color=(1, 0.93, 0.8, 1)):
        return obj(name, components=[rect(anchor, anchor, pivot, pos, size),
                                     {"type": "Text", "text": value, "fontSize": font, "alignment": align,
                                      "color": list(color)}])

    def panel(name, anchor, pivot, pos, size, color, children=None):
        return obj(name, components=[rect(anchor, anchor, pivot, pos, size), {"type": "Image", "color": color}],
                   children=children)

    crosshair = obj("Crosshair", components=[rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [40, 40])], children=[
        panel("Top", [0.5, 0.5], [0.5, 0], [0, 5], [3, 11], [1, 0.95, 0.85, 0.9]),
        panel("Bottom", [0.5, 0.5], [0.5, 1], [0, -5], [3, 11], [1, 0.95, 0.85, 0.9]),
        panel("Left", [0.5, 0.5], [1, 0.5], [-5, 0], [11, 3], [1, 0.95, 0.85, 0.9]),
        panel("Right", [0.5, 0.5], [0, 0.5], [5, 0], [11, 3], [1, 0.95, 0.85, 0.9]),
        panel("Dot", [0.5, 0.5], [0.5, 0.5], [0, 0], [3, 3], [1, 0.5, 0.2, 1]),
    ])
    # Canvas coordinates run from the top-left corner, y downward.
    ammo_panel = panel("AmmoPanel", [1, 1], [1, 1], [-20, -20], [230, 84], [0.18, 0.1, 0.05, 0.55], children=[
        text("WeaponName", [0, 0], [0, 0], [14, 8], [210, 26], "", 19, "UpperLeft", (0.98, 0.78, 0.45, 1)),
        text("Ammo", [0, 1], [0, 1], [14, -4], [210, 50], "", 38, "LowerLeft"),
    ])
    health_panel = panel("HealthPanel", [0, 1], [0, 1], [20, -20], [170, 84], [0.18, 0.1, 0.05, 0.55], children=[
        text("HealthLabel", [0, 0], [0, 0], [14, 8], [150, 26], "HEALTH", 19, "UpperLeft", (0.98, 0.78, 0.45, 1)),
        text("Health", [0, 1], [0, 1], [14, -4], [150, 50], "100", 38, "LowerLeft"),
    ])
    grenades = panel("GrenadePanel", [1, 1], [1, 1], [-20, -112], [230, 34], [0.18, 0.1, 0.05, 0.55], children=[
        text("GrenadeLabel", [0, 0.5], [0, 0.5], [14, 0], [150, 30], "GRENADES", 17, "MiddleLeft",
             (0.98, 0.78, 0.45, 1)),
        text("Grenades", [1, 0.5], [1, 0.5], [-14, 0], [80, 30], "", 22, "MiddleRight")])
    help_text = ("WASD move  mouse look  LMB fire  RMB aim  R reload  Shift run  C crouch  Space jump\n"
                 "F melee  G grenade  1-9, wheel, Q/E switch  |  targets of stone, steel, wood, glass, water, straw")
    helpbar = panel("Help", [0.5, 0], [0.5, 0], [0, 74], [860, 44], [0.18, 0.1, 0.05, 0.45], children=[
        text("Keys", [0.5, 0.5], [0.5, 0.5], [0, 0], [850, 40], help_text, 14, "MiddleCenter")])
    pain = obj("Pain", components=[rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                   {"type": "RawImage", "color": [0.7, 0.05, 0.02, 0.6]}])
    buttons = panel("WeaponButtons", [0.5, 0], [0.5, 0], [0, 14], [9 * 46 + 10, 52], [0.18, 0.1, 0.05, 0.5],
                    children=[obj("Slot%d" % (i + 1), components=[
                        rect([0, 0.5], [0, 0.5], [0, 0.5], [8 + i * 46, 0], [40, 40]),
                        {"type": "Image", "color": [0.42, 0.26, 0.12, 0.9]},
                        {"type": "Button", "onClick": [{"target": "Player", "component": "weaponselector",
                                                        "method": "selectWeapon", "arg": i}]}],
                        children=[text("N", [0.5, 0.5], [0.5, 0.5], [0, 0], [40, 40], str(i + 1), 20,
                                       "MiddleCenter")])
                              for i in range(9)])
    return obj("Canvas", components=[{"type": "Canvas"}], children=[
        pain, crosshair, ammo_panel, health_panel, grenades, helpbar, buttons])


def player(weapon_instances):
    cam = obj("Main Camera", position=[0, 1.75, 0], tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.05, "farClipPlane": 400,
         "cullingMask": ~WEAPON_BIT},
        {"type": "AudioListener"},
        {"type": "camerarotate"},
    ], children=[
        obj("WeaponCamera", components=[
            {"type": "Camera", "fieldOfView": 32, "nearClipPlane": 0.01, "farClipPlane": 5, "depth": 1,
             "clearFlags": "DepthOnly", "cullingMask": WEAPON_BIT}]),
        obj("Firer", components=[{
            "type": "raycastfire", "mask": SHOT_MASK,
            "untaggedImpact": "template:FPImpactDust", "concreteImpact": "template:FPImpactStone",
            "nodecalImpact": "template:FPImpactPuff", "metalImpact": "template:FPImpactSparks",
            "woodImpact": "template:FPImpactSplinters", "waterImpact": "template:FPImpactSplash",
            "glassImpact": "template:FPImpactGlass", "fleshImpact": "template:FPImpactBlood",
            "meleeImpact": "template:FPImpactDust", "impactLifetime": 10}]),
        obj("Weapons", components=[{"type": "AnimationController", "controller": "FPWeaponBob"}],
            children=weapon_instances),
        melee_hand(),
        grenade_thrower(),
    ])
    return obj("Player", position=[0, 0.05, -3], layer="Player", components=[
        {"type": "CharacterMover", "height": 2, "radius": 0.4, "center": [0, 1, 0]},
        {"type": "playerrotate"},
        {"type": "weaponselector", "grenade": 3,
         "weapons": ["Player/Main Camera/Weapons/" + w["name"] for w in weapon_instances],
         "crosshair": "Canvas/Crosshair", "ammoText": "Canvas/AmmoPanel/Ammo",
         "grenadeText": "Canvas/GrenadePanel/Grenades", "weaponNameText": "Canvas/AmmoPanel/WeaponName",
         "slotImages": ["Canvas/WeaponButtons/Slot%d" % (i + 1) for i in range(len(weapon_instances))]},
        {"type": "playercontroller", "mycamera": "Player/Main Camera", "recoilCamera": "Player/Main Camera",
         "weaponroot": "Player/Main Camera/Weapons", "head": "Player/Main Camera",
         "healthtext": "Canvas/HealthPanel/Health", "painflashtexture": "Canvas/Pain",
         "Deadplayer": "template:FPDeadPlayer", "mask": SHOT_MASK, "hurtsounds": ["Hurt", "Hit", "Hurt"],
         "falldamage": 10, "runButton": "Sprint", "jumpclip": "JumpOff", "landclip": "Landing",
         "walkloop": "WalkSteps", "runloop": "RunSteps", "crouchloop": "CrouchSteps", "climbloop": "ClimbSteps",
         "myAudioSource": "Player/Footsteps", "myAudioSource2": "Player/Voice"},
    ], children=[cam, obj("Footsteps", components=[{"type": "AudioSource", "loop": True, "volume": 0.5}]),
                 obj("Voice", components=[{"type": "AudioSource"}])])


def world():
    objs = []
    objs.append(obj("Sun", rotation=[40, -35, 0], components=[
        {"type": "Light", "lightType": "Directional", "color": [1, 0.86, 0.66, 1], "intensity": 1.15}]))
    objs.append(obj("Environment", components=[{
        "type": "SceneEnvironment", "skyZenithColor": [0.3, 0.45, 0.7, 1], "skyHorizonColor": [0.98, 0.68, 0.42, 1],
        "skyGroundColor": [0.55, 0.4, 0.28, 1], "ambientSkyColor": [0.62, 0.6, 0.62, 1],
        "ambientGroundColor": [0.45, 0.33, 0.22, 1], "fogColor": [0.93, 0.7, 0.5, 1], "fogStart": 60,
        "fogEnd": 260, "shadows": True}]))
    objs.append(obj("Ground", position=[0, -0.5, 10], scale=[80, 1, 90], tag="concrete", components=[
        {"type": "MeshRenderer", "mesh": "Box", "materials": ["Sand"]}, {"type": "BoxCollider", "size": [1, 1, 1]}]))
    # Lanes and the backstop of planks behind the targets.
    objs.append(box("Backstop", [0, 2.5, 32], [40, 5, 1], "Backstop", tag="wood"))
    for x in (-20, 20):
        objs.append(box("SideWall", [x, 1.5, 10], [1, 3, 44], "Backstop", tag="wood"))
    # The firing line: a waist-high rail on posts, with gaps to walk through.
    rail = [box("Plank%d" % i, [x, 1.0, 0], [8, 0.08, 0.12], "Plank", tag="wood") for i, x in enumerate((-5, 5))]
    rail += [box("Post%d" % i, [x, 0.5, 0], [0.12, 1, 0.12], "Plank", tag="wood")
             for i, x in enumerate((-9, -5, -1, 1, 5, 9))]
    objs.append(obj("FiringLine", children=rail))
    for i, x in enumerate((-8, -4, 0, 4, 8)):
        objs.append(box("LaneMark%d" % i, [x, 0.01, 14], [0.08, 0.02, 28], "Hay", collider=False))
    # Targets of every surface, two rows.
    near = [("concrete", "Stone"), ("metal", "SteelPlate"), ("Untagged", "TargetPaper"), ("wood", "Plank"),
            ("nodecal", "Hay")]
    far = [("glass", "Bottle"), ("flesh", "StrawDummy"), ("water", "WaterBarrel")]
    targets = []
    for i, (tag, mat) in enumerate(near):
        targets.append(target("Target_%s" % tag, [-6 + i * 3, 0, 8], tag, mat))
    for i, (tag, mat) in enumerate(far):
        shape, size = "Box", (0.6, 0.9, 0.06)
        if tag == "glass":
            shape, size = "Cylinder", (0.14, 0.5, 0.14)
        elif tag == "water":
            shape, size = "Cylinder", (0.6, 0.9, 0.6)
        elif tag == "flesh":
            shape, size = "Capsule", (0.45, 0.85, 0.3)
        elif tag == "nodecal":
            size = (0.9, 0.6, 0.6)
        stand = {"glass": 1.3, "flesh": 0.6, "water": 0.0}[tag]
        t = target("Target_%s" % tag, [-4.5 + i * 4.5, 0, 16], tag, mat, shape, size, stand=stand)
        if shape in ("Cylinder", "Capsule"):
            t["children"][0]["scale"] = [size[0], size[1] / 2, size[2]]
        targets.append(t)
    # Steel plates and bottles on the far rail, for the long guns.
    for i, x in enumerate((-9, -7, 7, 9)):
        targets.append(target("Plate%d" % i, [x, 1.2, 26], "metal", "SteelPlate", "Sphere", (0.5, 0.5, 0.06), stand=0.0))
    objs.append(obj("Targets", children=targets))
    objs.append(box("FarRail", [0, 1.15, 26], [22, 0.1, 0.3], "Plank", tag="wood"))
    # Crates with a plank roof to crouch under.
    crawl = [box("CrateA", [-12, 0.6, 2], [1.2, 1.2, 1.2], "Crate", tag="wood"),
             box("CrateB", [-12, 0.6, 5.5], [1.2, 1.2, 1.2], "Crate", tag="wood"),
             box("CrateC", [-14.6, 0.6, 2], [1.2, 1.2, 1.2], "Crate", tag="wood"),
             box("CrateD", [-14.6, 0.6, 5.5], [1.2, 1.2, 1.2], "Crate", tag="wood"),
             box("Roof", [-13.3, 1.35, 3.75], [3.8, 0.2, 4.8], "Plank", tag="wood"),
             box("Stack", [-16.5, 0.5, -2], [1, 1, 1], "Crate", tag="wood"),
             box("Stack2", [-16.5, 1.5, -2], [1, 1, 1], "Crate", tag="wood", rotation=[0, 20, 0])]
    objs.append(obj("CrawlSpace", children=crawl))
    # A lookout tower with its ladder.
    tower = [box("Leg%d" % i, [x, 2, z], [0.25, 4, 0.25], "Plank", tag="wood")
             for i, (x, z) in enumerate(((-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)))]
    tower += [box("Deck", [0, 4.05, 0], [2.8, 0.15, 2.8], "Plank", tag="wood"),
              box("RailN", [0, 4.6, 1.35], [2.8, 0.1, 0.1], "Plank", tag="wood"),
              box("RailE", [1.35, 4.6, 0], [0.1, 0.1, 2.8], "Plank", tag="wood"),
              box("RailW", [-1.35, 4.6, 0], [0.1, 0.1, 2.8], "Plank", tag="wood")]
    ladder_parts = [box("RailL", [-0.3, 2.1, 0], [0.08, 4.2, 0.08], "Plank", tag="wood", collider=False),
                    box("RailR", [0.3, 2.1, 0], [0.08, 4.2, 0.08], "Plank", tag="wood", collider=False)]
    ladder_parts += [box("Rung%d" % i, [0, 0.3 + i * 0.35, 0], [0.6, 0.05, 0.05], "Plank", collider=False)
                     for i in range(12)]
    ladder_obj = obj("Ladder", position=[0, 0, -1.45], rotation=[0, 0, 0], components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [1, 4.6, 1.0], "center": [0, 2.3, -0.4]},
        {"type": "ladder", "climbdirection": [0, 1, 0]}], children=ladder_parts)
    tower.append(ladder_obj)
    objs.append(obj("Tower", position=[13, 0, 2], children=tower))
    # Ammunition and grenades at the firing line.
    pickups = []
    for i, (x, weapon_index, amount, grenades) in enumerate(
            ((-6, -1, 30, 0), (-2, -1, 30, 0), (2, -1, 30, 0), (6, 0, 0, 2))):
        model = obj("Model", position=[0, 0.25, 0], children=[
            part("Box", "Box", [0, 0, 0], [0.45, 0.25, 0.3], "AmmoBox" if not grenades else "GrenadeIron"),
            part("Lid", "Box", [0, 0.14, 0], [0.47, 0.04, 0.32], "Brass" if not grenades else "FuseGlow")])
        pickups.append(obj("Pickup%d" % i, position=[x, 0, -1.2], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.5, 1.2], "center": [0, 0.75, 0]},
            {"type": "AudioSource"},
            {"type": "ammopickup", "weaponIndex": weapon_index, "amount": amount, "grenades": grenades,
             "respawnTime": 15, "model": "Pickups/Pickup%d/Model" % i, "mySource": "Pickups/Pickup%d" % i,
             "pickupSound": "WeaponReady"}],
            children=[model]))
    objs.append(obj("Pickups", children=pickups))
    return objs


def dead_player():
    return obj("FPDeadPlayer", active=False, components=[], children=[
        obj("View", position=[0, 0.3, 0], rotation=[-20, 0, 25], tag="MainCamera", components=[
            {"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.05}, {"type": "AudioListener"}]),
        part("Hat", "Cylinder", [0.4, 0.05, 0.6], [0.5, 0.1, 0.5], "CowboyLeather")])


def main():
    for name, color in MATERIALS.items():
        write_json("materials/%s.json" % name, color if isinstance(color, dict) else {"mainColor": color})
    instances = []
    for i, build in enumerate(WEAPONS):
        template_name, root = build()
        comp = root["components"][-1]
        write_json("templates/%s.json" % template_name, {"format": 1, "object": root})
        overrides = [{"component": comp["type"], "field": f, "value": v} for f, v in (
            ("rayfirer", "Player/Main Camera/Firer"), ("player", "Player"), ("recoilCamera", "Player/Main Camera"),
            ("grenadethrower", "Player/Main Camera/GrenadeThrower"), ("meleeweapon", "Player/Main Camera/MeleeHand"),
            ("weaponcamera", "Player/Main Camera/WeaponCamera"))]
        if comp["type"] == "bow":
            overrides = [o for o in overrides if o["field"] != "rayfirer"]
        inst = {"template": template_name, "name": NAMES[i], "active": i == 0, "overrides": overrides}
        instances.append(inst)
    write_json("animators/FPWeaponBob.json", weapon_bob())
    for name, o in small_templates().items():
        write_json("templates/%s.json" % name, {"format": 1, "object": o})
    write_json("templates/FPDeadPlayer.json", {"format": 1, "object": dead_player()})
    scene = {"format": 1, "objects": world() + [player(instances), canvas()]}
    write_json("scenes/RangeScene.json", scene)
    for name, data in CLIPS.items():
        write_json("animations/%s.json" % name, data)
    build_list = os.path.join(common.CONTENT, "build.json")
    with open(build_list, encoding="utf-8") as f:
        build = json.load(f)
    if "RangeScene" not in build["scenes"]:
        # At the end, so no scene changes its index.
        build["scenes"].append("RangeScene")
        with open(build_list, "w", encoding="utf-8") as f:
            f.write('{ "scenes": [%s] }\n' % ", ".join('"%s"' % n for n in build["scenes"]))


if __name__ == "__main__":
    main()
