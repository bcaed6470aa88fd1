#pragma once

#include "platform/engine/Object.h"
#include "platform/packages/character/ThirdPersonAnimator.h"

namespace character {

// The player's character controller: the animated motor plus the single-instance registry. The
// first controller to start becomes `instance()` and gets " Instance" appended to its object's name. A later
// one (while the first is alive) is refused: it logs a warning and disables itself, leaving its object alone.
// Enemies use their own controller class, which never registers, so they can never be taken for a second
// player.
class ThirdPersonController : public ThirdPersonAnimator {
public:
    static engine::Ref<ThirdPersonController> instance() { return instance_; }

    void start() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<ThirdPersonController>& t);

private:
    static inline engine::Ref<ThirdPersonController> instance_;
};

} // namespace character
