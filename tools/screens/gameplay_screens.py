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
                                    "waitToShowObjective": 0.6}])
    return root


def pause_panel():
    return board("PausePanel", "PAUSED", size=(560, 420), children=[
        button("ResumeButton", "RESUME", rect(pos=(0, -40), size=(320, 76)), [gm("Paused")], face=DUSK),
        button("RestartButton", "RESTART", rect(pos=(-90, 70), size=(170, 68)), [gm("RestartGame", True)]),
        button("HomeButton", "HOME", rect(pos=(90, 70), size=(170, 68)), [gm("OpenMainMenuScene", True)]),
        label("Hint", "The outlaws will wait.", rect(pos=(0, 160), size=(480, 40)), 22, color=SAND),
    ])


def complete_panel():
    stars = [obj("Star%d" % i, [rect(pos=(-90 + 90 * i, -70 if i == 1 else -55), size=(64, 64)),
                                image(BRASS, pointer=False)]) for i in range(3)]
    return board("LevelCompletePanel", "LEVEL COMPLETE", size=(660, 460), children=stars + [
        label("Message", "The town can sleep tonight.", rect(pos=(0, 20), size=(560, 50)), 28, color=SAND),
        button("HomeButton", "HOME", rect(pos=(-210, 130), size=(180, 72)), [gm("OpenMainMenuScene", False)]),
        button("RestartButton", "REPLAY", rect(pos=(0, 130), size=(180, 72)), [gm("RestartGame", False)]),
        button("NextButton", "NEXT", rect(pos=(210, 130), size=(180, 72)), [gm("OpenNextLevel")], face=DUSK),
    ])


def fail_panel():
    return board("LevelFailPanel", "LEVEL FAILED", size=(620, 420), title_color=[1, 0.55, 0.4, 1], children=[
        label("Message", "Dust yourself off, partner.", rect(pos=(0, -20), size=(540, 50)), 28, color=SAND),
        button("HomeButton", "HOME", rect(pos=(-110, 110), size=(190, 72)), [gm("OpenMainMenuScene", False)]),
        button("RestartButton", "TRY AGAIN", rect(pos=(110, 110), size=(190, 72)), [gm("RestartGame", False)],
               face=DUSK),
    ])


def rate_panel():
    return board("RateUsPanel", "ENJOYING THE RIDE?", size=(620, 420), children=[
        label("Message", "Two wins in a row! Tell other riders what you think.", rect(pos=(0, -30), size=(540, 90)),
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


def hud_pieces():
    """The in-play interface's own pieces: the timer and the pause button."""
    # Shown by the timed levels when their clock starts.
    timer = obj("Timer", [rect((0.5, 0), (60, 18), (190, 64), pivot=(0.5, 0))], [
        obj("TimeBoard", [fill(), image([0.18, 0.09, 0.05, 0.8], pointer=False)]),
        obj("TimeText", [fill(), text("00:00", 38, "MiddleCenter", CREAM)]),
    ], active=False)
    pause = button("PauseButton", "II", rect((1, 0), (-20, 20), (76, 76), pivot=(1, 0)), [gm("Paused")], size=34)
    return [timer, pause]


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
    for child in canvas["children"]:
        n = child["name"]
        if n in instances:
            kids.append(instances.pop(n))
        elif n in fades:
            kids.append(fades.pop(n))
        else:
            kids.append(child)
    kids += list(instances.values()) + list(fades.values())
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
                                            call(ui, "TimeController", "SetLevelTime", manager["levelTotalTime"])],
                          "onLevelPassed": stop, "onLevelFailed": stop})
        level["components"] = comps

    with open(scene_path, "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
