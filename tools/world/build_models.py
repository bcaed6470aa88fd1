"""Writes the riders' and horses' models: their parts' mesh assets (content/meshes/), the model
templates (content/templates/<Outfit>Model.json, <Coat>HorseModel.json), their clips and the two
animation controllers (content/animators/Rider.json, Horse.json).

A rider stands on its feet at the model's origin facing +z; its parts are named like the demo
figure's (Hips, Hips/Torso, Hips/Torso/Head, Hips/Torso/ArmL, Hips/LegL, ...), so the figure's
clips fit it too. A horse stands on its hooves at the origin facing +z, parts under Body."""
from common import write_json, obj
from build_meshes import box, cyl, lathe, wedge, save, IRON

SKIN = [0.86, 0.62, 0.46]
BOOT = [0.24, 0.15, 0.10]
DARK = [0.10, 0.08, 0.07]

OUTFITS = {
    # name: shirt, vest, trousers, hat, bandana
    "Cowboy": ([0.86, 0.76, 0.58], [0.50, 0.30, 0.16], [0.33, 0.37, 0.50], [0.62, 0.46, 0.30], [0.70, 0.18, 0.14]),
    "Ranger": ([0.34, 0.44, 0.62], [0.30, 0.28, 0.27], [0.52, 0.40, 0.28], [0.36, 0.33, 0.31], [0.86, 0.68, 0.30]),
    "Bandit": ([0.46, 0.16, 0.13], [0.14, 0.12, 0.12], [0.26, 0.22, 0.20], [0.12, 0.10, 0.10], [0.60, 0.12, 0.10]),
}

COATS = {
    # name: coat, mane and tail, lower legs
    "Bay": ([0.50, 0.28, 0.15], DARK, [0.16, 0.11, 0.08]),
    "Grey": ([0.66, 0.64, 0.62], [0.90, 0.88, 0.84], [0.40, 0.38, 0.37]),
    "Black": ([0.16, 0.14, 0.13], [0.08, 0.07, 0.07], [0.10, 0.09, 0.09]),
    "Palomino": ([0.82, 0.62, 0.36], [0.95, 0.88, 0.72], [0.66, 0.48, 0.30]),
}


def rider_meshes(name, shirt, vest, trousers, hat, bandana):
    masked = name == "Bandit"
    save(f"{name}Hips", [box((0.42, 0.16, 0.26), (0, 0, 0), [0.30, 0.20, 0.13]),
                         box((0.09, 0.08, 0.03), (0, 0, 0.135), [0.85, 0.72, 0.38]),
                         box((0.36, 0.2, 0.24), (0, -0.12, 0), trousers),
                         # The holster on the right hip.
                         box((0.08, 0.26, 0.12), (0.25, -0.12, 0.02), [0.36, 0.22, 0.13])])
    save(f"{name}Leg", [box((0.17, 0.82, 0.2), (0, -0.43, 0), trousers, bevel=0.02),
                        box((0.18, 0.24, 0.22), (0, -0.88, 0.0), BOOT),
                        box((0.18, 0.1, 0.34), (0, -0.95, 0.05), BOOT)])
    torso = [box((0.44, 0.56, 0.26), (0, 0.3, 0), shirt, bevel=0.03),
             # The vest: two front panels and the back.
             box((0.17, 0.46, 0.04), (-0.12, 0.3, 0.13), vest), box((0.17, 0.46, 0.04), (0.12, 0.3, 0.13), vest),
             box((0.44, 0.48, 0.04), (0, 0.3, -0.13), vest),
             box((0.22, 0.1, 0.2), (0, 0.6, 0.03), bandana)]
    save(f"{name}Torso", torso)
    head = [cyl(0.07, 0.12, (0, 0.03, 0), SKIN, segments=6),
            box((0.23, 0.27, 0.25), (0, 0.2, 0.01), SKIN, bevel=0.04),
            box((0.04, 0.03, 0.02), (-0.055, 0.24, 0.135), DARK), box((0.04, 0.03, 0.02), (0.055, 0.24, 0.135), DARK),
            # The hat: a wide brim, a crown and its band.
            cyl(0.31, 0.03, (0, 0.33, 0), hat, segments=12),
            cyl(0.15, 0.16, (0, 0.42, 0), hat, segments=10, top=0.13),
            cyl(0.155, 0.04, (0, 0.36, 0), [c * 0.55 for c in hat], segments=10)]
    if masked:
        head.append(wedge((0.25, 0.14, 0.27), (0, 0.12, 0.015), bandana, rot=[180, 0, 0]))
    else:
        head.append(box((0.12, 0.025, 0.02), (0, 0.15, 0.135), [0.36, 0.24, 0.16]))
    save(f"{name}Head", head)
    save(f"{name}Arm", [box((0.13, 0.5, 0.14), (0, -0.24, 0), shirt, bevel=0.02),
                        box((0.1, 0.12, 0.11), (0, -0.54, 0.01), SKIN)])


