/*
 * Plays a two-speaker conversation through DialogueManager, from its activation to its completion
 * event. The fixture supplies a SoundManager with one button sound, a hidden panel and the two
 * buttons; makeConversation() wires them to a manager that is still switched off. A test may then
 * alter the members, and switching the object on starts the talk. From there the tests press Next
 * or Skip and follow the result through shown(), completions and the active flags.
 */
#include "cinematics/DialogueManager.h"
#include "CinematicsFixture.h"
#include "framework/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using Tessaly::DialogueScript::ConversationMember;
using Tessaly::DialogueScript::DialogueManager;
using Tessaly::DialogueScript::Dialogues;

class Conversation : public cinetest::Cinematics {
protected:
    void SetUp() override {
        Cinematics::SetUp();
        // Created switched off, so that the sound list is in place before the manager wakes.
        engine::GameObject& sounds = makeObject("SoundManager", false);
        sounds.addComponent<audio::AudioSource>().playOnAwake = false;
        auto& manager = sounds.addComponent<SoundManager>();
        auto list = std::make_shared<SoundHandler>();
        // 800 samples at 8000 Hz make a clip of 0.1 s. Its name is the one buttonSounds() looks
        // for.
        list->gameSoundsList = {
            audio::AudioClip::fromFloats("Button", 8000, 1, std::vector<float>(800, 0.1f))};
        manager.soundHandlerInstance = std::move(list);
        sounds.setActive(true);
        panel = &makeObject("ConversationPanel", false);
        next = &world.createWith<ui::Button>("Next");
        skip = &world.createWith<ui::Button>("Skip");
    }
    // In each Dialogues entry the enum names who speaks after that line, not who says it; the line
    // belongs to the member that holds it.
    ConversationMember speaker(const std::string& name, std::vector<Dialogues> lines) {
        ConversationMember member;
        member.member_Name = name;
        member.member_Image = &world.createWith<ui::Image>(name + " portrait");
        member.member_Text_Image = &makeObject(name + " bubble");
        member.member_Text_Box = &makeText(name + " text");
        member.member_Image_Sprite = name + "Face";
        member.member_Dialogues = std::move(lines);
        return member;
    }
    // Singin says a1 and a2, Apes b1 and b2; each hands over to the other.
    DialogueManager& makeConversation() {
        // Left inactive on purpose: activation shows the first line at once, so all the wiring and
        // any change to the members must come before it.
        engine::GameObject& object = makeObject("Dialogue", false);
        auto& d = object.addComponent<DialogueManager>();
        d.ConversationUI = panel;
        d.Next_Button = next;
        d.Skip_Button = skip;
        d.conversation_Members_List = {
            speaker("Singin", {{ConversationMembersEnum::Apes, "a1"}, {ConversationMembersEnum::Apes, "a2"}}),
            speaker("Apes",
                    {{ConversationMembersEnum::Singin, "b1"}, {ConversationMembersEnum::Singin, "b2"}})};
        d.OnCompleteEvent.addListener([this] { ++completions; });
        return d;
    }
    // The line on screen: the text of the speaker whose bubble is shown.
    std::string shown(DialogueManager& d) {
        // Joins the text of every visible bubble, so two bubbles shown together would give
        // something like "a1b1" and fail the comparison.
        std::string line;
        for (ConversationMember& m : d.conversation_Members_List)
            if (m.member_Text_Image->activeSelf()) line += m.member_Text_Box->text;
        return line;
    }
    std::size_t buttonSounds() { return backend().playsOf("Button").size(); }

    engine::GameObject* panel = nullptr;
    ui::Button* next = nullptr;
    ui::Button* skip = nullptr;
    int completions = 0;
};

TEST_F(Conversation, SpeakersTakeTurnsThroughTheirLinesUntilTheNextHasNoneLeft) {
    DialogueManager& d = makeConversation();
    d.gameObject().setActive(true);
    // The first line is up at once, before any press and before the first frame.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(shown(d), "a1");
    // Activation also hides the portraits of those who are not speaking.
    EXPECT_FALSE(d.conversation_Members_List[1].member_Image->gameObject().activeSelf());
    world.step();
    EXPECT_EQ(d.conversation_Members_List[0].member_Image->sprite, "SinginFace");
    std::vector<std::string> lines{shown(d)};
    // Three presses walk the turns: a1 hands to Apes (b1), b1 to Singin (a2), a2 to Apes (b2).
    // Each speaker goes on from their own last line.
    for (int i = 0; i < 3; ++i) {
        next->press();
        lines.push_back(shown(d));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    world.step();
    // Drops the sounds of the three earlier presses, so that only those of the last press are
    // counted.
    backend().clear();
    next->press(); // Singin has nothing left to say
    world.step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(d.gameObject().activeSelf());
    EXPECT_EQ(buttonSounds(), 2u); // once from ending, once from the press itself
    // Switched off, the conversation no longer listens to the buttons.
    next->onClick.invoke();
    EXPECT_EQ(completions, 1);
    // Activated again after running out, it ends again at once.
    d.gameObject().setActive(true);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(d.gameObject().activeSelf());
}

TEST_F(Conversation, ASpeakerWhoTalksTwiceStaysShownAndAChangeHidesThePreviousSpeaker) {
    DialogueManager& d = makeConversation();
    // Line a1 now hands over to Singin again, which makes the order a1, a2, b1 instead of a1, b1,
    // a2.
    d.conversation_Members_List[0].member_Dialogues[0].conversationMembersEnum =
        ConversationMembersEnum::Singin;
    d.gameObject().setActive(true);
    engine::GameObject& singin = d.conversation_Members_List[0].member_Image->gameObject();
    engine::GameObject& apes = d.conversation_Members_List[1].member_Image->gameObject();
    next->press();
    EXPECT_EQ(shown(d), "a2");
    EXPECT_TRUE(singin.activeSelf());
    next->press();
    EXPECT_EQ(shown(d), "b1");
    EXPECT_FALSE(singin.activeSelf());
    EXPECT_FALSE(d.conversation_Members_List[0].member_Text_Image->activeSelf());
    EXPECT_TRUE(apes.activeSelf());
}

TEST_F(Conversation, SkipEndsAtOnceAndALaterActivationGoesOnWithTheNextUnreadLine) {
    DialogueManager& d = makeConversation();
    d.gameObject().setActive(true);
    skip->press();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(d.gameObject().activeSelf());
    d.gameObject().setActive(true);
    // Showing a1 had already used up that line and passed the turn to Apes, and Skip does not
    // rewind, so the talk resumes with b1 rather than a1.
    EXPECT_EQ(shown(d), "b1");
    EXPECT_EQ(completions, 1);
}

TEST_F(Conversation, UnknownSpeakersFallBackToTheFirstAndNoSpeakersEndsWithAnError) {
    DialogueManager& d = makeConversation();
    // The lookup is case-sensitive, so "apes" finds nobody and gets entry 0, just as an unknown
    // name does. A caller cannot tell this fallback from a real match on the first speaker.
    EXPECT_EQ(d.GetConversationPlayer("apes"), &d.conversation_Members_List[0]); // exact names only
    EXPECT_EQ(d.GetConversationPlayer("Aliens"), &d.conversation_Members_List[0]);
    EXPECT_EQ(d.GetConversationPlayer("Apes"), &d.conversation_Members_List[1]);
    // With no entry 0 to fall back on, activation logs the error and still takes the normal
    // ending: the event is raised once, and object and panel are switched off.
    d.conversation_Members_List.clear();
    d.gameObject().setActive(true);
    EXPECT_TRUE(world.log().contains("has no speakers"));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(d.gameObject().activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
