#pragma once

#include "flow/GamePlayState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/minimap/Compass.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace VornGameArchitecture {

// The gameplay screen's authored references; the gameplay manager derives from it.
class GamePlayHandler : public engine::Behaviour {
public:
    // Which screen is up; no logic of the game sets or reads it.
    GamePlayState gamePlayState = GamePlayState::Objective;
    // The playable characters, indexed by the stored character index, and the horse of each.
    std::vector<engine::Ref<engine::GameObject>> gamePlayersList;
    std::vector<engine::Ref<engine::GameObject>> gamePlayerHorsesList;
    // The six switchable panels (at most one is shown) ...
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> rateUSPanel;
    engine::Ref<engine::GameObject> revivePanel;
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::GameObject> levelFailPanel;
    // ... the in-play interface (controls, timer), switched separately ...
    engine::Ref<engine::GameObject> gamePlayUIPanel;
    engine::Ref<engine::GameObject> levelCompletePanel;
    // ... and the full-screen fades; activating one plays its fade.
    engine::Ref<engine::GameObject> fadeInPanel;
    engine::Ref<engine::GameObject> fadeOutPanel;
    engine::Ref<engine::GameObject> fadeInOutPanel;
    // Follows the spawned character.
    engine::Ref<minimap::MiniMap> miniMap;
    // Points with the spawned character's placement.
    engine::Ref<minimap::Compass> compass;
    // The level complete panel's next-level button.
    engine::Ref<ui::Button> nextButton;
    // Heads-up display texts and images.
    engine::Ref<ui::Text> scoreText;
    engine::Ref<ui::Text> civilianCounterText;
    engine::Ref<ui::Text> mafiaCounterText;
    engine::Ref<ui::Image> scoreImage;
    engine::Ref<ui::Image> timeImage;
    engine::Ref<ui::Image> civilianImage;
    engine::Ref<ui::Image> mafiaImage;

    static void describe(engine::TypeBuilder<GamePlayHandler>& t);
};

} // namespace VornGameArchitecture
