#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

namespace ui {
class Text;
}

// The mount prompt: its text fades to `Fadein` while a mount is within reach and to `FadeOut` when
// none is, over `time` seconds of game time (alpha included).
class UIMountScript : public engine::Behaviour {
public:
    engine::Ref<ui::Text> text;
    float time = 0;
    engine::Color FadeOut{1, 1, 1, 0};
    engine::Color Fadein{1, 1, 1, 1};

    virtual ~UIMountScript() = default;

    // Takes the FadeOut colour at once.
    void start() override;

    // The rider's mount-found notification: the mount within reach, or null.
    virtual void ShowMountText(engine::GameObject* mount);
    virtual void Fade_In(float t);
    virtual void Fade_Out(float t);

    static void describe(engine::TypeBuilder<UIMountScript>& t);
};
