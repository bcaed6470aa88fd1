"""Writes the gameplay screen's panels as templates (content/templates/Gameplay*.json) and makes the
gameplay scene's Canvas use them. Only the panels named here are replaced; every other child of the
Canvas (and of the in-play interface) stays as it is.

    python3 tools/screens/gameplay_screens.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import *  # noqa: E402,F403

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
GM = "GamePlayManager"
# The levels that run against the clock (their levelTotalTime).
TIMED_LEVELS = ["Level_03", "Level_05", "Level_07", "Level_09"]


def gm(method, arg=None):
    return call("Canvas", GM, method, arg)


def row(buttons, y, width=180, gap=24):
    """Buttons side by side, centred, at `y` from the board's centre."""
    n = len(buttons)
    total = n * width + (n - 1) * gap
    out = []
    for i, (name, caption, listeners, face) in enumerate(buttons):
        x = -total / 2 + width / 2 + i * (width + gap)
        out.append(button(name, caption, rect(pos=(x, y), size=(width, 72)), listeners, face=face))
    return out


def objective_panel():
    details = obj("Details", [rect(pos=(0, 10), size=(660, 230)),
                              text("", 28, "UpperLeft", INK, bestFit=True, minFontSize=16, maxFontSize=28)])
    press = obj("PressKey", [rect(pos=(0, 160), size=(660, 44)), text("TAP ANYWHERE TO RIDE", 26, color=RUST)])
    heading_paper = obj("Paper", [rect(pos=(0, 40), size=(700, 330)), image(SAND, pointer=False)])
    root = board("ObjectivePanel", "WANTED", size=(760, 480), active=True, children=[heading_paper, details, press],
                 extra_components=[{"type": "ObjectiveManager", "pressKeyText": "./Board/PressKey",
                                    "objectiveDetailText": "./Board/Details",
                                    "headingText": "./Board/Title",
                                    "waitToShowObjective": 0.6},
                                   # Closing the objective starts the first level's tutorial (a
                                   # level that has none has no such object active).
                                   {"type": "OnEvent",
                                    "onDisable": [call(TUTORIAL, None, "SetActive", True)]}])
    return root


def pause_panel():
    return board("PausePanel", "PAUSED", size=(560, 420), children=[
        button("ResumeButton", "RESUME", rect(pos=(0, -40), size=(320, 76)), [gm("Paused")], face=DUSK),
        button("RestartButton", "RESTART", rect(pos=(-90, 70), size=(170, 68)), [gm("RestartGame", True)]),
        button("HomeButton", "HOME", rect(pos=(90, 70), size=(170, 68)), [gm("OpenMainMenuScene", True)]),
        label("Hint", "The outlaws will wait.", rect(pos=(0, 160), size=(480, 40)), 22, color=SAND),
    ])


def complete_panel():
    # Three brass medals, the middle one raised.
    stars = [obj("Star%d" % i, [rect(pos=(-96 + 96 * i, -74 if i == 1 else -58), size=(76, 76) if i == 1 else (64, 64)),
                                image(BRASS, pointer=False, radius=38 if i == 1 else 32)], [
        obj("Ring", [fill(6), image([0.62, 0.44, 0.16, 1], pointer=False, radius=32 if i == 1 else 26)]),
        obj("Boss", [fill(16), image([1.0, 0.84, 0.45, 1], pointer=False, radius=22 if i == 1 else 16)]),
    ]) for i in range(3)]
    return board("LevelCompletePanel", "LEVEL COMPLETE", size=(660, 460), children=stars + [
        label("Message", "The town can sleep tonight.", rect(pos=(0, 20), size=(560, 50)), 28, color=SAND),
        button("HomeButton", "HOME", rect(pos=(-210, 130), size=(180, 72)), [gm("OpenMainMenuScene", False)]),
        button("RestartButton", "REPLAY", rect(pos=(0, 130), size=(180, 72)), [gm("RestartGame", False)]),
        button("NextButton", "NEXT", rect(pos=(210, 130), size=(180, 72)), [gm("OpenNextLevel")], face=DUSK),
    ])