def rider_template(name):
    def renderer(mesh):
        return [{"type": "MeshRenderer", "meshAsset": mesh, "materials": ["Painted"]}]
    hips = obj("Hips", position=(0, 1, 0), components=renderer(f"{name}Hips"), children=[
        obj("Torso", position=(0, 0.06, 0), components=renderer(f"{name}Torso"), children=[
            obj("Head", position=(0, 0.62, 0), components=renderer(f"{name}Head")),
            obj("ArmL", position=(-0.29, 0.54, 0), rotation=(0, 0, -4), components=renderer(f"{name}Arm")),
            obj("ArmR", position=(0.29, 0.54, 0), rotation=(0, 0, 4), components=renderer(f"{name}Arm"))]),
        obj("LegL", position=(-0.1, -0.05, 0), components=renderer(f"{name}Leg")),
        obj("LegR", position=(0.1, -0.05, 0), components=renderer(f"{name}Leg"))])
    model = obj(f"{name}Model", components=[{"type": "AnimationController", "controller": "Rider"}], children=[hips])
    write_json(f"templates/{name}Model.json", {"format": 1, "object": model})


def horse_meshes(name, coat, mane, socks):
    shade = [c * 0.85 for c in coat]
    save(f"{name}HorseBody", [
        lathe([(0.0, -1.05), (0.28, -0.98), (0.40, -0.7), (0.44, -0.2), (0.43, 0.35), (0.40, 0.75), (0.30, 1.0),
               (0.0, 1.08)], color=coat, segments=8, rot=[90, 0, 0]),
        # The hindquarters and the chest, a little fuller than the barrel.
        box((0.74, 0.62, 0.7), (0, 0.06, -0.72), coat, bevel=0.18),
        box((0.66, 0.66, 0.5), (0, 0.1, 0.78), shade, bevel=0.16),
        # Saddle blanket, saddle, horn and stirrups.
        box((0.92, 0.06, 0.7), (0, 0.42, 0.1), [0.66, 0.22, 0.16]),
        box((0.96, 0.02, 0.12), (0, 0.44, 0.1), [0.88, 0.72, 0.40]),
        box((0.5, 0.14, 0.6), (0, 0.5, 0.1), [0.38, 0.22, 0.12], bevel=0.05),
        box((0.4, 0.12, 0.12), (0, 0.58, -0.16), [0.38, 0.22, 0.12], bevel=0.04),
        cyl(0.04, 0.14, (0, 0.62, 0.34), [0.30, 0.18, 0.10], segments=6),
        box((0.03, 0.5, 0.04), (-0.44, 0.16, 0.12), [0.24, 0.14, 0.08]),
        box((0.03, 0.5, 0.04), (0.44, 0.16, 0.12), [0.24, 0.14, 0.08]),
        box((0.08, 0.04, 0.14), (-0.46, -0.1, 0.12), IRON), box((0.08, 0.04, 0.14), (0.46, -0.1, 0.12), IRON)])
    save(f"{name}HorseNeck", [box((0.3, 0.86, 0.46), (0, 0.36, 0), coat, bevel=0.1),
                              box((0.1, 0.9, 0.12), (0, 0.42, -0.24), mane)])
    save(f"{name}HorseHead", [box((0.28, 0.34, 0.36), (0, 0.1, 0), coat, bevel=0.08),
                              box((0.22, 0.42, 0.26), (0, 0.44, 0.04), coat, bevel=0.07),
                              box((0.2, 0.14, 0.24), (0, 0.64, 0.05), [c * 0.6 for c in coat], bevel=0.05),
                              box((0.06, 0.14, 0.06), (-0.09, -0.1, -0.12), coat),
                              box((0.06, 0.14, 0.06), (0.09, -0.1, -0.12), coat),
                              box((0.3, 0.04, 0.04), (0, 0.5, 0.17), [0.22, 0.13, 0.08]),
                              box((0.05, 0.05, 0.03), (-0.14, 0.16, 0.1), DARK), box((0.05, 0.05, 0.03), (0.14, 0.16, 0.1), DARK),
                              box((0.08, 0.3, 0.1), (0, 0.02, -0.18), mane)])
    for leg, thigh in (("Front", 0.17), ("Back", 0.22)):
        save(f"{name}Horse{leg}Leg", [box((thigh, 0.5, thigh + 0.06), (0, -0.22, 0), coat, bevel=0.05),
                                      box((0.1, 0.42, 0.12), (0, -0.66, 0), socks),
                                      box((0.13, 0.1, 0.16), (0, -0.92, 0.01), DARK)])
    save(f"{name}HorseTail", [cyl(0.07, 0.75, (0, -0.36, 0), mane, segments=6, top=0.1)])


