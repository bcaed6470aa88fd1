#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// Pitches the first-person view: "Mouse Y" looks up and down within limits, and a pitch offset
// (`rotationY`, kicked up by recoil and hits) is added on top and eases back to nothing.
class camerarotate : public engine::Behaviour {
public:
    // Degrees per unit of the "Mouse Y" axis.
    float sensitivityY = 2.0f;
    float minimumY = -70;
    float maximumY = 75;
    // How fast the pitch offset returns, as a fraction per second.
    float returnSpeed = 6;
    // The view's own pitch from the mouse (up positive) and the kick on top of it, in degrees.
    float pitch = 0;
    float rotationY = 0;
    bool respondstoInput = true;

    // Kicks the view up by recoil × frame time × 20 degrees.
    void dorecoil(float recoil);

    void update() override;

    static void describe(engine::TypeBuilder<camerarotate>& t) {
        t.field("sensitivityY", &camerarotate::sensitivityY)
            .field("minimumY", &camerarotate::minimumY)
            .field("maximumY", &camerarotate::maximumY)
            .field("returnSpeed", &camerarotate::returnSpeed)
            .field("pitch", &camerarotate::pitch)
            .field("rotationY", &camerarotate::rotationY)
            .field("respondstoInput", &camerarotate::respondstoInput)
            .method("dorecoil", &camerarotate::dorecoil);
    }
};
