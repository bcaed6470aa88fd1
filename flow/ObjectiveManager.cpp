/*
 * Types the active level's objective onto the screen and starts the level when the player taps.
 * The start step clears the texts and schedules ShowObjectives, which runs one ShowTypingEffect
 * routine per line, each starting the next, until a closing one shows the press-key text. A tap
 * ends the display at any point, whether or not the typing has finished. The level comes from the
 * registry, which must have set its active level by the start step for the heading to be filled
 * in.
 */
#include "flow/ObjectiveManager.h"

#include "flow/GamePlayManager.h"
#include "flow/LevelsHandler.h"
#include "framework/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

#include <exception>

namespace VornGameArchitecture {

namespace {
// Null both without a registry and without an active level, so callers test the result.
LevelManager* activeLevel() {
    auto registry = LevelsHandler::levelHanderInstance;
    return registry ? registry->activeLevel.get() : nullptr;
}

// One UTF-8 character from `s` at `at`, advancing `at`; invalid bytes come out one at a time.
std::string nextCharacter(const std::string& s, std::size_t& at, char16_t& code) {
    const auto lead = static_cast<unsigned char>(s[at]);
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A sequence cut off by the end of the string is taken as a single byte, which keeps the reads
    // at at + 1 and at + 2 inside the text.
    if (at + length > s.size()) length = 1;
    std::string out = s.substr(at, length);
    // Four-byte characters lie beyond one char16_t, so their code stays at the replacement
    // character U+FFFD; the next two steps overwrite it for lengths 2 and 3.
    code = length == 1 ? static_cast<char16_t>(lead) : static_cast<char16_t>(0xFFFD);
    // The bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
    if (length == 2)
        code = static_cast<char16_t>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(s[at + 1]) & 0x3F));
    if (length == 3)
        code = static_cast<char16_t>(((lead & 0x0F) << 12) |
                                     ((static_cast<unsigned char>(s[at + 1]) & 0x3F) << 6) |
                                     (static_cast<unsigned char>(s[at + 2]) & 0x3F));
    at += length;
    return out;
}
} // namespace

void ObjectiveManager::onEnable() {
    // Lets update ignore a release in this same frame, such as the tap that opened the panel.
    enabledFrame_ = engine::time().frameCount();
}

void ObjectiveManager::start() {
    InitializeObjective();
}

void ObjectiveManager::InitializeObjective() {
    try {
        if (!pressKeyText) throw std::runtime_error("pressKeyText is not assigned");
        pressKeyText->gameObject().setActive(false);
        if (!objectiveDetailText) throw std::runtime_error("objectiveDetailText is not assigned");
        objectiveDetailText->text.clear();
        if (LevelManager* level = activeLevel(); level && headingText)
            headingText->text = level->GetLevelHeading();
        // Comes last: when a required text is missing, the exception skips this and the typing is
        // never scheduled. A missing headingText is tolerated.
        invoke("ShowObjectives", waitToShowObjective);
    } catch (const std::exception& error) {
        engine::Log::logError(std::string("<color=red> ObjectiveManager :> InitializeObjective() : ") +
                              error.what() + "</color>");
    }
}

void ObjectiveManager::ShowObjectives() {
    LevelManager* level = activeLevel();
    if (!level) {
        engine::Log::logWarning("ObjectiveManager: no active level to show the objective of");
        return;
    }
    startRoutine(ShowTypingEffect(0, objectiveDetailText, level->GetLevelDetails()));
}

engine::Routine ObjectiveManager::ShowTypingEffect(int lineNumber, engine::Ref<ui::Text> target,
                                                   std::vector<std::string> lines) {
    // The closing run, reached at once for an empty list. The press-key text appears 1.5 s later.
    if (lineNumber >= static_cast<int>(lines.size())) {
        // Silences the typing sound for later runs, as it plays only while counter is 0 or less.
        ++counter;
        co_await engine::WaitForSeconds{0.5f};
        // The next run numbers its lines by counting up from index, so it has to be back at 0.
        index = 0;
        co_await engine::WaitForSeconds{1.0f};
        done = true;
        if (pressKeyText) pressKeyText->gameObject().setActive(true);
        co_await engine::NextFrame{};
        co_return;
    }
    const std::string& line = lines[static_cast<std::size_t>(lineNumber)];
    for (std::size_t at = 0; at < line.size();) {
        const std::string character = nextCharacter(line, at, str);
        if (target) target->text += character;
        if (counter <= 0)
            if (auto sounds = SoundManager::instance) sounds->PlaySound("Typing", true);
        // One wait per character, not per byte: 50 characters take about 3 s.
        co_await engine::WaitForSeconds{0.06f};
    }
    if (target) target->text += '\n';
    ++index;
    // The list can be moved on because `line`, which refers into it, is not used after this point.
    startRoutine(ShowTypingEffect(index, target, std::move(lines)));
}

void ObjectiveManager::update() {
    if (!engine::input().getMouseButtonUp(0)) return;
    if (engine::time().frameCount() == enabledFrame_) return;
    tapped();
}

void ObjectiveManager::tapped() {
    if (auto sounds = SoundManager::instance) sounds->PlaySound("Button", true);
    // A tap before the typing began: it never begins.
    cancelInvoke("ShowObjectives");
    // A level that is already running (the panel reopened from the heads-up display) is not started
    // again: that would put the character back at the start point and lock the camera again.
    auto manager = GamePlayManager::gamePlayManagerInstance;
    // With no gameplay manager registered, the level is asked to start as well.
    if (LevelManager* level = activeLevel(); level && !(manager && manager->gameStarted()))
        level->InitializeLevel();
    gameObject().setActive(false);
}

void ObjectiveManager::describe(engine::TypeBuilder<ObjectiveManager>& t) {
    // ShowObjectives is registered under the same string that invoke and cancelInvoke use, so the
    // three change together.
    t.field("pressKeyText", &ObjectiveManager::pressKeyText)
        .field("objectiveDetailText", &ObjectiveManager::objectiveDetailText)
        .field("headingText", &ObjectiveManager::headingText)
        .field("waitToShowObjective", &ObjectiveManager::waitToShowObjective)
        .field("done", &ObjectiveManager::done)
        .field("index", &ObjectiveManager::index)
        .field("counter", &ObjectiveManager::counter)
        .method("ShowObjectives", &ObjectiveManager::ShowObjectives);
}

} // namespace VornGameArchitecture
