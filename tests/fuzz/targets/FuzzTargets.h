#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One loader of outside data under fuzzing. `run` feeds it one input as the file's bytes; it must
// return normally for every input, whatever it holds: a crash, a sanitizer report or an exception
// that escapes is a finding.
struct Target {
    const char* name;
    void (*run)(std::string_view input);
    // Seeds from the content folder: paths relative to it; the file name may hold one '*'.
    std::vector<std::string> seeds;
};

// Every target. A new loader joins by adding a line to the table in FuzzTargets.cpp.
const std::vector<Target>& targets();
const Target* find(std::string_view name);

// The seed files of a target under `contentDir`, sorted.
std::vector<std::filesystem::path> seedFiles(const Target& target, const std::filesystem::path& contentDir);
// The committed corpus of a target: tests/fuzz/corpus/<name>/, seeds and inputs that once failed.
std::filesystem::path corpusFolder(const Target& target);
// The game's content folder.
std::filesystem::path contentFolder();

} // namespace fuzz
