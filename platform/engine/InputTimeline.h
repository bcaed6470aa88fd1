#pragma once

#include "platform/engine/Input.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A scripted input source read from JSON:
//
//   { "events": [
//       { "at": 1.0, "axis": "Horizontal", "value": 1 },
//       { "at": 1.5, "button": "Fire1", "held": true },
//       { "at": 1.6, "button": "Fire1", "held": false },
//       { "at": 2.0, "key": "Escape", "held": true },
//       { "at": 2.5, "pointer": [640, 360], "mouse": 0, "held": true },
//       { "at": 2.8, "pointer": [100, 200] },
//       { "at": 3.0, "press": "Canvas/PausePanel/Resume" } ] }
//
// Times are real seconds since start-up. Each event applies once, in time order (events at the same
// time keep their order in the file). An event names exactly one of "axis" (with "value"),
// "button", "key" or "mouse" (with "held"), "press", or only a "pointer"; "pointer" may also go
// with any other kind and is applied first. Unknown fields are errors, so a misspelt field never
// silently does nothing.
class InputTimeline final : public InputSource {
public:
    struct Event {
        double at = 0;
        enum class Kind { Axis, Button, Key, Mouse, Press, Pointer } kind = Kind::Axis;
        std::string name;
        float value = 0;
        bool held = false;
        int mouseButton = 0;
        std::optional<Vector2> pointer;
    };

    // Null, with `error` set to a message naming the file and event, for unreadable or malformed data.
    static std::unique_ptr<InputTimeline> load(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<InputTimeline> parse(const std::string& text, std::string& error);

    void feed(Input& input, double realTime) override;
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    static std::unique_ptr<InputTimeline> parseNamed(const std::string& text, const std::string& source,
                                                     std::string& error);

    std::vector<Event> events_;
    std::size_t next_ = 0;
};

} // namespace engine
