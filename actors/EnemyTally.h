#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

namespace VornGameArchitecture {
class LevelManager;
}

// Shows a level's kills on the heads-up display: `counterText` reads "kills/target" of `level`,
// updated as the level counts them.
class EnemyTally : public engine::Behaviour {
public:
    engine::Ref<VornGameArchitecture::LevelManager> level;
    engine::Ref<ui::Text> counterText;

    void lateUpdate() override;

    static void describe(engine::TypeBuilder<EnemyTally>& t);

private:
    int shown_ = -1;
};
