#!/usr/bin/env python3
"""Writes the level actors' low-poly models (content/templates), their clips (content/animations),
controllers (content/animators) and materials (content/materials): outlaws and robbers, townsfolk,
gorillas, the locomotive and its wagons, dynamite, ranch houses and lanterns.

Run from the repository root: tools/models/make_actor_models.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def write(folder, name, data):
    path = os.path.join(ROOT, folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- materials -----------------------------------------------------------------------------------
MATERIALS = {
    "OutlawDuster": [0.33, 0.22, 0.14, 1], "OutlawShirt": [0.55, 0.2, 0.14, 1], "Bandana": [0.72, 0.12, 0.1, 1],
    "HatBlack": [0.12, 0.1, 0.09, 1], "HatTan": [0.62, 0.48, 0.3, 1], "Skin": [0.86, 0.64, 0.48, 1],
    "Boots": [0.2, 0.13, 0.09, 1], "Trousers": [0.3, 0.27, 0.24, 1], "LootBag": [0.7, 0.6, 0.42, 1],
    "DressBlue": [0.28, 0.38, 0.6, 1], "DressRose": [0.7, 0.36, 0.4, 1], "Apron": [0.9, 0.86, 0.78, 1],
    "ShirtGreen": [0.32, 0.45, 0.28, 1], "VestBrown": [0.42, 0.28, 0.16, 1], "SmithApron": [0.24, 0.18, 0.13, 1],
    "SheriffStar": [0.95, 0.78, 0.3, 1], "Straw": [0.82, 0.7, 0.38, 1], "Wood": [0.5, 0.34, 0.2, 1],
    "Iron": [0.2, 0.2, 0.22, 1], "GorillaFur": [0.16, 0.13, 0.12, 1], "GorillaFace": [0.32, 0.26, 0.24, 1],
    "GorillaChest": [0.28, 0.27, 0.27, 1], "LocoBlack": [0.1, 0.1, 0.11, 1], "LocoGreen": [0.12, 0.3, 0.22, 1],
    "LocoRed": [0.62, 0.14, 0.1, 1], "Brass": [0.85, 0.66, 0.28, 1], "WheelRed": [0.7, 0.18, 0.12, 1],
    "WagonWood": [0.55, 0.3, 0.18, 1], "WagonRoof": [0.3, 0.24, 0.2, 1], "LampGlow": [1.0, 0.86, 0.5, 1],
    "DynamiteRed": [0.78, 0.12, 0.08, 1], "Fuse": [0.25, 0.22, 0.18, 1], "Plank": [0.62, 0.45, 0.3, 1],
    "PlankDark": [0.42, 0.3, 0.2, 1], "Shingle": [0.48, 0.22, 0.15, 1], "WindowGlow": [0.95, 0.7, 0.35, 1],
    "BarBack": [0.12, 0.1, 0.08, 1], "BarFill": [0.85, 0.2, 0.12, 1], "Rail": [0.35, 0.32, 0.3, 1],
    "Sleeper": [0.38, 0.26, 0.17, 1], "Rock": [0.58, 0.42, 0.32, 1], "Cactus": [0.3, 0.48, 0.26, 1],
    "FinishFlag": [0.9, 0.85, 0.75, 1], "Vault": [0.45, 0.45, 0.48, 1], "Brick": [0.66, 0.38, 0.27, 1],
}
# Bodies flash on a hit through their shared materials' rim colour.
RIMMED = {"OutlawDuster", "OutlawShirt", "Bandana", "HatBlack", "HatTan", "Skin", "Boots", "Trousers",
          "GorillaFur", "GorillaFace", "GorillaChest"}


# Materials another part of the game owns; the actors wear them as they are.
SHARED = {"Bandana"}


def materials():
    for name, color in MATERIALS.items():
        if name in SHARED:
            continue
        data = {"mainColor": color}
        if name in RIMMED:
            data["colors"] = {"_RimColor": [0, 0, 0, 1]}
        write("materials", name, data)
    # The dissolve: parts keep their colour and are cut away with glowing edges.
    write("materials", "Dissolve", {"mainColor": [1, 1, 1, 1], "floats": {"_SliceAmount": 0},
                                    "colors": {"_RimColor": [1.0, 0.45, 0.1, 1]}})


# ---- helpers -------------------------------------------------------------------------------------
def mesh(name, shape, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, children=None, extra=None):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "mesh": shape, "materials": [material]}]}
    if rot:
        o["rotation"] = list(rot)
    if children:
        o["children"] = children
    if extra:
        o["components"] += extra
    return o


def pivot(name, pos=(0, 0, 0), children=None, rot=None, active=None, components=None):
    o = {"name": name, "position": list(pos)}
    if rot:
        o["rotation"] = list(rot)
    if active is not None:
        o["active"] = active
    if children:
        o["children"] = children
    if components:
        o["components"] = components
    return o


def particles(**kw):
    d = {"type": "ParticleSystem"}
    d.update(kw)
    return d


def template(name, obj):
    write("templates", name, {"format": 1, "object": obj})


def clip(name, length, curves, loop=True):
    write("animations", name, {"format": 1, "length": length, "loop": loop, "curves": [
        {"path": path, "property": prop, "keys": [[t, list(v)] for t, v in keys]} for path, prop, keys in curves]})


def cycle(path, prop, a, b, length, phase=0.0, base=None):
    """Keys swinging from a to b and back over one loop (phase shifts by half a cycle)."""
    if phase:
        a, b = b, a
    return (path, prop, [(0, a), (length / 2, b), (length, a)])


def hold(path, prop, value, length):
    return (path, prop, [(0, value), (length, value)])


# ---- humanoids -----------------------------------------------------------------------------------
H = "Model/Hips"
T = H + "/Torso"


def humanoid(coat, shirt, trousers, hat, extras_right=(), extras_head=(), skirt=None, bandana=False):
    """A figure of boxes about 1.8 m tall, with pivots at the hips, shoulders, neck and knees-free legs."""
    head_children = [mesh("Face", "Sphere", "Skin", (0, 0.14, 0), (0.26, 0.28, 0.26)),
                     mesh("Brim", "Cylinder", hat, (0, 0.27, 0), (0.5, 0.012, 0.5)),
                     mesh("Crown", "Cylinder", hat, (0, 0.34, 0), (0.27, 0.07, 0.27))]
    if bandana:
        head_children.append(mesh("Bandana", "Box", "Bandana", (0, 0.07, 0.1), (0.25, 0.12, 0.1)))
    head_children += list(extras_head)
    torso_children = [mesh("Chest", "Box", shirt, (0, 0.3, 0), (0.4, 0.56, 0.24)),
                      mesh("Coat", "Box", coat, (0, 0.22, -0.01), (0.44, 0.46, 0.27)),
                      pivot("Head", (0, 0.6, 0), head_children),
                      pivot("ArmL", (-0.27, 0.52, 0), [mesh("Sleeve", "Box", coat, (0, -0.26, 0), (0.12, 0.54, 0.13)),
                                                        mesh("Hand", "Sphere", "Skin", (0, -0.57, 0), (0.1, 0.1, 0.1))]),
                      pivot("ArmR", (0.27, 0.52, 0), [mesh("Sleeve", "Box", coat, (0, -0.26, 0), (0.12, 0.54, 0.13)),
                                                       mesh("Hand", "Sphere", "Skin", (0, -0.57, 0), (0.1, 0.1, 0.1))]
                            + list(extras_right))]
    hips_children = [mesh("Pelvis", "Box", trousers, (0, 0, 0), (0.36, 0.2, 0.22)),
                     pivot("LegL", (-0.1, -0.04, 0), [mesh("Thigh", "Box", trousers, (0, -0.42, 0), (0.15, 0.84, 0.16)),
                                                       mesh("Boot", "Box", "Boots", (0, -0.86, 0.04), (0.17, 0.14, 0.27))]),
                     pivot("LegR", (0.1, -0.04, 0), [mesh("Thigh", "Box", trousers, (0, -0.42, 0), (0.15, 0.84, 0.16)),
                                                      mesh("Boot", "Box", "Boots", (0, -0.86, 0.04), (0.17, 0.14, 0.27))]),
                     pivot("Torso", (0, 0.06, 0), torso_children)]
    if skirt:
        hips_children.append(mesh("Skirt", "Cylinder", skirt, (0, -0.35, 0), (0.46, 0.38, 0.4)))
    return pivot("Model", (0, 0, 0), [pivot("Hips", (0, 0.95, 0), hips_children)])


def revolver():
    return pivot("Gun", (0, -0.58, 0.06), [mesh("Barrel", "Box", "GunMetal", (0, 0, 0.1), (0.05, 0.06, 0.26)),
                                            mesh("Grip", "Box", "Wood", (0, -0.06, -0.02), (0.05, 0.12, 0.06)),
                                            pivot("Muzzle", (0, 0, 0.26))])


def body_parts(model):
    """The template-relative paths of every drawn part of `model`: what flashes when it is hit."""
    parts = []

    def collect(o, path):
        for c in o.get("children", []):
            p = path + "/" + c["name"]
            if any(x.get("type") == "MeshRenderer" for x in c.get("components", [])):
                parts.append("." + p)
            collect(c, p)
    collect({"children": [model]}, "")
    return parts


def capsule():
    return [{"type": "CapsuleCollider", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]


def outlaw_clips():
    L = 1.0
    idle = [("Model/Hips/Torso", "rotation", [(0, (0, 0, 0)), (1.5, (2, 0, 0)), (3, (0, 0, 0))]),
            ("Model/Hips/Torso/ArmL", "rotation", [(0, (0, 0, -6)), (1.5, (0, 0, -8)), (3, (0, 0, -6))]),
            ("Model/Hips/Torso/ArmR", "rotation", [(0, (0, 0, 6)), (1.5, (0, 0, 8)), (3, (0, 0, 6))])]
    clip("Outlaw_Idle", 3, idle)
    run = 0.6
    clip("Outlaw_Run", run, [
        ("Model/Hips/LegL", "rotation", [(0, (40, 0, 0)), (run / 2, (-40, 0, 0)), (run, (40, 0, 0))]),
        ("Model/Hips/LegR", "rotation", [(0, (-40, 0, 0)), (run / 2, (40, 0, 0)), (run, (-40, 0, 0))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-45, 0, 0)), (run / 2, (40, 0, 0)), (run, (-45, 0, 0))]),
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (40, 0, 0)), (run / 2, (-45, 0, 0)), (run, (40, 0, 0))]),
        ("Model/Hips/Torso", "rotation", [(0, (12, 0, 0)), (run, (12, 0, 0))]),
        ("Model/Hips", "position", [(0, (0, 0.95, 0)), (run / 4, (0, 1.02, 0)), (run / 2, (0, 0.95, 0)),
                                    (3 * run / 4, (0, 1.02, 0)), (run, (0, 0.95, 0))])])
    clip("Outlaw_Aim", 0.5, [
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (-88, 0, 0)), (0.08, (-100, 0, 0)), (0.5, (-88, 0, 0))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-70, 0, 30)), (0.5, (-70, 0, 30))]),
        ("Model/Hips/Torso", "rotation", [(0, (0, 8, 0)), (0.5, (0, 8, 0))]),
        ("Model/Hips/LegL", "rotation", [(0, (-10, 0, 0)), (0.5, (-10, 0, 0))]),
        ("Model/Hips/LegR", "rotation", [(0, (12, 0, 0)), (0.5, (12, 0, 0))])])
    clip("Outlaw_Hit", 0.35, [
        ("Model/Hips/Torso", "rotation", [(0, (0, 0, 0)), (0.08, (-22, 0, 6)), (0.35, (0, 0, 0))]),
        ("Model/Hips/Torso/Head", "rotation", [(0, (0, 0, 0)), (0.08, (-18, 0, 0)), (0.35, (0, 0, 0))])], loop=False)
    clip("Outlaw_Death", 1.0, [
        ("Model/Hips", "rotation", [(0, (0, 0, 0)), (0.25, (-20, 0, 0)), (0.8, (-86, 0, 0)), (1.0, (-84, 0, 0))]),
        ("Model/Hips", "position", [(0, (0, 0.95, 0)), (0.35, (0, 0.8, -0.2)), (0.8, (0, 0.2, -0.5)), (1.0, (0, 0.18, -0.5))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (0, 0, 0)), (0.6, (-150, 0, -40)), (1.0, (-160, 0, -50))]),
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (0, 0, 0)), (0.6, (-150, 0, 40)), (1.0, (-160, 0, 50))]),
        ("Model/Hips/LegL", "rotation", [(0, (0, 0, 0)), (1.0, (-8, 0, -6))]),
        ("Model/Hips/LegR", "rotation", [(0, (0, 0, 0)), (1.0, (-4, 0, 8))])], loop=False)

    cond = lambda p, m, v=None: {"parameter": p, "mode": m, **({"threshold": v} if v is not None else {})}
    alive = cond("Death1", "ifNot")
    write("animators", "Outlaw", {"format": 1,
        "parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "Run", "type": "bool"},
                       {"name": "Attacking", "type": "bool"}, {"name": "Death1", "type": "bool"},
                       {"name": "Hit", "type": "trigger"}, {"name": "Death", "type": "trigger"}],
        "layers": [
            {"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "Outlaw_Idle", "transitions": [
                    {"to": "Run", "duration": 0.15, "conditions": [cond("Speed", "greater", 0.6)]},
                    {"to": "Run", "duration": 0.15, "conditions": [cond("Run", "if")]}]},
                {"name": "Run", "clip": "Outlaw_Run", "tag": "Moving", "transitions": [
                    {"to": "Idle", "duration": 0.2, "conditions": [cond("Speed", "less", 0.4), cond("Run", "ifNot")]}]},
                {"name": "Aim", "clip": "Outlaw_Aim", "transitions": [
                    {"to": "Idle", "duration": 0.2, "conditions": [cond("Attacking", "ifNot")]}]},
                {"name": "Death", "clip": "Outlaw_Death"}],
             "anyState": [
                {"to": "Death", "duration": 0.1, "conditions": [cond("Death", "if")]},
                {"to": "Aim", "duration": 0.15, "conditions": [cond("Attacking", "if"), alive]}]},
            {"name": "Flinch", "weight": 1, "mask": ["Model/Hips/Torso", "Model/Hips/Torso/Head"], "defaultState": "None",
             "states": [{"name": "None"},
                        {"name": "Hit", "clip": "Outlaw_Hit", "transitions": [
                            {"to": "None", "hasExitTime": True, "exitTime": 0.95, "duration": 0.05}]}],
             "anyState": [{"to": "Hit", "duration": 0.03, "conditions": [cond("Hit", "if"), alive]}]}]})


def outlaw_templates():
    dissolve = [{"type": "DissolveOnDeath", "disolveMaterial": "Dissolve", "waitBeforeStart": 3, "DesolveTime": 5}]
    model = humanoid("OutlawDuster", "OutlawShirt", "Trousers", "HatBlack", extras_right=[revolver()], bandana=True)
    parts = body_parts(model)
    outlaw = {"name": "Outlaw", "tag": "Enemy", "components": capsule() + [
        {"type": "NavMeshAgent", "speed": 4.2, "acceleration": 12, "angularSpeed": 360, "stoppingDistance": 1.5,
         "radius": 0.4, "height": 1.8},
        {"type": "AnimationController", "controller": "Outlaw"},
        {"type": "AudioSource", "clip": "Gunshot", "playOnAwake": False, "spatialBlend": 0.8, "minDistance": 4,
         "maxDistance": 120, "volume": 0.7},
        {"type": "NpcAI", "sightRange": 32, "attackRange": 20, "fieldOfView": 150},
        {"type": "NpcAttack", "muzzle": "./Model/Hips/Torso/ArmR/Gun/Muzzle", "muzzleSmoke": "template:MuzzleSmoke",
         "impactEffect": "template:ImpactDust", "shotSound": ".", "baseDamage": 10, "fireRate": 2, "burstSize": 2,
         # Loose aim and long pauses: a gang of five wears a player down in half a minute, not five seconds.
         "burstPause": 2.6, "spread": 7, "extraShotChance": 0.15, "maxExtraShots": 1,
         "playerDamage": {"damageValue": 10, "damageType": "Bullet"},
         "taggedDamage": [{"tag": "Player", "damage": 10}, {"tag": "Action", "damage": 10}, {"tag": "Enemy", "damage": 30}]},
        {"type": "CharacterDamage", "hitPoints": 60,
         "onHit": [{"target": ".", "component": "EnemyDeathManager", "method": "GetHitReaction"},
                   {"target": ".", "component": "OutlineOnHit", "method": "ShowOutLine"}],
         "onDie": [{"target": ".", "component": "EnemyDeathManager", "method": "Die"},
                   {"target": ".", "component": "DissolveOnDeath", "method": "DisolveOnDeath"}]},
        {"type": "EnemyDeathManager", "isGorilla": False, "enemyAnimator": ".", "removeComponentsAfterDie": True},
        {"type": "OutlineOnHit", "bodyparts": parts}] + dissolve,
        "children": [model]}
    template("Outlaw", outlaw)

    # The robber running off with the loot: a sack over the shoulder, no gun drawn.
    sack = pivot("Sack", (0, -0.1, -0.18), [mesh("Bag", "Sphere", "LootBag", (0, 0, 0), (0.42, 0.5, 0.38)),
                                            mesh("Tie", "Cylinder", "Fuse", (0, 0.26, 0), (0.08, 0.05, 0.08))])
    model = humanoid("OutlawDuster", "OutlawShirt", "Trousers", "HatTan", bandana=True)
    model["children"][0]["children"][3]["children"].append(pivot("Loot", (0.1, 0.62, -0.12), [sack]))
    parts = body_parts(model)
    # He can be shot down on the run; his fighter then never turns up.
    template("Robber", {"name": "Robber", "tag": "Enemy", "components": capsule() + [
        {"type": "NavMeshAgent", "speed": 5, "acceleration": 14, "angularSpeed": 540, "radius": 0.4, "height": 1.8},
        {"type": "AnimationController", "controller": "Outlaw"},
        {"type": "BankEnemyHandler"},
        {"type": "CharacterDamage", "hitPoints": 40,
         "onHit": [{"target": ".", "component": "EnemyDeathManager", "method": "GetHitReaction"},
                   {"target": ".", "component": "OutlineOnHit", "method": "ShowOutLine"}],
         "onDie": [{"target": ".", "component": "EnemyDeathManager", "method": "Die"},
                   {"target": ".", "component": "DissolveOnDeath", "method": "DisolveOnDeath"}]},
        {"type": "EnemyDeathManager", "isGorilla": False, "enemyAnimator": ".", "removeComponentsAfterDie": True},
        {"type": "OutlineOnHit", "bodyparts": parts}] + dissolve, "children": [model]})


# ---- townsfolk -----------------------------------------------------------------------------------
def townsfolk():
    broom = pivot("Broom", (0, -0.56, 0.05), [mesh("Handle", "Cylinder", "Wood", (0, -0.1, 0.15), (0.04, 0.7, 0.04), rot=(25, 0, 0)),
                                              mesh("Bristles", "Box", "Straw", (0, -0.72, 0.45), (0.3, 0.2, 0.08), rot=(25, 0, 0))],
                  active=False)
    rifle = pivot("Rifle", (0, -0.56, 0.06), [mesh("Stock", "Box", "Wood", (0, 0, -0.1), (0.06, 0.1, 0.35)),
                                              mesh("Barrel", "Box", "GunMetal", (0, 0.02, 0.35), (0.04, 0.04, 0.7))],
                  active=False)
    hammer = pivot("Hammer", (0, -0.58, 0.05), [mesh("Shaft", "Box", "Wood", (0, 0, 0.15), (0.04, 0.04, 0.35)),
                                                mesh("Head", "Box", "Iron", (0, 0, 0.34), (0.16, 0.08, 0.08))],
                   active=False)
    model = humanoid("VestBrown", "ShirtGreen", "Trousers", "HatTan", extras_right=[broom, rifle, hammer])
    template("Townsperson", {"name": "Townsperson", "tag": "Untagged", "components": capsule() + [
        {"type": "AnimationController", "controller": "Townsfolk"},
        {"type": "civillian", "_civillainType": "sweep"}], "children": [model]})

    L = 2.4
    idle = ("Model/Hips/Torso", "rotation", [(0, (0, 0, 0)), (L / 2, (2, 0, 0)), (L, (0, 0, 0))])
    clip("Townsfolk_Idle", L, [idle])
    s = 1.4
    clip("Townsfolk_Sweep", s, [
        ("Model/Hips/Torso", "rotation", [(0, (18, -20, 0)), (s / 2, (18, 20, 0)), (s, (18, -20, 0))]),
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (-40, 0, 10)), (s / 2, (-30, 0, -10)), (s, (-40, 0, 10))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-55, 0, -30)), (s / 2, (-45, 0, -10)), (s, (-55, 0, -30))])])
    g = 4.0
    clip("Townsfolk_Guard", g, [
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (-50, 0, -25)), (g, (-50, 0, -25))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-60, 0, 30)), (g, (-60, 0, 30))]),
        ("Model/Hips/Torso/Head", "rotation", [(0, (0, -35, 0)), (g / 4, (0, -35, 0)), (g / 2, (0, 35, 0)),
                                               (3 * g / 4, (0, 35, 0)), (g, (0, -35, 0))])])
    st = 3.0
    clip("Townsfolk_SitTalk", st, [
        ("Model/Hips", "position", [(0, (0, 0.55, 0)), (st, (0, 0.55, 0))]),
        ("Model/Hips/LegL", "rotation", [(0, (-85, 0, 0)), (st, (-85, 0, 0))]),
        ("Model/Hips/LegR", "rotation", [(0, (-85, 0, 0)), (st, (-85, 0, 0))]),
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (-30, 0, 0)), (st / 3, (-70, 20, 0)), (2 * st / 3, (-40, 0, 0)), (st, (-30, 0, 0))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-20, 0, 0)), (st, (-20, 0, 0))]),
        ("Model/Hips/Torso/Head", "rotation", [(0, (0, 20, 0)), (st / 2, (5, -15, 0)), (st, (0, 20, 0))])])
    t = 2.2
    clip("Townsfolk_Talk", t, [
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (-20, 0, 10)), (t / 4, (-75, 0, -10)), (t / 2, (-40, 0, 0)),
                                               (3 * t / 4, (-80, 20, 0)), (t, (-20, 0, 10))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-10, 0, -10)), (t / 2, (-50, 0, 20)), (t, (-10, 0, -10))]),
        ("Model/Hips/Torso/Head", "rotation", [(0, (0, 0, 0)), (t / 2, (8, 10, 0)), (t, (0, 0, 0))])])
    b = 0.9
    clip("Townsfolk_BlackSmith", b, [
        ("Model/Hips/Torso", "rotation", [(0, (20, 0, 0)), (b, (20, 0, 0))]),
        ("Model/Hips/Torso/ArmR", "rotation", [(0, (-150, 0, 0)), (b * 0.55, (-150, 0, 0)), (b * 0.7, (-50, 0, 0)),
                                               (b, (-150, 0, 0))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (-50, 0, 20)), (b, (-50, 0, 20))])])
    clip("Townsfolk_Hit", 0.4, [
        ("Model/Hips/Torso", "rotation", [(0, (0, 0, 0)), (0.1, (-25, 0, 8)), (0.4, (0, 0, 0))]),
        ("Model/Hips/Torso/ArmL", "rotation", [(0, (0, 0, 0)), (0.1, (-120, 0, -20)), (0.4, (0, 0, 0))])], loop=False)
    cond = lambda p, m: {"parameter": p, "mode": m}
    poses = [("Sweep", "sweep"), ("Guard", "guard"), ("SitTalk", "sitTalk"), ("Talk", "talk"), ("BlackSmith", "blackSmith")]
    write("animators", "Townsfolk", {"format": 1,
        "parameters": [{"name": p, "type": "bool"} for _, p in poses] + [{"name": "hit", "type": "trigger"}],
        "layers": [
            {"name": "Base", "defaultState": "Idle", "states":
                [{"name": "Idle", "clip": "Townsfolk_Idle", "transitions": [
                    {"to": state, "duration": 0.3, "conditions": [cond(p, "if")]} for state, p in poses]}] +
                [{"name": state, "clip": "Townsfolk_" + state} for state, _ in poses]},
            {"name": "Flinch", "weight": 1, "mask": ["Model/Hips/Torso", "Model/Hips/Torso/ArmL"], "defaultState": "None",
             "states": [{"name": "None"},
                        {"name": "Hit", "clip": "Townsfolk_Hit", "transitions": [
                            {"to": "None", "hasExitTime": True, "exitTime": 0.95, "duration": 0.05}]}],
             "anyState": [{"to": "Hit", "duration": 0.03, "conditions": [cond("hit", "if")]}]}]})


# ---- gorillas ------------------------------------------------------------------------------------
def gorilla():
    G = "Model/Hips"
    arm = lambda side, x: pivot("Arm" + side, (x, 0.55, 0.1), [
        mesh("Upper", "Box", "GorillaFur", (0, -0.35, 0), (0.26, 0.75, 0.28)),
        mesh("Fist", "Sphere", "GorillaFace", (0, -0.8, 0.02), (0.26, 0.24, 0.26))])
    leg = lambda side, x: pivot("Leg" + side, (x, -0.05, 0), [
        mesh("Thigh", "Box", "GorillaFur", (0, -0.3, 0), (0.28, 0.6, 0.3)),
        mesh("Foot", "Box", "GorillaFace", (0, -0.62, 0.08), (0.26, 0.1, 0.4))])
    torso = pivot("Torso", (0, 0.05, 0), [
        mesh("Back", "Box", "GorillaFur", (0, 0.35, -0.05), (0.95, 0.75, 0.65), rot=(15, 0, 0)),
        mesh("Chest", "Box", "GorillaChest", (0, 0.35, 0.26), (0.6, 0.5, 0.1), rot=(15, 0, 0)),
        pivot("Head", (0, 0.78, 0.22), [mesh("Skull", "Sphere", "GorillaFur", (0, 0.12, 0), (0.42, 0.4, 0.42)),
                                         mesh("Brow", "Box", "GorillaFur", (0, 0.2, 0.17), (0.36, 0.08, 0.1)),
                                         mesh("Muzzle", "Sphere", "GorillaFace", (0, 0.03, 0.17), (0.28, 0.2, 0.2))]),
        arm("L", -0.55), arm("R", 0.55)])
    model = pivot("Model", (0, 0, 0), [pivot("Hips", (0, 0.72, 0), [
        mesh("Seat", "Box", "GorillaFur", (0, 0, 0), (0.7, 0.3, 0.5)), leg("L", -0.22), leg("R", 0.22), torso])])
    parts = body_parts(model)
    template("Gorilla", {"name": "Gorilla", "tag": "Enemy", "components": [
        {"type": "CapsuleCollider", "radius": 0.6, "height": 1.9, "center": [0, 0.95, 0]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "NavMeshAgent", "speed": 3.2, "acceleration": 10, "angularSpeed": 300, "stoppingDistance": 1.6,
         "radius": 0.6, "height": 1.9},
        {"type": "AnimationController", "controller": "Gorilla"},
        {"type": "GorillaController", "walkingStartTime": 3},
        {"type": "NpcAI", "sightRange": 14, "attackRange": 2.4, "fieldOfView": 160, "eyeHeight": 1.5},
        {"type": "NpcAttack", "baseDamage": 20, "fireRate": 1.2, "burstSize": 1, "burstPause": 1.4, "spread": 8,
         "range": 3.2, "extraShotChance": 0.2, "maxExtraShots": 1, "impactForce": 120,
         "impactEffect": "template:ImpactDust", "playerDamage": {"damageValue": 10, "damageType": "Melee"},
         "taggedDamage": [{"tag": "Player", "damage": 10}, {"tag": "Action", "damage": 10}, {"tag": "Enemy", "damage": 30}]},
        {"type": "CharacterDamage", "hitPoints": 120,
         "onHit": [{"target": ".", "component": "EnemyDeathManager", "method": "GetHitReaction"},
                   {"target": ".", "component": "OutlineOnHit", "method": "ShowOutLine"}],
         "onDie": [{"target": ".", "component": "EnemyDeathManager", "method": "Die"},
                   {"target": ".", "component": "DissolveOnDeath", "method": "DisolveOnDeath"}]},
        {"type": "EnemyDeathManager", "isGorilla": True, "enemyAnimator": ".", "removeComponentsAfterDie": True},
        {"type": "OutlineOnHit", "bodyparts": parts},
        {"type": "DissolveOnDeath", "disolveMaterial": "Dissolve", "waitBeforeStart": 3, "DesolveTime": 5}],
        "children": [model]})

    clip("Gorilla_Idle", 2.0, [
        (G + "/Torso", "rotation", [(0, (10, 0, 0)), (1.0, (14, 0, 0)), (2.0, (10, 0, 0))]),
        (G + "/Torso/ArmL", "rotation", [(0, (10, 0, 0)), (2.0, (10, 0, 0))]),
        (G + "/Torso/ArmR", "rotation", [(0, (10, 0, 0)), (2.0, (10, 0, 0))])])
    w = 1.1
    clip("Gorilla_Walk", w, [
        (G + "/Torso", "rotation", [(0, (35, 0, -5)), (w / 2, (35, 0, 5)), (w, (35, 0, -5))]),
        (G + "/Torso/ArmL", "rotation", [(0, (-15, 0, 0)), (w / 2, (35, 0, 0)), (w, (-15, 0, 0))]),
        (G + "/Torso/ArmR", "rotation", [(0, (35, 0, 0)), (w / 2, (-15, 0, 0)), (w, (35, 0, 0))]),
        (G + "/LegL", "rotation", [(0, (25, 0, 0)), (w / 2, (-25, 0, 0)), (w, (25, 0, 0))]),
        (G + "/LegR", "rotation", [(0, (-25, 0, 0)), (w / 2, (25, 0, 0)), (w, (-25, 0, 0))])])
    f = 0.8
    clip("Gorilla_Fight", f, [
        (G + "/Torso", "rotation", [(0, (-5, 0, 0)), (f, (-5, 0, 0))]),
        (G + "/Torso/ArmL", "rotation", [(0, (-70, 0, 40)), (f / 4, (-95, 0, 55)), (f / 2, (-70, 0, 40)), (f, (-70, 0, 40))]),
        (G + "/Torso/ArmR", "rotation", [(0, (-70, 0, -40)), (f / 2, (-70, 0, -40)), (3 * f / 4, (-95, 0, -55)), (f, (-70, 0, -40))]),
        (G + "/Torso/Head", "rotation", [(0, (-10, 0, 0)), (f / 2, (-18, 0, 0)), (f, (-10, 0, 0))])])
    a = 0.7
    clip("Gorilla_Attack", a, [
        (G + "/Torso", "rotation", [(0, (5, 0, 0)), (a * 0.4, (-15, 0, 0)), (a * 0.6, (40, 0, 0)), (a, (5, 0, 0))]),
        (G + "/Torso/ArmL", "rotation", [(0, (-40, 0, 0)), (a * 0.4, (-170, 0, 0)), (a * 0.6, (-30, 0, 0)), (a, (-40, 0, 0))]),
        (G + "/Torso/ArmR", "rotation", [(0, (-40, 0, 0)), (a * 0.4, (-170, 0, 0)), (a * 0.6, (-30, 0, 0)), (a, (-40, 0, 0))])])
    clip("Gorilla_Hit", 0.4, [(G + "/Torso", "rotation", [(0, (10, 0, 0)), (0.1, (-20, 0, 10)), (0.4, (10, 0, 0))])], loop=False)
    clip("Gorilla_Death", 1.2, [
        (G, "rotation", [(0, (0, 0, 0)), (0.3, (0, 0, 20)), (1.0, (0, 0, 88)), (1.2, (0, 0, 86))]),
        (G, "position", [(0, (0, 0.72, 0)), (1.0, (0.4, 0.45, 0)), (1.2, (0.45, 0.42, 0))]),
        (G + "/Torso/ArmL", "rotation", [(0, (0, 0, 0)), (1.2, (-60, 0, 30))])], loop=False)
    cond = lambda p, m, v=None: {"parameter": p, "mode": m, **({"threshold": v} if v is not None else {})}
    alive = cond("Death1", "ifNot")
    write("animators", "Gorilla", {"format": 1,
        "parameters": [{"name": "Speed", "type": "float"}, {"name": "Walk", "type": "bool"}, {"name": "Fight", "type": "bool"},
                       {"name": "Attacking", "type": "bool"}, {"name": "Death1", "type": "bool"},
                       {"name": "Hit", "type": "trigger"}, {"name": "Death", "type": "trigger"}],
        "layers": [
            {"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "Gorilla_Idle", "transitions": [
                    {"to": "Walk", "duration": 0.2, "conditions": [cond("Walk", "if")]},
                    {"to": "Walk", "duration": 0.2, "conditions": [cond("Speed", "greater", 0.6)]},
                    {"to": "Fight", "duration": 0.2, "conditions": [cond("Fight", "if")]}]},
                {"name": "Walk", "clip": "Gorilla_Walk", "transitions": [
                    {"to": "Fight", "duration": 0.2, "conditions": [cond("Fight", "if"), cond("Speed", "less", 0.6)]},
                    {"to": "Idle", "duration": 0.2, "conditions": [cond("Walk", "ifNot"), cond("Speed", "less", 0.4)]}]},
                {"name": "Fight", "clip": "Gorilla_Fight", "transitions": [
                    {"to": "Walk", "duration": 0.2, "conditions": [cond("Speed", "greater", 0.8)]}]},
                {"name": "Attack", "clip": "Gorilla_Attack", "transitions": [
                    {"to": "Fight", "duration": 0.2, "conditions": [cond("Attacking", "ifNot")]}]},
                {"name": "Death", "clip": "Gorilla_Death"}],
             "anyState": [
                {"to": "Death", "duration": 0.1, "conditions": [cond("Death", "if")]},
                {"to": "Attack", "duration": 0.1, "conditions": [cond("Attacking", "if"), alive]}]},
            {"name": "Flinch", "weight": 1, "mask": [G + "/Torso"], "defaultState": "None",
             "states": [{"name": "None"},
                        {"name": "Hit", "clip": "Gorilla_Hit", "transitions": [
                            {"to": "None", "hasExitTime": True, "exitTime": 0.95, "duration": 0.05}]}],
             "anyState": [{"to": "Hit", "duration": 0.03, "conditions": [cond("Hit", "if"), alive]}]}]})


# ---- the train -----------------------------------------------------------------------------------
def wheel(name, x, y, z, r):
    # A wheel's own vertical axis is its axle: it lies on its side, and WheelRotation spins it about it.
    return pivot(name, (x, y, z), [mesh("Rim", "Cylinder", "WheelRed", (0, 0, 0), (2 * r, 0.06, 2 * r)),
                                   mesh("Spoke", "Box", "LocoBlack", (0, 0, 0), (2 * r * 0.9, 0.08, 0.08)),
                                   mesh("Spoke2", "Box", "LocoBlack", (0, 0, 0), (0.08, 0.08, 2 * r * 0.9))],
                 rot=(0, 0, 90), components=[{"type": "WheelRotation"}])


def train():
    wheels = []
    for i, z in enumerate((2.0, 0.2, -1.6)):
        for side, x in (("L", -1.0), ("R", 1.0)):
            wheels.append(wheel("Wheel%s%d" % (side, i), x, 0.6, z, 0.6))
    for i, z in enumerate((3.3,)):
        for side, x in (("L", -0.85), ("R", 0.85)):
            wheels.append(wheel("Pony%s%d" % (side, i), x, 0.4, z, 0.4))
    smoke = pivot("StackSmoke", (0, 4.2, 2.4), components=[particles(
        duration=1, looping=True, rateOverTime=22, startLifetime=[1.5, 2.6], startSpeed=[2, 3.5], startSize=[0.5, 0.8],
        sizeEnd=4, startColor=[0.3, 0.28, 0.27, 0.75], endColor=[0.62, 0.58, 0.55, 0], gravityModifier=-0.05, drag=0.6,
        direction=[0, 1, -0.3], spreadAngle=12, maxParticles=120)])
    steam = pivot("Steam", (1.1, 0.5, 2.0), components=[particles(
        duration=1, looping=True, rateOverTime=10, startLifetime=[0.4, 0.8], startSpeed=[1.5, 3], startSize=[0.2, 0.4],
        sizeEnd=3, startColor=[0.95, 0.95, 0.95, 0.55], endColor=[1, 1, 1, 0], drag=2, direction=[1, 0.2, 0],
        spreadAngle=25, maxParticles=40)])
    head = pivot("HeadLight", (0, 2.6, 4.3), [mesh("Lamp", "Box", "LampGlow", (0, 0, 0), (0.5, 0.5, 0.3)),
                                              pivot("Beam", (0, 0, 1.5), components=[
                                                  {"type": "Light", "lightType": "Point", "color": [1, 0.85, 0.55, 1],
                                                   "intensity": 2.5, "range": 16}])])
    model = pivot("Model", (0, 0, 0), [
        mesh("Frame", "Box", "LocoBlack", (0, 1.0, 0.5), (2.0, 0.35, 7.6)),
        mesh("Boiler", "Cylinder", "LocoGreen", (0, 2.0, 1.6), (1.7, 2.2, 1.7), rot=(90, 0, 0)),
        mesh("Band1", "Cylinder", "Brass", (0, 2.0, 0.4), (1.76, 0.06, 1.76), rot=(90, 0, 0)),
        mesh("Band2", "Cylinder", "Brass", (0, 2.0, 2.4), (1.76, 0.06, 1.76), rot=(90, 0, 0)),
        mesh("SmokeBox", "Cylinder", "LocoBlack", (0, 2.0, 3.85), (1.75, 0.25, 1.75), rot=(90, 0, 0)),
        mesh("Stack", "Cylinder", "LocoBlack", (0, 3.3, 2.4), (0.45, 0.6, 0.45)),
        mesh("StackTop", "Cylinder", "LocoBlack", (0, 3.95, 2.4), (0.8, 0.12, 0.8)),
        mesh("Dome", "Sphere", "Brass", (0, 2.9, 1.1), (0.6, 0.5, 0.6)),
        mesh("Cab", "Box", "LocoRed", (0, 2.3, -1.9), (2.3, 2.2, 2.0)),
        mesh("CabRoof", "Box", "LocoBlack", (0, 3.5, -1.9), (2.6, 0.15, 2.4)),
        mesh("CabWindowL", "Box", "WindowGlow", (-1.16, 2.7, -1.6), (0.02, 0.6, 0.7)),
        mesh("CabWindowR", "Box", "WindowGlow", (1.16, 2.7, -1.6), (0.02, 0.6, 0.7)),
        mesh("Cowcatcher", "Box", "LocoRed", (0, 0.6, 4.4), (1.9, 0.8, 0.8), rot=(-35, 0, 0)),
        mesh("Piston", "Cylinder", "Iron", (1.05, 1.0, 2.7), (0.3, 0.45, 0.3), rot=(90, 0, 0))] + wheels + [head, smoke, steam])
    template("Locomotive", {"name": "Locomotive", "tag": "Engine", "components": [
        {"type": "BoxCollider", "center": [0, 1.8, 0.5], "size": [2.4, 3.4, 8.2]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "TrainWayPointFollow", "turnSpeed": 1.5}], "children": [model]})

    wagon_wheels = [wheel("Wheel%s%d" % (side, i), x, 0.5, z, 0.5)
                    for i, z in enumerate((2.0, -2.0)) for side, x in (("L", -1.0), ("R", 1.0))]
    template("Wagon", {"name": "Wagon", "components": [
        {"type": "BoxCollider", "center": [0, 1.8, 0], "size": [2.4, 2.8, 6.4]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "TrainWayPointFollow", "turnSpeed": 1.5}], "children": [pivot("Model", (0, 0, 0), [
            mesh("Bed", "Box", "LocoBlack", (0, 0.9, 0), (2.1, 0.3, 6.2)),
            mesh("Body", "Box", "WagonWood", (0, 2.0, 0), (2.3, 1.9, 6.0)),
            mesh("Roof", "Box", "WagonRoof", (0, 3.05, 0), (2.5, 0.2, 6.3)),
            mesh("Door", "Box", "PlankDark", (1.16, 1.9, 0), (0.04, 1.5, 1.6)),
            mesh("Stripe", "Box", "Brass", (0, 2.6, 0), (2.34, 0.1, 6.04))] + wagon_wheels)]})


# ---- dynamite, houses, lanterns ------------------------------------------------------------------
def props():
    sparks = pivot("FuseSparks", (0, 0.62, 0), components=[particles(
        duration=0.5, looping=True, rateOverTime=40, startLifetime=[0.15, 0.35], startSpeed=[0.6, 1.6],
        startSize=[0.04, 0.08], startColor=[1, 0.85, 0.4, 1], endColor=[1, 0.3, 0.05, 0], gravityModifier=0.6,
        spreadAngle=70, additive=True, maxParticles=40)])
    template("Dynamite", {"name": "Dynamite", "components": [
        {"type": "BoxCollider", "center": [0, 0.25, 0], "size": [0.4, 0.5, 0.4]},
        {"type": "dynamite", "explosion": "template:Explosion", "waitTime": 2, "hitpoints": 50}],
        "children": [pivot("Model", (0, 0, 0), [
            mesh("Stick1", "Cylinder", "DynamiteRed", (0, 0.25, 0), (0.12, 0.25, 0.12)),
            mesh("Stick2", "Cylinder", "DynamiteRed", (0.12, 0.25, 0.02), (0.12, 0.25, 0.12)),
            mesh("Stick3", "Cylinder", "DynamiteRed", (0.06, 0.25, 0.11), (0.12, 0.25, 0.12)),
            mesh("Tape", "Cylinder", "Fuse", (0.06, 0.3, 0.04), (0.3, 0.03, 0.3)),
            mesh("Fuse", "Cylinder", "Fuse", (0.0, 0.55, 0), (0.02, 0.08, 0.02)), sparks])]})

    bar = pivot("DamageBar", (0, 6.4, 3.6), [mesh("Back", "Box", "BarBack", (0, 0, 0), (4.2, 0.45, 0.08)),
                                             pivot("Fill", (-2.0, 0, 0.05),
                                                   [mesh("Bar", "Box", "BarFill", (2.0, 0, 0), (4.0, 0.33, 0.06))])])
    smoke = pivot("Smoke", (0.8, 5.0, 0), components=[particles(
        duration=1, looping=True, rateOverTime=0, startLifetime=[2, 3.5], startSpeed=[1, 2.2], startSize=[0.8, 1.4],
        sizeEnd=3.5, startColor=[0.2, 0.18, 0.16, 0.7], endColor=[0.45, 0.4, 0.36, 0], gravityModifier=-0.04, drag=0.5,
        spreadAngle=20, shapeRadius=1.2, maxParticles=200)])
    fire = pivot("Fire", (0.8, 4.3, 0), components=[particles(
        duration=1, looping=True, rateOverTime=0, startLifetime=[0.4, 0.9], startSpeed=[1, 2.5], startSize=[0.5, 1.0],
        sizeEnd=0.2, startColor=[1, 0.6, 0.15, 0.85], endColor=[0.9, 0.2, 0.05, 0], gravityModifier=-0.1,
        spreadAngle=20, shapeRadius=1.4, additive=True, maxParticles=150)])
    template("RanchHouse", {"name": "RanchHouse", "components": [
        {"type": "BoxCollider", "center": [0, 2, 0], "size": [8, 4, 6]},
        {"type": "houseDamage"},
        {"type": "HouseDamageBar", "fill": "./DamageBar/Fill", "smoke": "./Smoke", "fire": "./Fire"}],
        "children": [pivot("Model", (0, 0, 0), [
            mesh("Walls", "Box", "Plank", (0, 2, 0), (8, 4, 6)),
            mesh("Skirting", "Box", "PlankDark", (0, 0.2, 0), (8.1, 0.4, 6.1)),
            mesh("RoofL", "Box", "Shingle", (-2.1, 4.85, 0), (4.9, 0.25, 6.8), rot=(0, 0, 30)),
            mesh("RoofR", "Box", "Shingle", (2.1, 4.85, 0), (4.9, 0.25, 6.8), rot=(0, 0, -30)),
            mesh("Gable", "Box", "PlankDark", (0, 4.4, 0), (5.5, 1.2, 5.9)),
            mesh("Chimney", "Box", "Brick", (2.6, 5.4, -1.5), (0.7, 2.0, 0.7)),
            mesh("Door", "Box", "PlankDark", (0, 1.2, 3.02), (1.2, 2.3, 0.06)),
            mesh("WindowL", "Box", "WindowGlow", (-2.5, 2.3, 3.02), (1.2, 1.0, 0.05)),
            mesh("WindowR", "Box", "WindowGlow", (2.5, 2.3, 3.02), (1.2, 1.0, 0.05)),
            mesh("Porch", "Box", "PlankDark", (0, 0.15, 4.0), (8.4, 0.3, 2.0)),
            mesh("Awning", "Box", "Shingle", (0, 3.2, 4.2), (8.6, 0.15, 2.4), rot=(-12, 0, 0)),
            mesh("PostL", "Cylinder", "Wood", (-3.9, 1.6, 5.0), (0.18, 1.6, 0.18)),
            mesh("PostR", "Cylinder", "Wood", (3.9, 1.6, 5.0), (0.18, 1.6, 0.18))]), bar, smoke, fire]})

    template("Lantern", {"name": "Lantern", "children": [pivot("Model", (0, 0, 0), [
        mesh("Post", "Cylinder", "PlankDark", (0, 1.3, 0), (0.16, 1.3, 0.16)),
        mesh("Arm", "Box", "PlankDark", (0, 2.5, 0.3), (0.1, 0.1, 0.7)),
        mesh("Cap", "Box", "Iron", (0, 2.38, 0.6), (0.3, 0.06, 0.3)),
        mesh("Glass", "Box", "LampGlow", (0, 2.15, 0.6), (0.22, 0.36, 0.22)),
        mesh("Base", "Box", "Iron", (0, 1.95, 0.6), (0.26, 0.05, 0.26))]),
        pivot("Flame", (0, 2.15, 0.6), components=[
            {"type": "Light", "lightType": "Point", "color": [1, 0.72, 0.38, 1], "intensity": 1.5, "range": 9},
            {"type": "Lightflicker", "minFlickerIntensity": 0.8, "maxFlickerIntensity": 2.2}])]})


if __name__ == "__main__":
    materials()
    outlaw_clips()
    outlaw_templates()
    townsfolk()
    gorilla()
    train()
    props()
