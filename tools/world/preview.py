"""Screenshots of the world from chosen viewpoints, without touching the game's scenes:
a throw-away content folder links the real one and adds a scene with the gameplay scene's
environment, sun and world, seen from a fixed camera.

    python3 tools/world/preview.py NAME X Y Z PITCH YAW [Template[@x,y,z[,yaw]] ...]
"""
import json
import os
import subprocess
import sys
import tempfile

from common import CONTENT, ROOT


def main():
    name, x, y, z, pitch, yaw = sys.argv[1], *map(float, sys.argv[2:7])
    extra = sys.argv[7:]
    with open(os.path.join(CONTENT, "scenes", "GamePlayScene.json"), encoding="utf-8") as f:
        game = json.load(f)
    objects = [o for o in game["objects"] if o.get("name") in ("Sun", "World")]
    objects.append({"name": "Main Camera", "tag": "MainCamera", "position": [x, y, z], "rotation": [pitch, yaw, 0],
                    "components": [{"type": "Camera", "farClipPlane": 900, "fieldOfView": 55}]})
    for t in extra:
        template, _, where = t.partition("@")
        o = {"template": template, "name": template}
        if where:
            v = [float(a) for a in where.split(",")]
            o["position"] = v[:3]
            if len(v) > 3:
                o["rotation"] = [0, v[3], 0]
        objects.append(o)
    scene = {"format": 1, "environment": game["environment"], "objects": objects}
    folder = tempfile.mkdtemp(prefix="sundown-preview-")
    for entry in os.listdir(CONTENT):
        if entry != "scenes":
            os.symlink(os.path.join(CONTENT, entry), os.path.join(folder, entry))
    os.mkdir(os.path.join(folder, "scenes"))
    with open(os.path.join(folder, "scenes", "Preview.json"), "w") as f:
        json.dump(scene, f)
    with open(os.path.join(folder, "build.json.tmp"), "w") as f:
        pass
    os.remove(os.path.join(folder, "build.json"))
    with open(os.path.join(folder, "build.json"), "w") as f:
        json.dump({"scenes": ["Preview"]}, f)
    os.remove(os.path.join(folder, "build.json.tmp"))
    out = f"/tmp/preview-{name}.png"
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    r = subprocess.run([os.path.join(ROOT, "build/dev/app/sundown"), "--scene", "Preview", "--frames", "3",
                        "--screenshot", out, "--content", folder], env=env, capture_output=True, text=True)
    for line in (r.stdout + r.stderr).splitlines():
        if "ALSA" not in line and "audio" not in line:
            print(line)
    print(out)


if __name__ == "__main__":
    main()
