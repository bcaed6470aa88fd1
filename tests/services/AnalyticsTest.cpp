/*
 * Records events through the static analytics calls, reads them back from the store on disk and
 * prints them as a report. Because the recorder is static, its state would otherwise pass from one
 * test to the next, so the fixture gives it a folder of its own before a test and resets it
 * afterwards. Shutting down and then recording again opens a new session in the same store, which
 * stands for a second launch of the game.
 */
#include "platform/services/analytics/Analytics.h"
#include "platform/engine/testing/World.h"
#include "platform/services/analytics/EventReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using analytics::Analytics;
using analytics::ProgressionStatus;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::setDataFolder(temp.path() / "data"); }
    // Runs before the members are destroyed, so the static recorder lets go of the folder while
    // temp still exists.
    void TearDown() override { Analytics::setDataFolder({}); }

    std::filesystem::path store() const { return temp.path() / "data" / "analytics.db"; }
    void writeFile(const std::string& text) {
        // An output stream does not create missing folders; without this the write would fail
        // without a word.
        std::filesystem::create_directories(store().parent_path());
        std::ofstream(store(), std::ios::binary | std::ios::trunc) << text;
    }

    engine::testing::TempDir temp;
    engine::testing::World world;
};

TEST_F(AnalyticsTest, EventsCarrySessionSequenceAndTheEngineWallClock) {
    // A fixed engine clock makes the timestamps predictable.
    world.time().setNow(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{18});
    Analytics::initialize();
    Analytics::addProgressionEvent(ProgressionStatus::Start, "3");
    Analytics::addDesignEvent("UI/UX:Pause Panel:Resume Button Pressed");
    Analytics::addProgressionEvent(ProgressionStatus::Fail, "3");

    auto events = Analytics::store().events(Analytics::sessionId());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, "progression");
    EXPECT_EQ(events[0].status, "Start");
    EXPECT_EQ(events[0].text, "3");
    EXPECT_EQ(events[1].kind, "design");
    EXPECT_EQ(events[1].status, "");
    EXPECT_EQ(events[1].text, "UI/UX:Pause Panel:Resume Button Pressed");
    EXPECT_EQ(events[2].status, "Fail");
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].sequence, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(events[i].session, Analytics::sessionId());
        // The first 17 characters end at the colon after the minutes, so the seconds are left out
        // of the comparison.
        EXPECT_EQ(events[i].timestamp.substr(0, 17), "2026-12-24T18:00:") << events[i].timestamp;
        EXPECT_EQ(events[i].timestamp.back(), 'Z');
    }
}

TEST_F(AnalyticsTest, StoreKeepsEventsAcrossAReopenInSeparateSessions) {
    // There is no initialize call: the first event opens a session by itself, here and again after
    // the shutdown.
    Analytics::addDesignEvent("first run");
    const std::string first = Analytics::sessionId();
    Analytics::shutdown();
    Analytics::addDesignEvent("second run");
    const std::string second = Analytics::sessionId();
    ASSERT_NE(first, second);

    const auto& s = Analytics::store();
    EXPECT_EQ(s.sessions(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(s.latestSession(), second);
    ASSERT_EQ(s.events(first).size(), 1u);
    EXPECT_EQ(s.events(first)[0].text, "first run");
    ASSERT_EQ(s.events(second).size(), 1u);
    // Numbering starts again at 1 in the new session instead of carrying on from the first.
    EXPECT_EQ(s.events(second)[0].sequence, 1);
}

TEST_F(AnalyticsTest, TextThatLooksLikeSqlIsStoredAsWritten) {
    // Pasted into a statement, this text would end the quoted value and drop the table. Reading
    // back both events shows that the table survived and still takes rows.
    const std::string sneaky = "5'); DROP TABLE events; --";
    Analytics::addProgressionEvent(ProgressionStatus::Complete, sneaky);
    Analytics::addDesignEvent("after");
    auto events = Analytics::store().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, sneaky);
}

TEST_F(AnalyticsTest, DamagedStoreIsSetAsideWithOneLineAndANewOneStarts) {
    writeFile(std::string(4096, 'x'));
    Analytics::addDesignEvent("kept");

    EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(world.log().contains("moved it to"));
    std::filesystem::path aside = store();
    aside += ".corrupt-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(std::filesystem::file_size(aside), 4096u); // the old bytes are kept, not lost
    EXPECT_FALSE(Analytics::store().inMemory());
    // The event whose recording uncovered the damage is not lost; it is the first entry of the new
    // store.
    ASSERT_EQ(Analytics::store().events().size(), 1u);
}

TEST_F(AnalyticsTest, UnusableFolderKeepsEventsInMemoryAndTheGameGoesOn) {
    // A file where the folder should be: nothing can be created there.
    std::ofstream(temp.path() / "blocked") << "not a folder";
    // Replaces the folder from SetUp before an event is recorded, so the store meets the obstacle
    // the first time it is opened.
    Analytics::setDataFolder(temp.path() / "blocked" / "data");
    Analytics::addDesignEvent("still counted");
    EXPECT_TRUE(Analytics::store().inMemory());
    EXPECT_EQ(Analytics::store().events().size(), 1u);
    EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 1);
}

TEST_F(AnalyticsTest, ReportPrintsTheLatestSessionByDefaultAndRefusesAMissingStore) {
    Analytics::addDesignEvent("old");
    Analytics::shutdown();
    Analytics::addProgressionEvent(ProgressionStatus::Start, "7");
    // The recorder is shut down first because the report is given the path of the file and not the
    // live store.
    Analytics::shutdown();

    std::ostringstream out, errors;
    ASSERT_TRUE(analytics::printEvents(out, errors, store()));
    EXPECT_NE(out.str().find("progression Start 7"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("old"), std::string::npos);

    std::ostringstream all;
    ASSERT_TRUE(analytics::printEvents(all, errors, store(), "all"));
    EXPECT_NE(all.str().find("design old"), std::string::npos);

    // A missing store is reported through the return value and the error stream, so a caller can
    // tell it from a session without events.
    std::ostringstream none, why;
    EXPECT_FALSE(analytics::printEvents(none, why, temp.path() / "nowhere.db"));
    EXPECT_NE(why.str().find("no analytics store"), std::string::npos);
}

} // namespace
