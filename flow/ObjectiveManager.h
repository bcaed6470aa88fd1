#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace VornGameArchitecture {

// The objective display on the objective panel: types the active level's objective lines one below
// the other, 0.06 s a character with the "Typing" sound, then shows the tap prompt; a tap anywhere
// (the primary pointer released) closes the panel and starts play.
class ObjectiveManager : public engine::Behaviour {
public:
    engine::Ref<ui::Text> pressKeyText;
    engine::Ref<ui::Text> objectiveDetailText;
    // Optional: shows the active level's heading above its lines.
    engine::Ref<ui::Text> headingText;
    float waitToShowObjective = 0;
    bool done = false;
    char16_t str = 0;
    int index = 0;
    int counter = 0;

    void onEnable() override;
    void start() override;
    void update() override;
    // Hides the prompt, clears the text and types the objective after `waitToShowObjective` seconds.
    void InitializeObjective();
    void ShowObjectives();

    static void describe(engine::TypeBuilder<ObjectiveManager>& t);

private:
    engine::Routine ShowTypingEffect(int lineNumber, engine::Ref<ui::Text> target,
                                     std::vector<std::string> lines);
    void tapped();

    // The frame the panel was last switched on: the tap that opened it does not also close it.
    long long enabledFrame_ = -1;
};

} // namespace VornGameArchitecture
