/*
 * Turns a JSON script of input events into a time-ordered list and plays it into the input state
 * as real time passes. Loading from a file and parsing from text meet in one routine, which checks
 * the document, reads each event strictly and sorts the result. Any bad event rejects the whole
 * timeline with a message giving its position. Playback then moves a cursor forward through the
 * sorted list, so each event is applied once.
 */
#include "platform/engine/InputTimeline.h"

#include "platform/engine/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
using nlohmann::json;

namespace {

// Thrown by the readers below with only the reason. parseNamed catches it and puts the source and
// event index in front, so the helpers need not know where they are.
struct EventError {
    std::string message;
};

// The result refers into the event, so it is valid only as long as the parsed document.
const json& field(const json& event, const char* name) {
    auto it = event.find(name);
    if (it == event.end()) throw EventError{std::string("needs \"") + name + "\""};
    return *it;
}

// A timeline is written by hand or recorded; a few megabytes is a long one.
constexpr JsonLimits timelineLimits{16u * 1024u * 1024u, 8};

// The range is checked as a double before narrowing: 1e39 is finite as a double but beyond the
// largest float, about 3.4e38, so it is refused rather than converted.
float finiteNumber(const json& value, const char* name) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) ||
        std::fabs(value.get<double>()) > double(std::numeric_limits<float>::max()))
        throw EventError{std::string("\"") + name + "\" must be a number"};
    return value.get<float>();
}

// Strict on purpose of type: 1 or "true" is refused, only a JSON true or false passes.
bool boolean(const json& event) {
    const json& held = field(event, "held");
    if (!held.is_boolean()) throw EventError{"\"held\" must be true or false"};
    return held.get<bool>();
}

std::string name(const json& value, const char* field) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw EventError{std::string("\"") + field + "\" must be a non-empty text"};
    return value.get<std::string>();
}

InputTimeline::Event readEvent(const json& item) {
    using Kind = InputTimeline::Event::Kind;
    if (!item.is_object()) throw EventError{"must be an object"};
    // A new event field has to be added here as well, or every event using it is rejected as
    // unknown.
    static const char* const known[] = {"at",    "axis", "value", "button", "key",
                                        "mouse", "held", "press", "pointer"};
    for (const auto& [key, value] : item.items()) {
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            throw EventError{"unknown field \"" + key + "\""};
    }

    InputTimeline::Event event;
    const json& at = field(item, "at");
    if (!at.is_number() || !std::isfinite(at.get<double>()) || at.get<double>() < 0)
        throw EventError{"\"at\" must be a number of seconds, 0 or more"};
    event.at = at.get<double>();

    // Read apart from the kinds below, because a pointer may accompany any of them.
    if (auto it = item.find("pointer"); it != item.end()) {
        if (!it->is_array() || it->size() != 2) throw EventError{"\"pointer\" must be [x, y]"};
        event.pointer = Vector2{finiteNumber((*it)[0], "pointer"), finiteNumber((*it)[1], "pointer")};
    }

    // The chain below takes the first kind it finds, so an event with both "axis" and "key" would
    // quietly lose its key. Counting first, which gives 2 here, turns that into an error. The
    // pointer is left out of the count because it may be combined.
    int kinds = 0;
    for (const char* kind : {"axis", "button", "key", "mouse", "press"})
        kinds += item.contains(kind) ? 1 : 0;
    if (kinds > 1)
        throw EventError{"names more than one of \"axis\", \"button\", \"key\", \"mouse\", \"press\""};

    if (auto it = item.find("axis"); it != item.end()) {
        event.kind = Kind::Axis;
        event.name = name(*it, "axis");
        event.value = finiteNumber(field(item, "value"), "value");
    } else if (auto it = item.find("button"); it != item.end()) {
        event.kind = Kind::Button;
        event.name = name(*it, "button");
        event.held = boolean(item);
    } else if (auto it = item.find("key"); it != item.end()) {
        event.kind = Kind::Key;
        event.name = name(*it, "key");
        event.held = boolean(item);
    } else if (auto it = item.find("mouse"); it != item.end()) {
        event.kind = Kind::Mouse;
        // Compared as a 64-bit value before the conversion to int, so a huge number cannot shrink
        // into a valid button. A fraction such as 1.0 is refused too.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
            it->get<std::int64_t>() >= Input::mouseButtonCount)
            throw EventError{"\"mouse\" must be 0, 1 or 2"};
        event.mouseButton = it->get<int>();
        event.held = boolean(item);
    } else if (auto it = item.find("press"); it != item.end()) {
        event.kind = Kind::Press;
        event.name = name(*it, "press");
    } else if (event.pointer) {
        event.kind = Kind::Pointer;
    } else {
        throw EventError{"names none of \"axis\", \"button\", \"key\", \"mouse\", \"press\", \"pointer\""};
    }

    // Fields that belong to another kind are as likely a mistake as a misspelt one.
    bool takesValue = event.kind == Kind::Axis;
    // For example, a "press" event with "held" is rejected here, though both names are known
    // fields.
    bool takesHeld = event.kind == Kind::Button || event.kind == Kind::Key || event.kind == Kind::Mouse;
    if (!takesValue && item.contains("value")) throw EventError{"\"value\" only goes with \"axis\""};
    if (!takesHeld && item.contains("held"))
        throw EventError{"\"held\" only goes with \"button\", \"key\" or \"mouse\""};
    return event;
}

} // namespace

