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
    "fogStart": 80,
    "fogEnd": 700,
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


if __name__ == "__main__":
    patch(os.path.join(CONTENT, "scenes", "GamePlayScene.json"))
