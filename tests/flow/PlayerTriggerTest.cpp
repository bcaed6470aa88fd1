/*
 * Checks what happens when a character enters a tagged volume in the gameplay scene. The tests
 * call enterTrigger directly, so no physics contact is involved, and then look at the volume, the
 * horse followers and the level's dialogue index. A battle volume passes the character's transform
 * through a static event to the listening followers, while a dialogue volume opens the next
 * conversation after a delay. Only the spawned player character may cause either. The level number
 * has to be stored before loadAndStart, which reads it.
 */
#include "GameplaySceneFixture.h"

#include "flow/PlayerTriggerHandler.h"
#include "framework/EventManager.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/packages/horse/HorseAIFollower.h"

namespace {

using flowtest::GameplayScene;

class PlayerTriggers : public GameplayScene {
protected:
    character::ThirdPersonInput& player() {
        return *find("Players/Player_A").getComponent<character::ThirdPersonInput>();
    }
    // The volume has no collider. Its tag alone decides what entering it does.
    engine::GameObject& trigger(const std::string& name, const std::string& tag) {
        engine::GameObject& volume = world.create(name);
        volume.setTag(tag);
        return volume;
    }
};

TEST_F(PlayerTriggers, ABattleTriggerRetargetsEveryEnabledHorseFollowerOnce) {
    prefs().setInt("CurrentLevelNo", 4);
    loadAndStart();
    auto& own = *find("Horses/Horse_A").getComponent<horse::HorseAIFollower>();
    find("Horses/Horse_A").setActive(true);
    own.setEnabled(true);
    // Three followers cover the cases: the player's own horse and this one are enabled and must
    // both be retargeted, while the disabled one must keep its null target.
    auto& enemyHorse = world.createWith<horse::HorseAIFollower>("EnemyHorse");
    auto& idle = world.createWith<horse::HorseAIFollower>("IdleHorse");
    idle.setEnabled(false);

    engine::GameObject& battle = trigger("Battle", "BattleTrigger");
    player().enterTrigger(battle);
    EXPECT_FALSE(battle.activeSelf()) << "the volume is switched off so it fires once";
    EXPECT_EQ(own.GetTarget(), &player().transform());
    EXPECT_EQ(enemyHorse.GetTarget(), &player().transform());
    EXPECT_EQ(idle.GetTarget(), nullptr);
    EXPECT_TRUE(world.log().contains("Battle"));

    // A follower disabled afterwards no longer listens.
    enemyHorse.setEnabled(false);
    // The target is cleared so that a new one would show. The event is then raised with the other
    // character, because raising it with the present target would not reveal whether `own` still
    // listens.
    enemyHorse.SetTarget(nullptr);
    EventManager::OnBattleTriggered.raise(&find("Players/Player_B").transform());
    EXPECT_EQ(enemyHorse.GetTarget(), nullptr);
    EXPECT_EQ(own.GetTarget(), &find("Players/Player_B").transform());
}

TEST_F(PlayerTriggers, ADialogueTriggerReleasesTheNextConversationTwoSecondsLater) {
    // The stored number counts from 0, so 4 selects Level_05, whose conversations are looked up
    // below.
    prefs().setInt("CurrentLevelNo", 4);
    loadAndStart();
    engine::GameObject& dialogue = trigger("Talk", "DialogueTrigger");
    engine::GameObject& conversation = find("Levels/Level_05/Dialogue_0");
    player().enterTrigger(dialogue);
    EXPECT_FALSE(dialogue.activeSelf());
    // 1.9 s and then 2.1 s enclose the 2 s delay.
    world.runFor(1.9f, 0.1f);
    EXPECT_FALSE(conversation.activeSelf());
    world.runFor(0.2f, 0.1f);
    EXPECT_TRUE(conversation.activeSelf());
    // One volume releases one conversation: the index moves from 0 to 1 and Dialogue_1 stays
    // closed.
    EXPECT_EQ(activeLevel()->dialogueIndex, 1);
    EXPECT_FALSE(find("Levels/Level_05/Dialogue_1").activeSelf());
}

TEST_F(PlayerTriggers, OnlyThePlayersCharacterRaisesTheTriggers) {
    prefs().setInt("CurrentLevelNo", 4);
    loadAndStart();
    auto& own = *find("Horses/Horse_A").getComponent<horse::HorseAIFollower>();
    find("Horses/Horse_A").setActive(true);
    own.setEnabled(true);
    auto& enemy = world.createWith<character::ThirdPersonInput>("Outlaw");
    enemy.gameObject().setTag("Enemy");
    // The other character of the player list is tagged "Player" too, but was not spawned.
    auto& benched = *find("Players/Player_B").getComponent<character::ThirdPersonInput>();
    for (character::ThirdPersonInput* rider : {&enemy, &benched}) {
        engine::GameObject& battle = trigger("Battle", "BattleTrigger");
        engine::GameObject& talk = trigger("Talk", "DialogueTrigger");
        rider->enterTrigger(battle);
        rider->enterTrigger(talk);
        // Longer than the 2 s dialogue delay, so a conversation released late would be caught as
        // well.
        world.runFor(2.5f, 0.1f);
        EXPECT_TRUE(battle.activeSelf()) << rider->gameObject().name();
        EXPECT_TRUE(talk.activeSelf()) << rider->gameObject().name();
        EXPECT_EQ(own.GetTarget(), nullptr);
        EXPECT_EQ(activeLevel()->dialogueIndex, 0);
    }
    // The same kind of volume does work for the spawned character, which shows that the refusals
    // above came from who entered and not from a faulty setup.
    engine::GameObject& battle = trigger("Battle", "BattleTrigger");
    player().enterTrigger(battle);
    EXPECT_FALSE(battle.activeSelf());
    EXPECT_EQ(own.GetTarget(), &player().transform());
}

TEST_F(PlayerTriggers, OtherTagsDoNothing) {
    loadAndStart();
    engine::GameObject& plain = trigger("Fence", "Untagged");
    player().enterTrigger(plain);
    // The wait leaves time for a delayed dialogue, so the index check covers more than the moment
    // of entry.
    world.runFor(2.5f, 0.1f);
    EXPECT_TRUE(plain.activeSelf());
    EXPECT_EQ(activeLevel()->dialogueIndex, 0);
}

} // namespace
