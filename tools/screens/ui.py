"""Small helpers for writing canvas screens as scene/template JSON: rectangles, panels, buttons and
texts in the game's warm sundown palette."""

import json

# The palette: leather, sand and dusk.
LEATHER_DARK = [0.24, 0.13, 0.07, 1]
LEATHER = [0.45, 0.26, 0.12, 1]
LEATHER_LIGHT = [0.62, 0.38, 0.18, 1]
SAND = [0.94, 0.84, 0.62, 1]
CREAM = [1.0, 0.94, 0.80, 1]
DUSK = [0.86, 0.45, 0.18, 1]
DUSK_DEEP = [0.18, 0.09, 0.12, 1]
BRASS = [0.85, 0.66, 0.28, 1]
RUST = [0.66, 0.20, 0.12, 1]
SHADOW = [0, 0, 0, 0.55]
INK = [0.20, 0.11, 0.06, 1]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None, order=None):
    r = {"type": "ElementRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "position": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    if order is not None:
        r["order"] = order
    return r


def fill(margin=0, order=None):
    r = {"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-2 * margin, -2 * margin]}
    if order is not None:
        r["order"] = order
    return r


def image(color, pointer=True, sprite=None, radius=0):
    i = {"type": "Image", "color": list(color)}
    if radius:
        i["cornerRadius"] = radius
    if not pointer:
        i["receivesPointer"] = False
    if sprite:
        i["sprite"] = sprite
    return i


def text(value, size=28, align="MiddleCenter", color=CREAM, **extra):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": list(color),
         "receivesPointer": False}
    t.update(extra)
    return t


def obj(name, components=None, children=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, value, r, size=28, align="MiddleCenter", color=CREAM, **extra):
    return obj(name, [r, text(value, size, align, color, **extra)])


def call(target, component, method, arg=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, caption, r, listeners, face=LEATHER_LIGHT, caption_color=CREAM, size=30, children=None,
           active=True):
    """A raised leather button: a darker rim, the face, and its caption."""
    w, h = r["size"]
    lit = [min(c * 1.18, 1.0) for c in face[:3]] + [1]
    kids = [
        obj("Shadow", [{"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 5],
                        "size": [0, 0]}, image([0, 0, 0, 0.35], pointer=False, radius=12)]),
        obj("Rim", [fill(), image(LEATHER_DARK, pointer=False, radius=12)]),
        obj("Face", [fill(4), image(face, pointer=False, radius=9)]),
        obj("Shine", [{"type": "ElementRect", "anchorMin": [0, 0], "anchorMax": [1, 0.45], "position": [0, 2],
                       "size": [-12, 0]}, image(lit, pointer=False, radius=8)]),
        obj("Label", [fill(8), text(caption, size, "MiddleCenter", caption_color, bestFit=True,
                                     minFontSize=14, maxFontSize=size)]),
    ]
    comps = [r, {"type": "Button", "onClick": listeners, "faceColor": list(face)}]
    return obj(name, comps, kids + (children or []), active=active)


# The strip along the top of the screen that the top banner advert takes (the menu shows it, and it
# stays up in play): buttons and readouts keep out of it.
BANNER_STRIP = 96


def board(name, title, size=(640, 440), children=None, active=False, extra_components=None, dim=SHADOW,
          title_color=SAND, offset=(0, 0)):
    """A modal panel: the screen dimmed behind a leather board with a title strip; `offset` moves the
    board from the screen's centre."""
    w, h = size
    comps = [fill(order=10), {"type": "CanvasGroup"},
             {"type": "PanelFade", "fromAlpha": 0, "toAlpha": 1, "duration": 0.35, "ignoreTimeScale": True}]
    comps += extra_components or []
    inner = [
        obj("Dim", [fill(), image(dim)]),
        obj("Board", [rect(pos=offset, size=(w + 12, h + 12)), image(LEATHER_DARK, radius=18)], [
            obj("Leather", [fill(6), image(LEATHER, pointer=False, radius=14)]),
            obj("Stitching", [fill(16), image([0.56, 0.36, 0.18, 1], pointer=False, radius=10)]),
            obj("Inner", [fill(19), image(LEATHER, pointer=False, radius=8)]),
            obj("TitleStrip", [rect((0.5, 0), (0, 0), (w - 40, 76), pivot=(0.5, 0)), image(DUSK_DEEP, pointer=False)]),
            label("Title", title, rect((0.5, 0), (0, 6), (w - 60, 64), pivot=(0.5, 0)), 40, color=title_color,
                  bestFit=True, minFontSize=20, maxFontSize=40),
        ] + (children or [])),
    ]
    return obj(name, comps, inner, active=active)


def write_template(path, root):
    with open(path, "w") as f:
        json.dump({"format": 1, "object": root}, f, indent=1, ensure_ascii=False)
        f.write("\n")
