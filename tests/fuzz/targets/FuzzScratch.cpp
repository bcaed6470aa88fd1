/*
 * Keeps one temporary folder per process, made on first use and removed when static objects are
 * destroyed. The process id in its name keeps parallel runs apart.
 */
#include "FuzzScratch.h"

#include <fstream>
#include <memory>
#include <unistd.h>

namespace fuzz {
namespace fs = std::filesystem;

namespace {
struct Scratch {
    fs::path path;
    Scratch() {
        path = fs::temp_directory_path() / ("sundown-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~Scratch() {
        // The error code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};
} // namespace

const fs::path& scratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

fs::path writeScratch(const fs::path& relative, std::string_view bytes) {
    const fs::path file = scratchFolder() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

} // namespace fuzz
