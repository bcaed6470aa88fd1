"""Writes the world's mesh assets (content/meshes/*.json): the town's buildings and props, the
desert dressing, the railway and the far mesas. Each building's static parts are one mesh, so a
building costs one draw (and every copy of it shares that draw)."""
import math
import random

from common import write_json

# The palette: sun-bleached wood, paint gone chalky, adobe, rust and sage.
WOOD = [0.70, 0.50, 0.33]
WOOD_LIGHT = [0.80, 0.62, 0.42]
WOOD_DARK = [0.42, 0.28, 0.19]
WOOD_GREY = [0.60, 0.55, 0.50]
RED = [0.64, 0.26, 0.17]
OXBLOOD = [0.48, 0.18, 0.14]
MUSTARD = [0.82, 0.62, 0.30]
TEAL = [0.30, 0.46, 0.44]
SAGE = [0.55, 0.60, 0.45]
CREAM = [0.90, 0.80, 0.62]
ADOBE = [0.84, 0.64, 0.46]
ADOBE_DARK = [0.70, 0.50, 0.36]
ROOF = [0.38, 0.24, 0.18]
TIN = [0.58, 0.55, 0.52]
GLASS = [0.16, 0.16, 0.18]
LAMP = [1.5, 1.0, 0.55]
IRON = [0.22, 0.21, 0.22]
RUST = [0.50, 0.28, 0.18]
CANVAS = [0.90, 0.84, 0.70]
CACTUS = [0.36, 0.50, 0.30]
CACTUS_DARK = [0.28, 0.40, 0.24]
ROCK = [0.70, 0.42, 0.30]
ROCK_DARK = [0.55, 0.32, 0.24]
BONE = [0.86, 0.80, 0.70]


def box(size, pos=(0, 0, 0), color=WOOD, bevel=None, rot=None, repeat=None, jitter=None):
    p = {"kind": "box", "size": [round(v, 3) for v in size], "position": [round(v, 3) for v in pos], "color": color}
    if bevel:
        p["bevel"] = bevel
    if rot:
        p["rotation"] = rot
    if repeat:
        p["repeat"] = {"count": repeat[0], "offset": [round(v, 3) for v in repeat[1]]}
    if jitter is not None:
        p["colorJitter"] = jitter
    return p


def plank(size, pos=(0, 0, 0), color=WOOD, rot=None, repeat=None, jitter=0.08):
    p = box(size, pos, color, rot=rot, repeat=repeat, jitter=jitter)
    p["kind"] = "plank"
    return p


def wedge(size, pos=(0, 0, 0), color=ROOF, ridge=0.5, rot=None):
    p = {"kind": "wedge", "size": [round(v, 3) for v in size], "position": [round(v, 3) for v in pos], "color": color}
    if ridge != 0.5:
        p["ridge"] = ridge
    if rot:
        p["rotation"] = rot
    return p


def cyl(radius, height, pos=(0, 0, 0), color=WOOD, segments=8, top=None, rot=None, repeat=None):
    p = {"kind": "cylinder", "radius": radius, "height": height, "position": [round(v, 3) for v in pos],
         "color": color, "segments": segments}
    if top is not None:
        p["radiusTop"] = top
    if rot:
        p["rotation"] = rot
    if repeat:
        p["repeat"] = {"count": repeat[0], "offset": [round(v, 3) for v in repeat[1]]}
    return p


def lathe(profile, pos=(0, 0, 0), color=WOOD, segments=10, rot=None):
    p = {"kind": "lathe", "profile": [[round(a, 3), round(b, 3)] for a, b in profile],
         "position": [round(v, 3) for v in pos], "color": color, "segments": segments}
    if rot:
        p["rotation"] = rot
    return p


def extrude(profile, depth, pos=(0, 0, 0), color=WOOD, rot=None):
    p = {"kind": "extrude", "profile": [[round(a, 3), round(b, 3)] for a, b in profile], "depth": depth,
         "position": [round(v, 3) for v in pos], "color": color}
    if rot:
        p["rotation"] = rot
    return p


def save(name, parts):
    write_json(f"meshes/{name}.json", {"format": 1, "parts": parts})



# --- Painted signs: block letters on a 3 × 5 grid, each row's runs one box ----------------------
GLYPHS = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"], "K": ["101", "110", "100", "110", "101"],
    "L": ["100", "100", "100", "100", "111"], "N": ["110", "101", "101", "101", "101"],
    "O": ["010", "101", "101", "101", "010"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "V": ["101", "101", "101", "101", "010"], "Y": ["101", "101", "010", "010", "010"],
    " ": ["000", "000", "000", "000", "000"],
}


