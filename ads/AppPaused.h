#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// Tracks whether the application is in the background or out of focus, and says "Game paused" on
// the overlay while it is.
class AppPaused final : public engine::Behaviour {
public:
    bool isPaused = false;

    void start() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onGUI() override;

    static void describe(engine::TypeBuilder<AppPaused>&) {}
};
