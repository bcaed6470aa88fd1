/*
 * Starts the built executable through the shell and checks what a user of the command line gets:
 * the exit code and the printed text. Before each test the fixture writes a content folder with
 * one small scene. run() puts that folder and a temporary preferences folder in front of the
 * test's own arguments, then hands back the result as an Outcome. One test feeds it arguments that
 * must be refused, the other arguments that must work.
 */
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

// exitCode is -1 when the shell could not be started or did not end by a normal exit; output holds
// standard output and standard error together.
struct Outcome {
    int exitCode;
    std::string output;
};

// Runs `sundown <arguments>` on a content folder of its own; the arguments are the test's own text.
class CommandLine : public ::testing::Test {
protected:
    engine::testing::TempDir content, prefs;
    void SetUp() override {
        std::filesystem::create_directories(content.path() / "scenes");
        std::ofstream(content.path() / "build.json") << R"({ "scenes": ["Town"] })";
        std::ofstream(content.path() / "scenes" / "Town.json")
            << R"({ "format": 1, "objects": [ { "name": "A" } ] })";
    }
    Outcome run(const std::string& arguments) {
        // The quotes keep a path with spaces in one piece, while the arguments stay bare so that
        // the shell splits them into words. popen reads standard output alone, hence the 2>&1.
        const std::string command = std::string("'") + SUNDOWN_EXECUTABLE + "' --content '" +
                                    content.path().string() + "' --prefs-dir '" + prefs.path().string() +
                                    "' " + arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return {-1, "cannot start"};
        std::string output;
        std::array<char, 4096> chunk;
        // fread gives 0 at the end of the output, which ends the loop. Draining the pipe before
        // pclose keeps a child that prints a lot from blocking on a full pipe.
        while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
            output.append(chunk.data(), n);
        // pclose waits for the child and returns a wait status, not the exit code, so it has to be
        // unpacked with the macros below.
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};

TEST_F(CommandLine, BadArgumentsExitTwoWithTheRangeInPlainNumbers) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--headless --frames 0", "--frames: must be a whole number from 1 to 10000000, not '0'"},
        {"--headless --frames 1.5", "not '1.5'"},
        {"--headless --frames -3", "--frames"},
        {"--headless --frames 99999999999999999999", "--frames"},
        {"--headless --seconds 1e300", "--seconds: must be a number above 0 and up to 100000, not '1e300'"},
        {"--headless --seconds 0", "--seconds"},
        {"--headless --seconds nan", "--seconds"},
        {"--headless --seconds inf", "--seconds"},
        {"--headless --fps 0", "--fps: must be a number from 1 to 1000, not '0'"},
        {"--headless --fps 1e9", "--fps"},
        {"--headless --fps fast", "--fps"},
        {"--headless --seconds 1 --frames 2", "excludes"},
        {"--headless --bogus", "--bogus"},
        {"--headless --scene", "--scene"},
        {"--headless --input /nonexistent/timeline.json", "--input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("ran "), std::string::npos) << "nothing runs";
    }
}

TEST_F(CommandLine, GoodArgumentsRunAndHelpExitsZero) {
    Outcome outcome = run("--headless --frames 2");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("ran 2 frames"), std::string::npos) << outcome.output;
    // 0.001 s at 1000 frames a second is 0.001 x 1000 = 1 frame.
    outcome = run("--headless --seconds 0.001 --fps 1000");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("ran 1 frames"), std::string::npos) << outcome.output;
    outcome = run("--help");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("--frames"), std::string::npos) << outcome.output;
}

} // namespace
