/*
 * Checks the typed key-value store that keeps preferences in a JSON file, above all that an
 * interrupted save, a corrupt file or a failed write doesn't cost the last good values. A save
 * replaces prefs.json and keeps the previous file as prefs.json.bak; loading falls back to that
 * backup and sets corrupt files aside under a numbered name. Many tests write with one
 * Preferences, then open another on the same folder, because a getter on the first would only show
 * its memory. LogCapture counts the messages a fault may cause.
 */
#include "platform/engine/Preferences.h"
#include "platform/engine/Log.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

namespace {

// Reads in binary so that comparisons are byte for byte; a file that can't be opened gives an
// empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A preference folder of its own, and the files a store keeps in it.
struct PrefsFolder {
    engine::testing::TempDir dir;
    const fs::path& path() const { return dir.path(); }
    fs::path mainFile() const { return path() / "prefs.json"; }
    fs::path backup() const { return path() / "prefs.json.bak"; }
    fs::path setAside(int n) const { return path() / ("prefs.json.corrupt-" + std::to_string(n)); }

    // Two saves, so the main file holds level 2 and the backup level 1.
    void saveTwoGenerations() const {
        Preferences prefs(path());
        prefs.setInt("CurrentLevelNo", 1);
        ASSERT_TRUE(prefs.save());
        prefs.setInt("CurrentLevelNo", 2);
        // This second save is what creates the backup, from the file holding level 1.
        ASSERT_TRUE(prefs.save());
    }
};

// Each test gets a new folder; protected inheritance lets test bodies use the folder's members
// directly.
class PreferencesTest : public ::testing::Test, protected PrefsFolder {};

} // namespace

