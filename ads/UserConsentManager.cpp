/*
 * Settles the player's consent in the first scene and passes it to the ad manager before moving
 * on. A stored answer and a fresh click on Yes or No lead to the same steps: set userConsent, log
 * it, initialize ads, then start NextScene. The preferences "TermsShown" and "userConsent" carry
 * the answer between runs.
 */
#include "ads/UserConsentManager.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/analytics/Analytics.h"

void UserConsentManager::start() {
    analytics::Analytics::initialize();
    // Analytics starts in whichever scene holds this component, but the prompt and the move to the
    // next scene belong to build index 0.
    if (engine::sceneManager().activeSceneBuildIndex() != 0) return;
    engine::Preferences& prefs = engine::preferences();
    // "TermsShown" tells a stored No from no answer yet, since "userConsent" reads 0 in both
    // cases.
    if (prefs.getInt("TermsShown", 0) != 0) {
        userConsent = prefs.getInt("userConsent", 0) != 0;
        LogConsent();
        InitializeAds();
        startRoutine(NextScene());
        return;
    }
    if (TermsPanel)
        TermsPanel->setActive(true);
    else
        engine::Log::logError("UserConsentManager: no TermsPanel to ask for consent");
}

void UserConsentManager::OnClickYes() {
    Answer(1);
}

void UserConsentManager::OnClickNo() {
    Answer(0);
}

void UserConsentManager::Answer(int value) {
    engine::Preferences& prefs = engine::preferences();
    prefs.setInt("userConsent", value);
    prefs.setInt("TermsShown", 1);
    // The answer is the player's; it goes to disk now rather than at the end of the frame.
    prefs.save();
    userConsent = value == 1;
    LogConsent();
    InitializeAds();
    if (TermsPanel) TermsPanel->setActive(false);
    // An answer given in a scene other than index 0 is saved and applied without leaving that
    // scene.
    if (engine::sceneManager().activeSceneBuildIndex() == 0) startRoutine(NextScene());
}

void UserConsentManager::LogConsent() const {
    engine::Log::log(std::string("User Consent : ") + (userConsent ? "True" : "False"));
}

void UserConsentManager::InitializeAds() const {
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get())
        manager->initialize(userConsent);
    else
        engine::Log::logWarning("UserConsentManager: no ad manager in this scene; ads stay off");
}

engine::Routine UserConsentManager::NextScene() {
    co_await engine::WaitForSeconds{7.0f};
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get()) manager->ShowAppOpen();
    co_await engine::WaitForSeconds{2.0f};
    // The index is read after both waits, 9 s in all; from scene 0 this loads scene 1.
    engine::sceneManager().loadScene(engine::sceneManager().activeSceneBuildIndex() + 1);
}

void UserConsentManager::describe(engine::TypeBuilder<UserConsentManager>& t) {
    t.field("TermsPanel", &UserConsentManager::TermsPanel)
        .method("OnClickYes", &UserConsentManager::OnClickYes)
        .method("OnClickNo", &UserConsentManager::OnClickNo);
}
