/*
 * Exercises content loading against a temporary folder: which names are turned into paths, how
 * JSON loading words its errors, and how a resource is found by its bare name. Each test writes
 * the files it needs through write(); a last test, outside the fixture, covers the environment
 * variable that overrides the content folder.
 */
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;
using engine::Assets;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    engine::testing::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    Assets assets{dir.path()};

    void write(const fs::path& relative, const std::string& text) {
        fs::create_directories((dir.path() / relative).parent_path());
        std::ofstream(dir.path() / relative, std::ios::binary) << text;
    }
};

} // namespace

TEST_F(AssetsTest, NamesMayNotClimbOutOfTheContentFolder) {
    for (const char* name : {"/etc/passwd", "..", "../secret.json", "scenes/../../secret.json", "scenes/..",
                             "resources/../../../etc/passwd", ""}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        std::string error;
        EXPECT_FALSE(assets.path(name));
        EXPECT_FALSE(assets.readText(name, error));
        EXPECT_FALSE(error.empty());
        EXPECT_GE(log.count(engine::LogLevel::Error), 1);
    }
    // The explicit length carries the view past the embedded null character. Read as a C string,
    // the name would end at "scenes/a.json" and look harmless.
    EXPECT_FALSE(assets.path(std::string_view("scenes/a.json\0/../../x", 23)));
    // Only a whole ".." component is refused; dots inside a longer name are fine. None of these
    // files exists, so path() does not test for existence.
    for (const char* name : {"scenes/Main.json", "./build.json", "resources/..hidden.json", "a..b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(assets.path(name), dir.path() / name);
    }
}

TEST_F(AssetsTest, LoadJsonReportsMissingAndMalformedFiles) {
    write("resources/Good.json", R"({"levels": [1, 2]})");
    write("resources/Broken.json", R"({"levels": [1, )");
    std::string error;
    auto good = assets.loadJson("resources/Good.json", error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ((*good)["levels"][1], 2);

    EXPECT_FALSE(assets.loadJson("resources/Missing.json", error));
    EXPECT_NE(error.find((dir.path() / "resources/Missing.json").string() + ": file not found"),
              std::string::npos)
        << error;

    EXPECT_FALSE(assets.loadJson("resources/Broken.json", error));
    // The broken text is 15 bytes long, so the parser runs out of input at byte 16, counted from
    // 1.
    EXPECT_NE(error.find("Broken.json: not valid JSON at byte 16"), std::string::npos) << error;

    // The folder exists because of the writes above, so this reaches the check for a regular file
    // rather than the one for a missing file.
    EXPECT_FALSE(assets.loadJson("resources", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(AssetsTest, ResourcesAreFoundByName) {
    write("resources/LevelData.json", R"({"count": 10})");
    engine::LogCapture log;
    // The caller gives neither folder nor extension; "LevelData" leads to
    // resources/LevelData.json.
    auto found = assets.loadResource("LevelData");
    ASSERT_TRUE(found);
    EXPECT_EQ((*found)["count"], 10);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    EXPECT_FALSE(assets.loadResource("Missing"));
    EXPECT_TRUE(log.contains("\"Missing\""));
    EXPECT_FALSE(assets.loadResource("../../secret"));
}

TEST(AssetsFolderTest, ContentFolderCanBeOverridden) {
    const char* old = std::getenv("SUNDOWN_CONTENT");
    // Copied before setenv, which may invalidate the text that getenv points to. After that, old
    // is only tested for null, so that a variable that was unset stays unset.
    std::string saved = old ? old : "";
    setenv("SUNDOWN_CONTENT", "/games/sundown/content", 1);
    EXPECT_EQ(Assets::defaultContentDir(), fs::path("/games/sundown/content"));
    unsetenv("SUNDOWN_CONTENT");
    EXPECT_FALSE(Assets::defaultContentDir().empty());
    if (old) setenv("SUNDOWN_CONTENT", saved.c_str(), 1);
}
