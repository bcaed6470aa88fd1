/*
 * Publishes a caption's two timings and its text to reflection under their member names.
 */
#include "cinematics/StateText.h"

namespace Zell::CutScene {

void StateText::describe(engine::TypeBuilder<StateText>& t) {
    t.field("TimeToShow", &StateText::TimeToShow)
        .field("TimeBeforeShow", &StateText::TimeBeforeShow)
        .field("sText", &StateText::sText);
}

} // namespace Zell::CutScene