def horse_template(name):
    def renderer(mesh):
        return [{"type": "MeshRenderer", "meshAsset": mesh, "materials": ["Painted"]}]
    legs = [obj(f"{leg}{side}", position=(x, y, z), components=renderer(f"{name}Horse{leg}Leg"))
            for leg, y, z in (("Front", -0.22, 0.78), ("Back", -0.17, -0.8)) for side, x in (("L", -0.2), ("R", 0.2))]
    body = obj("Body", position=(0, 1.2, 0), components=renderer(f"{name}HorseBody"), children=[
        obj("Neck", position=(0, 0.22, 0.92), rotation=(35, 0, 0), components=renderer(f"{name}HorseNeck"), children=[
            obj("Head", position=(0, 0.78, 0.02), rotation=(75, 0, 0), components=renderer(f"{name}HorseHead"))]),
        obj("Tail", position=(0, 0.25, -1.08), rotation=(25, 0, 0), components=renderer(f"{name}HorseTail"))] + legs)
    model = obj(f"{name}HorseModel", components=[{"type": "AnimationController", "controller": "Horse"}], children=[body])
    write_json(f"templates/{name}HorseModel.json", {"format": 1, "object": model})


def clip(name, length, curves, loop=True):
    write_json(f"animations/{name}.json", {"format": 1, "length": length, "loop": loop, "curves": [
        {"path": path, "property": prop, "keys": [[round(t, 3), v] for t, v in keys]} for path, prop, keys in curves]})


def swing(amplitude, length, phase=0.0, axis=0, base=(0, 0, 0), steps=4):
    """A rotation swinging ±amplitude around `base` on one axis, once per length."""
    import math
    keys = []
    for k in range(steps + 1):
        t = length * k / steps
        v = list(base)
        v[axis] = round(base[axis] + amplitude * math.sin(2 * math.pi * (k / steps + phase)), 2)
        keys.append((t, v))
    return keys


def rider_clips():
    clip("Rider_Idle", 2.0, [
        ("Hips/Torso/ArmL", "rotation", [(0, [0, 0, -4]), (1, [0, 0, -7]), (2, [0, 0, -4])]),
        ("Hips/Torso/ArmR", "rotation", [(0, [0, 0, 4]), (1, [0, 0, 7]), (2, [0, 0, 4])]),
        ("Hips/Torso/Head", "rotation", [(0, [0, -6, 0]), (1, [0, 6, 0]), (2, [0, -6, 0])])])
    for name, length, legs, arms, bob in (("Rider_Walk", 1.0, 26, 22, 0.03), ("Rider_Run", 0.6, 45, 40, 0.07)):
        clip(name, length, [
            ("Hips", "position", [(0, [0, 1, 0]), (length / 4, [0, 1 + bob, 0]), (length / 2, [0, 1, 0]),
                                  (3 * length / 4, [0, 1 + bob, 0]), (length, [0, 1, 0])]),
            ("Hips/LegL", "rotation", swing(legs, length, 0.25)),
            ("Hips/LegR", "rotation", swing(legs, length, 0.75)),
            ("Hips/Torso/ArmL", "rotation", swing(arms, length, 0.75, base=(0, 0, -4))),
            ("Hips/Torso/ArmR", "rotation", swing(arms, length, 0.25, base=(0, 0, 4))),
            ("Hips/Torso", "rotation", [(0, [6 if name == "Rider_Run" else 2, 0, 0]), (length, [6 if name == "Rider_Run" else 2, 0, 0])])])
    # In the saddle: legs astride and forward, hands low on the reins, a little sway.
    clip("Rider_Ride", 1.2, [
        ("Hips", "position", [(0, [0, 1, 0]), (0.6, [0, 1.03, 0]), (1.2, [0, 1, 0])]),
        ("Hips/LegL", "rotation", [(0, [-70, 0, -24]), (1.2, [-70, 0, -24])]),
        ("Hips/LegR", "rotation", [(0, [-70, 0, 24]), (1.2, [-70, 0, 24])]),
        ("Hips/Torso", "rotation", [(0, [4, 0, 0]), (0.6, [8, 0, 0]), (1.2, [4, 0, 0])]),
        ("Hips/Torso/ArmL", "rotation", [(0, [-48, 0, 10]), (0.6, [-52, 0, 10]), (1.2, [-48, 0, 10])]),
        ("Hips/Torso/ArmR", "rotation", [(0, [-48, 0, -10]), (0.6, [-52, 0, -10]), (1.2, [-48, 0, -10])])])
    clip("Rider_Death", 0.8, [
        ("Hips", "position", [(0, [0, 1, 0]), (0.8, [0, 0.2, 0])]),
        ("Hips", "rotation", [(0, [0, 0, 0]), (0.8, [-85, 0, 0])]),
        ("Hips/Torso/ArmL", "rotation", [(0, [0, 0, -4]), (0.8, [-150, 0, -20])]),
        ("Hips/Torso/ArmR", "rotation", [(0, [0, 0, 4]), (0.8, [-150, 0, 20])])], loop=False)


