/*
 * Connects the controller and clip reference fields of scene files to the animation library.
 * Checking and reading both look the name up in the current library, so whichever comes first
 * loads the asset and the other finds the stored result. Writing needs just the name.
 */
#include "platform/anim/AssetRefs.h"

#include "platform/anim/AnimationLibrary.h"

namespace engine {

namespace {

// Reports each line of the library's joined error text separately: "a\nb" gives two errors, "a"
// and "b".
void checkLines(const std::string& lines, CheckContext& c) {
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        c.error(lines.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

void Codec<anim::ControllerRef>::check(const Json& j, CheckContext& c) {
    if (j.is_null()) return;
    if (!j.is_string()) {
        c.error("expected a controller name, got " + detail::jsonKind(j));
        return;
    }
    std::string error;
    // The two-argument lookup does not log, so the problems appear just in the check results.
    if (!anim::AnimationLibrary::current().controller(j.get<std::string>(), error)) checkLines(error, c);
}

void Codec<anim::ControllerRef>::read(const Json& j, anim::ControllerRef& v, ReadContext&) {
    // Resetting first means a null field clears whatever the reference held before.
    v = {};
    if (!j.is_string()) return;
    v.name = j.get<std::string>();
    // The name is kept even if the asset fails to load, so write() still saves the reference.
    v.asset = anim::AnimationLibrary::current().controller(v.name);
}

Json Codec<anim::ControllerRef>::write(const anim::ControllerRef& v, WriteContext&) {
    return v.name.empty() ? Json(nullptr) : Json(v.name);
}

void Codec<anim::ClipRef>::check(const Json& j, CheckContext& c) {
    if (j.is_null()) return;
    if (!j.is_string()) {
        c.error("expected a clip name, got " + detail::jsonKind(j));
        return;
    }
    std::string error;
    if (!anim::AnimationLibrary::current().clip(j.get<std::string>(), error)) checkLines(error, c);
}

void Codec<anim::ClipRef>::read(const Json& j, anim::ClipRef& v, ReadContext&) {
    v = {};
    if (!j.is_string()) return;
    v.name = j.get<std::string>();
    // On failure this overload logs the problems and the clip stays null.
    v.clip = anim::AnimationLibrary::current().clip(v.name);
}

Json Codec<anim::ClipRef>::write(const anim::ClipRef& v, WriteContext&) {
    return v.name.empty() ? Json(nullptr) : Json(v.name);
}

} // namespace engine
