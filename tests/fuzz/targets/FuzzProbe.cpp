/*
 * Registers a probe component with the engine and runs it once a frame. A loaded scene fills the
 * described fields, and update() then uses them in a fixed order: event, anchor, partner, group,
 * prefab, target. Each reference is tested before use, since a scene may leave it empty.
 */
#include "FuzzProbe.h"

namespace fuzz {

void FuzzProbe::update() {
    // A listener calling back into this probe may raise the event again; once a frame is enough.
    if (pings_ < 100) onTick.invoke();
    if (anchor) anchor->setLocalPosition(offset);
    // A probe may name itself as partner; that case is skipped.
    if (partner && partner.get() != this) partner->Add(1);
    for (const auto& member : group)
        if (member && flag) member->setActive(!member->activeSelf());
    // Counted before instantiating, so one probe makes two copies at most over its life.
    if (prefab && copies_ < 2) {
        ++copies_;
        engine::instantiate(*prefab);
    }
    if (target && mood == ProbeMood::Angry) engine::destroy(target.get());
}

// pings_ and copies_ are left out, so no scene can set the counters behind the limits in update().
void FuzzProbe::describe(engine::TypeBuilder<FuzzProbe>& t) {
    t.field("count", &FuzzProbe::count)
        .field("delay", &FuzzProbe::delay)
        .field("flag", &FuzzProbe::flag)
        .field("text", &FuzzProbe::text)
        .field("mood", &FuzzProbe::mood)
        .field("colour", &FuzzProbe::colour)
        .field("facing", &FuzzProbe::facing)
        .field("offset", &FuzzProbe::offset)
        .field("target", &FuzzProbe::target)
        .field("anchor", &FuzzProbe::anchor)
        .field("partner", &FuzzProbe::partner)
        .field("group", &FuzzProbe::group)
        .field("steps", &FuzzProbe::steps)
        .field("onTick", &FuzzProbe::onTick)
        .field("prefab", &FuzzProbe::prefab)
        .method("Ping", &FuzzProbe::Ping)
        .method("Add", &FuzzProbe::Add)
        .method("Scale", &FuzzProbe::Scale)
        .method("Say", &FuzzProbe::Say)
        .method("SetFlag", &FuzzProbe::SetFlag);
}

void registerProbeTypes() {
    engine::registerEnum<ProbeMood>("ProbeMood", {{"Calm", ProbeMood::Calm}, {"Angry", ProbeMood::Angry}});
    engine::registerType<FuzzProbe>("FuzzProbe");
}

} // namespace fuzz
