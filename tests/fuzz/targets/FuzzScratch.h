#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

// A folder of this process's own for loaders that only read files, emptied on exit.
const std::filesystem::path& scratchFolder();
// Writes `bytes` to scratchFolder()/<relative> (folders created) and returns the path.
std::filesystem::path writeScratch(const std::filesystem::path& relative, std::string_view bytes);

} // namespace fuzz
