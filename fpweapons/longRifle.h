#pragma once

#include "fpweapons/Firearm.h"

// The lever-action rifle: each shot is followed by a lever cycle that throws the shell out, and it
// is loaded cartridge by cartridge, from a partly full magazine or from empty.
class longRifle : public Firearm {
public:
    audio::ClipPtr pumpSound;
    std::string pumpAnim;
    std::string toreloadAnim;
    std::string reloadonceAnim;
    audio::ClipPtr reloadonceSound;
    std::string reloadlastAnim;
    audio::ClipPtr reloadlastSound;
    std::string reloadlast2Anim;
    audio::ClipPtr reloadlast2Sound;

    void fire() override;

    static void describe(engine::TypeBuilder<longRifle>& t);

protected:
    void startReload() override;
    void addRecoil() override { addRecoilDirectly(); }

private:
    engine::Routine setfire();
    engine::Routine setreload();
    engine::Routine setreload2();
};
