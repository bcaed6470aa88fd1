#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/CharacterBase.h"

// A townsperson idling in one of five poses. A hit does not hurt: the first takes away the body's
// physics and capsule so the fight goes on past it, and every hit makes the townsperson flinch
// ("hit"). A townsperson never dies.
class civillian : public character::CharacterBase {
public:
    enum class CivillianType { sweep = 0, guard = 1, sitTalk = 2, talk = 3, blackSmith = 4 };

    CivillianType _civillainType = CivillianType::sweep;
    engine::Ref<anim::AnimationController> anim;

    // The pose's name, which is also the animator's bool for it.
    static const char* poseName(CivillianType type);

    using character::CharacterBase::TakeDamage;
    void TakeDamage(const character::Damage& damage, bool hitReaction) override;

    void start() override;

    static void describe(engine::TypeBuilder<civillian>& t);
};
