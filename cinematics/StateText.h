#pragma once

#include "platform/engine/Reflection.h"

#include <string>

namespace Zell::CutScene {

// One caption of a cutscene state.
struct StateText {
    // How long the fully typed caption stays before it is cleared.
    float TimeToShow = 0;
    // Delay before the first character is typed.
    float TimeBeforeShow = 0;
    std::string sText;

    static void describe(engine::TypeBuilder<StateText>& t);
};

} // namespace Zell::CutScene