def fail_panel():
    return board("LevelFailPanel", "LEVEL FAILED", size=(620, 420), title_color=[1, 0.55, 0.4, 1], children=[
        label("Message", "Dust yourself off, partner.", rect(pos=(0, -50), size=(540, 50)), 30, color=SAND),
        label("Tip", "Keep riding while you shoot: a rider standing still is an easy target.",
              rect(pos=(0, 10), size=(520, 60)), 22, color=[0.94, 0.84, 0.62, 0.8], wrap=True, bestFit=True,
              minFontSize=14, maxFontSize=22),
        button("HomeButton", "HOME", rect(pos=(-110, 110), size=(190, 72)), [gm("OpenMainMenuScene", False)]),
        button("RestartButton", "TRY AGAIN", rect(pos=(110, 110), size=(190, 72)), [gm("RestartGame", False)],
               face=DUSK),
    ])


def rate_panel():
    return board("RateUsPanel", "ENJOYING THE RIDE?", size=(620, 420), children=[
        label("Message", "Two wins in a row, partner!\nWould you rate the ride?", rect(pos=(0, -30), size=(540, 90)),
              28, color=SAND),
        button("LaterButton", "LATER", rect(pos=(-110, 110), size=(190, 72)), [gm("CloseRateUsPanel")]),
        button("RateButton", "RATE US", rect(pos=(110, 110), size=(190, 72)), [gm("OpenRateUsLink")], face=DUSK),
    ])


def revive_panel():
    return board("RevivePanel", "REVIVE?", size=(560, 380), children=[
        label("Message", "Back in the saddle?", rect(pos=(0, -20), size=(480, 50)), 28, color=SAND),
        button("CloseButton", "NO THANKS", rect(pos=(0, 100), size=(240, 72)), [gm("CloseRevivePanel")]),
    ])


def fade(name, frm, to, duration, back=False, off=False):
    comps = [fill(order=5), image([0.05, 0.02, 0.02, 1]),
             {"type": "PanelFade", "fromAlpha": frm, "toAlpha": to, "duration": duration,
              "thereAndBack": back, "deactivateWhenDone": off}]
    return obj(name, comps, active=False)


def plate(name, caption, pos, width, icon_color):
    """A dark plate of the heads-up display with a coloured icon and a caption; its number is a
    separate text drawn over the plate's right end."""
    return obj(name, [rect(pos=pos, size=(width, 52)), image([0.14, 0.07, 0.04, 0.78], pointer=False, radius=12)], [
        obj("Icon", [rect((0, 0.5), (10, 0), (30, 30), pivot=(0, 0.5)), image(icon_color, pointer=False, radius=15)]),
        obj("Caption", [rect((0, 0.5), (50, 0), (width - 120, 40), pivot=(0, 0.5)),
                        text(caption, 20, "MiddleLeft", SAND, bestFit=True, minFontSize=12, maxFontSize=20)]),
    ])


def counter(name, pos, width):
    """The number on a plate's right end."""
    x, y = pos
    return obj(name, [rect(pos=(x + width / 2 - 44, y), size=(70, 52)), text("0", 30, "MiddleRight", CREAM)])


def hud_pieces():
    """The in-play interface: score and kill counters top left, the timer top centre (timed levels
    show it with its clock), the objective and pause buttons top right, all below the top banner."""
    rows = [("ScoreImage", "ScoreText", "SCORE", BRASS), ("MafiaImage", "MafiaCounterText", "OUTLAWS", RUST),
            ("CivilianImage", "CivilianCounterText", "TOWNSFOLK", [0.42, 0.62, 0.78, 1])]
    width = 230
    pieces = []
    for i, (image_name, text_name, caption, colour) in enumerate(rows):
        pos = (-640 + 20 + width / 2, -360 + BANNER_STRIP + 34 + i * 62)
        pieces.append(plate(image_name, caption, pos, width, colour))
        pieces.append(counter(text_name, pos, width))
    # Shown by the timed levels when their clock starts.
    top = BANNER_STRIP + 8
    timer = obj("Timer", [rect((0.5, 0), (24, top), (170, 60), pivot=(0.5, 0))], [
        obj("TimeBoard", [fill(), image([0.14, 0.07, 0.04, 0.85], pointer=False, radius=12)]),
        obj("TimeText", [fill(), text("00:00", 38, "MiddleCenter", CREAM)]),
    ], active=False)
    clock = obj("TimeImage", [rect((0.5, 0), (-84, top + 6), (48, 48), pivot=(0.5, 0)), image(CREAM, pointer=False, radius=24)], [
        obj("Face", [fill(5), image(LEATHER_DARK, pointer=False, radius=19)]),
        obj("Hand", [rect((0.5, 0.5), (0, -6), (4, 16)), image(CREAM, pointer=False)]),
        obj("HandShort", [rect((0.5, 0.5), (5, 0), (12, 4)), image(CREAM, pointer=False)]),
    ], active=False)
    objective = button("ObjectiveButton", "OBJECTIVE", rect((1, 0), (-112, top + 8), (190, 60), pivot=(1, 0)),
                       [gm("PlayButtonSFX"), gm("ShowObjectivePanel")], size=24)
    pause = button("PauseButton", "II", rect((1, 0), (-20, top), (76, 76), pivot=(1, 0)), [gm("Paused")], size=34)
    return pieces + [timer, clock, objective, pause]