TEST_F(PreferencesTest, ValuesSurviveAReopen) {
    const fs::path folder = dir.path() / "config" / "sundown"; // created on first save
    {
        // This store is gone before the folder is opened again, so what is read below comes from
        // disk.
        Preferences prefs(folder);
        prefs.setInt("UnlockLevelsCount", 7);
        prefs.setInt("Negative", std::numeric_limits<int>::min());
        prefs.setFloat("Sound", 0.1f);
        prefs.setString("Name", "Kid \"Sundown\" Ça");
        EXPECT_TRUE(prefs.dirty());
        EXPECT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.dirty());
    }
    Preferences reopened(folder);
    EXPECT_EQ(reopened.getInt("UnlockLevelsCount"), 7);
    EXPECT_EQ(reopened.getInt("Negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.getFloat("Sound"), 0.1f); // exact, not merely close
    EXPECT_EQ(reopened.getString("Name"), "Kid \"Sundown\" Ça");
    EXPECT_FALSE(reopened.dirty());
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, KeysAreTypedAndMissingOnesGiveTheDefault) {
    Preferences prefs(dir.path());
    prefs.setFloat("Sound", 0.5f);
    prefs.setString("Title", "3");
    // A key holds one type at a time: 0.5 isn't rounded to an int and the text "3" isn't parsed,
    // so the caller's default comes back.
    EXPECT_EQ(prefs.getInt("Sound", 9), 9);
    EXPECT_EQ(prefs.getString("Sound", "none"), "none");
    EXPECT_EQ(prefs.getInt("Title", 9), 9);
    EXPECT_EQ(prefs.getFloat("Title", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getInt("Missing", 4), 4);
    EXPECT_EQ(prefs.getString("Missing", "x"), "x");

    prefs.setInt("Sound", 1); // a set replaces the type too
    EXPECT_EQ(prefs.getInt("Sound"), 1);
    EXPECT_EQ(prefs.getFloat("Sound", -1), -1);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(Preferences(dir.path()).getInt("Sound"), 1);
}

TEST_F(PreferencesTest, HasKeyAndDeleteKeyPersist) {
    Preferences prefs(dir.path());
    prefs.setInt("TutorialLevelPlayed", 1);
    // Holds 0 so that hasKey has to tell a stored zero from a missing key.
    prefs.setInt("RateUs", 0);
    ASSERT_TRUE(prefs.save());
    EXPECT_TRUE(prefs.hasKey("TutorialLevelPlayed"));
    EXPECT_FALSE(prefs.hasKey("Missing"));

    prefs.deleteKey("Missing"); // nothing changes
    EXPECT_FALSE(prefs.dirty());
    prefs.deleteKey("TutorialLevelPlayed");
    EXPECT_TRUE(prefs.dirty());
    prefs.saveIfDirty();
    EXPECT_FALSE(prefs.dirty());
    Preferences reopened(dir.path());
    EXPECT_FALSE(reopened.hasKey("TutorialLevelPlayed"));
    EXPECT_TRUE(reopened.hasKey("RateUs"));

    reopened.deleteAll();
    ASSERT_TRUE(reopened.save());
    // An emptied store is still a valid file, so loading must not take it for damage and bring old
    // keys back from the backup.
    EXPECT_FALSE(Preferences(dir.path()).hasKey("RateUs"));
}

TEST_F(PreferencesTest, SettingTheSameValueLeavesTheStoreClean) {
    Preferences prefs(dir.path());
    prefs.setInt("RateUsCounter", 3);
    ASSERT_TRUE(prefs.save());
    prefs.setInt("RateUsCounter", 3);
    EXPECT_FALSE(prefs.dirty());
    prefs.setFloat("RateUsCounter", 3); // same number, other type: a change
    EXPECT_TRUE(prefs.dirty());
}

TEST_F(PreferencesTest, SavingKeepsThePreviousGoodFileAsBackup) {
    saveTwoGenerations();
    EXPECT_EQ(Preferences(dir.path()).getInt("CurrentLevelNo"), 2);
    fs::remove(mainFile()); // as if lost between the two renames of a save
    EXPECT_EQ(Preferences(dir.path()).getInt("CurrentLevelNo"), 1);
}

TEST_F(PreferencesTest, CorruptFileFallsBackToBackupAndIsSetAsideOnce) {
    // Some of these aren't JSON, others are JSON the store can't accept. 4294967296 is 2 to the
    // power of 32, so cutting it to a 32-bit int would read 0. The garbage text gives its length,
    // 11, because it ends in NUL bytes that a plain C string would cut off.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", R"({"format":1,"values":{"CurrentLevelNo":{"int":)"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"empty", ""},
        {"wrong type", R"({"format":1,"values":{"CurrentLevelNo":{"int":"two"}}})"},
        {"int out of range", R"({"format":1,"values":{"CurrentLevelNo":{"int":4294967296}}})"},
        {"unknown format", R"({"format":99,"values":{}})"},
        {"not an object", R"([1,2,3])"},
        {"float too large for a double", R"({"format":1,"values":{"Sound":{"float":1e400}}})"},
        {"int too large for a double", R"({"format":1,"values":{"CurrentLevelNo":{"int":-1e400}}})"},
        {"nested too deep",
         R"({"format":1,"values":{"A":{"string":)" + std::string(40, '[') + std::string(40, ']') + "}}}"},
        {"far too large", R"({"format":1,"values":{"A":{"string":")" + std::string(2u << 20, 'x') + "\"}}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsFolder folder;
        folder.saveTwoGenerations();
        const std::string goodBackup = readFile(folder.backup());
        writeFile(folder.mainFile(), c.text);

        // Must exist before the store, since loading in the constructor is what warns.
        LogCapture log;
        Preferences prefs(folder.path());
        EXPECT_EQ(prefs.getInt("CurrentLevelNo"), 1);
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains(folder.mainFile().string() + " is corrupt"));
        EXPECT_EQ(readFile(folder.setAside(1)), c.text); // set aside byte for byte
        // Loading only moves the bad file away; nothing is written in its place until a save.
        EXPECT_FALSE(fs::exists(folder.mainFile()));
        EXPECT_EQ(readFile(folder.backup()), goodBackup);

        // Nothing is logged again on the next start, and the next save leaves the backup alone.
        log.clear();
        Preferences again(folder.path());
        EXPECT_EQ(log.count(LogLevel::Warning), 0);
        again.setInt("CurrentLevelNo", 3);
        ASSERT_TRUE(again.save());
        // There was no main file to keep at this save, so the backup still holds level 1.
        // Replacing it regardless would have lost the one good older copy.
        EXPECT_EQ(readFile(folder.backup()), goodBackup);
        EXPECT_EQ(Preferences(folder.path()).getInt("CurrentLevelNo"), 3);
    }
}