def horse_clips():
    neck = (35, 0, 0)
    clip("Horse_Idle", 3.0, [
        ("Body/Neck", "rotation", [(0, [35, 0, 0]), (1.5, [40, 4, 0]), (3.0, [35, 0, 0])]),
        ("Body/Tail", "rotation", swing(8, 3.0, axis=2, base=(25, 0, 0)))])
    for name, length, front, back, nod, bob in (("Horse_Walk", 1.1, 18, 16, 4, 0.02), ("Horse_Trot", 0.7, 28, 24, 5, 0.05),
                                                ("Horse_Gallop", 0.5, 42, 36, 9, 0.1)):
        gallop = name == "Horse_Gallop"
        # Walk and trot move the diagonal pairs together; the gallop the front pair and the back pair.
        fl, fr, bl, br = (0.0, 0.08, 0.45, 0.55) if gallop else (0.0, 0.5, 0.5, 0.0)
        clip(name, length, [
            ("Body", "position", [(0, [0, 1.2, 0]), (length / 4, [0, 1.2 + bob, 0]), (length / 2, [0, 1.2, 0]),
                                  (3 * length / 4, [0, 1.2 + bob, 0]), (length, [0, 1.2, 0])]),
            ("Body", "rotation", swing(4 if gallop else 1, length, 0.5)),
            ("Body/FrontL", "rotation", swing(front, length, fl)),
            ("Body/FrontR", "rotation", swing(front, length, fr)),
            ("Body/BackL", "rotation", swing(back, length, bl)),
            ("Body/BackR", "rotation", swing(back, length, br)),
            ("Body/Neck", "rotation", swing(nod, length, 0.25, base=(45 if gallop else 38, 0, 0))),
            ("Body/Tail", "rotation", swing(10, length, 0.3, base=(50 if gallop else 30, 0, 0)))])


def animators():
    write_json("animators/Rider.json", {"format": 1, "parameters": [
        {"name": "InputMagnitude", "type": "float", "default": 0},
        {"name": "IsRiding", "type": "bool", "default": False},
        {"name": "Death", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Move", "states": [
            {"name": "Move", "tag": "Moving", "blend": {"parameter": "InputMagnitude", "motions": [
                {"clip": "Rider_Idle", "threshold": 0}, {"clip": "Rider_Walk", "threshold": 0.5},
                {"clip": "Rider_Run", "threshold": 1}]},
             "transitions": [{"to": "Ride", "duration": 0.2, "conditions": [{"parameter": "IsRiding", "mode": "if"}]}]},
            {"name": "Ride", "clip": "Rider_Ride",
             "transitions": [{"to": "Move", "duration": 0.2, "conditions": [{"parameter": "IsRiding", "mode": "ifNot"}]}]},
            {"name": "Dead", "clip": "Rider_Death"}],
            "anyState": [{"to": "Dead", "duration": 0.1, "conditions": [{"parameter": "Death", "mode": "if"}]}]}]})
    write_json("animators/Horse.json", {"format": 1, "parameters": [
        {"name": "Speed", "type": "float", "default": 0}, {"name": "Turn", "type": "float", "default": 0}],
        "layers": [{"name": "Base", "defaultState": "Move", "states": [
            {"name": "Move", "blend": {"parameter": "Speed", "motions": [
                {"clip": "Horse_Idle", "threshold": 0}, {"clip": "Horse_Walk", "threshold": 1.8},
                {"clip": "Horse_Trot", "threshold": 4}, {"clip": "Horse_Gallop", "threshold": 9}]}}]}]})


def main():
    for name, colours in OUTFITS.items():
        rider_meshes(name, *colours)
        rider_template(name)
    for name, colours in COATS.items():
        horse_meshes(name, *colours)
        horse_template(name)
    rider_clips()
    horse_clips()
    animators()


if __name__ == "__main__":
    main()