def lettering(text, centre, pixel, color, depth=0.04):
    """The text in block letters, centred on `centre`, facing +z. Seen from the front, +x is on
    the viewer's left, so the letters run towards -x."""
    width = len(text) * 4 - 1
    x0 = centre[0] + width * pixel / 2
    parts = []
    for k, letter in enumerate(text):
        for row, bits in enumerate(GLYPHS[letter]):
            y = centre[1] + (2 - row) * pixel
            col = 0
            while col < 3:
                if bits[col] == "1":
                    run = col
                    while run < 3 and bits[run] == "1":
                        run += 1
                    x = x0 - (k * 4 + (col + run) / 2) * pixel
                    parts.append(box(((run - col) * pixel, pixel, depth), (x, y, centre[2]), color))
                    col = run
                else:
                    col += 1
    return parts

# --- Town pieces -----------------------------------------------------------------------------
# Buildings face +z: the front wall stands at z = 0 with the porch (sidewalk) in front of it.

def windows(width, y, z, count, w=1.0, h=1.4, lit=False, side_x=None):
    parts = []
    for i in range(count):
        x = -width / 2 + width * (i + 0.5) / count
        parts.append(box((w + 0.2, h + 0.2, 0.08), (x, y, z + 0.03), WOOD_LIGHT))
        parts.append(box((w, h, 0.06), (x, y, z + 0.07), LAMP if lit else GLASS))
    return parts


def porch(width, depth, height, color=WOOD, posts=4, roof=True):
    parts = [plank((width, 0.25, depth), (0, 0.12, depth / 2), WOOD_DARK, jitter=0.05)]
    if roof:
        parts.append(plank((width + 0.4, 0.15, depth + 0.3), (0, height, depth / 2 + 0.1), ROOF, jitter=0.03,
                           rot=[-6, 0, 0]))
        for i in range(posts):
            x = -width / 2 + 0.2 + (width - 0.4) * i / (posts - 1)
            parts.append(box((0.18, height, 0.18), (x, height / 2, depth - 0.15), color))
    return parts


def false_front(width, height, color, trim, sign_color=None, door_gap=2.0, lit=False, body_h=None, depth=10.0,
                roof_pitch=True):
    """A western false front: a tall flat facade over a plainer box body with a gable roof."""
    body_h = body_h or height - 1.8
    parts = [
        box((width, body_h, depth), (0, body_h / 2, -depth / 2), color),
        box((width + 0.1, height, 0.3), (0, height / 2, -0.15), color),
        box((width + 0.5, 0.3, 0.5), (0, height + 0.05, -0.1), trim),
        box((width + 0.3, 0.2, 0.4), (0, body_h + 0.1, -0.05), trim),
    ]
    if roof_pitch:
        # The ridge runs front to back, hidden behind the facade.
        parts.append(wedge((depth - 0.4, 1.6, width - 0.2), (0, body_h + 0.8, -depth / 2 - 0.1), ROOF, rot=[0, 90, 0]))
    if sign_color:
        parts.append(box((width * 0.7, 1.1, 0.12), (0, height - 0.9, 0.06), sign_color))
        parts.append(box((width * 0.7 + 0.2, 1.3, 0.08), (0, height - 0.9, 0.02), trim))
    # Corner boards.
    for sx in (-1, 1):
        parts.append(box((0.2, height, 0.36), (sx * width / 2, height / 2, -0.15), trim))
    return parts