// Watched through inotify: a save never moves or deletes the main file, it only replaces it, so a
// kill at any moment of a save leaves a main file to load.
TEST_F(PreferencesTest, TheMainFileIsThereAtEveryMomentOfASave) {
    // Done before the watch starts, so its own saves aren't among the events.
    saveTwoGenerations();
    // Non-blocking, so the read loop ends with -1 once the queue is empty instead of waiting
    // forever.
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(
        inotify_add_watch(watch, dir.path().c_str(), IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE | IN_CREATE), 0);
    Preferences prefs(dir.path());
    prefs.setInt("CurrentLevelNo", 3);
    ASSERT_TRUE(prefs.save());
    std::vector<std::string> mainFileEvents;
    // The bytes are read as inotify_event structs, which need that type's alignment.
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            if (event->len && std::string(event->name) == "prefs.json")
                mainFileEvents.push_back(event->mask & IN_MOVED_TO     ? "replaced"
                                         : event->mask & IN_MOVED_FROM ? "moved away"
                                         : event->mask & IN_DELETE     ? "deleted"
                                                                       : "created");
            // Events vary in size: len bytes of name, padding included, follow the fixed header.
            at += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    // One event alone: prefs.json was the target of a rename. The rename's other half bears the
    // old name and is filtered out above.
    EXPECT_EQ(mainFileEvents, std::vector<std::string>{"replaced"});
    EXPECT_EQ(Preferences(dir.path()).getInt("CurrentLevelNo"), 3);
    fs::remove(mainFile());
    EXPECT_EQ(Preferences(dir.path()).getInt("CurrentLevelNo"), 2) << "the previous file is the backup";
}

TEST_F(PreferencesTest, BothFilesCorruptGiveDefaultsAndBothAreSetAside) {
    writeFile(mainFile(), "{\"format\":1,");
    writeFile(backup(), "garbage");
    LogCapture log;
    Preferences prefs(dir.path());
    EXPECT_FALSE(prefs.hasKey("CurrentLevelNo"));
    EXPECT_EQ(prefs.getInt("CurrentLevelNo", 1), 1);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    // The main file is tried first and gets number 1; the backup gets the next free number.
    EXPECT_EQ(readFile(setAside(1)), "{\"format\":1,");
    EXPECT_EQ(readFile(setAside(2)), "garbage");

    prefs.setInt("CurrentLevelNo", 4);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(Preferences(dir.path()).getInt("CurrentLevelNo"), 4);
    EXPECT_TRUE(fs::exists(setAside(1)));
}