std::unique_ptr<InputTimeline> InputTimeline::load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    // The size limit applies while reading, before any parsing. On failure the reader's message is
    // kept and only extended.
    if (JsonFile::readText(file, text, error, timelineLimits.maximumBytes) != JsonFile::ReadStatus::Ok) {
        error += " (the input timeline)";
        return nullptr;
    }
    return parseNamed(text, file.string(), error);
}

// Text without a file gets a fixed source name, so its errors read like "input timeline:
// events[2]: ...".
std::unique_ptr<InputTimeline> InputTimeline::parse(const std::string& text, std::string& error) {
    return parseNamed(text, "input timeline", error);
}

std::unique_ptr<InputTimeline> InputTimeline::parseNamed(const std::string& text, const std::string& source,
                                                         std::string& error) {
    auto parsed = JsonFile::parse(text, source, error, timelineLimits);
    if (!parsed) return nullptr;
    const json& document = *parsed;
    if (!document.is_object() || !document.contains("events") || !document["events"].is_array()) {
        error = source + ": needs an object with an \"events\" array";
        return nullptr;
    }

    auto timeline = std::make_unique<InputTimeline>();
    const json& events = document["events"];
    timeline->events_.reserve(events.size());
    for (std::size_t index = 0; index < events.size(); ++index) {
        const std::string place = source + ": events[" + std::to_string(index) + "]";
        try {
            // An event can fail in two ways: read returns false with the error already filled in,
            // or an EventError reaches the catch below, which composes the message. Both drop the
            // events read so far.
            if (!JsonFile::read(place, error, [&] { timeline->events_.push_back(readEvent(events[index])); }))
                return nullptr;
        } catch (const EventError& e) {
            error = place + ": " + e.message;
            return nullptr;
        }
    }
    // Playback stops at the first event still in the future, so the list must be in time order.
    // The sort is stable so that a press and a release both at 1.5 keep their written order;
    // swapped, the button would stay held.
    std::stable_sort(timeline->events_.begin(), timeline->events_.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
    return timeline;
}

void InputTimeline::feed(Input& input, double realTime) {
    // Applies everything that has come due since the last call. With events at 1.0, 1.5 and 1.6, a
    // first call at 1.55 applies two and leaves the third for a later frame. An event at exactly
    // the current time is due.
    while (next_ < events_.size() && events_[next_].at <= realTime) {
        const Event& event = events_[next_++];
        // The position goes first, so a mouse press in the same event happens at its new place.
        if (event.pointer) input.setPointer(*event.pointer);
        switch (event.kind) {
        case Event::Kind::Axis:
            input.setAxis(event.name, event.value);
            break;
        case Event::Kind::Button:
            input.setButton(event.name, event.held);
            break;
        case Event::Kind::Key:
            input.setKey(event.name, event.held);
            break;
        case Event::Kind::Mouse:
            input.setMouseButton(event.mouseButton, event.held);
            break;
        case Event::Kind::Press:
            input.pressByPath(event.name);
            break;
        // Nothing is left to do, as the position was set before the switch.
        case Event::Kind::Pointer:
            break;
        }
    }
}

} // namespace engine