def saloon():
    w, h = 13.0, 9.0
    parts = false_front(w, h, RED, WOOD_LIGHT, sign_color=CREAM, depth=12, body_h=7.0)
    parts += lettering("SALOON", (0, h - 0.9, 0.13), 0.17, OXBLOOD)
    parts += windows(w * 0.75, 5.6, 0, 4, w=1.1, h=1.5, lit=True)
    # Ground-floor windows beside the doors.
    for x in (-4.2, 4.2):
        parts.append(box((2.2, 1.8, 0.08), (x, 1.9, 0.03), WOOD_LIGHT))
        parts.append(box((2.0, 1.6, 0.06), (x, 1.9, 0.07), LAMP))
    # The doorway (the swinging doors are their own parts).
    parts.append(box((2.2, 2.8, 0.06), (0, 1.4, 0.04), [0.12, 0.08, 0.06]))
    parts.append(box((2.6, 0.25, 0.2), (0, 2.9, 0.1), WOOD_LIGHT))
    # The balcony all along the front, on posts, with a rail.
    parts.append(plank((w + 0.6, 0.2, 2.6), (0, 3.6, 1.3), WOOD_DARK, jitter=0.05))
    parts.append(plank((0.08, 0.9, 2.6), (-w / 2 - 0.2, 4.1, 1.3), WOOD))
    parts.append(box((w + 0.6, 0.12, 0.12), (0, 4.6, 2.55), WOOD_LIGHT))
    parts.append(box((0.1, 0.9, 0.1), (-w / 2, 4.15, 2.55), WOOD_LIGHT, repeat=(14, (w / 13, 0, 0))))
    for i in range(5):
        x = -w / 2 + 0.3 + (w - 0.6) * i / 4
        parts.append(box((0.22, 3.6, 0.22), (x, 1.8, 2.5), WOOD_LIGHT))
    parts.append(plank((w + 0.6, 0.25, 2.8), (0, 0.12, 1.4), WOOD_DARK, jitter=0.06))
    save("Saloon", parts)
    # One swinging door leaf, hinged at its outer edge (x = 0), opening along +x.
    save("SaloonDoor", [box((1.05, 1.1, 0.05), (0.53, 0, 0), WOOD_LIGHT, bevel=0.01),
                        box((0.95, 0.12, 0.07), (0.53, 0.42, 0), OXBLOOD),
                        box((0.95, 0.12, 0.07), (0.53, -0.42, 0), OXBLOOD),
                        box((0.06, 0.6, 0.07), (0.53, 0, 0), OXBLOOD)])


def bank():
    w, h, d = 11.0, 7.5, 11.0
    parts = [
        box((w, h, d), (0, h / 2, -d / 2), ADOBE),
        box((w + 0.6, 0.6, d + 0.6), (0, h + 0.3, -d / 2), ADOBE_DARK),
        box((w + 0.3, 0.5, 0.4), (0, 0.25, 0.1), ADOBE_DARK),
        box((w * 0.6, 1.0, 0.15), (0, h - 1.0, 0.08), TEAL),
        box((w * 0.6 + 0.3, 1.2, 0.1), (0, h - 1.0, 0.03), CREAM),
        *lettering("BANK", (0, h - 1.0, 0.17), 0.16, CREAM),
        # A stepped parapet.
        box((4.0, 1.0, 0.5), (0, h + 1.0, -0.2), ADOBE_DARK),
        box((2.0, 0.6, 0.5), (0, h + 1.8, -0.2), ADOBE_DARK),
        # The door, deep in its frame.
        box((2.0, 3.0, 0.1), (0, 1.5, 0.13), WOOD_DARK),
        box((2.6, 3.5, 0.3), (0, 1.75, -0.05), CREAM),
    ]
    for x in (-3.8, 3.8):
        parts.append(box((1.4, 2.2, 0.08), (x, 2.2, 0.03), GLASS))
        parts.append(box((1.7, 2.5, 0.12), (x, 2.2, 0.0), CREAM))
        for bx in (-0.45, 0, 0.45):
            parts.append(box((0.06, 2.2, 0.06), (x + bx, 2.2, 0.1), IRON))
        parts.append(box((1.4, 1.6, 0.08), (x, 5.2, 0.03), LAMP))
        parts.append(box((1.7, 1.9, 0.12), (x, 5.2, 0.0), CREAM))
    # Columns either side of the door.
    for x in (-1.7, 1.7):
        parts.append(cyl(0.22, 3.8, (x, 1.9, 0.35), CREAM, segments=8))
    parts.append(box((4.2, 0.4, 1.0), (0, 3.9, 0.3), CREAM))
    parts.append(plank((w + 0.6, 0.25, 2.6), (0, 0.12, 1.3), WOOD_DARK, jitter=0.06))
    save("Bank", parts)


