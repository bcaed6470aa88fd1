/*
 * Exercises the event channels of EventManager and the way one instance of it is kept alive,
 * inside a test world. A listener component subscribes when enabled and unsubscribes when
 * disabled, so the tests steer subscriptions by switching, deactivating or destroying its object
 * and then count calls after a raise. The channels are static and outlive each test's world, so a
 * handler added by hand has to be removed again before the test ends, or the size checks of other
 * tests would count it.
 */
#include "framework/EventManager.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::World;

// Listens to the level results while enabled, as the game's listeners do.
class ResultListener : public engine::Behaviour {
public:
    int passed = 0;
    int failed = 0;
    void onEnable() override {
        // The handler is bound to this object, so onDisable has to remove the same method and
        // object pair; otherwise the static channel would keep a pointer to a destroyed listener.
        EventManager::OnLevelPassed.add<&ResultListener::Passed>(this);
        EventManager::OnLevelFailed.add<&ResultListener::Failed>(this);
    }
    void onDisable() override {
        EventManager::OnLevelPassed.remove<&ResultListener::Passed>(this);
        EventManager::OnLevelFailed.remove<&ResultListener::Failed>(this);
    }
    void Passed() { ++passed; }
    void Failed() { ++failed; }
};

// A free function with no object behind it, so no onDisable takes it off; whoever adds it must
// remove it.
void failingListener() {
    throw std::runtime_error("listener failed");
}

class EventBus : public ::testing::Test {
protected:
    void SetUp() override { registerFrameworkTypes(); }
    World world;
};

TEST_F(EventBus, EveryEventHoldsOnlyItsDoNothingHandlerWhenNobodyListens) {
    // The built-in handler counts in size(), so 1 means that nobody listens and that earlier tests
    // left nothing behind.
    EXPECT_EQ(EventManager::OnGamePaused.size(), 1u);
    EXPECT_EQ(EventManager::OnLevelPassed.size(), 1u);
    EXPECT_EQ(EventManager::OnLevelFailed.size(), 1u);
    EXPECT_EQ(EventManager::OnCheckpointAchieved.size(), 1u);
    EXPECT_EQ(EventManager::OnEnemykilled.size(), 1u);
    EXPECT_EQ(EventManager::OnPlayerSpawn.size(), 1u);
    EXPECT_EQ(EventManager::OnHorseSpawn.size(), 1u);
    EXPECT_EQ(EventManager::OnBattleTriggered.size(), 1u);
    EXPECT_EQ(EventManager::OnMarchToBattle.size(), 1u);
    EXPECT_EQ(EventManager::OnReachedToBattle.size(), 1u);
    EXPECT_EQ(EventManager::OnShowMiniMapObjective.size(), 1u);

    // Raising with no real listener reaches only the do-nothing handler.
    EventManager::OnLevelFailed.raise();
    EventManager::OnMarchToBattle.raise();
    EventManager::OnPlayerSpawn.raise(nullptr);
    EventManager::OnBattleTriggered.raise(nullptr);
    EventManager::OnShowMiniMapObjective.raise(VornGameArchitecture::MiniMapObjective::ShowGun);
    // Raising does not use handlers up: the size is still 1 afterwards.
    EXPECT_EQ(EventManager::OnLevelFailed.size(), 1u);
}

TEST_F(EventBus, RepeatedRaisesRunEveryListenerEachTime) {
    auto& a = world.createWith<ResultListener>("A");
    auto& b = world.createWith<ResultListener>("B");
    EventManager::OnLevelFailed.raise();
    EventManager::OnLevelFailed.raise();
    EXPECT_EQ(a.failed, 2);
    EXPECT_EQ(b.failed, 2);
    // The two results are separate channels, so two failed raises leave the passed count at 0.
    EXPECT_EQ(a.passed, 0);
}

TEST_F(EventBus, AListenerDisabledAndEnabledAgainHearsEachLaterRaiseOnce) {
    auto& listener = world.createWith<ResultListener>("Listener");
    listener.setEnabled(false);
    EventManager::OnLevelPassed.raise();
    EXPECT_EQ(listener.passed, 0);

    listener.setEnabled(true);
    EventManager::OnLevelPassed.raise();
    EXPECT_EQ(listener.passed, 1);

    // Deactivating the object unsubscribes too; a destroyed listener is never called again.
    listener.gameObject().setActive(false);
    // No raise happens between the two switches, so passed goes from 1 to 2 with the next one. A
    // subscription left over beside the new one would make it 3.
    listener.gameObject().setActive(true);
    EventManager::OnLevelPassed.raise();
    EXPECT_EQ(listener.passed, 2);
    // The do-nothing handler plus this one listener.
    EXPECT_EQ(EventManager::OnLevelPassed.size(), 2u);

    engine::destroy(&listener.gameObject());
    // After the step the destroyed object has unsubscribed, which brings the size from 2 back to
    // 1.
    world.step();
    EXPECT_EQ(EventManager::OnLevelPassed.size(), 1u);
    EventManager::OnLevelPassed.raise();
}

TEST_F(EventBus, AThrowingListenerEndsTheRaiseAndTheErrorReachesTheRaiser) {
    auto& first = world.createWith<ResultListener>("First");
    // Handlers run in the order they were added, so the failing one is placed between two counting
    // listeners: the first is reached, the last is not.
    EventManager::OnLevelFailed.add<&failingListener>();
    auto& after = world.createWith<ResultListener>("After");
    EXPECT_THROW(EventManager::OnLevelFailed.raise(), std::runtime_error);
    // EXPECT_THROW does not end the test when it fails, so this removal runs either way.
    EventManager::OnLevelFailed.remove<&failingListener>();
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(after.failed, 0);
}

TEST_F(EventBus, TheFirstEventManagerSurvivesSceneLoadsAndLaterOnesAreDestroyed) {
    const char* scene = R"({ "format": 1, "objects": [
        { "name": "Events", "components": [ { "type": "EventManager" } ] }, { "name": "Ground" } ] })";
    ASSERT_TRUE(world.loadScene(scene));
    // The Ref turns false once its target is destroyed, so it can show later whether the first
    // manager survived.
    engine::Ref<EventManager> first = EventManager::registeredInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(EventManager::Instance(), first.get());

    // The next scene brings its own copy, which removes itself.
    world.engine().scenes().loadSceneFromText("Next", scene);
    world.steps(2);
    EXPECT_TRUE(first);
    // The survivor lives in the persistent scene, which is why a search for "Events" in the
    // current scene finds nothing once the copy is gone.
    EXPECT_EQ(&first->gameObject().scene(), &world.engine().persistentScene());
    EXPECT_EQ(world.engine().findObjectsOfType<EventManager>().size(), 1u);
    EXPECT_EQ(world.scene().find("Events"), nullptr);
    EXPECT_NE(world.scene().find("Ground"), nullptr);
}

TEST_F(EventBus, InstanceCreatesAnEventManagerWhenTheSceneHasNone) {
    // Checked before Instance() is called, because that call creates a manager when there is none,
    // while registeredInstance() only reports.
    ASSERT_FALSE(EventManager::registeredInstance());
    EventManager* made = EventManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "EventManager");
    EXPECT_EQ(EventManager::Instance(), made);
}

} // namespace
