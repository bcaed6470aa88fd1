/*
 * Fades a body out in timed steps and then destroys it. start() collects the renderers and derives
 * the step sizes; DisolveOnDeath() launches the dissolve() routine, which works from those values,
 * so start() must have run first. DesolveTime doubles as the live countdown and is used up by the
 * run.
 */
#include "actors/DissolveOnDeath.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ThirdPersonCamera.h"

void DissolveOnDeath::describe(engine::TypeBuilder<DissolveOnDeath>& t) {
    t.field("bodyparts", &DissolveOnDeath::bodyparts)
        .field("disolveMaterial", &DissolveOnDeath::disolveMaterial)
        .field("waitBeforeStart", &DissolveOnDeath::waitBeforeStart)
        .field("DesolveTime", &DissolveOnDeath::DesolveTime)
        .field("SmoothingFactor", &DissolveOnDeath::SmoothingFactor)
        .field("SliceVal", &DissolveOnDeath::SliceVal)
        .field("wait", &DissolveOnDeath::wait)
        .method("DisolveOnDeath", &DissolveOnDeath::DisolveOnDeath);
}

void DissolveOnDeath::start() {
    bodyparts.clear();
    for (render::Renderer* renderer : gameObject().getComponentsInChildren<render::Renderer>(true))
        bodyparts.emplace_back(renderer);
    // With the defaults this is 1 / 50 = 0.02 a step, and the wait below is 5 / 50 = 0.1 s.
    SliceVal = 1 / SmoothingFactor;
    wait = DesolveTime / SmoothingFactor;
}

void DissolveOnDeath::DisolveOnDeath() {
    // The lock is released ahead of the started_ check, so a repeated call still clears it.
    if (auto camera = character::ThirdPersonCamera::instance()) camera->ClearLockTarget();
    // The body dissolves once, however many death listeners ask for it.
    if (started_) return;
    started_ = true;
    startRoutine(dissolve());
}

engine::Routine DissolveOnDeath::dissolve() {
    co_await engine::WaitForSeconds{waitBeforeStart};
    float slice = SliceVal;
    while (DesolveTime > 0) {
        for (auto& part : bodyparts) {
            if (!part) continue;
            // From the second step on this is the material set by the step before, which still
            // carries the part's own texture and colour.
            std::shared_ptr<render::Material> current = part->sharedMaterial();
            render::Material look = disolveMaterial ? *disolveMaterial : render::Material("Dissolve");
            look.setMainTexture(current->mainTexture());
            // Our bodies carry their look in the main colour, which goes along with the texture.
            look.setMainColor(current->mainColor());
            part->setMaterial(look);
            part->material().setFloat("_SliceAmount", slice);
        }
        ++steps_;
        co_await engine::WaitForSeconds{wait};
        slice += SliceVal;
        DesolveTime -= wait;
    }
    // This behaviour sits on the same object, so the loop takes it in as well.
    for (engine::Behaviour* behaviour : gameObject().getComponents<engine::Behaviour>())
        if (!behaviour->isDestroying()) engine::destroy(behaviour);
    engine::destroy(&gameObject(), 0.1f);
}
