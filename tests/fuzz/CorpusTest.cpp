// Every fuzz target's corpus as an ordinary test: the seeds from content/ and every committed input
// (tests/fuzz/corpus/<target>/, including those that once made a loader fail) must load or be
// refused without a crash, a sanitizer report or an exception.

#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class Corpus : public ::testing::TestWithParam<const char*> {};

TEST_P(Corpus, EveryInputIsLoadedOrRefusedCleanly) {
    const fuzz::Target& target = *fuzz::find(GetParam());
    std::vector<fs::path> files = fuzz::seedFiles(target, fuzz::contentFolder());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fuzz::corpusFolder(target), ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    EXPECT_FALSE(files.empty()) << "no seeds for " << target.name;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        try {
            target.run(bytes.str());
        } catch (const std::exception& e) {
            ADD_FAILURE() << file << ": " << e.what();
        } catch (...) {
            ADD_FAILURE() << file << ": an exception escaped";
        }
    }
}

std::vector<const char*> names() {
    std::vector<const char*> out;
    for (const fuzz::Target& t : fuzz::targets())
        out.push_back(t.name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Targets, Corpus, ::testing::ValuesIn(names()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
