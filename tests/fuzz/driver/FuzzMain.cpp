// The libFuzzer driver: one program for every target, chosen with --target=NAME (libFuzzer leaves
// flags that start with "--" to the program).
//
//   sundown_fuzz --list                            the targets' names, one a line
//   sundown_fuzz --target=scene --write-seeds=DIR  copies the target's seeds and corpus into DIR
//   sundown_fuzz --target=scene [libFuzzer flags] DIR…

#include "FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {
const fuzz::Target* target = nullptr;

int writeSeeds(const fuzz::Target& t, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    std::vector<fs::path> files = fuzz::seedFiles(t, fuzz::contentFolder());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fuzz::corpusFolder(t), ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    int copied = 0;
    for (const fs::path& file : files) {
        fs::path into = folder / (file.parent_path().filename().string() + "-" + file.filename().string());
        fs::copy_file(file, into, fs::copy_options::overwrite_existing, ec);
        copied += ec ? 0 : 1;
    }
    std::printf("%d seeds\n", copied);
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* seedsInto = nullptr;
    for (int i = 1; i < *argc; ++i) {
        std::string_view arg = (*argv)[i];
        if (arg == "--list") {
            for (const fuzz::Target& t : fuzz::targets())
                std::printf("%s\n", t.name);
            std::exit(0);
        }
        if (arg.rfind("--target=", 0) == 0) target = fuzz::find(arg.substr(9));
        if (arg.rfind("--write-seeds=", 0) == 0) seedsInto = (*argv)[i] + 14;
    }
    if (!target) {
        std::fprintf(stderr, "sundown_fuzz: name a target with --target=NAME (see --list)\n");
        std::exit(2);
    }
    if (seedsInto) std::exit(writeSeeds(*target, seedsInto));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