# The first-play tutorial, on the first level: a greeting that holds the game until the player reads
# it, then looking around, then riding to a flag a few paces ahead.
TUTORIAL = "Levels/Level_01/Tutorial"
TUTORIAL_UI = "Canvas/TutorialUI"


def tutorial_ui():
    # Top centre, under the score plates' row and the objective button, clear of the health and
    # ammo readouts at the bottom; the greeting's button hangs below it.
    dialog = obj("Dialog", [rect((0.5, 0), (0, BANNER_STRIP + 104), (720, 112), pivot=(0.5, 0)),
                            image([0.14, 0.07, 0.04, 0.88], pointer=False, radius=16)], [
        obj("Badge", [rect((0, 0.5), (16, 0), (80, 80), pivot=(0, 0.5)), image(DUSK, pointer=False, radius=40)], [
            label("Mark", "!", fill(), 50, color=CREAM)]),
        obj("Text", [rect((0, 0.5), (112, 0), (588, 96), pivot=(0, 0.5)),
                     text("", 26, "MiddleLeft", CREAM, wrap=True, bestFit=True, minFontSize=16, maxFontSize=26)]),
        button("GotItButton", "GOT IT", rect((0.5, 1), (0, 12), (200, 64), pivot=(0.5, 0)),
               [gm("PlayButtonSFX"), call(TUTORIAL, "TutorialManager", "CompleteCurrentObjective")], face=DUSK,
               size=28, active=False),
    ], active=False)
    look = obj("LookHint", [rect((0.5, 0.5), (300, 70), (420, 220)), image([1, 0.94, 0.8, 0.10], pointer=False, radius=24)], [
        label("Arrows", "<   >", rect(pos=(0, -30), size=(360, 80)), 64, color=[1, 0.94, 0.8, 0.85]),
        label("Caption", "DRAG OR MOVE THE MOUSE", rect(pos=(0, 50), size=(380, 40)), 22, color=CREAM, bestFit=True,
              minFontSize=12, maxFontSize=22),
    ], active=False)
    return obj("TutorialUI", [fill(order=4)], [look, dialog])


def tutorial_world():
    """The tutorial's manager and the flag the player rides to, on the first level's ground."""
    steps = [
        {"objectiveUI": TUTORIAL_UI + "/Dialog/GotItButton",
         "messageText": "Howdy, partner! Outlaws are close. A few pointers before they find you.",
         "waitAtStart": 1.0, "waitForMSG": 0, "Pause": True, "AutoContinue": True,
         "OnObjectiveComplete": [call(TUTORIAL_UI + "/Dialog/GotItButton", None, "SetActive", False)]},
        {"objectiveUI": TUTORIAL_UI + "/LookHint",
         "messageText": "Drag across the screen, or move the mouse, to look around.",
         "waitAtStart": 0.5, "waitForMSG": 0.4, "Pause": False, "AutoContinue": True,
         "OnObjectiveComplete": [call(TUTORIAL_UI + "/LookHint", None, "SetActive", False)]},
        {"objectiveUI": TUTORIAL + "/Flag",
         "messageText": "Head for the red flag: hold W and steer with A or D (or push the stick).",
         "waitAtStart": 0.5, "waitForMSG": 0.2, "Pause": False, "AutoContinue": False},
    ]
    manager = {"type": "TutorialManager", "touchInputTime": 2, "joyStickInputTime": 1, "autoStart": True,
               "tutorialDailog": TUTORIAL_UI + "/Dialog", "tutorailText": TUTORIAL_UI + "/Dialog/Text",
               "tutorailObjectives": steps,
               "OnTutorailCompletion": [call(TUTORIAL_UI + "/Dialog", None, "SetActive", False)]}
    flag = obj("Flag", [], [
        obj("Pole", [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["CowboyLeather"]}],
            position=[0, 1.5, 0], scale=[0.12, 1.5, 0.12]),
        obj("Cloth", [{"type": "MeshRenderer", "mesh": "Box", "materials": ["FlagRed"]}],
            position=[0.55, 2.55, 0], scale=[1.0, 0.6, 0.05]),
        obj("Trigger", [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]}, {"type": "TutorailTrigger"}],
            position=[0, 1, 0], scale=[6, 3, 6]),
    ], active=False, position=[-4, 0, 9])
    return obj("Tutorial", [manager], [flag], active=False)


