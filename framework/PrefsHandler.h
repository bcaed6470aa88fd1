#pragma once

#include <string>

// The player's persisted progress in the preference store: selected level and character, unlocked
// levels, rating state and tutorial state. Each property reads the integer under its key (0 when
// absent); each setter writes the value and saves the store at once, so a restart right after it
// reads the new value.
class PrefsHandler {
public:
    // The shared instance, created on the first call.
    static PrefsHandler& GetInstance();

    // Zero-based index of the selected level (0 to 9).
    int CURRENT_LEVEL_NO() const;
    void CURRENT_LEVEL_NO(int value);
    // Index into the gameplay scene's character and horse lists.
    int CURRENT_PLAYER_INDEX() const;
    void CURRENT_PLAYER_INDEX(int value);
    // The index of the highest unlocked level. The setter only ever raises it: a value not greater
    // than the stored one changes nothing.
    int UNLOCKED_LEVELS_COUNT() const;
    void UNLOCKED_LEVELS_COUNT(int value);
    // 1 once the player has followed the rate link.
    int IS_RATED() const;
    void IS_RATED(int value);
    // Level completions since the last level failure.
    int RATE_US_COUNTER() const;
    void RATE_US_COUNTER(int value);
    // An accumulated score. The setter adds the given value to the stored one (saturating at the
    // integer limits rather than wrapping).
    int PLAYER_CURRENT_SCORE() const;
    void PLAYER_CURRENT_SCORE(int value);
    // 1 once the tutorial has finished.
    int IS_TUTORAIL_LEVEL_PLAYED() const;
    void IS_TUTORAIL_LEVEL_PLAYED(int value);

    const std::string _currentLevelNoPrefKey = "CurrentLevelNo";
    const std::string _currentPlayerIndexPrefKey = "CurrentPlayerIndex";
    const std::string _levelsUnlockedPrefKey = "UnlockLevelsCount";
    const std::string _rateUsPrefsKey = "RateUs";
    const std::string _rateUsCounterPrefsKey = "RateUsCounter";
    const std::string _playerScore = "PlayerCurrentScore";
    const std::string _tutorialLevelPlayed = "TutorialLevelPlayed";

private:
    PrefsHandler() = default;
    int read(const std::string& key) const;
    void write(const std::string& key, int value);
};
