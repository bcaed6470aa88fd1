/*
 * Mirrors the latest focus or pause event in isPaused and draws a label from it; either event
 * overwrites what the other set.
 */
#include "ads/AppPaused.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Overlay.h"

void AppPaused::start() {
    // Writes only when the value is not yet 1, so later runs leave the store untouched.
    if (engine::preferences().getInt("FirstTime", 0) != 1) engine::preferences().setInt("FirstTime", 1);
}

void AppPaused::onApplicationFocus(bool focused) {
    isPaused = !focused;
}

void AppPaused::onApplicationPause(bool paused) {
    isPaused = paused;
    engine::Log::log(std::string("Paused") + (paused ? "True" : "False"));
}

void AppPaused::onGUI() {
    if (isPaused) ui::Overlay::current().label({100, 100, 50, 30}, "Game paused");
}