def sheriff():
    w, h = 8.5, 6.2
    parts = false_front(w, h, WOOD_GREY, WOOD_DARK, sign_color=MUSTARD, depth=9, body_h=4.6)
    parts += porch(w, 2.6, 3.1, WOOD_DARK, posts=3)
    parts.append(box((1.4, 2.5, 0.08), (-1.6, 1.25, 0.03), WOOD_DARK))
    parts.append(box((1.6, 1.3, 0.08), (1.8, 1.8, 0.03), LAMP))
    for bx in range(5):
        parts.append(box((0.05, 1.3, 0.05), (1.2 + bx * 0.3, 1.8, 0.1), IRON))
    # The star on the sign.
    parts.append(cyl(0.4, 0.08, (-2.45, h - 0.9, 0.15), [0.95, 0.80, 0.35], segments=5, rot=[90, 0, 0]))
    parts += lettering("SHERIFF", (0.25, h - 0.9, 0.13), 0.13, WOOD_DARK)
    save("SheriffOffice", parts)


def general_store():
    w, h = 11.0, 7.0
    parts = false_front(w, h, MUSTARD, OXBLOOD, sign_color=CREAM, depth=11, body_h=5.2)
    parts += lettering("GENERAL STORE", (0, h - 0.9, 0.13), 0.12, RED)
    parts += porch(w, 2.8, 3.2, WOOD_LIGHT, posts=4)
    parts += windows(w * 0.8, 1.7, 0, 2, w=2.6, h=1.8, lit=True)
    parts.append(box((1.6, 2.6, 0.08), (0, 1.3, 0.03), WOOD_DARK))
    # An awning stripe under the porch roof.
    parts.append(box((w + 0.3, 0.35, 0.08), (0, 2.95, 2.95), RED))
    save("GeneralStore", parts)


def house(name, wall, trim, width=7.5, depth=8.0, lit=True):
    h = 3.4
    parts = [
        box((width, h, depth), (0, h / 2, -depth / 2), wall),
        wedge((width + 0.6, 2.2, depth + 0.6), (0, h + 1.1, -depth / 2), ROOF),
        box((width + 0.1, 0.25, depth + 0.1), (0, h, -depth / 2), trim),
        # The gable ends.
        box((0.3, 3.6, 0.3), (width * 0.3, h + 1.6, -depth * 0.7), [0.55, 0.35, 0.28]),
    ]
    parts += porch(width, 2.2, 2.7, trim, posts=3)
    parts.append(box((1.1, 2.2, 0.08), (-1.5, 1.1, 0.03), WOOD_DARK))
    parts.append(box((1.3, 1.1, 0.08), (1.6, 1.7, 0.03), LAMP if lit else GLASS))
    parts.append(box((1.5, 1.3, 0.06), (1.6, 1.7, 0.0), trim))
    save(name, parts)


def stable():
    w, h, d = 12.0, 5.0, 12.0
    parts = [
        box((w, h, d), (0, h / 2, -d / 2), OXBLOOD),
        wedge((w + 0.8, 3.5, d + 0.6), (0, h + 1.75, -d / 2), ROOF),
        box((4.0, 3.8, 0.1), (0, 1.9, 0.03), [0.25, 0.15, 0.1]),
        box((4.4, 0.25, 0.15), (0, 3.9, 0.08), CREAM),
        box((0.2, 3.8, 0.15), (-2.1, 1.9, 0.08), CREAM),
        box((0.2, 3.8, 0.15), (2.1, 1.9, 0.08), CREAM),
        box((1.4, 1.2, 0.1), (0, 6.0, 0.05), [0.25, 0.15, 0.1]),
        box((4.2, 0.95, 0.1), (0, 4.5, 0.05), CREAM),
    ]
    parts += lettering("LIVERY", (0, 4.5, 0.12), 0.14, OXBLOOD)
    save("Stable", parts)


def sidewalk():
    # Ten metres of boardwalk: planks across, on two stringers.
    save("Sidewalk", [plank((2.6, 0.08, 0.28), (0, 0.32, -4.85), WOOD, repeat=(33, (0, 0, 0.3)), jitter=0.12),
                      box((0.15, 0.3, 10.0), (-1.1, 0.14, 0), WOOD_DARK),
                      box((0.15, 0.3, 10.0), (1.1, 0.14, 0), WOOD_DARK)])


