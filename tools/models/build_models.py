"""Writes the gun-carrying riders' models (content/templates/CowboyRiderModel.json,
RangerRiderModel.json, OutlawRiderModel.json), their animation controller
(content/animators/Gunslinger.json), its clips (content/animations/Gunslinger_*.json) and the
materials they are painted with. The horses they ride are the world's horse models.

A model is a tree of pivots with primitive parts hung under them; the clips key the pivots' local
rotations and positions, so the part names below are the paths the clips use."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "world"))
from common import write_json, obj  # noqa: E402

MATERIALS = {
    "HorseMane": [0.16, 0.10, 0.07, 1],
    "Hoof": [0.12, 0.10, 0.09, 1],
    "SaddleLeather": [0.36, 0.19, 0.09, 1],
    "BlanketRed": [0.62, 0.16, 0.10, 1],
    "HatBrown": [0.42, 0.27, 0.14, 1],
    "OutlawCoat": [0.30, 0.24, 0.20, 1],
    "Shirt": [0.82, 0.72, 0.52, 1],
    "Boot": [0.20, 0.13, 0.08, 1],
    "Tracer": [1.0, 0.93, 0.62, 1],
    "HorseBlack": [0.15, 0.12, 0.11, 1],
    "EyeBlack": [0.05, 0.04, 0.04, 1],
}


def part(name, primitive, material, position, scale, rotation=None):
    c = {"type": "MeshRenderer", "mesh": primitive, "materials": [material]}
    return obj(name, position=position, rotation=rotation, scale=scale, components=[c])


def pivot(name, position, children, rotation=None):
    return obj(name, position=position, rotation=rotation, children=children)


# ---- the rider ------------------------------------------------------------------------------------
# Faces +Z, origin between the feet; the hips pivot is 0.95 m up.
def arm(side, x, weapon):
    if side == "L":
        return pivot("ArmL", [x, 0.5, 0], [
            part("UpperArm", "Box", "shirt", [0, -0.15, 0], [0.12, 0.32, 0.13]),
            pivot("ForearmL", [0, -0.31, 0], [
                part("Sleeve", "Box", "shirt", [0, -0.13, 0], [0.11, 0.28, 0.11]),
                part("LeftHand", "Sphere", "Skin", [0, -0.3, 0], [0.09, 0.1, 0.09]),
            ]),
        ])
    # The gun arm runs along the forward axis of "RightUpperArm", so that aiming can point it
    # straight at a target; hanging down, that axis points at the ground.
    return pivot("ArmR", [x, 0.5, 0], [
        obj("RightUpperArm", rotation=[90, 0, 0], children=[
            part("UpperArm", "Box", "shirt", [0, 0, 0.15], [0.12, 0.13, 0.32]),
            pivot("ForearmR", [0, 0, 0.31], [
                part("Sleeve", "Box", "shirt", [0, 0, 0.13], [0.11, 0.11, 0.28]),
                part("RightHand", "Sphere", "Skin", [0, 0, 0.3], [0.09, 0.09, 0.1]),
                gun(weapon),
            ]),
        ]),
    ])


def gun(weapon):
    """The revolver in the right hand, its barrel along the arm. `weapon` is "player" (the shooter
    kit's firearm, with a clip and reserve) or "rider" (the horse kit's gun that outlaws fire)."""
    flash = part("MuzzleFlash", "Sphere", "MuzzleFlash", [0, 0, 0.08], [0.16, 0.16, 0.3])
    flash["active"] = False
    star = part("FlashStar", "Box", "MuzzleFlash", [0, 0, 0.05], [0.32, 0.05, 0.05], [0, 0, 45])
    flash["children"] = [star]
    tracer = part("Tracer", "Box", "Tracer", [0, 0, 0], [0.03, 0.03, 1])
    tracer["active"] = False
    components = [{"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1},
                  {"type": "ShotEffects", "muzzleFlash": "./%s/MuzzleFlash" % MUZZLE, "tracer": "./%s/Tracer" % GUN,
                   "shotSound": "Gunshot", "flashTime": 0.07, "tracerTime": 0.06}]
    if weapon == "player":
        components.append({"type": "ShooterWeapon", "damage": 1, "fireRate": 3, "clipSize": 6, "ammo": 6,
                           "reserveAmmo": 48, "reloadTime": 1.2, "range": 120, "muzzle": "./" + MUZZLE,
                           "handIKTarget": "./" + GUN + "/Grip"})
    else:
        components.append({"type": "Gun", "muzzle": "./" + MUZZLE})
    return obj("Gun", position=[0, 0, 0.33], components=components, children=[
        part("Grip", "Box", "SaddleLeather", [0, -0.05, -0.02], [0.04, 0.1, 0.05], [-20, 0, 0]),
        part("Frame", "Box", "GunMetal", [0, 0.01, 0.02], [0.045, 0.07, 0.1]),
        part("Barrel", "Box", "GunMetal", [0, 0.02, 0.14], [0.03, 0.03, 0.2]),
        obj("Muzzle", position=[0, 0.02, 0.25], children=[flash]),
        tracer,
    ])


GUN = "Hips/Torso/ArmR/RightUpperArm/ForearmR/Gun"
MUZZLE = GUN + "/Muzzle"


def leg(side, x):
    return pivot("Leg" + side, [x, 0, 0], [
        part("Thigh", "Box", "trousers", [0, -0.22, 0], [0.15, 0.46, 0.16]),
        pivot("Knee" + side, [0, -0.45, 0], [
            part("Shin", "Box", "trousers", [0, -0.2, 0], [0.13, 0.42, 0.14]),
            part("Boot", "Box", "Boot", [0, -0.45, 0.04], [0.14, 0.1, 0.25]),
        ]),
    ])


def rider_model(shirt, trousers, hat, bandana, weapon):
    head_parts = [
        part("Face", "Sphere", "Skin", [0, 0.13, 0], [0.23, 0.26, 0.23]),
        part("Brim", "Cylinder", hat, [0, 0.25, 0], [0.46, 0.025, 0.46]),
        part("Crown", "Cylinder", hat, [0, 0.33, 0], [0.24, 0.15, 0.25]),
    ]
    if bandana:
        head_parts.append(part("Bandana", "Box", "Bandana", [0, 0.06, 0.07], [0.24, 0.1, 0.14]))
    torso = pivot("Torso", [0, 0.08, 0], [
        part("Chest", "Box", "shirt", [0, 0.28, 0], [0.42, 0.5, 0.24]),
        part("Belt", "Box", "SaddleLeather", [0, 0.04, 0], [0.4, 0.07, 0.25]),
        part("Neckerchief", "Box", "Bandana" if bandana else "BlanketRed", [0, 0.52, 0.05], [0.2, 0.06, 0.16]),
        pivot("Head", [0, 0.58, 0], head_parts),
        arm("L", -0.27, weapon),
        arm("R", 0.27, weapon),
    ])
    hips = pivot("Hips", [0, 0.95, 0], [
        part("Pelvis", "Box", "trousers", [0, 0, 0], [0.36, 0.18, 0.22]),
        torso,
        leg("L", -0.1),
        leg("R", 0.1),
    ])

    def colour(o):
        for c in o.get("components", []):
            if c.get("type") == "MeshRenderer":
                c["materials"] = [{"shirt": shirt, "trousers": trousers}.get(m, m) for m in c["materials"]]
        for ch in o.get("children", []):
            colour(ch)
        return o

    return colour(hips)


def write_riders():
    for name, shirt, trousers, hat, bandana, weapon in [
        ("CowboyRiderModel", "CowboyLeather", "RangerDenim", "HatBrown", False, "player"),
        ("RangerRiderModel", "RangerDenim", "CowboyLeather", "HatBrown", False, "player"),
        ("OutlawRiderModel", "OutlawCoat", "HatBlack", "HatBlack", True, "rider"),
    ]:
        model = obj("Model", components=[{"type": "AnimationController", "controller": "Gunslinger"}],
                    children=[rider_model(shirt, trousers, hat, bandana, weapon)])
        write_json("templates/%s.json" % name, {"format": 1, "object": model})


# ---- clips ----------------------------------------------------------------------------------------
def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), [round(v, 3) for v in value]] for t, value in keys]}


def cycle(length, values):
    """Keys evenly spread over one loop, the first repeated at the end."""
    n = len(values)
    return [(length * i / n, values[i]) for i in range(n)] + [(length, values[0])]


def clip(name, length, curves, loop=True):
    write_json("animations/%s.json" % name, {"format": 1, "length": length, "loop": loop, "curves": curves})


def rider_pose(length, hips=0.95, torso=(0, 0, 0), head=(0, 0, 0), arm_l=(0, 0, -6), arm_r=(0, 0, 6),
               fore_l=(0, 0, 0), fore_r=(0, 0, 0), leg_l=(0, 0, 0), leg_r=(0, 0, 0), knee_l=(0, 0, 0),
               knee_r=(0, 0, 0)):
    """A held pose as two equal keys."""
    values = {"Hips": ("position", [0, hips, 0]), "Hips/Torso": ("rotation", torso),
              "Hips/Torso/Head": ("rotation", head), "Hips/Torso/ArmL": ("rotation", arm_l),
              "Hips/Torso/ArmR": ("rotation", arm_r), "Hips/Torso/ArmL/ForearmL": ("rotation", fore_l),
              "Hips/Torso/ArmR/RightUpperArm/ForearmR": ("rotation", fore_r), "Hips/LegL": ("rotation", leg_l),
              "Hips/LegR": ("rotation", leg_r), "Hips/LegL/KneeL": ("rotation", knee_l),
              "Hips/LegR/KneeR": ("rotation", knee_r)}
    return [curve(path, prop, [(0, list(v)), (length, list(v))]) for path, (prop, v) in values.items()]


def write_rider_clips():
    import math
    clip("Gunslinger_Idle", 2.0, [
        curve("Hips", "position", cycle(2.0, [[0, 0.95, 0], [0, 0.94, 0]])),
        curve("Hips/Torso", "rotation", cycle(2.0, [[0, 0, 0], [2, 0, 0]])),
        curve("Hips/Torso/ArmL", "rotation", cycle(2.0, [[0, 0, -6], [2, 0, -8]])),
        curve("Hips/Torso/ArmR", "rotation", cycle(2.0, [[0, 0, 6], [2, 0, 8]])),
    ])

    def stride(name, length, swing, arm, bounce, lean):
        n = 8
        keys = {k: [] for k in ["LegL", "LegR", "KneeL", "KneeR", "ArmL", "ArmR", "Hips", "Torso"]}
        for i in range(n):
            a = 2 * math.pi * i / n
            keys["LegL"].append([-swing * math.sin(a), 0, 0])
            keys["LegR"].append([swing * math.sin(a), 0, 0])
            keys["KneeL"].append([max(0, math.cos(a)) * swing * 1.4, 0, 0])
            keys["KneeR"].append([max(0, -math.cos(a)) * swing * 1.4, 0, 0])
            keys["ArmL"].append([arm * math.sin(a), 0, -6])
            keys["ArmR"].append([-arm * math.sin(a), 0, 6])
            keys["Hips"].append([0, 0.95 - bounce + bounce * abs(math.cos(a)), 0])
            keys["Torso"].append([lean, 0, 0])
        clip(name, length, [
            curve("Hips/LegL", "rotation", cycle(length, keys["LegL"])),
            curve("Hips/LegR", "rotation", cycle(length, keys["LegR"])),
            curve("Hips/LegL/KneeL", "rotation", cycle(length, keys["KneeL"])),
            curve("Hips/LegR/KneeR", "rotation", cycle(length, keys["KneeR"])),
            curve("Hips/Torso/ArmL", "rotation", cycle(length, keys["ArmL"])),
            curve("Hips/Torso/ArmR", "rotation", cycle(length, keys["ArmR"])),
            curve("Hips", "position", cycle(length, keys["Hips"])),
            curve("Hips/Torso", "rotation", cycle(length, keys["Torso"])),
        ])

    stride("Gunslinger_Walk", 1.0, 24, 18, 0.03, 2)
    stride("Gunslinger_Run", 0.62, 42, 40, 0.07, 10)
    # In the saddle: thighs forward and apart, shins down, reins held low in front.
    ride = rider_pose(1.0, leg_l=(-70, 0, -14), leg_r=(-70, 0, 14), knee_l=(75, 0, 0), knee_r=(75, 0, 0),
                      arm_l=(-40, 0, -4), arm_r=(-40, 0, 4), fore_l=(-30, 0, 0), fore_r=(-30, 0, 0),
                      torso=(6, 0, 0))
    clip("Gunslinger_Ride", 1.0, ride)
    # Climbing on: one foot in the stirrup, the other leg swinging over.
    clip("Gunslinger_Mount", 0.6, [
        curve("Hips/LegL", "rotation", [(0, [-30, 0, 0]), (0.3, [-80, 0, -10]), (0.6, [-70, 0, -14])]),
        curve("Hips/LegR", "rotation", [(0, [0, 0, 0]), (0.3, [-20, 0, 70]), (0.6, [-70, 0, 14])]),
        curve("Hips/LegL/KneeL", "rotation", [(0, [60, 0, 0]), (0.6, [75, 0, 0])]),
        curve("Hips/LegR/KneeR", "rotation", [(0, [0, 0, 0]), (0.6, [75, 0, 0])]),
        curve("Hips/Torso/ArmL", "rotation", [(0, [-120, 0, 0]), (0.6, [-40, 0, -4])]),
        curve("Hips/Torso/ArmR", "rotation", [(0, [-100, 0, 0]), (0.6, [-40, 0, 4])]),
        curve("Hips/Torso", "rotation", [(0, [20, 0, 0]), (0.6, [6, 0, 0])]),
    ], loop=False)
    clip("Gunslinger_Dismount", 0.6, [
        curve("Hips/LegR", "rotation", [(0, [-70, 0, 14]), (0.3, [-20, 0, 70]), (0.6, [0, 0, 0])]),
        curve("Hips/LegL", "rotation", [(0, [-70, 0, -14]), (0.6, [0, 0, 0])]),
        curve("Hips/LegL/KneeL", "rotation", [(0, [75, 0, 0]), (0.6, [0, 0, 0])]),
        curve("Hips/LegR/KneeR", "rotation", [(0, [75, 0, 0]), (0.6, [0, 0, 0])]),
        curve("Hips/Torso", "rotation", [(0, [6, 0, 0]), (0.3, [15, 0, 0]), (0.6, [0, 0, 0])]),
    ], loop=False)
    # Upper body: the gun arm raised level to the shoulder, the other hand steadying.
    clip("Gunslinger_Aim", 1.0, [
        curve("Hips/Torso/ArmR", "rotation", [(0, [-90, 0, 0]), (1.0, [-90, 0, 0])]),
        curve("Hips/Torso/ArmR/RightUpperArm/ForearmR", "rotation", [(0, [0, 0, 0]), (1.0, [0, 0, 0])]),
        curve("Hips/Torso/ArmL", "rotation", [(0, [-55, 0, 20]), (1.0, [-55, 0, 20])]),
        curve("Hips/Torso/ArmL/ForearmL", "rotation", [(0, [-30, 0, 0]), (1.0, [-30, 0, 0])]),
    ])
    # The kick of a shot.
    clip("Gunslinger_Shoot", 0.3, [
        curve("Hips/Torso/ArmR", "rotation", [(0, [-90, 0, 0]), (0.05, [-112, 0, 0]), (0.3, [-90, 0, 0])]),
        curve("Hips/Torso/ArmR/RightUpperArm/ForearmR", "rotation", [(0, [0, 0, 0]), (0.05, [-12, 0, 0]), (0.3, [0, 0, 0])]),
        curve("Hips/Torso/ArmL", "rotation", [(0, [-55, 0, 20]), (0.3, [-55, 0, 20])]),
        curve("Hips/Torso/ArmL/ForearmL", "rotation", [(0, [-30, 0, 0]), (0.3, [-30, 0, 0])]),
    ], loop=False)
    # A hit: the chest thrown back, the head snapping.
    clip("Gunslinger_Damaged1", 0.45, [
        curve("Hips/Torso", "rotation", [(0, [0, 0, 0]), (0.08, [-22, 8, 6]), (0.45, [0, 0, 0])]),
        curve("Hips/Torso/Head", "rotation", [(0, [0, 0, 0]), (0.1, [-25, 0, 0]), (0.45, [0, 0, 0])]),
        curve("Hips/Torso/ArmL", "rotation", [(0, [-20, 0, -6]), (0.1, [-40, 0, -50]), (0.45, [-20, 0, -6])]),
    ], loop=False)
    # Death: the body goes limp and topples backwards to lie on the ground.
    clip("Gunslinger_Death", 1.2, [
        curve("Hips", "position", [(0, [0, 0.95, 0]), (0.5, [0, 0.7, -0.2]), (1.2, [0, 0.16, -0.55])]),
        curve("Hips", "rotation", [(0, [0, 0, 0]), (0.5, [-30, 0, 5]), (1.2, [-88, 0, 8])]),
        curve("Hips/Torso", "rotation", [(0, [0, 0, 0]), (0.6, [-20, 0, 0]), (1.2, [-4, 0, 0])]),
        curve("Hips/Torso/Head", "rotation", [(0, [0, 0, 0]), (1.2, [-10, 25, 0])]),
        curve("Hips/Torso/ArmL", "rotation", [(0, [-20, 0, -6]), (1.2, [-170, 0, -40])]),
        curve("Hips/Torso/ArmR", "rotation", [(0, [-20, 0, 6]), (1.2, [-160, 0, 50])]),
        curve("Hips/LegL", "rotation", [(0, [0, 0, 0]), (1.2, [-15, 0, -12])]),
        curve("Hips/LegR", "rotation", [(0, [0, 0, 0]), (1.2, [-5, 0, 10])]),
        curve("Hips/LegL/KneeL", "rotation", [(0, [0, 0, 0]), (1.2, [20, 0, 0])]),
        curve("Hips/LegR/KneeR", "rotation", [(0, [0, 0, 0]), (1.2, [5, 0, 0])]),
    ], loop=False)


# ---- controllers ----------------------------------------------------------------------------------
def cond(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def write_rider_controller():
    on_foot = [cond("IsRiding", "ifNot")]
    base_states = [
        {"name": "Idle", "clip": "Gunslinger_Idle", "transitions": [
            {"to": "Ride", "duration": 0.2, "conditions": [cond("IsRiding", "if")]},
            {"to": "Walk", "duration": 0.2, "conditions": on_foot + [cond("InputMagnitude", "greater", 0.1)]}]},
        {"name": "Walk", "clip": "Gunslinger_Walk", "tag": "Moving", "transitions": [
            {"to": "Ride", "duration": 0.2, "conditions": [cond("IsRiding", "if")]},
            {"to": "Idle", "duration": 0.2, "conditions": [cond("InputMagnitude", "less", 0.1)]},
            {"to": "Run", "duration": 0.2, "conditions": [cond("InputMagnitude", "greater", 0.6)]}]},
        {"name": "Run", "clip": "Gunslinger_Run", "tag": "Moving", "transitions": [
            {"to": "Ride", "duration": 0.2, "conditions": [cond("IsRiding", "if")]},
            {"to": "Walk", "duration": 0.2, "conditions": [cond("InputMagnitude", "less", 0.55)]}]},
        {"name": "Mount", "clip": "Gunslinger_Mount", "transitions": [
            {"to": "Ride", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]},
        {"name": "Ride", "clip": "Gunslinger_Ride", "tag": "Riding", "transitions": [
            {"to": "Idle", "duration": 0.3, "conditions": [cond("IsRiding", "ifNot")]}]},
        {"name": "Dismount", "clip": "Gunslinger_Dismount", "transitions": [
            {"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.15}]},
        {"name": "Death", "clip": "Gunslinger_Death", "tag": "Dead"},
    ]
    any_state = [
        {"to": "Death", "duration": 0.1, "conditions": [cond("Death", "if")]},
        {"to": "Mount", "duration": 0.1, "conditions": [cond("Mount", "if")]},
        {"to": "Dismount", "duration": 0.1, "conditions": [cond("Dismount", "if")]},
    ]
    upper = {
        "name": "UpperBody", "weight": 1, "mask": ["Hips/Torso/ArmR", "Hips/Torso/ArmL"], "defaultState": "None",
        "states": [
            {"name": "None", "transitions": [
                {"to": "Aim", "duration": 0.15, "conditions": [cond("IsAiming", "if"), cond("Death1", "ifNot")]}]},
            {"name": "Aim", "clip": "Gunslinger_Aim", "tag": "Aiming", "transitions": [
                {"to": "None", "duration": 0.2, "conditions": [cond("IsAiming", "ifNot")]},
                {"to": "None", "duration": 0.1, "conditions": [cond("Death1", "if")]}]},
            {"name": "Shoot", "clip": "Gunslinger_Shoot", "tag": "Shooting", "transitions": [
                {"to": "Aim", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]},
        ],
        "anyState": [{"to": "Shoot", "duration": 0.02, "canTransitionToSelf": True,
                      "conditions": [cond("Shoot", "if"), cond("Death1", "ifNot")]}],
    }
    hit = {
        "name": "Hit", "weight": 1, "mask": ["Hips/Torso"], "defaultState": "None",
        "states": [{"name": "None"},
                   {"name": "Damaged1", "clip": "Gunslinger_Damaged1", "tag": "Hit", "transitions": [
                       {"to": "None", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]}],
        "anyState": [{"to": "Damaged1", "duration": 0.05, "canTransitionToSelf": True,
                      "conditions": [cond("Damaged1", "if"), cond("Death1", "ifNot")]}],
    }
    params = [("InputMagnitude", "float"), ("InputVertical", "float"), ("InputHorizontal", "float"),
              ("IsRiding", "bool"), ("IsAiming", "bool"), ("IsGrounded", "bool"), ("IsSprinting", "bool"),
              ("Death1", "bool"), ("WeaponAction", "int"), ("Shoot", "trigger"), ("Damaged1", "trigger"),
              ("Death", "trigger"), ("Mount", "trigger"), ("Dismount", "trigger")]
    write_json("animators/Gunslinger.json", {
        "format": 1,
        "parameters": [{"name": n, "type": t} for n, t in params],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": base_states, "anyState": any_state}, upper, hit],
    })


def main():
    for name, colour in MATERIALS.items():
        write_json("materials/%s.json" % name, {"mainColor": colour})
    write_riders()
    write_rider_clips()
    write_rider_controller()


if __name__ == "__main__":
    main()
