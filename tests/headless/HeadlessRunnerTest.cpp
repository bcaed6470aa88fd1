/*
 * Calls app::runHeadless inside the test process and checks its exit code: 0 for a good run, 2 for
 * bad arguments or content that cannot be read, 3 for a scene file that is read but does not make
 * a valid scene. Each test first writes its build list and scenes into a temporary content folder,
 * then runs a scene by name or leaves the name empty.
 */
#include "app/HeadlessRunner.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A content folder of its own: a build list and the scenes a case needs.
struct HeadlessRun : ::testing::Test {
    engine::testing::TempDir content;
    engine::testing::TempDir prefs;
    void SetUp() override { std::filesystem::create_directories(content.path() / "scenes"); }
    // The stream creates no folders, so the parent of `relative` must exist; SetUp makes scenes/.
    // The temporary stream closes at the end of the statement, so the file is complete before
    // run() reads it.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(content.path() / relative) << text;
    }
    // An empty name leaves the choice of scene to the build list.
    int run(std::string scene, long long frames = 3) {
        app::RunOptions options;
        options.headless = true;
        options.scene = std::move(scene);
        options.frames = frames;
        options.contentDir = content.path();
        options.preferencesDir = prefs.path();
        return app::runHeadless(options);
    }
};

TEST_F(HeadlessRun, ExitCodesTellAGoodRunFromBadArgumentsAndABrokenScene) {
    write("build.json", R"({ "scenes": ["Good", "Broken"] })");
    write("scenes/Good.json", R"({ "format": 1, "objects": [ { "name": "Town" } ] })");
    write("scenes/Broken.json",
          R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })");
    EXPECT_EQ(run(""), 0) << "build index 0 by default";
    EXPECT_EQ(run("Good"), 0);
    EXPECT_EQ(run("Broken"), 3);
    EXPECT_EQ(run("Missing"), 2);
}

TEST_F(HeadlessRun, ContentThatCannotBeReadIsExitTwoAndAnInvalidSceneExitThree) {
    write("build.json", R"({ "scenes": ["Listed", "Folder", "Overflowing", "Nameless"] })");
    // A folder with the scene file's name: the path exists but holds no text to read, so it counts
    // like the missing file and not like a broken scene.
    std::filesystem::create_directories(content.path() / "scenes" / "Folder.json");
    // 1e400 is valid JSON syntax but lies beyond the largest double, about 1.8e308.
    write("scenes/Overflowing.json",
          R"({ "format": 1, "objects": [ { "name": "A", "position": [1e400, 0, 0] } ] })");
    write("scenes/Nameless.json", R"({ "format": 1, "objects": [ { "name": 7 } ] })");
    EXPECT_EQ(run("Listed"), 2) << "listed, but there is no file";
    EXPECT_EQ(run("Folder"), 2);
    EXPECT_EQ(run("Overflowing"), 3);
    EXPECT_EQ(run("Nameless"), 3);

    // Build lists with a fault inside well-formed brackets: an overflowing number under a key
    // other than "scenes", then a name nested one list too deep and one nested many lists deep.
    for (const char* list : {R"({ "scenes": ["A"], "x": 1e400 })", R"({ "scenes": [["A"]] })",
                             R"({ "scenes": [[[[[[[[[["A"]]]]]]]]]] })"}) {
        write("build.json", list);
        EXPECT_EQ(run(""), 2) << list;
    }
    // The file has to go before the folder of the same name can be made below.
    std::filesystem::remove(content.path() / "build.json");
    EXPECT_EQ(run(""), 2) << "no build list";
    std::filesystem::create_directories(content.path() / "build.json");
    EXPECT_EQ(run(""), 2) << "a folder in place of the build list";
}

TEST_F(HeadlessRun, UnreadableBuildListOrBadFrameRateIsABadArgument) {
    write("build.json", "{ not json");
    EXPECT_EQ(run(""), 2);
    write("build.json", R"({ "scenes": ["Good"] })");
    write("scenes/Good.json", R"({ "format": 1, "objects": [] })");
    app::RunOptions options;
    options.contentDir = content.path();
    options.preferencesDir = prefs.path();
    // The content is good by now, so the exit code can come only from the frame rate.
    options.fps = 0;
    EXPECT_EQ(app::runHeadless(options), 2);
}

} // namespace
