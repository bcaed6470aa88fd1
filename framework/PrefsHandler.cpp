/*
 * Keeps progress as integers in the engine's preference store, with the properties funnelled
 * through one read and one write helper. No value is cached here, so each getter asks the store
 * again. Two setters do more than store their argument: the unlocked level only rises, and the
 * score accumulates.
 */
#include "framework/PrefsHandler.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <climits>

PrefsHandler& PrefsHandler::GetInstance() {
    // Built on the first call; the language guarantees a single construction even with concurrent
    // callers.
    static PrefsHandler instance;
    return instance;
}

int PrefsHandler::read(const std::string& key) const {
    return engine::preferences().getInt(key, 0);
}

void PrefsHandler::write(const std::string& key, int value) {
    engine::Preferences& prefs = engine::preferences();
    prefs.setInt(key, value);
    prefs.save();
}

int PrefsHandler::CURRENT_LEVEL_NO() const {
    return read(_currentLevelNoPrefKey);
}
void PrefsHandler::CURRENT_LEVEL_NO(int value) {
    write(_currentLevelNoPrefKey, value);
}

int PrefsHandler::CURRENT_PLAYER_INDEX() const {
    return read(_currentPlayerIndexPrefKey);
}
void PrefsHandler::CURRENT_PLAYER_INDEX(int value) {
    write(_currentPlayerIndexPrefKey, value);
}

int PrefsHandler::UNLOCKED_LEVELS_COUNT() const {
    return read(_levelsUnlockedPrefKey);
}
void PrefsHandler::UNLOCKED_LEVELS_COUNT(int value) {
    // With 3 stored, passing 2 or 3 writes nothing and passing 4 stores 4, so replaying an early
    // level cannot lock later ones.
    if (value > UNLOCKED_LEVELS_COUNT()) write(_levelsUnlockedPrefKey, value);
}

int PrefsHandler::IS_RATED() const {
    return read(_rateUsPrefsKey);
}
void PrefsHandler::IS_RATED(int value) {
    write(_rateUsPrefsKey, value);
}

int PrefsHandler::RATE_US_COUNTER() const {
    return read(_rateUsCounterPrefsKey);
}
void PrefsHandler::RATE_US_COUNTER(int value) {
    write(_rateUsCounterPrefsKey, value);
}

int PrefsHandler::PLAYER_CURRENT_SCORE() const {
    return read(_playerScore);
}
void PrefsHandler::PLAYER_CURRENT_SCORE(int value) {
    // Summed wide: a wrapped score would turn a large total negative.
    const long long sum = static_cast<long long>(PLAYER_CURRENT_SCORE()) + value;
    // With a 32-bit int, 2147483600 plus 100 is held at 2147483647; a negative value lowers the
    // score.
    write(_playerScore, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int PrefsHandler::IS_TUTORAIL_LEVEL_PLAYED() const {
    return read(_tutorialLevelPlayed);
}
void PrefsHandler::IS_TUTORAIL_LEVEL_PLAYED(int value) {
    write(_tutorialLevelPlayed, value);
}
