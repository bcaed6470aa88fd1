"""Puts the riders into the gameplay scene: the two player characters and their horses built from
the models of build_models.py with the shooter and horse kits on them, the HUD on the gameplay
panel, and the mounted outlaws (content/templates/MountedOutlaw.json) of the first two levels.
Only these objects change; everything else in the scene stays as its owners wrote it."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "world"))
from common import CONTENT, write_json, obj  # noqa: E402

GUN = "Model/Hips/Torso/ArmR/RightUpperArm/ForearmR/Gun"
TORSO = "Model/Hips/Torso"


def listener(target, component, method, arg=None):
    entry = {"target": target, "component": component, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


# ---- the player -----------------------------------------------------------------------------------
def player(name, model, position, on_dead):
    path = "Players/" + name
    return {
        "name": name, "tag": "Player", "active": False, "position": position,
        "components": [
            {"type": "CharacterMover", "height": 1.8, "radius": 0.35, "center": [0, 0.9, 0], "stepOffset": 0.4},
            {"type": "vThirdPersonHorseController", "maxHealth": 20, "currentHealth": 20, "onDead": on_dead},
            {"type": "ShooterMeleeInput", "headTrack": path, "lockOn": path, "shooterManager": path},
            {"type": "ShooterManager", "weapon": path + "/" + GUN},
            {"type": "LockOn", "range": 45, "frontAngle": 70},
            {"type": "HeadTrack", "head": path + "/" + TORSO + "/Head"},
            {"type": "Rider", "mountInput": "Mount", "mountReach": 3.2,
             "onFindMount": [listener("Canvas/GamePlayUIPanel/Hud/MountPrompt", "UIMountScript", "ShowMountText")]},
            {"type": "RiderLink", "isPlayer": True, "mountCameraState": "ride", "defaultCameraState": "Default"},
            {"type": "RiderCombat", "upperBody": path + "/" + TORSO,
             "gunArm": path + "/" + TORSO + "/ArmR/RightUpperArm"},
            {"type": "RiderShooterLink", "shooterManager": path, "riderCombat": path},
            {"type": "PlayerLockOnTarget", "LockOnDistance": 45,
             "shootingButton": "Canvas/GamePlayUIPanel/Hud/ShootButton"},
        ],
        "children": [{"template": model, "name": "Model"}],
    }


def player_horse(name, model, position):
    path = "Horses/" + name
    return {
        "name": name, "position": position,
        "components": [
            {"type": "Animal", "mountPoint": path + "/MountPoint"},
            {"type": "HorseManualInput", "enabled": False},
            {"type": "NavMeshAgent", "enabled": False, "speed": 8, "radius": 0.6, "height": 1.8},
            {"type": "HorseAIFollower", "enabled": False},
            {"type": "HorseLockOnTarget", "LockOnDistance": 45},
        ],
        "children": [{"template": model, "name": "Model"}, MOUNT_POINT, HOOF_DUST],
    }


# Where a rider's origin goes on a horse so that the rider's hips rest in the saddle.
MOUNT_POINT = obj("MountPoint", position=[0, 0.78, -0.05])
# Dust under the hooves, thickening as the horse breaks into a gallop.
HOOF_DUST = {"template": "GallopDust", "name": "HoofDust", "position": [0, 0.1, -0.4],
             "components": [{"type": "HoofDust"}]}


# ---- the HUD --------------------------------------------------------------------------------------
def rect(anchor, position, size, pivot=None):
    r = {"type": "ElementRect", "anchorMin": anchor, "anchorMax": anchor, "position": position, "size": size}
    if pivot:
        r["pivot"] = pivot
    return r


def image(color, radius=0, pointer=False, **extra):
    c = {"type": "Image", "color": color, "receivesPointer": pointer}
    if radius:
        c["cornerRadius"] = radius
    c.update(extra)
    return c


def text(value, size, color=(1.0, 0.94, 0.8, 1), align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": list(color),
            "receivesPointer": False}


def round_button(name, anchor, position, size, label, method, face):
    fill = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
    return obj(name, components=[rect(anchor, position, [size, size], [0.5, 0.5]),
                                 {"type": "Button", "faceColor": [0, 0, 0, 0],
                                  "onClick": [listener("Canvas/GamePlayUIPanel/Hud", "HudController", method)]}],
               children=[
                   obj("Rim", components=[dict(type="ElementRect", size=[0, 0], **fill),
                                          image([0.24, 0.13, 0.07, 0.95], size // 2)]),
                   obj("Face", components=[dict(type="ElementRect", size=[-10, -10], **fill),
                                           image(face, size // 2 - 5)]),
                   obj("Label", components=[dict(type="ElementRect", size=[-12, -12], **fill),
                                            text(label, 17)]),
               ])


def hud():
    bar_w = 260
    return obj("Hud", components=[
        {"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        {"type": "HudController", "healthBar": "Canvas/GamePlayUIPanel/Hud/HealthBar/Fill",
         "healthText": "Canvas/GamePlayUIPanel/Hud/HealthBar/Value", "ammoText": "Canvas/GamePlayUIPanel/Hud/Ammo",
         "crosshair": "Canvas/GamePlayUIPanel/Hud/Crosshair", "lockMarker": "Canvas/GamePlayUIPanel/Hud/LockMarker",
         "shootButton": "Canvas/GamePlayUIPanel/Hud/ShootButton", "mountButton": "Canvas/GamePlayUIPanel/Hud/MountButton",
         "mountButtonLabel": "Canvas/GamePlayUIPanel/Hud/MountButton/Label",
         "killText": "Canvas/GamePlayUIPanel/MafiaCounterText"},
    ], children=[
        obj("HealthBar", components=[rect([0, 1], [24, -76], [bar_w, 30], [0, 1])], children=[
            obj("Back", components=[{"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [6, 6]},
                                    image([0.2, 0.1, 0.06, 0.9], 8)]),
            obj("Fill", components=[{"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                    image([0.78, 0.16, 0.1, 1], 6)]),
            obj("Value", components=[{"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                     text("20", 22)]),
        ]),
        obj("Ammo", components=[rect([0, 1], [24, -24], [200, 40], [0, 1]),
                                text("6 / 48", 30, align="MiddleLeft")]),
        # The on-screen stick for walking and riding, above the health bar: dragged, it feeds the
        # movement axes; let go, it springs back.
        obj("Joystick", components=[rect([0, 1], [130, -270], [150, 150], [0.5, 0.5]),
                                    image([0.2, 0.1, 0.06, 0.45], 75, pointer=True),
                                    {"type": "Joystick", "radius": 55,
                                     "knob": "Canvas/GamePlayUIPanel/Hud/Joystick/Knob"}], children=[
            obj("Ring", components=[rect([0.5, 0.5], [0, 0], [118, 118], [0.5, 0.5]),
                                    image([1, 0.9, 0.7, 0.12], 59)]),
            obj("Knob", components=[rect([0.5, 0.5], [0, 0], [64, 64], [0.5, 0.5]),
                                    image([0.95, 0.72, 0.38, 0.9], 32)]),
        ]),
        obj("Crosshair", active=False, components=[rect([0.5, 0.5], [0, 0], [36, 36], [0.5, 0.5])], children=[
            obj("H", components=[rect([0.5, 0.5], [0, 0], [36, 3], [0.5, 0.5]), image([1, 0.95, 0.85, 0.9])]),
            obj("V", components=[rect([0.5, 0.5], [0, 0], [3, 36], [0.5, 0.5]), image([1, 0.95, 0.85, 0.9])]),
        ]),
        # Four red corners around the locked outlaw, with a dot on him.
        obj("LockMarker", active=False, components=[rect([0, 0], [0, 0], [64, 64], [0.5, 0.5])], children=[
            obj(name, components=[rect(corner, [0, 0], size, corner), image([0.95, 0.18, 0.1, 0.95])])
            for corner in ([0, 0], [1, 0], [0, 1], [1, 1])
            for name, size in (("Across%d%d" % tuple(corner), [18, 4]), ("Down%d%d" % tuple(corner), [4, 18]))
        ] + [obj("Dot", components=[rect([0.5, 0.5], [0, 0], [8, 8], [0.5, 0.5]), image([1, 0.85, 0.5, 1], 4)])]),
        round_button("ShootButton", [1, 1], [-110, -210], 120, "SHOOT", "Shoot", [0.7, 0.2, 0.12, 1]),
        round_button("MountButton", [1, 1], [-270, -150], 96, "MOUNT", "MountOrDismount", [0.55, 0.38, 0.16, 1]),
        obj("MountPrompt", components=[rect([0.5, 1], [0, -170], [600, 44], [0.5, 0.5]),
                                        text("Press E to mount", 28),
                                        {"type": "UIMountScript", "text": "Canvas/GamePlayUIPanel/Hud/MountPrompt",
                                         "time": 0.25}]),
    ])


# ---- the outlaws ----------------------------------------------------------------------------------
def outlaw_template():
    rider_gun = "./Rider/" + GUN
    horse = {
        "name": "Horse",
        "components": [
            {"type": "Animal", "enabled": False, "mountPoint": "./Horse/MountPoint", "aiGait": 2},
            {"type": "NavMeshAgent", "enabled": False, "speed": 8, "radius": 0.6, "height": 1.8,
             "stoppingDistance": 2},
            {"type": "HorseAIFollower", "enabled": False, "followDistance": 7},
            {"type": "HorseEnemyController"},
            {"type": "DestroyHorses", "destroyTime": 6},
            {"type": "MiniMapMarker", "icon": "Enemy", "color": "#e0442c"},
        ],
        "children": [{"template": "BlackHorseModel", "name": "Model"}, MOUNT_POINT, HOOF_DUST],
    }
    rider = {
        "name": "Rider", "tag": "Enemy",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.4, "height": 1.9, "center": [0, 1.0, 0]},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "vThirdPersonEnemyHorseController", "maxHealth": 3, "currentHealth": 3,
             "onReceiveDamage": [listener("./Rider", "HorseEnemyHealthHandler", "Recievedamage")],
             "onDead": [listener("./Rider", "HorseEnemyHealthHandler", "OnEnemyDead")]},
            {"type": "vEnemyShooterMeleeInput"},
            {"type": "Rider", "mount": "./Horse", "startMounted": True, "searchForMounts": False, "takesReins": False,
             "mountInput": ""},
            {"type": "vEnemyRiderLink", "isPlayer": False},
            {"type": "EnemyRiderCombat", "activeWeapon": rider_gun, "upperBody": "./Rider/" + TORSO,
             "gunArm": "./Rider/" + TORSO + "/ArmR/RightUpperArm"},
            {"type": "vEnemyRiderShooterLink", "riderCombat": "./Rider"},
            {"type": "LockOnTarget"},
            {"type": "HorseEnemyShooting", "activeWeapon": rider_gun, "shootingPoint": rider_gun + "/Muzzle",
             "riderCombat": "./Rider", "shootingRate": 2, "playerDamage": {"damageValue": 1, "damageType": "Bullet"}},
            {"type": "HorseEnemyHealthHandler", "riderCombat": "./Rider"},
        ],
        "children": [
            {"template": "OutlawRiderModel", "name": "Model"},
            {"name": "Sensor", "position": [0, 1, 0], "components": [
                {"type": "SphereCollider", "radius": 28, "isTrigger": True},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                {"type": "vEnemyLockSensor", "lockOnTarget": "./Rider"},
            ]},
        ],
    }
    write_json("templates/MountedOutlaw.json", {"format": 1, "object": {"name": "MountedOutlaw",
                                                                         "children": [horse, rider]}})


def outlaw(name, level, position, rotation, follow, can_run, time_to_run, change_to=None, run_after=None):
    controller = {"canRun": can_run, "timeToRun": time_to_run}
    overrides = [
        {"path": "Horse", "component": "HorseAIFollower", "field": "target", "value": follow},
        {"path": "Rider", "component": "vThirdPersonEnemyHorseController", "field": "onDead",
         "value": [listener("./Rider", "HorseEnemyHealthHandler", "OnEnemyDead"),
                   listener("Levels/" + level, "LevelManager", "InvokeLevelComplete"),
                   listener("Canvas/GamePlayUIPanel/Hud", "HudController", "AddKill")]},
    ]
    for field, value in controller.items():
        overrides.append({"path": "Horse", "component": "HorseEnemyController", "field": field, "value": value})
    if change_to:
        overrides.append({"path": "Horse", "component": "HorseEnemyController", "field": "changeTargetObject",
                          "value": change_to})
    if run_after:
        overrides.append({"path": "Horse", "component": "HorseEnemyController", "field": "runAfterDie",
                          "value": run_after})
    return {"template": "MountedOutlaw", "name": name, "position": position, "rotation": rotation,
            "overrides": overrides}


# Level 0 rides out at once (each after its own delay); level 1 waits in the hills for the march.
LEVEL_OUTLAWS = {
    "Level_01": dict(can_run=True, outlaws=[
        ((-8, 0, 70), 180, 1.0), ((6, 0, 76), 185, 2.5), ((-14, 0, 84), 175, 4.0),
        ((12, 0, 90), 190, 6.0), ((0, 0, 98), 180, 8.0), ((-4, 0, 110), 180, 10.0)]),
    "Level_02": dict(can_run=False, outlaws=[
        ((-10, 0, 60), 180, 0), ((0, 0, 64), 180, 0), ((10, 0, 60), 180, 0),
        ((-6, 0, 74), 180, 0), ((6, 0, 74), 180, 0)]),
    # The whole gang rides out behind the player, one after another.
    "Level_05": dict(can_run=True, outlaws=[
        ((-20, 0, -30), 0, 2.0), ((-8, 0, -36), 0, 3.0), ((4, 0, -32), 5, 4.0),
        ((16, 0, -36), 355, 5.0), ((28, 0, -30), 350, 6.5), ((-32, 0, -36), 10, 8.0)]),
}


def main():
    scene_path = os.path.join(CONTENT, "scenes", "GamePlayScene.json")
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = {o["name"]: o for o in scene["objects"]}
    levels = {lv["name"]: lv for lv in objects["Levels"]["children"]}

    outlaw_names = []
    for level, spec in LEVEL_OUTLAWS.items():
        node = levels[level]
        children = node.get("children", [])
        # The outlaws go where they were before (after the level's own objects on the first run), so
        # that running this again changes only what it writes.
        at = next((i for i, c in enumerate(children) if c["name"].startswith("Outlaw")), len(children))
        kept = [c for c in children if not c["name"].startswith("Outlaw")]
        placed = []
        for i, (pos, yaw, delay) in enumerate(spec["outlaws"]):
            name = "Outlaw%d" % (i + 1)
            placed.append(outlaw(
                name, level, list(pos), [0, yaw, 0], "Levels/%s/StartPoint" % level, spec["can_run"], delay,
                change_to="Levels/%s/StartPoint" % level if not spec["can_run"] else None,
                run_after="Levels/%s/OutlawRetreat" % level))
            outlaw_names.append("Levels/%s/%s/Horse" % (level, name))
        placed.append(obj("OutlawRetreat", position=[0, 0, 180]))
        node["children"] = kept[:at] + placed + kept[at:]
        manager = next(c for c in node["components"] if c["type"] == "LevelManager")
        manager["_levelObjectiveToAchieve"]["enemiesToKill"] = len(spec["outlaws"])
        manager["_levelObjectiveToAchieve"]["activeEnemiesInLevel"] = [
            "Levels/%s/Outlaw%d/Horse" % (level, i + 1) for i in range(len(spec["outlaws"]))]
        details = manager["_levelObjectiveToAchieve"]["levelDetailList"]
        if details and details[-1].startswith("Take down"):
            details[-1] = "Take down %d outlaws." % len(spec["outlaws"])
        if not spec["can_run"]:
            # Riding into the battle zone sends the waiting outlaws out: the trigger switches itself
            # off on entry, and its child tells the gameplay manager to sound the march.
            battle = next(c for c in node["children"] if c["name"] == "BattleTrigger")
            battle["children"] = [obj("March", components=[
                {"type": "OnEvent", "onDisable": [listener("Canvas", "GamePlayManager", "ActiveStartMarch")]}])]

    on_dead = [listener("Canvas", "GamePlayManager", "InvokeLevelFail")]
    on_dead += [listener(h, "HorseEnemyController", "RunAfterPlayerDead") for h in outlaw_names]
    players = objects["Players"]
    players["children"] = [player("Cowboy", "CowboyRiderModel", [-20, 0, -20], on_dead),
                           player("Ranger", "RangerRiderModel", [-20, 0, -20], on_dead)]
    horses = objects["Horses"]
    horses["children"] = [player_horse("CowboyHorse", "BayHorseModel", [-24, 0, -30]),
                          player_horse("RangerHorse", "GreyHorseModel", [-28, 0, -30])]

    camera = objects["Main Camera"]
    tpc = next(c for c in camera["components"] if c["type"] == "ThirdPersonCamera")
    tpc["states"] = [
        {"Name": "Default", "distance": 4.2, "height": 1.9, "sideOffset": 0.0},
        {"Name": "Aiming", "distance": 2.3, "height": 1.6, "sideOffset": 0.65, "fieldOfView": 45},
        {"Name": "ride", "distance": 6.5, "height": 2.9, "sideOffset": 0.0, "fieldOfView": 60},
        {"Name": "AimRight", "distance": 4.6, "height": 2.7, "sideOffset": 0.9, "fieldOfView": 52},
        {"Name": "AimLeft", "distance": 4.6, "height": 2.7, "sideOffset": -0.9, "fieldOfView": 52},
    ]

    canvas = objects["Canvas"]
    panel = next(c for c in canvas["children"] if c["name"] == "GamePlayUIPanel")
    panel["children"] = [c for c in panel["children"] if c["name"] != "Hud"] + [hud()]

    with open(scene_path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")
    outlaw_template()


if __name__ == "__main__":
    main()