def props():
    save("HitchingPost", [box((0.15, 1.1, 0.15), (-1.2, 0.55, 0), WOOD_DARK), box((0.15, 1.1, 0.15), (1.2, 0.55, 0), WOOD_DARK),
                          cyl(0.07, 2.8, (0, 1.0, 0), WOOD, segments=6, rot=[0, 0, 90])])
    save("Barrel", [lathe([(0.0, 0), (0.36, 0), (0.42, 0.25), (0.45, 0.5), (0.42, 0.75), (0.36, 1.0), (0.0, 1.0)],
                          color=WOOD, segments=10),
                    cyl(0.44, 0.06, (0, 0.25, 0), IRON, segments=10), cyl(0.44, 0.06, (0, 0.75, 0), IRON, segments=10)])
    save("Crate", [box((0.9, 0.9, 0.9), (0, 0.45, 0), WOOD_LIGHT, bevel=0.03),
                   box((0.94, 0.1, 0.94), (0, 0.1, 0), WOOD_DARK), box((0.94, 0.1, 0.94), (0, 0.8, 0), WOOD_DARK),
                   box((0.1, 0.9, 0.1), (0.44, 0.45, 0.44), WOOD_DARK), box((0.1, 0.9, 0.1), (-0.44, 0.45, 0.44), WOOD_DARK),
                   box((0.1, 0.9, 0.1), (0.44, 0.45, -0.44), WOOD_DARK), box((0.1, 0.9, 0.1), (-0.44, 0.45, -0.44), WOOD_DARK)])
    save("WaterTrough", [box((2.2, 0.6, 0.8), (0, 0.3, 0), WOOD_DARK, bevel=0.03), box((2.0, 0.05, 0.6), (0, 0.55, 0), [0.3, 0.42, 0.45])])
    # A wagon: bed, sides, four spoked wheels (discs), shafts and a canvas cover.
    wagon = [box((1.8, 0.2, 3.6), (0, 1.0, 0), WOOD), plank((0.1, 0.6, 3.6), (-0.9, 1.4, 0), WOOD_DARK),
             plank((0.1, 0.6, 3.6), (0.9, 1.4, 0), WOOD_DARK), plank((1.8, 0.6, 0.1), (0, 1.4, -1.8), WOOD_DARK),
             box((0.12, 0.12, 2.2), (-0.35, 0.8, 2.7), WOOD_DARK, rot=[-8, 0, 0]),
             box((0.12, 0.12, 2.2), (0.35, 0.8, 2.7), WOOD_DARK, rot=[-8, 0, 0]),
             cyl(0.06, 2.2, (0, 0.55, 1.2), IRON, segments=6, rot=[0, 0, 90]),
             cyl(0.06, 2.2, (0, 0.55, -1.2), IRON, segments=6, rot=[0, 0, 90])]
    for x in (-1.05, 1.05):
        for z, r in ((1.2, 0.55), (-1.2, 0.7)):
            wagon.append(cyl(r, 0.1, (x, r if r > 0.6 else 0.55, z), WOOD_DARK, segments=12, rot=[0, 0, 90]))
            wagon.append(cyl(0.12, 0.2, (x, r if r > 0.6 else 0.55, z), IRON, segments=6, rot=[0, 0, 90]))
    for i in range(4):
        z = -1.5 + i
        wagon.append(box((1.9, 0.05, 0.05), (0, 2.5, z), WOOD_DARK))
    wagon.append(extrude([(-0.95, 0), (0.95, 0), (0.95, 0.5), (0.6, 1.0), (0, 1.15), (-0.6, 1.0), (-0.95, 0.5)],
                         3.4, (0, 1.6, -0.1), CANVAS))
    save("Wagon", wagon)
    save("Fence", [box((0.16, 1.3, 0.16), (-2, 0.65, 0), WOOD_GREY), box((0.16, 1.3, 0.16), (2, 0.65, 0), WOOD_GREY),
                   plank((4.2, 0.14, 0.06), (0, 0.5, 0.08), WOOD_GREY, jitter=0.1),
                   plank((4.2, 0.14, 0.06), (0, 1.05, 0.08), WOOD_GREY, jitter=0.1)])
    save("Lamppost", [box((0.14, 3.2, 0.14), (0, 1.6, 0), WOOD_DARK), box((0.7, 0.08, 0.08), (0.3, 3.0, 0), WOOD_DARK),
                      box((0.28, 0.4, 0.28), (0.6, 2.7, 0), LAMP), box((0.34, 0.08, 0.34), (0.6, 2.95, 0), IRON)])