TEST_F(PreferencesTest, AFileCorruptedAfterLoadingNeverPushesOutTheGoodBackup) {
    saveTwoGenerations();
    Preferences prefs(dir.path());
    const std::string goodBackup = readFile(backup());
    // prefs has already loaded level 2, so only save can notice that the file on disk went bad.
    writeFile(mainFile(), "not json");
    prefs.setInt("CurrentLevelNo", 5);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(readFile(backup()), goodBackup);
    EXPECT_EQ(readFile(setAside(1)), "not json");
    EXPECT_EQ(Preferences(dir.path()).getInt("CurrentLevelNo"), 5);
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndLosesNothing) {
    const struct {
        const char* what;
        // Puts the obstacle in place and returns the folder to open, which may not be the one
        // passed in.
        std::function<fs::path(const fs::path&)> unwritableFolder;
    } cases[] = {
        {"temporary name taken by a folder",
         [](const fs::path& folder) {
             // A folder that isn't empty can be neither opened for writing as a file nor removed
             // by a plain delete.
             fs::create_directories(folder / "prefs.json.tmp" / "inside");
             return folder;
         }},
        {"folder under a regular file",
         [](const fs::path& folder) {
             writeFile(folder / "file", "x");
             return folder / "file" / "sundown";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::TempDir scratch;
        {
            Preferences first(scratch.path());
            first.setInt("PlayerCurrentScore", 10);
            ASSERT_TRUE(first.save());
        }
        const std::string good = readFile(scratch.path() / "prefs.json");
        const fs::path folder = c.unwritableFolder(scratch.path());

        LogCapture log;
        Preferences prefs(folder);
        prefs.setInt("PlayerCurrentScore", 20);
        EXPECT_FALSE(prefs.save());
        // Still dirty, so a later saveIfDirty tries again.
        EXPECT_TRUE(prefs.dirty());
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_EQ(readFile(scratch.path() / "prefs.json"), good);

        // The frame loop retries every frame; the failure is logged once, not once a frame.
        log.clear();
        for (int i = 0; i < 3; ++i)
            prefs.saveIfDirty();
        EXPECT_EQ(log.count(LogLevel::Error), 0);
        EXPECT_EQ(prefs.getInt("PlayerCurrentScore"), 20);
    }
}

TEST_F(PreferencesTest, ValuesTheFileCannotHoldAreRefused) {
    LogCapture log;
    Preferences prefs(dir.path());
    prefs.setFloat("Sound", 0.75f);
    // JSON has no NaN or infinity, and its text must be valid UTF-8, which the two bytes given for
    // Name are not. Each refused set warns once and leaves the key as it was: Sound stays 0.75 and
    // Name never comes to exist.
    prefs.setFloat("Sound", std::numeric_limits<float>::quiet_NaN());
    prefs.setFloat("Sound", std::numeric_limits<float>::infinity());
    prefs.setString("Name", "\xff\xfe");
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    EXPECT_EQ(prefs.getFloat("Sound"), 0.75f);
    EXPECT_FALSE(prefs.hasKey("Name"));
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(Preferences(dir.path()).getFloat("Sound"), 0.75f);
}

TEST_F(PreferencesTest, InMemoryStoreNeverTouchesTheDisk) {
    Preferences prefs;
    prefs.setInt("CurrentLevelNo", 2);
    // With no folder a save has nothing to write and counts as a success.
    EXPECT_TRUE(prefs.save());
    EXPECT_TRUE(prefs.file().empty());
    EXPECT_EQ(prefs.getInt("CurrentLevelNo"), 2);
}

TEST(PreferencesFolderTest, DefaultFolderFollowsTheConfigHome) {
    // Null means the variable was not set, which differs from set but empty, so it is unset again.
    auto restore = [](const char* name, const char* old) {
        if (old)
            setenv(name, old, 1);
        else
            unsetenv(name);
    };
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because the later setenv calls may invalidate the pointers getenv returned.
    std::string savedConfig = oldConfig ? oldConfig : "", savedHome = oldHome ? oldHome : "";

    setenv("XDG_CONFIG_HOME", "/config/home", 1);
    EXPECT_EQ(Preferences::defaultFolder(), fs::path("/config/home/sundown"));
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(Preferences::defaultFolder(), fs::path("/home/kid/.config/sundown"));

    // The environment is shared by the whole process, so it is put back for tests that run later.
    // The old pointers are only compared with null here; the text comes from the copies.
    restore("XDG_CONFIG_HOME", oldConfig ? savedConfig.c_str() : nullptr);
    restore("HOME", oldHome ? savedHome.c_str() : nullptr);
}
