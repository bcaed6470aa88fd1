#!/usr/bin/env python3
"""Writes the templates that put the level actors into their levels (content/templates/LevelNN*.json):
the bank robbery with its robbers, gang and townsfolk (Level_03), the ranch under attack (Level_04),
the train on its track with the finish line (Level_07), the gorillas of the canyon (Level_09) and the
gangs on foot of main street (Level_06), the southern approach (Level_08) and the last ride (Level_10).
Each level object of the gameplay scene holds one instance of its template.

Run from the repository root: tools/models/make_level_actors.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def template(name, obj):
    path = os.path.join(ROOT, "templates", name + ".json")
    with open(path, "w") as f:
        json.dump({"format": 1, "object": obj}, f, indent=1)
        f.write("\n")


def inst(tpl, name, pos, yaw=0, overrides=None, active=None):
    o = {"template": tpl, "name": name, "position": list(pos), "rotation": [0, yaw, 0]}
    if overrides:
        o["overrides"] = overrides
    if active is not None:
        o["active"] = active
    return o


def obj(name, pos=(0, 0, 0), components=None, children=None, tag=None, rot=None, scale=None, active=None):
    o = {"name": name, "position": list(pos)}
    if rot:
        o["rotation"] = list(rot)
    if scale:
        o["scale"] = list(scale)
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def box(shape, material, pos, scale, rot=None, name="Box"):
    return obj(name, pos, [{"type": "MeshRenderer", "mesh": shape, "materials": [material]}], rot=rot, scale=scale)


def fighter_overrides(level, sight=32):
    """An on-foot enemy of `level`: it hunts the player and its death counts for the level."""
    return [
        {"component": "NpcAI", "field": "targetTag", "value": "Player"},
        {"component": "NpcAI", "field": "sightRange", "value": sight},
        {"component": "CharacterDamage", "field": "onDie", "value": [
            {"target": ".", "component": "EnemyDeathManager", "method": "Die"},
            {"target": ".", "component": "DissolveOnDeath", "method": "DisolveOnDeath"},
            {"target": "Levels/" + level, "component": "LevelManager", "method": "InvokeLevelComplete"}]},
    ]


def tally(level):
    """The level's kills on the heads-up display's outlaw counter."""
    return obj("Tally", components=[{"type": "EnemyTally", "level": "Levels/" + level,
                                     "counterText": "Canvas/GamePlayUIPanel/MafiaCounterText"}])


def lantern(name, pos, yaw=0):
    return inst("Lantern", name, pos, yaw)


# ---- Level_03: the bank robbery ------------------------------------------------------------------
def robbery():
    root = "Levels/Level_03/Robbery"
    meeting = (-6, 0, 46)
    robbers, gang = [], []
    for i, (x, z) in enumerate([(7, 18), (8.5, 20), (6, 21.5), (9, 23)]):
        robbers.append(inst("Robber", "Robber%d" % (i + 1), (x, 0, z), -40, [
            {"component": "BankEnemyHandler", "field": "destinationPoint", "value": root + "/MeetingPoint"},
            {"component": "BankEnemyHandler", "field": "enemyToActive", "value": root + "/Gang/Outlaw%d" % (i + 1)},
            {"component": "CharacterDamage", "field": "onDie", "value": [
                {"target": ".", "component": "EnemyDeathManager", "method": "Die"},
                {"target": ".", "component": "DissolveOnDeath", "method": "DisolveOnDeath"},
                {"target": "Levels/Level_03", "component": "LevelManager", "method": "InvokeLevelComplete"}]}]))
        gang.append(inst("Outlaw", "Outlaw%d" % (i + 1), (meeting[0] + (i - 1.5) * 1.6, 0, meeting[2] + (i % 2)), 180,
                         fighter_overrides("Level_03"), active=False))
    poses = [("sweep", (-7, 0, 8), 90), ("guard", (7.5, 0, 30), -90), ("sitTalk", (-7.5, 0, 26), 90),
             ("talk", (-6.5, 0, 27.2), 150), ("blackSmith", (8, 0, 4), -90)]
    folk = [inst("Townsperson", "Townsperson_" + p, pos, yaw,
                 [{"component": "civillian", "field": "_civillainType", "value": p}]) for p, pos, yaw in poses]
    template("Level03Robbery", obj("Robbery", children=[tally("Level_03"),
        obj("MeetingPoint", meeting, [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 4], "center": [0, 1.5, 0]}],
            tag="RobberDestination", children=[box("Box", "Wood", (2.5, 0.5, 1), (1, 1, 1), name="Crate"),
                                               box("Box", "Wood", (-2.6, 0.4, 0.6), (0.8, 0.8, 0.8), name="Crate2")]),
        obj("Robbers", children=robbers), obj("Gang", children=gang), obj("Townsfolk", children=folk),
        obj("Bench", (-7.6, 0, 26), children=[box("Box", "Plank", (0, 0.45, 0), (0.6, 0.1, 1.8), name="Seat"),
                                               box("Box", "PlankDark", (0, 0.2, 0.7), (0.5, 0.4, 0.12), name="LegF"),
                                               box("Box", "PlankDark", (0, 0.2, -0.7), (0.5, 0.4, 0.12), name="LegB")]),
        lantern("LanternL", (-5, 0, 14), 90), lantern("LanternR", (5, 0, 34), -90)]))


# ---- Level_04: the ranch under attack ------------------------------------------------------------
def ranch():
    hud = obj("HouseHud", components=[{"type": "Canvas", "order": 1}], children=[
        obj("Frame", components=[{"type": "ElementRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -120],
                                  "size": [420, 64]}, {"type": "Image", "color": [0.24, 0.13, 0.07, 0.85], "cornerRadius": 8,
                                                       "receivesPointer": False}]),
        obj("Label", components=[{"type": "ElementRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -104],
                                  "size": [400, 28]}, {"type": "Text", "text": "RANCH HOUSE", "fontSize": 22,
                                                       "alignment": "MiddleCenter", "color": [1.0, 0.86, 0.52, 1],
                                                       "receivesPointer": False}]),
        obj("HouseBar", components=[{"type": "ElementRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -134],
                                     "size": [380, 18]},
                                    {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 30, "value": 30,
                                     "wholeNumbers": True, "backgroundColor": [0.3, 0.17, 0.09, 1],
                                     "fillColor": [0.85, 0.2, 0.12, 1]}])])
    raiders = [inst("Outlaw", "Raider%d" % (i + 1), pos, yaw, fighter_overrides("Level_04", 34))
               for i, (pos, yaw) in enumerate([((-22, 0, 38), 90), ((-25, 0, 43), 90), ((-20, 0, 47), 110),
                                               ((18, 0, 44), -90), ((21, 0, 39), -100)])]
    template("Level04Ranch", obj("Ranch", children=[tally("Level_04"),
        hud,
        inst("RanchHouse", "RanchHouse", (0, 0, 30), 180, [
            {"component": "houseDamage", "field": "slide", "value": "Levels/Level_04/Ranch/HouseHud/HouseBar"}]),
        inst("Dynamite", "Dynamite", (-14, 0, 40), 0, [{"component": "dynamite", "field": "waitTime", "value": 14}]),
        obj("Raiders", children=raiders),
        lantern("PorchLantern", (-5, 0, 22), 0)]))


# ---- Level_07: the train -------------------------------------------------------------------------
def train():
    z = 40  # the rail bed, seen from the level's origin
    start, finish = -180, 150
    nodes = [obj("Node%02d" % i, (x, 0, z)) for i, x in enumerate(range(start + 10, finish + 60, 20))]
    root = "Levels/Level_07/Train"
    cars = [("Locomotive", "Locomotive", start), ("Wagon", "Wagon1", start - 7.8), ("Wagon", "Wagon2", start - 14.6)]
    train_cars = [inst(t, n, (x, 0, z), 90, [
        {"component": "TrainWayPointFollow", "field": "path", "value": root + "/Track"},
        {"component": "TrainWayPointFollow", "field": "objectToMoveTowards", "value": root + "/Track/Node00"}])
        for t, n, x in cars]
    rails = [box("Box", "Rail", (0.5 * (start + finish) - 20, 0.12, z + side * 0.75), (finish - start + 120, 0.12, 0.1),
                 name="Rail" + n) for side, n in ((-1, "L"), (1, "R"))]
    sleepers = [box("Box", "Sleeper", (x, 0.05, z), (0.3, 0.1, 2.4), name="Sleeper%03d" % i)
                for i, x in enumerate(range(start - 80, finish + 60, 3))]
    bandits = [inst("Outlaw", "Bandit%d" % (i + 1), pos, yaw, fighter_overrides("Level_07"))
               for i, (pos, yaw) in enumerate([((-20, 0, 30), 180), ((-14, 0, 33), 200), ((6, 0, 29), 170),
                                               ((24, 0, 33), 190), ((40, 0, 30), 180), ((55, 0, 34), 200)])]
    flag = obj("FinishLine", (finish, 0, z), [
        {"type": "BoxCollider", "isTrigger": True, "size": [2, 6, 10], "center": [0, 3, 0]},
        {"type": "TrainStopper"}], children=[
        box("Cylinder", "Wood", (0, 2, -4), (0.25, 2, 0.25), name="PostL"),
        box("Cylinder", "Wood", (0, 2, 4), (0.25, 2, 0.25), name="PostR"),
        box("Box", "FinishFlag", (0, 3.8, 0), (0.1, 0.7, 8), name="Banner")])
    template("Level07Train", obj("Train", children=[tally("Level_07"),
        obj("Track", components=[{"type": "PathWay", "isCircular": False}], children=nodes),
        obj("Rails", children=rails + sleepers),
        obj("Cars", components=[
            {"type": "AudioSource", "clip": "TrainRunning", "loop": True, "playOnAwake": False, "spatialBlend": 0.6,
             "minDistance": 10, "maxDistance": 160, "volume": 0.6},
            {"type": "TrainManager", "wagons": [root + "/Cars/" + n for _, n, _ in cars],
             "trainAudio": root + "/Cars", "speedFactor": 3, "timeFactor": 3}], children=train_cars),
        flag, obj("Bandits", children=bandits)]))


# ---- Level_09: gorillas in the canyon ------------------------------------------------------------
def canyon():
    arena = (-3, 0, 36)
    gorillas = []
    for i, (pos, delay) in enumerate([((-6, 0, 62), 1), ((-2, 0, 66), 2.5), ((-8, 0, 70), 4), ((0, 0, 74), 5.5)]):
        gorillas.append(inst("Gorilla", "Gorilla%d" % (i + 1), pos, 180, [
            {"component": "GorillaController", "field": "walkingDestination", "value": "Levels/Level_09/Canyon/Arena"},
            {"component": "GorillaController", "field": "walkingStartTime", "value": delay}] +
            fighter_overrides("Level_09", 16)))
    outlaws = [inst("Outlaw", "Outlaw%d" % (i + 1), pos, 180, fighter_overrides("Level_09"))
               for i, pos in enumerate([(-7, 0, 24), (0, 0, 28), (-4, 0, 44), (-9, 0, 50), (1, 0, 52), (-5, 0, 82)])]
    template("Level09Canyon", obj("Canyon", children=[tally("Level_09"),
        obj("Arena", arena, [{"type": "BoxCollider", "isTrigger": True, "size": [16, 3, 10], "center": [0, 1.5, 0]}],
            tag="DialogueTrigger"),
        obj("Gorillas", children=gorillas), obj("Outlaws", children=outlaws)]))


# ---- Level_06, Level_08, Level_10: gangs on foot -------------------------------------------------
def gang(template_name, root_name, level, spots, lanterns=(), waiting=False):
    """`waiting`: the gang stays hidden until something in the level sets it active."""
    men = [inst("Outlaw", "Gunman%d" % (i + 1), pos, yaw, fighter_overrides(level))
           for i, (pos, yaw) in enumerate(spots)]
    extras = [lantern("Lantern%d" % (i + 1), pos, yaw) for i, (pos, yaw) in enumerate(lanterns)]
    template(template_name, obj(root_name, children=[tally(level), obj("Gang", children=men,
                                                                       active=False if waiting else None)] + extras))


def gangs():
    # Main street at dusk: the gunmen come out along both sides once the stranger's warning and the
    # ridge cutscene are over (the cutscene's end wakes them, see the level in the gameplay scene).
    gang("Level06Street", "Street", "Level_06",
         [((-5, 0, 26), 160), ((5.5, 0, 30), 200), ((-6, 0, 38), 170), ((4, 0, 44), 190),
          ((-4.5, 0, 52), 180), ((6, 0, 58), 185), ((-6, 0, 66), 175), ((2, 0, 72), 180)],
         lanterns=[((-7, 0, 20), 90), ((7, 0, 34), -90), ((-7, 0, 48), 90)], waiting=True)
    # The raiders coming up the southern approach into town.
    gang("Level08Raiders", "Raiders", "Level_08",
         [((-8, 0, 24), 180), ((-3, 0, 27), 180), ((3, 0, 25), 180), ((8, 0, 28), 180),
          ((-6, 0, 36), 180), ((0, 0, 38), 180), ((6, 0, 35), 180), ((0, 0, 46), 180)],
         lanterns=[((-6, 0, 12), 90), ((6, 0, 12), -90)])
    # The last stand across the tracks: the gang in three rows.
    gang("Level10Gang", "Gang", "Level_10",
         [((x, 0, z), 180) for z, xs in ((22, (-12, -4, 4, 12)), (32, (-16, -6, 6, 16)), (44, (-10, -2, 2, 10)))
          for x in xs])


if __name__ == "__main__":
    robbery()
    ranch()
    train()
    canyon()
    gangs()