def water_tower():
    parts = []
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(box((0.3, 8.4, 0.3), (sx * 1.8, 4.0, sz * 1.8), WOOD_DARK, rot=[sz * -4, 0, sx * 4]))
    for y in (2.5, 5.5):
        parts.append(box((4.0, 0.15, 0.12), (0, y, 1.9), WOOD, rot=[0, 0, 25]))
        parts.append(box((4.0, 0.15, 0.12), (0, y, -1.9), WOOD, rot=[0, 0, -25]))
        parts.append(box((0.12, 0.15, 4.0), (1.9, y, 0), WOOD, rot=[25, 0, 0]))
        parts.append(box((0.12, 0.15, 4.0), (-1.9, y, 0), WOOD, rot=[-25, 0, 0]))
    parts.append(box((4.6, 0.3, 4.6), (0, 8.3, 0), WOOD_DARK))
    parts.append(cyl(2.2, 4.0, (0, 10.4, 0), WOOD, segments=14))
    for y in (9.2, 10.4, 11.6):
        parts.append(cyl(2.25, 0.12, (0, y, 0), IRON, segments=14))
    parts.append(cyl(2.5, 1.6, (0, 13.2, 0), ROOF, segments=14, top=0.05))
    parts.append(cyl(0.15, 4.0, (2.4, 9.0, 0), IRON, segments=6))
    save("WaterTower", parts)


def windmill():
    parts = []
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(box((0.16, 10.2, 0.16), (sx * 0.9, 5.0, sz * 0.9), WOOD_GREY, rot=[sz * -5.5, 0, sx * 5.5]))
    for y in (2, 4.5, 7):
        k = 1.0 - y / 12
        parts.append(box((2.0 * k, 0.1, 0.1), (0, y, 0.95 * k + 0.05), WOOD_GREY, rot=[0, 0, 30]))
        parts.append(box((2.0 * k, 0.1, 0.1), (0, y, -0.95 * k - 0.05), WOOD_GREY, rot=[0, 0, -30]))
    parts.append(box((0.8, 0.2, 0.8), (0, 10.1, 0), WOOD_DARK))
    parts.append(box((0.3, 0.3, 1.2), (0, 10.4, -0.2), IRON))
    parts.append(extrude([(0, 0), (2.2, 0.3), (2.2, 1.3), (0, 0.6)], 0.05, (0, 10.1, -2.0), TIN, rot=[0, 90, 0]))
    save("WindmillTower", parts)
    blades = [cyl(0.25, 0.3, (0, 0, 0), IRON, segments=8, rot=[90, 0, 0])]
    for i in range(12):
        a = i * 30
        blades.append(box((0.32, 1.7, 0.03), (math.sin(math.radians(a)) * 1.15, math.cos(math.radians(a)) * 1.15, 0),
                          TIN, rot=[0, 12, -a]))
    save("WindmillBlades", blades)


def railway():
    # Twenty-four metres of track: sleepers every 0.6 m and two rails.
    save("RailTrack", [plank((2.6, 0.16, 0.26), (0, 0.08, -11.85), WOOD_DARK, repeat=(40, (0, 0, 0.6)), jitter=0.15),
                       box((0.12, 0.16, 24.0), (-0.72, 0.24, 0), [0.42, 0.36, 0.34]),
                       box((0.12, 0.16, 24.0), (0.72, 0.24, 0), [0.42, 0.36, 0.34]),
                       box((0.07, 0.03, 24.0), (-0.72, 0.335, 0), [0.70, 0.66, 0.62]),
                       box((0.07, 0.03, 24.0), (0.72, 0.335, 0), [0.70, 0.66, 0.62])])
    save("TelegraphPole", [cyl(0.12, 7.0, (0, 3.5, 0), WOOD_DARK, segments=6), box((1.6, 0.12, 0.12), (0, 6.6, 0), WOOD_DARK),
                           box((0.08, 0.16, 0.08), (-0.65, 6.75, 0), [0.4, 0.6, 0.55], repeat=(3, (0.65, 0, 0)))])
    save("Platform", [plank((3.8, 0.8, 20.0), (0, 0.4, 0), WOOD_DARK, jitter=0.04),
                      box((3.0, 3.2, 6.0), (-0.5, 2.4, 0), MUSTARD),
                      wedge((4.4, 1.2, 7.2), (-0.3, 4.6, 0), ROOF, rot=[0, 90, 0]),
                      box((0.1, 1.4, 1.0), (1.06, 2.2, 0), GLASS), box((0.1, 2.2, 1.0), (1.06, 1.9, 1.8), WOOD_DARK)])


