#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Slider.h"

// A house under attack: its damage bar `slide` drops by 1 two seconds after the level starts and
// every 4 seconds after; when the bar shows exactly 0 the level is lost, once.
class houseDamage : public engine::Behaviour {
public:
    engine::Ref<ui::Slider> slide;
    bool once = false;

    void StartDamage();

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<houseDamage>& t) {
        t.field("slide", &houseDamage::slide)
            .field("once", &houseDamage::once)
            .method("StartDamage", &houseDamage::StartDamage);
    }
};
