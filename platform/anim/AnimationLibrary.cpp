/*
 * Looks up clips and controllers by name, reading each JSON file on the first request and
 * answering later requests from a slot in a map. A slot holds either the asset or the error text,
 * so a failure is remembered just as a success is. Loading a controller goes back through the clip
 * lookup of the same library, which fills the clip map on the way. The one-argument lookups build
 * on the two-argument ones and add logging. Assets added from code overwrite slots directly.
 */
#include "platform/anim/AnimationLibrary.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/Log.h"

#include <cctype>

namespace anim {

namespace {

// Names become part of a file path, so this keeps them inside the content folder. "Horse/Gallop"
// passes; "/Gallop", "Horse/", "a//b" and "../x" fail. Two dots in a row fail anywhere, so "a..b"
// is refused too.
bool isAssetName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.back() == '/') return false;
    // The cast matters because std::isalnum has undefined behaviour for negative char values,
    // which bytes outside ASCII can give.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.' ||
              c == '/'))
            return false;
    return name.find("..") == std::string_view::npos && name.find("//") == std::string_view::npos;
}

// Without an engine, files come from the default content directory, so lookups also work in a
// process that never starts one.
engine::Assets currentAssets() {
    return engine::Engine::exists() ? engine::Engine::current().assets()
                                    : engine::Assets(engine::Assets::defaultContentDir());
}

// Caps the text at 50 messages: 53 errors give 50 lines and then "… and 3 more".
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < 50; ++i)
        out += (i ? "\n" : "") + lines[i];
    if (lines.size() > 50) out += "\n… and " + std::to_string(lines.size() - 50) + " more";
    return out;
}

} // namespace

AnimationLibrary& AnimationLibrary::current() {
    if (engine::Engine::exists()) return install(engine::Engine::current()).library();
    // This instance is separate from the library an engine owns, so assets added here are not
    // found once an engine exists.
    static AnimationLibrary shared;
    return shared;
}

// A failed load is stored as well, so a corrected file is not read again until clear() or
// addClip() replaces the slot.
std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view name, std::string& error) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Slot<AnimationClip> slot;
        const std::string file = "animations/" + std::string(name) + ".json";
        if (!isAssetName(name)) {
            slot.error = "\"" + std::string(name) + "\" is not a clip name";
        } else if (auto json = currentAssets().loadJson(file, slot.error)) {
            std::vector<std::string> errors;
            std::string thrown;
            // If fromJson throws, the assignment to slot.asset never happens; the slot stays null
            // and the thrown message joins the errors already collected.
            if (!engine::JsonFile::read(file, thrown, [&] {
                    slot.asset = AnimationClip::fromJson(*json, std::string(name), file, errors);
                }))
                errors.push_back(thrown);
            slot.error = joinLines(errors);
        }
        // Keeps the rule that a null asset comes with a non-empty error, even when the loader
        // reported nothing.
        if (!slot.asset && slot.error.empty()) slot.error = file + ": could not be read";
        it = clips_.emplace(std::string(name), std::move(slot)).first;
    }
    error = it->second.error;
    return it->second.asset;
}

std::shared_ptr<const ControllerAsset> AnimationLibrary::controller(std::string_view name,
                                                                    std::string& error) {
    auto it = controllers_.find(name);
    if (it == controllers_.end()) {
        Slot<ControllerAsset> slot;
        const std::string file = "animators/" + std::string(name) + ".json";
        if (!isAssetName(name)) {
            slot.error = "\"" + std::string(name) + "\" is not a controller name";
        } else if (auto json = currentAssets().loadJson(file, slot.error)) {
            std::vector<std::string> errors;
            // Clips named by the controller resolve through this library, so they are cached and
            // shared with direct clip() calls.
            ControllerAsset::ClipLookup lookup = [this](const std::string& n, std::string& e) {
                return clip(n, e);
            };
            std::string thrown;
            if (!engine::JsonFile::read(file, thrown, [&] {
                    slot.asset = ControllerAsset::fromJson(*json, std::string(name), file, lookup, errors);
                }))
                errors.push_back(thrown);
            slot.error = joinLines(errors);
        }
        if (!slot.asset && slot.error.empty()) slot.error = file + ": could not be read";
        it = controllers_.emplace(std::string(name), std::move(slot)).first;
    }
    error = it->second.error;
    return it->second.asset;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view name) {
    std::string error;
    auto c = clip(name, error);
    // The find cannot miss, because the two-argument call leaves a slot behind even on failure.
    // The logged flag lives in that slot, so clear() also lets the message be logged again.
    auto& slot = clips_.find(name)->second;
    if (!c && !slot.logged) {
        slot.logged = true;
        engine::Log::logError("Animation clip \"" + std::string(name) + "\": " + error);
    }
    return c;
}

std::shared_ptr<const ControllerAsset> AnimationLibrary::controller(std::string_view name) {
    std::string error;
    auto c = controller(name, error);
    auto& slot = controllers_.find(name)->second;
    if (!c && !slot.logged) {
        slot.logged = true;
        engine::Log::logError("Animation controller \"" + std::string(name) + "\": " + error);
    }
    return c;
}

void AnimationLibrary::addClip(std::shared_ptr<const AnimationClip> clip) {
    // The name is copied first because the next statement moves the pointer away. An existing slot
    // of that name, including a remembered failure, is replaced; holders of the old asset keep it
    // alive through their own pointers.
    std::string name = clip->name();
    clips_[name] = Slot<AnimationClip>{std::move(clip), {}, false};
}

void AnimationLibrary::addController(std::shared_ptr<const ControllerAsset> controller) {
    std::string name = controller->name;
    controllers_[name] = Slot<ControllerAsset>{std::move(controller), {}, false};
}

std::shared_ptr<const ControllerAsset>
AnimationLibrary::addController(std::string_view name, std::string_view jsonText, std::string& error) {
    const std::string file = "animators/" + std::string(name) + ".json";
    auto json = engine::JsonFile::parse(jsonText, file, error);
    // Text that does not parse leaves the library as it was, including any controller already
    // stored under this name.
    if (!json) return nullptr;
    std::vector<std::string> errors;
    ControllerAsset::ClipLookup lookup = [this](const std::string& n, std::string& e) { return clip(n, e); };
    std::shared_ptr<ControllerAsset> asset;
    std::string thrown;
    if (!engine::JsonFile::read(file, thrown, [&] {
            asset = ControllerAsset::fromJson(*json, std::string(name), file, lookup, errors);
        })) {
        asset.reset();
        errors.push_back(thrown);
    }
    error = joinLines(errors);
    // Only a controller that was built gets stored; on failure an earlier one of the same name
    // stays in place.
    if (asset) addController(asset);
    return asset;
}

// Assets added from code are dropped too, and later lookups go to the content folder. Pointers
// already handed out stay valid.
void AnimationLibrary::clear() {
    clips_.clear();
    controllers_.clear();
}

} // namespace anim