def trestle():
    # A wooden trestle span, 12 m, for where the railway crosses low ground.
    parts = [plank((3.2, 0.3, 12.0), (0, 6.0, 0), WOOD_DARK)]
    for z in (-5.5, 0, 5.5):
        parts.append(box((0.3, 6.0, 0.3), (-1.3, 3.0, z), WOOD, rot=[0, 0, 6]))
        parts.append(box((0.3, 6.0, 0.3), (1.3, 3.0, z), WOOD, rot=[0, 0, -6]))
        parts.append(box((3.0, 0.2, 0.2), (0, 2.5, z), WOOD, rot=[0, 0, 30]))
    save("Trestle", parts)


# --- The desert ------------------------------------------------------------------------------

def cacti():
    save("CactusSaguaro", [cyl(0.32, 5.0, (0, 2.5, 0), CACTUS, segments=8, top=0.28),
                           cyl(0.28, 0.3, (0, 5.1, 0), CACTUS, segments=8, top=0.12),
                           cyl(0.2, 1.3, (0.75, 2.0, 0), CACTUS, segments=7, rot=[0, 0, 90]),
                           cyl(0.2, 1.8, (1.3, 2.8, 0), CACTUS, segments=7, top=0.15),
                           cyl(0.2, 1.0, (-0.6, 2.9, 0), CACTUS, segments=7, rot=[0, 0, 90]),
                           cyl(0.19, 1.5, (-1.0, 3.55, 0), CACTUS, segments=7, top=0.14)])
    pads = []
    rnd = random.Random(3)
    for i, (x, y, a) in enumerate([(0, 0.45, 0), (0.45, 1.0, -30), (-0.4, 1.05, 35), (0.1, 1.6, 10), (0.8, 1.5, -50)]):
        pads.append(lathe([(0, -0.4), (0.25, -0.3), (0.33, 0), (0.25, 0.3), (0, 0.4)], (x, y, rnd.uniform(-0.1, 0.1)),
                          CACTUS if i % 2 else CACTUS_DARK, segments=8, rot=[90, 0, a]))
    save("CactusPricklyPear", pads)
    save("CactusBarrel", [lathe([(0, 0), (0.35, 0.05), (0.45, 0.35), (0.42, 0.7), (0.25, 0.9), (0, 0.95)], color=CACTUS, segments=12),
                          cyl(0.12, 0.1, (0, 0.95, 0), [0.95, 0.55, 0.35], segments=6)])


def rock(name, seed, size, color):
    rnd = random.Random(seed)
    # A jittered low-poly ball, flattened: an icosahedron-ish lathe cut.
    rings, segs = 4, 7
    verts, colors = [], []
    for r in range(rings + 1):
        phi = -math.pi / 2 + math.pi * r / rings
        for s in range(segs):
            th = 2 * math.pi * s / segs + (r % 2) * math.pi / segs
            k = rnd.uniform(0.8, 1.15)
            x = math.cos(phi) * math.cos(th) * size[0] * k
            z = math.cos(phi) * math.sin(th) * size[2] * k
            y = (math.sin(phi) * 0.5 + 0.5) * size[1] * rnd.uniform(0.9, 1.05) - 0.15 * size[1]
            verts.append([round(x, 3), round(y, 3), round(z, 3)])
            shade = rnd.uniform(0.88, 1.08) * (0.85 + 0.15 * r / rings)
            colors.append([round(c * shade, 3) for c in color])
    idx = []
    for r in range(rings):
        for s in range(segs):
            a, b = r * segs + s, r * segs + (s + 1) % segs
            c, d = (r + 1) * segs + (s + 1) % segs, (r + 1) * segs + s
            idx += [a, d, c, a, c, b]
    save(name, [{"kind": "triangles", "vertices": verts, "colors": colors, "indices": idx}])


def dead_tree():
    parts = [cyl(0.25, 3.0, (0, 1.5, 0), WOOD_GREY, segments=6, top=0.16)]
    for (x, y, z, rx, rz, l) in [(0.4, 3.3, 0, 0, -35, 1.6), (-0.5, 3.0, 0.1, 10, 40, 1.8), (0.1, 3.9, -0.3, -30, 5, 1.4),
                                 (0.9, 3.95, 0, 0, -60, 0.9), (-1.1, 3.7, 0.1, 0, 70, 0.8)]:
        parts.append(cyl(0.09, l, (x, y, z), WOOD_GREY, segments=5, top=0.03, rot=[rx, 0, rz]))
    save("DeadTree", parts)


