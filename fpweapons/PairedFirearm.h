#pragma once

#include "fpweapons/Firearm.h"

// Two guns in two hands fired in turn: each shot takes the next hand's fire source and clip (the
// flag `fireleft` toggles after every shot); a reload drops the spent cases and swaps both loads,
// with the from-empty clip when the guns ran dry. The crosshair shows whenever firing is possible.
class PairedFirearm : public Firearm {
public:
    engine::Ref<audio::AudioSource> fireAudioSource1;
    engine::Ref<audio::AudioSource> fireAudioSource2;
    std::string fireAnim1;
    std::string fireAnim2;
    std::string reloadAnim1;
    audio::ClipPtr reload1Sound;
    std::string reloadAnim2;
    audio::ClipPtr reload2Sound;
    bool fireleft = false;

    static void describe(engine::TypeBuilder<PairedFirearm>& t);

protected:
    void startReload() override;
    audio::AudioSource* fireSource() override {
        return fireleft ? fireAudioSource2.get() : fireAudioSource1.get();
    }
    const std::string& fireClip() const override { return fireleft ? fireAnim2 : fireAnim1; }
    void afterShot() override { fireleft = !fireleft; }
    bool crosshairWhenReady() const override { return true; }
    bool ejectsChambers() const override { return true; }
};
