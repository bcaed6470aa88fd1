/*
 * Checks the shared JSON reader: parsing under size and depth limits, reading files, and turning
 * exceptions from value access into error text. Parsing and reading report failure through their
 * result and an error string that names the source.
 */
#include "platform/engine/JsonFile.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using engine::JsonFile;
using engine::JsonLimits;

namespace {

// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BadJson {
    const char* name;
    std::string text;
    const char* expected;
};

class BadJsonTexts : public ::testing::TestWithParam<BadJson> {};

// Every kind of JSON error is one message naming the source; none escapes as an exception.
TEST_P(BadJsonTexts, AreOneErrorNamingTheSource) {
    std::string error;
    // The small limits, 1000 bytes and 8 levels, keep the cases that must exceed them short.
    EXPECT_FALSE(JsonFile::parse(GetParam().text, "prefs.json", error, JsonLimits{1000, 8}));
    // rfind from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(error.rfind("prefs.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    // The library's own exception tag must be gone from the text.
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
}

// tooDeep opens 9 brackets against a limit of 8, and tooLarge is 1000 spaces plus two brackets,
// 1002 bytes against 1000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadJsonTexts,
    ::testing::Values(BadJson{"malformed", R"({ "a": [1, )", "not valid JSON at byte"},
                      BadJson{"empty", "", "not valid JSON at byte 1"},
                      BadJson{"numberTooLarge", R"({ "volume": 1e400 })", "number overflow parsing '1e400'"},
                      BadJson{"negativeTooLarge", "[-1e400]", "number overflow"},
                      BadJson{"tooDeep", std::string(9, '[') + std::string(9, ']'),
                              "nest deeper than 8 levels"},
                      BadJson{"tooLarge", "[" + std::string(1000, ' ') + "]", "larger than 1000 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFile, DepthCountsBracketsOutsideStringsOnly) {
    // Object, array and inner object make 3; the string's brackets don't count, even after the
    // escaped quote, which doesn't end it.
    EXPECT_EQ(JsonFile::nestingDepth(R"({ "a": [ { "b": "[[[{{{\"[" } ] })", 100), 3);
    // Depth is the deepest point, not a total, so the closed [] adds nothing to its neighbour.
    EXPECT_EQ(JsonFile::nestingDepth("[[], [[]]]", 100), 3);
    EXPECT_EQ(JsonFile::nestingDepth(std::string(100000, '['), 64), 65) << "stops counting past the limit";
    std::string error;
    // Exactly 8 levels still pass: the limit is inclusive.
    EXPECT_TRUE(JsonFile::parse(std::string(8, '[') + std::string(8, ']'), "x", error, JsonLimits{1000, 8}));
}

TEST(JsonFile, ReadErrorsNameTheFileAndTellMissingApart) {
    engine::testing::TempDir dir;
    std::ofstream(dir.path() / "big.json") << "[" << std::string(2000, ' ') << "]";
    std::ofstream(dir.path() / "good.json") << R"({ "scenes": ["A"] })";
    fs::create_directories(dir.path() / "folder.json");
    std::string text, error;
    EXPECT_EQ(JsonFile::readText(dir.path() / "none.json", text, error), JsonFile::ReadStatus::Missing);
    EXPECT_EQ(error, (dir.path() / "none.json").string() + ": file not found");
    EXPECT_EQ(JsonFile::readText(dir.path() / "folder.json", text, error), JsonFile::ReadStatus::Unreadable);
    EXPECT_EQ(error, (dir.path() / "folder.json").string() + ": not a regular file");
    EXPECT_EQ(JsonFile::readText(dir.path() / "big.json", text, error, 1000), JsonFile::ReadStatus::TooLarge);
    EXPECT_NE(error.find("big.json: the file is larger than 1000 bytes"), std::string::npos) << error;
    auto good = JsonFile::load(dir.path() / "good.json", error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ((*good)["scenes"][0], "A");
}

TEST(JsonFile, ReadTurnsTypeAndRangeErrorsIntoTheFilesError) {
    const nlohmann::json document = nlohmann::json::parse(R"({ "name": 5, "list": [1] })");
    std::string error;
    // get throws a type error inside the callback; read catches it and returns false with the
    // message.
    EXPECT_FALSE(JsonFile::read("levels.json", error, [&] { (void)document["name"].get<std::string>(); }));
    EXPECT_EQ(error, "levels.json: type must be string, but is number");
    EXPECT_FALSE(JsonFile::read("levels.json", error, [&] { (void)document.at("list").at(3); }));
    EXPECT_EQ(error, "levels.json: array index 3 is out of range");
    int read = 0;
    EXPECT_TRUE(JsonFile::read("levels.json", error, [&] { read = document["list"][0].get<int>(); }));
    EXPECT_EQ(read, 1);
}

} // namespace
