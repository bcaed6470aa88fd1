#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

// The first scene's consent prompt. Starts analytics; on the very first run shows the terms panel
// and waits for Yes or No, on later runs uses the stored answer at once; then starts the ad manager,
// asks for an app-open ad 7 s later and loads the next scene 2 s after that.
class UserConsentManager final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> TermsPanel;
    bool userConsent = false;

    void OnClickYes();
    void OnClickNo();

    void start() override;

    static void describe(engine::TypeBuilder<UserConsentManager>& t);

private:
    void Answer(int value);
    void LogConsent() const;
    void InitializeAds() const;
    engine::Routine NextScene();
};
