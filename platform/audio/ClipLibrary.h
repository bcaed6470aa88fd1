#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace audio {

// The sound clips of one content folder, found by name (<folder>/<name>.wav) and loaded on first
// use. A name that cannot be loaded (missing, corrupt, or not a valid clip name) logs one error
// naming the clip and the reason, and reads as null from then on.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    // The clip of that name, or null.
    ClipPtr find(std::string_view name);
    // Makes a clip built in code findable by its name (replacing a loaded one of the same name).
    void add(ClipPtr clip);
    // Whether the name has been looked up or added, found or not.
    bool isCached(std::string_view name) const { return clips_.count(std::string(name)) != 0; }

private:
    std::filesystem::path folder_;
    std::unordered_map<std::string, ClipPtr> clips_; // null: tried and failed
};

} // namespace audio
