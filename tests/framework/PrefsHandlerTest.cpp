/*
 * Checks the whole numbers that PrefsHandler keeps in the world's preferences. A table ties each
 * key to its getter and setter, so the same loops can cover plain values and those with rules of
 * their own, such as the unlocked level and the score. Tests seed or read the keys directly and
 * restart the world to show that values reach storage.
 */
#include "framework/PrefsHandler.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using engine::testing::World;
using engine::testing::WorldOptions;

// Getter and setter share one name and differ only in their argument, so lambdas are used to pick
// the overload.
struct Property {
    const char* key;
    std::function<int(const PrefsHandler&)> get;
    std::function<void(PrefsHandler&, int)> set;
};

const std::vector<Property>& properties() {
    static const std::vector<Property> all = {
        {"CurrentLevelNo", [](const PrefsHandler& p) { return p.CURRENT_LEVEL_NO(); },
         [](PrefsHandler& p, int v) { p.CURRENT_LEVEL_NO(v); }},
        {"CurrentPlayerIndex", [](const PrefsHandler& p) { return p.CURRENT_PLAYER_INDEX(); },
         [](PrefsHandler& p, int v) { p.CURRENT_PLAYER_INDEX(v); }},
        {"UnlockLevelsCount", [](const PrefsHandler& p) { return p.UNLOCKED_LEVELS_COUNT(); },
         [](PrefsHandler& p, int v) { p.UNLOCKED_LEVELS_COUNT(v); }},
        {"RateUs", [](const PrefsHandler& p) { return p.IS_RATED(); },
         [](PrefsHandler& p, int v) { p.IS_RATED(v); }},
        {"RateUsCounter", [](const PrefsHandler& p) { return p.RATE_US_COUNTER(); },
         [](PrefsHandler& p, int v) { p.RATE_US_COUNTER(v); }},
        {"PlayerCurrentScore", [](const PrefsHandler& p) { return p.PLAYER_CURRENT_SCORE(); },
         [](PrefsHandler& p, int v) { p.PLAYER_CURRENT_SCORE(v); }},
        {"TutorialLevelPlayed", [](const PrefsHandler& p) { return p.IS_TUTORAIL_LEVEL_PLAYED(); },
         [](PrefsHandler& p, int v) { p.IS_TUTORAIL_LEVEL_PLAYED(v); }},
    };
    return all;
}

class SavedProgress : public ::testing::Test {
protected:
    // Declared before prefs, so the world exists when the handler is fetched.
    World world{WorldOptions{.persistentPreferences = true}};
    PrefsHandler& prefs = PrefsHandler::GetInstance();
};

TEST_F(SavedProgress, AFreshInstallReadsZeroForEveryKey) {
    for (const Property& p : properties()) {
        EXPECT_FALSE(world.preferences().hasKey(p.key)) << p.key;
        EXPECT_EQ(p.get(prefs), 0) << p.key;
    }
}

TEST_F(SavedProgress, EverySetterIsSavedUnderItsKeyAndSurvivesARestart) {
    // Seven suits the special setters as well, since nothing is stored yet: the larger of 0 and 7
    // is 7, and 0 plus 7 is 7.
    for (const Property& p : properties())
        p.set(prefs, 7);
    world.restart();
    for (const Property& p : properties()) {
        EXPECT_EQ(world.preferences().getInt(p.key), 7) << p.key;
        EXPECT_EQ(p.get(PrefsHandler::GetInstance()), 7) << p.key;
    }
}

TEST_F(SavedProgress, TheUnlockedLevelNeverShrinks) {
    struct Case {
        int stored;
        int set;
        int expected;
    };
    // The larger value wins: 3 after 5 leaves 5, 3 after 2 gives 3, and a negative value changes
    // nothing.
    for (const Case& c : {Case{5, 3, 5}, Case{5, 5, 5}, Case{2, 3, 3}, Case{0, 10, 10}, Case{4, -1, 4}}) {
        world.preferences().setInt("UnlockLevelsCount", c.stored);
        prefs.UNLOCKED_LEVELS_COUNT(c.set);
        EXPECT_EQ(prefs.UNLOCKED_LEVELS_COUNT(), c.expected) << c.stored << " then " << c.set;
    }
}

TEST_F(SavedProgress, TheScoreAccumulatesAndSaturatesInsteadOfWrapping) {
    prefs.PLAYER_CURRENT_SCORE(10);
    prefs.PLAYER_CURRENT_SCORE(10);
    EXPECT_EQ(prefs.PLAYER_CURRENT_SCORE(), 20);
    world.restart();
    EXPECT_EQ(PrefsHandler::GetInstance().PLAYER_CURRENT_SCORE(), 20);

    // Seeded directly because the setter adds to the stored score. Adding 10 would pass the limit
    // by 5, so the sum is held at INT_MAX; the negative case mirrors this at INT_MIN.
    world.preferences().setInt("PlayerCurrentScore", INT_MAX - 5);
    prefs.PLAYER_CURRENT_SCORE(10);
    EXPECT_EQ(prefs.PLAYER_CURRENT_SCORE(), INT_MAX);
    world.preferences().setInt("PlayerCurrentScore", INT_MIN + 5);
    prefs.PLAYER_CURRENT_SCORE(-10);
    EXPECT_EQ(prefs.PLAYER_CURRENT_SCORE(), INT_MIN);
}

} // namespace
