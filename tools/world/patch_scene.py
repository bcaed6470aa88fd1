"""Puts the shared world into the gameplay scene: the environment block, the sun low in the west,
the world template in place of the flat ground, and each level's origin where its story happens.
Only those values change; the levels' contents stay as their owners wrote them."""
import json
import os
import sys

from common import CONTENT
from layout import LEVEL_ORIGINS
from build_world import navigation

ENVIRONMENT = {
    "skyZenithColor": [0.19, 0.22, 0.46, 1],
    "skyHorizonColor": [1.0, 0.56, 0.32, 1],
    "skyGroundColor": [0.60, 0.42, 0.32, 1],
    "sunDiscSize": 3.2,
    "sunDiscColor": [1.0, 0.80, 0.52, 1],
    "ambientSkyColor": [0.46, 0.48, 0.72, 1],
    "ambientGroundColor": [0.62, 0.38, 0.25, 1],
    "ambientIntensity": 0.5,
    "fogColor": [0.94, 0.58, 0.40, 1],
    "fogStart": 110,
    "fogEnd": 850,
    "shadowDistance": 110,
    "shadowStrength": 0.72,
    "exposure": 1.05,
}

SUN = {"name": "Sun", "rotation": [16, 70, 0],
       "components": [{"type": "Light", "color": [1.0, 0.72, 0.46, 1], "intensity": 1.6}]}


def patch(path, world_template="SundownWorld"):
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    # Key order as the file keeps it: format, environment, objects.
    patched = {"format": scene["format"], "environment": ENVIRONMENT}
    for k, v in scene.items():
        if k not in ("format", "environment"):
            patched[k] = v
    scene = patched
    objects = scene["objects"]
    for i, o in enumerate(objects):
        if o.get("name") == "Sun":
            objects[i] = SUN
        if o.get("name") in ("Ground", "World"):
            objects[i] = {"template": world_template, "name": "World", "children": [navigation()]}
    for o in objects:
        if o.get("name") == "Main Camera":
            for c in o.get("components", []):
                if c.get("type") == "Camera":
                    c["farClipPlane"] = 900
        if o.get("name") == "Levels":
            for level in o.get("children", []):
                if level.get("name") in LEVEL_ORIGINS:
                    level["position"] = [float(v) if i == 0 else v for i, v in enumerate(LEVEL_ORIGINS[level["name"]])]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


MODELS = {"Cowboy": "CowboyModel", "Ranger": "RangerModel", "CowboyHorse": "BayHorseModel",
          "RangerHorse": "GreyHorseModel"}


def patch_models(path):
    """Gives the players and their horses their models in place of the stand-in capsule and box."""
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    for group in scene["objects"]:
        if group.get("name") not in ("Players", "Horses"):
            continue
        for actor in group.get("children", []):
            model = MODELS.get(actor.get("name"))
            if not model:
                continue
            actor["children"] = [{"template": model, "name": "Body"} if c.get("name") == "Body" else c
                                 for c in actor.get("children", [])]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


def backdrop_flight(radius=78, height=27, centre=(0, 4, -5), length=120.0, keys=36):
    """A slow circle round the town, always looking at its middle."""
    import math
    positions, rotations = [], []
    pitch = math.degrees(math.atan2(height - centre[1], radius))
    for k in range(keys + 1):
        a = 2 * math.pi * k / keys
        t = round(length * k / keys, 3)
        positions.append([t, [round(centre[0] + radius * math.sin(a), 3), height,
                              round(centre[2] + radius * math.cos(a), 3)]])
        rotations.append([t, [round(pitch, 2), round(180 + math.degrees(a), 2), 0]])
    return {"format": 1, "length": length, "loop": True, "curves": [
        {"path": "", "property": "position", "keys": positions},
        {"path": "", "property": "rotation", "keys": rotations}]}


def patch_menu(path):
    """The main menu's backdrop: the world at sundown under a slow camera, behind the menu's panels."""
    from common import write_json
    write_json("animations/MenuBackdropFlight.json", backdrop_flight())
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") not in ("Sun", "World", "Backdrop Camera")]
    camera = {"name": "Backdrop Camera", "tag": "MainCamera", "position": [0, 27, 73], "components": [
        {"type": "Camera", "farClipPlane": 900, "fieldOfView": 55},
        {"type": "ClipPlayer", "defaultClip": "MenuBackdropFlight"}]}
    scene = {"format": scene["format"], "environment": ENVIRONMENT,
             "objects": [SUN, {"template": "SundownWorld", "name": "World"}, camera] + objects}
    for o in scene["objects"]:
        if o.get("name") == "MenuCanvas":
            for child in o.get("children", []):
                if child.get("name") == "Backdrop":
                    # The painted stand-in backdrop gives way to the world behind the canvas.
                    child["active"] = False
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    patch(os.path.join(CONTENT, "scenes", "GamePlayScene.json"))
    patch_models(os.path.join(CONTENT, "scenes", "GamePlayScene.json"))
    patch_menu(os.path.join(CONTENT, "scenes", "MainMenuScene.json"))