def dry_grass():
    # A tuft of dry grass: thin blades leaning out from the middle.
    rnd = random.Random(17)
    blades = []
    for i in range(9):
        a = 360 * i / 9 + rnd.uniform(-15, 15)
        lean = rnd.uniform(10, 28)
        h = rnd.uniform(0.35, 0.6)
        shade = rnd.uniform(0.85, 1.1)
        blades.append(cyl(0.03, h, (0, h / 2, 0), [round(0.78 * shade, 3), round(0.64 * shade, 3), round(0.38 * shade, 3)],
                          segments=3, top=0.0, rot=[lean, a, 0]))
    save("DryGrass", blades)


def tumbleweed():
    parts = []
    rnd = random.Random(11)
    for i in range(7):
        # Centred on the origin: it rolls about its middle.
        parts.append(lathe([(0, -0.4), (0.3, -0.28), (0.4, 0), (0.3, 0.28), (0, 0.4)], (0, 0, 0),
                           [0.62 + rnd.uniform(-0.05, 0.05), 0.48, 0.30], segments=5,
                           rot=[rnd.uniform(0, 180), rnd.uniform(0, 180), rnd.uniform(0, 180)]))
    save("Tumbleweed", parts)


def mesa(name, seed, radius, height):
    rnd = random.Random(seed)
    parts = []
    bands = [ROCK_DARK, ROCK, [0.78, 0.50, 0.34], ROCK, [0.62, 0.36, 0.26]]
    y = 0
    steps = 5
    for i in range(steps):
        h = height / steps
        r = radius * (1.0 - 0.06 * i) * (0.92 if i == steps - 1 else 1.0)
        pts = []
        n = 9
        for k in range(n):
            a = 2 * math.pi * k / n
            kk = rnd.uniform(0.8, 1.1)
            pts.append((math.cos(a) * r * kk * 1.4, math.sin(a) * r * kk))
        parts.append(extrude(pts, h, (0, y + h / 2, 0), bands[i % len(bands)], rot=[90, 0, 0]))
        y += h
    parts.append(extrude([(math.cos(2 * math.pi * k / 9) * radius * 1.2, math.sin(2 * math.pi * k / 9) * radius * 0.8)
                          for k in range(9)], height * 0.15, (0, -height * 0.05, 0), ROCK_DARK, rot=[90, 0, 0]))
    save(name, parts)


def canyon_rocks():
    parts = []
    rnd = random.Random(5)
    # A rock spire and a fallen slab for the canyon floor.
    save("RockSpire", [cyl(2.2, 6, (0, 3, 0), ROCK, segments=7, top=1.8), cyl(1.8, 5, (0.2, 8.5, 0), ROCK_DARK, segments=7, top=1.2),
                       cyl(1.4, 2, (0.3, 12, 0.1), [0.78, 0.50, 0.34], segments=7, top=1.6)])
    save("Boulders", [box((2.4, 1.6, 2.0), (0, 0.7, 0), ROCK, bevel=0.4, rot=[5, 20, 8]),
                      box((1.4, 1.1, 1.3), (1.9, 0.45, 0.6), ROCK_DARK, bevel=0.3, rot=[-8, 50, 4]),
                      box((1.0, 0.7, 0.9), (-1.6, 0.3, 0.9), ROCK, bevel=0.25, rot=[0, 10, 12])])


def main():
    saloon()
    bank()
    sheriff()
    general_store()
    house("HouseRed", RED, CREAM)
    house("HouseTeal", TEAL, CREAM)
    house("HouseSage", SAGE, WOOD_DARK, width=8.5, depth=9)
    house("HouseCream", CREAM, OXBLOOD, width=7.0)
    stable()
    sidewalk()
    props()
    water_tower()
    windmill()
    railway()
    trestle()
    cacti()
    rock("RockA", 1, (1.6, 1.4, 1.3), ROCK)
    rock("RockB", 2, (2.6, 1.8, 2.0), ROCK_DARK)
    rock("RockC", 3, (0.8, 0.6, 0.7), [0.75, 0.52, 0.38])
    dead_tree()
    tumbleweed()
    dry_grass()
    mesa("MesaWide", 7, 60, 70)
    mesa("MesaTall", 8, 35, 90)
    mesa("Butte", 9, 18, 60)
    canyon_rocks()


if __name__ == "__main__":
    main()
