/*
 * Reloads a pair of guns with one clip swap for both hands, choosing clip and sound by whether the
 * count has reached zero.
 */
#include "fpweapons/PairedFirearm.h"

void PairedFirearm::describe(engine::TypeBuilder<PairedFirearm>& t) {
    t.base<Firearm>()
        .field("fireAudioSource1", &PairedFirearm::fireAudioSource1)
        .field("fireAudioSource2", &PairedFirearm::fireAudioSource2)
        .field("fireAnim1", &PairedFirearm::fireAnim1)
        .field("fireAnim2", &PairedFirearm::fireAnim2)
        .field("reloadAnim1", &PairedFirearm::reloadAnim1)
        .field("reload1Sound", &PairedFirearm::reload1Sound)
        .field("reloadAnim2", &PairedFirearm::reloadAnim2)
        .field("reload2Sound", &PairedFirearm::reload2Sound)
        .field("fireleft", &PairedFirearm::fireleft);
}

void PairedFirearm::startReload() {
    // Cases are counted after shellejectdelay, and clipSwap() refills at half the clip, so a
    // longer delay would count against the new load.
    startRoutine(ejectshell(shellejectdelay));
    const bool empty = currentammo <= 0;
    const std::string& clip = empty ? reloadAnim1 : reloadAnim2;
    const float w = myanimation.length(clip);
    playReloadSound(empty ? reload1Sound : reload2Sound);
    myanimation.play(clip);
    startRoutine(clipSwap(w, 0.5f, 0.5f, false));
}
