"""Writes content/scenes/MainMenuScene.json's menu: the main panel, the level selection (ten level
buttons with lock icons in a scroll view), the character browser, the locked-level message, the
loading panel and the exit dialog, on a dusk backdrop. Root objects of the scene that are not named
here (a 3D backdrop, for one) are kept as they are.

    python3 tools/screens/main_menu_screen.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import *  # noqa: E402,F403

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
MM = "MainMenuManager"
C = "MenuCanvas"
LEVEL_NAMES = ["Escape the Ambush", "Showdown", "Bank Robbery", "Save the Ranch", "Outrun the Gang",
               "Dust at Dusk", "Train Robbery", "Defend the Town", "Canyon Crossfire", "The Last Ride"]
CHARACTERS = [("THE DRIFTER", [0.36, 0.22, 0.12, 1], [0.62, 0.24, 0.14, 1]),
              ("THE RANGER", [0.16, 0.14, 0.12, 1], [0.30, 0.36, 0.48, 1]),
              ("THE OUTLAW", [0.10, 0.08, 0.08, 1], [0.18, 0.16, 0.16, 1])]


def mm(method, arg=None):
    return call(C, MM, method, arg)


def sfx():
    return mm("PlayButtonSFX")


def backdrop():
    """Dusk sky in bands, the sun low over the mesas, and the desert floor."""
    bands = [(0.00, 0.22, [0.17, 0.09, 0.16, 1]), (0.22, 0.38, [0.36, 0.14, 0.18, 1]),
             (0.38, 0.50, [0.66, 0.26, 0.16, 1]), (0.50, 0.60, [0.90, 0.50, 0.22, 1]),
             (0.60, 0.66, [0.96, 0.70, 0.38, 1])]
    kids = []
    for i, (a, b, colour) in enumerate(bands):
        kids.append(obj("Sky%d" % i, [{"type": "ElementRect", "anchorMin": [0, a], "anchorMax": [1, b], "size": [0, 0]},
                                      image(colour, pointer=False)]))
    kids.append(obj("Sun", [rect((0.72, 0.60), (0, -30), (150, 150)), image([1.0, 0.82, 0.45, 1], pointer=False)]))
    mesas = [(0.08, 260, 90), (0.30, 180, 60), (0.55, 320, 110), (0.86, 240, 80)]
    for i, (x, w, h) in enumerate(mesas):
        kids.append(obj("Mesa%d" % i, [rect((x, 0.66), (0, -h / 2), (w, h)), image([0.30, 0.12, 0.12, 1], pointer=False)]))
        kids.append(obj("MesaTop%d" % i, [rect((x, 0.66), (0, -h - 6), (w * 0.8, 12)), image([0.30, 0.12, 0.12, 1], pointer=False)]))
    kids.append(obj("Ground", [{"type": "ElementRect", "anchorMin": [0, 0.66], "anchorMax": [1, 1], "size": [0, 0]},
                               image([0.55, 0.32, 0.16, 1], pointer=False)]))
    kids.append(obj("Road", [{"type": "ElementRect", "anchorMin": [0, 0.80], "anchorMax": [1, 0.86], "size": [0, 0]},
                             image([0.66, 0.42, 0.22, 1], pointer=False)]))
    return obj("Backdrop", [fill(order=-10)], kids)


def menu_button(name, caption, y, listeners, face=LEATHER_LIGHT, width=340, height=74, size=32):
    return button(name, caption, rect((0.5, 0.5), (0, y), (width, height)), [sfx()] + listeners, face=face, size=size)


def main_panel():
    title = [
        label("TitleShadow", "SUNDOWN", rect((0.5, 0), (4, 96), (900, 130), pivot=(0.5, 0)), 112, color=[0.15, 0.06, 0.05, 0.8]),
        label("Title", "SUNDOWN", rect((0.5, 0), (0, 90), (900, 130), pivot=(0.5, 0)), 112, color=[1.0, 0.86, 0.52, 1]),
        label("Subtitle", "OUTLAWS OF THE FRONTIER", rect((0.5, 0), (0, 220), (700, 40), pivot=(0.5, 0)), 30,
              color=CREAM),
    ]
    buttons = [
        menu_button("PlayButton", "PLAY", 40, [mm("OpenLevelSelectionPanel")], face=DUSK, width=380, height=92, size=44),
        menu_button("MoreAppsButton", "MORE GAMES", 140, [mm("OpenMoreAppsLink")]),
        menu_button("PrivacyButton", "PRIVACY POLICY", 224, [mm("PrivacyPolicy")]),
        button("QuitButton", "QUIT", rect((0, 1), (24, -24), (150, 60), pivot=(0, 1)),
               [sfx(), mm("ShowOrHideQuitDailog", True)], face=LEATHER, size=26),
    ]
    return obj("MainMenuPanel", [fill(), {"type": "CanvasGroup"},
                                 {"type": "PanelFade", "duration": 0.4, "ignoreTimeScale": True}], title + buttons)


def lock_icon(i):
    """A dark veil over the button with a brass padlock."""
    # The padlock sits over the level number (a locked level shows its lock, not its number).
    return obj("Lock", [fill(), image([0.10, 0.05, 0.03, 0.72])], [
        obj("Plate", [rect((0.5, 0), (0, 18), (120, 92), pivot=(0.5, 0)),
                      image([0.16, 0.08, 0.04, 1], pointer=False, radius=14)]),
        obj("Shackle", [rect((0.5, 0), (0, 26), (38, 34), pivot=(0.5, 0)), image(BRASS, pointer=False, radius=10)], [
            obj("Hole", [rect((0.5, 0.5), (0, 5), (22, 24)), image([0.16, 0.08, 0.04, 1], pointer=False, radius=6)])]),
        obj("Body", [rect((0.5, 0), (0, 54), (60, 46), pivot=(0.5, 0)), image(BRASS, pointer=False, radius=6)], [
            obj("Keyhole", [rect((0.5, 0.5), (0, 0), (8, 18)), image(INK, pointer=False)])]),
    ])


def level_button(i):
    b = button("Level_%02d" % (i + 1), "", rect(size=(170, 180)),
               [sfx(), mm("SelectLevel", i), mm("LoadLevel")], face=LEATHER_LIGHT)
    kids = b["children"]
    kids[next(i for i, k in enumerate(kids) if k["name"] == "Label")] = label("Number", str(i + 1), rect((0.5, 0), (0, 22), (150, 80), pivot=(0.5, 0)), 64, color=CREAM)
    b["children"].append(label("Name", LEVEL_NAMES[i].upper(), rect((0.5, 1), (0, -12), (150, 44), pivot=(0.5, 1)), 18,
                               color=SAND, bestFit=True, minFontSize=11, maxFontSize=18))
    b["children"].append(lock_icon(i))
    return b


def level_selection_panel():
    content = obj("Content", [fill(), {"type": "LayoutGroup", "kind": "Grid", "cellSize": [170, 180],
                                       "spacing": [22, 22], "padding": 16, "columns": 5}],
                  [level_button(i) for i in range(10)])
    view = obj("LevelScroll", [rect((0.5, 0.5), (-16, 30), (1000, 380)), image([0.12, 0.06, 0.03, 0.55]),
                               {"type": "ScrollView", "content": C + "/LevelSelectionPanel/Board/LevelScroll/Content",
                                "scrollbar": C + "/LevelSelectionPanel/Board/ScrollBar"}], [content])
    bar = obj("ScrollBar", [rect((0.5, 0.5), (510, 30), (22, 380)),
                            {"type": "Scrollbar", "trackColor": [0.16, 0.08, 0.04, 1], "handleColor": BRASS}])
    kids = [view, bar,
            button("BackButton", "BACK", rect((0, 0), (24, 14), (150, 56), pivot=(0, 0)), [sfx(), mm("OpenMainMenuPanel")],
                   face=LEATHER_LIGHT, size=24),
            button("CharactersButton", "CHARACTERS", rect((1, 0), (-24, 14), (210, 56), pivot=(1, 0)),
                   [sfx(), mm("OpenCharacterSelectionPanel")], face=LEATHER_LIGHT, size=24)]
    # Below the top banner's strip.
    panel = board("LevelSelectionPanel", "SELECT LEVEL", size=(1120, 560), children=kids, dim=[0, 0, 0, 0.35],
                  offset=(0, 46))
    panel["components"][0]["order"] = 0
    return panel


def character_card(i, name, hat, shirt):
    parts = [
        obj("Card", [fill(), image(SAND, pointer=False)]),
        obj("Hat", [rect((0.5, 0), (0, 40), (150, 26), pivot=(0.5, 0)), image(hat, pointer=False)]),
        obj("Crown", [rect((0.5, 0), (0, 8), (84, 36), pivot=(0.5, 0)), image(hat, pointer=False)]),
        obj("Face", [rect((0.5, 0), (0, 66), (70, 64), pivot=(0.5, 0)), image([0.86, 0.62, 0.44, 1], pointer=False)]),
        obj("Neckerchief", [rect((0.5, 0), (0, 130), (86, 18), pivot=(0.5, 0)), image(RUST, pointer=False)]),
        obj("Body", [rect((0.5, 0), (0, 148), (150, 110), pivot=(0.5, 0)), image(shirt, pointer=False)]),
        label("Name", name, rect((0.5, 1), (0, -10), (260, 44), pivot=(0.5, 1)), 30, color=INK),
    ]
    return obj("Character_%d" % i, [rect(pos=(0, 10), size=(300, 320))], parts, active=(i == 0))


def character_panel():
    cards = [character_card(i, *c) for i, c in enumerate(CHARACTERS)]
    kids = cards + [
        button("PrevButton", "<", rect(pos=(-240, 10), size=(80, 80)), [sfx(), mm("Prev")], size=40),
        button("NextButton", ">", rect(pos=(240, 10), size=(80, 80)), [sfx(), mm("Next")], size=40),
        button("BackButton", "BACK", rect((0, 1), (24, -20), (150, 60), pivot=(0, 1)), [sfx(), mm("OpenLevelSelectionPanel")],
               size=24),
        button("RideButton", "RIDE!", rect((1, 1), (-24, -20), (190, 60), pivot=(1, 1)), [sfx(), mm("LoadLevel")],
               face=DUSK, size=28),
    ]
    return board("CharacterSelectionPanel", "YOUR POSSE", size=(700, 520), children=kids, offset=(0, 36))


def locked_panel():
    panel = board("LevelLockedPanel", "LEVEL LOCKED", size=(560, 340), children=[
        label("Message", "Win the earlier levels to ride here.", rect(pos=(0, -10), size=(480, 90)), 28,
              color=SAND),
        button("OkButton", "OK", rect(pos=(0, 100), size=(200, 68)), [sfx(), mm("ShowOrHideLevelLockedPanel", False)],
               face=DUSK),
    ])
    panel["components"][0]["order"] = 30
    return panel


def exit_panel():
    panel = board("GameExitPanel", "LEAVING SO SOON?", size=(600, 360), children=[
        label("Message", "The frontier will miss you, partner.", rect(pos=(0, -20), size=(520, 60)), 28, color=SAND),
        button("NoButton", "STAY", rect(pos=(-120, 100), size=(200, 72)), [sfx(), mm("QuitGame")], face=DUSK),
        button("YesButton", "QUIT", rect(pos=(120, 100), size=(200, 72)), [sfx(), mm("QuitApplication")]),
    ])
    panel["components"][0]["order"] = 20
    return panel


def loading_panel():
    kids = [
        obj("Dim", [fill(), image([0.12, 0.06, 0.05, 1])]),
        label("Title", "SADDLING UP...", rect((0.5, 0.5), (0, -80), (800, 100)), 64, color=[1.0, 0.86, 0.52, 1]),
        label("Tip", "Tip: keep riding while you shoot, a moving target is hard to hit.",
              rect((0.5, 0.5), (0, 10), (900, 60)), 28, color=SAND),
        obj("BarFrame", [rect((0.5, 0.5), (0, 120), (812, 40)), image(LEATHER_DARK, pointer=False)]),
        obj("LoadingBar", [rect((0.5, 0.5), (0, 120), (800, 28)),
                           {"type": "Slider", "interactable": False, "backgroundColor": [0.30, 0.17, 0.09, 1],
                            "fillColor": DUSK}]),
    ]
    return obj("LoadingPanel", [fill(order=40)], kids, active=False)


def main():
    path = os.path.join(ROOT, "scenes", "MainMenuScene.json")
    scene = json.load(open(path))
    panels = [main_panel(), level_selection_panel(), character_panel(), locked_panel(), exit_panel(), loading_panel()]
    # All authored hidden: the menu opens its first panel itself (a shown panel would toggle off).
    for p in panels:
        p["active"] = False
    manager = {
        "type": MM,
        "mainMenuPanel": C + "/MainMenuPanel",
        "levelSelectionPanel": C + "/LevelSelectionPanel",
        "loadingPanel": C + "/LoadingPanel",
        "gameExitPanel": C + "/GameExitPanel",
        "levelLockedPanel": C + "/LevelLockedPanel",
        "characterSelectionPanel": C + "/CharacterSelectionPanel",
        "levelScrollBar": C + "/LevelSelectionPanel/Board/ScrollBar",
        "levelLockedImages": [C + "/LevelSelectionPanel/Board/LevelScroll/Content/Level_%02d/Lock" % (i + 1)
                              for i in range(10)],
        "loadingBar": C + "/LoadingPanel/LoadingBar",
        "playersArray": [C + "/CharacterSelectionPanel/Board/Character_%d" % i for i in range(3)],
    }
    canvas = obj(C, [{"type": "Canvas"}, manager], [backdrop()] + panels)
    sound = obj("SoundManager", [{"type": "AudioSource", "playOnAwake": False},
                                 {"type": "SoundManager", "soundHandlerInstance": "SoundHandler",
                                  "backgroundMusicClip": "MenuMusic", "backgroundVolume": 0.4}])
    mine = {"MenuCanvas": canvas, "SoundManager": sound}
    objects = []
    for o in scene["objects"]:
        objects.append(mine.pop(o["name"]) if o["name"] in mine else o)
    objects = list(mine.values())[:0] + objects + list(mine.values())
    scene["objects"] = objects
    with open(path, "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