def main():
    os.makedirs(os.path.join(ROOT, "templates"), exist_ok=True)
    panels = [objective_panel(), pause_panel(), rate_panel(), revive_panel(), fail_panel(), complete_panel()]
    for p in panels:
        write_template(os.path.join(ROOT, "templates", "Gameplay" + p["name"] + ".json"), p)

    scene_path = os.path.join(ROOT, "scenes", "GamePlayScene.json")
    scene = json.load(open(scene_path))
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    instances = {p["name"]: {"template": "Gameplay" + p["name"], "name": p["name"], "active": p.get("active", True)}
                 for p in panels}
    fades = {f["name"]: f for f in [fade("FadeIn", 0, 0.65, 1.0), fade("FadeOut", 1, 0, 1.0, off=True),
                                    fade("FadeInOut", 0, 1, 0.6, back=True, off=True)]}
    kids = []
    tutorial = tutorial_ui()
    for child in canvas["children"]:
        n = child["name"]
        if tutorial and n == tutorial["name"]:
            kids.append(tutorial)
            tutorial = None
        elif n in instances:
            kids.append(instances.pop(n))
        elif n in fades:
            kids.append(fades.pop(n))
        else:
            kids.append(child)
    kids += list(instances.values()) + list(fades.values())
    if tutorial:
        kids.insert(1, tutorial)
    canvas["children"] = kids

    manager = next(c for c in canvas["components"] if c["type"] == GM)
    manager["nextButton"] = "Canvas/LevelCompletePanel/Board/NextButton"

    ui_panel = next(c for c in kids if c["name"] == "GamePlayUIPanel")
    next(c for c in ui_panel["components"] if c["type"] == "ElementRect")["size"] = [0, 0]
    mine = {p["name"]: p for p in hud_pieces()}
    ui_kids = [mine.pop(c["name"]) if c["name"] in mine else c for c in ui_panel.get("children", [])]
    ui_panel["children"] = ui_kids + list(mine.values())
    # The timer lives on the in-play interface.
    comps = [c for c in ui_panel["components"] if c["type"] != "TimeController"]
    comps.append({"type": "TimeController", "timeText": "Canvas/GamePlayUIPanel/Timer/TimeText"})
    ui_panel["components"] = comps

    # The timed levels start their clock with play and stop it on either result.
    levels = next(o for o in scene["objects"] if o["name"] == "Levels")
    for level in levels["children"]:
        manager = next(c for c in level["components"] if c["type"] == "LevelManager")
        comps = [c for c in level["components"] if c["type"] != "LevelEvents"]
        if level["name"] in TIMED_LEVELS:
            ui = "Canvas/GamePlayUIPanel"
            stop = [call(ui, "TimeController", "CancelTimerInvoke")]
            comps.append({"type": "LevelEvents",
                          "onPlayStarted": [call(ui + "/Timer", None, "SetActive", True),
                                            call(ui + "/TimeImage", None, "SetActive", True),
                                            call(ui, "TimeController", "SetLevelTime", manager["levelTotalTime"])],
                          "onLevelPassed": stop, "onLevelFailed": stop})
        if level["name"] == "Level_01":
            # The tutorial goes away with the level's result, finished or not.
            away = [call(TUTORIAL_UI, None, "SetActive", False), call(TUTORIAL, None, "SetActive", False)]
            comps.append({"type": "LevelEvents", "onLevelPassed": away, "onLevelFailed": away})
            world = tutorial_world()
            level["children"] = [c for c in level["children"] if c["name"] != world["name"]] + [world]
        level["components"] = comps

    with open(scene_path, "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
