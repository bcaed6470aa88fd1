#pragma once

#include "fpweapons/Firearm.h"

// The bow: "Aim" draws it (the shot is allowed once the draw clip has ended), releasing "Aim" lets
// the string down again; the shot sends an arrow projectile in place of a ray, and the arrow on the
// bow comes back with the next arrow from the quiver.
class bow : public Firearm {
public:
    audio::ClipPtr aimSound;
    std::string aimAnim;
    std::string unaimAnim;
    // The arrow model on the bow.
    engine::Ref<engine::GameObject> arrow;
    // The arrow template and where it leaves from.
    engine::Ref<engine::GameObject> projectile;
    engine::Ref<engine::Transform> projectilePos;
    std::string reloadAnim;
    audio::ClipPtr reloadSound;
    bool isaiming = false;
    bool lastaiming = false;

    void update() override;
    void fire() override;

    static void describe(engine::TypeBuilder<bow>& t);

protected:
    bool usesFirer() const override { return false; }
    void startReload() override;
    void onstartEnd() override;
    void onClipSwapped() override;

private:
    engine::Routine doaim(bool aiming);
    engine::RoutineHandle drawing_;
};
