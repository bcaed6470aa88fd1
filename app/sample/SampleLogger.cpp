/*
 * Logs its passage through the engine's lifecycle callbacks, with two timed jobs started from
 * start(): a delayed call to Announce and the Countdown routine. The two run independently, and
 * Countdown ends by raising onCountdownDone.
 */
#include "app/sample/SampleLogger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace app {

void SampleLogger::awake() {
    engine::Log::log(name() + ": awake");
}
void SampleLogger::onEnable() {
    engine::Log::log(name() + ": onEnable");
}

void SampleLogger::start() {
    engine::Log::log(name() + ": start");
    // The call is made by name, so this string has to stay the same as the one describe()
    // registers.
    invoke("Announce", announceAfter);
    startRoutine(Countdown());
}

void SampleLogger::onDisable() {
    engine::Log::log(name() + ": onDisable");
}
void SampleLogger::onDestroy() {
    engine::Log::log(name() + ": onDestroy");
}

void SampleLogger::Announce() {
    engine::Log::log(name() + ": " + greeting + " (delayed call at " + std::to_string(engine::time().time()) +
                     " s)");
}

engine::Routine SampleLogger::Countdown() {
    // With countdownFrom at 3 this logs 3, 2 and 1 with a second's wait after each, so the event
    // comes after about three seconds; zero or less skips the loop and raises it at once.
    for (int i = countdownFrom; i > 0; --i) {
        engine::Log::log(name() + ": countdown " + std::to_string(i));
        co_await engine::WaitForSeconds{1.0f};
    }
    engine::Log::log(name() + ": countdown over, raising onCountdownDone");
    onCountdownDone.invoke();
}

void SampleLogger::describe(engine::TypeBuilder<SampleLogger>& t) {
    t.field("greeting", &SampleLogger::greeting)
        .field("announceAfter", &SampleLogger::announceAfter)
        .field("countdownFrom", &SampleLogger::countdownFrom)
        .field("onCountdownDone", &SampleLogger::onCountdownDone)
        .method("Announce", &SampleLogger::Announce)
        .method("Countdown", &SampleLogger::Countdown);
}

} // namespace app
