/*
 * Gives tests a behaviour whose callbacks append "label.event" lines to one static list, so the
 * order of calls across several objects can be read back. Nothing here empties that list, so a
 * test that reads it must clear it first. Scene files can name the types once registerRecorders
 * has run, and describe is what exposes the label and the four callable methods by name.
 */
#pragma once

// Behaviours for engine tests that write what happens to them into a shared journal.

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

namespace enginetest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Behaviour {
public:
    std::string label = "r";
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void Ping() { note("Ping"); }
    void Say(const std::string& what) { note("Say " + what); }
    void Count(int n) { note("Count " + std::to_string(n)); }
    // The cast cuts off what follows the first decimal: 2 is noted as "Scale 20", 0.25 as "Scale
    // 2".
    void Scale(float f) { note("Scale " + std::to_string(static_cast<int>(f * 10))); }
    void note(const std::string& what) { journal().push_back(label + "." + what); }

    static void describe(engine::TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label)
            .method("Ping", &Recorder::Ping)
            .method("Say", &Recorder::Say)
            .method("Count", &Recorder::Count)
            .method("Scale", &Recorder::Scale);
    }
};

// Sorted before default-order behaviours.
class EarlyRecorder : public Recorder {
public:
    static constexpr int executionOrder = -100;
};

inline void registerRecorders() {
    engine::registerType<Recorder>("Recorder");
    engine::registerType<EarlyRecorder>("EarlyRecorder");
}

// The journal lines that contain `text`, in order.
inline std::vector<std::string> linesWith(const std::string& text) {
    // The search covers the whole line, label included, and an empty text matches every line.
    std::vector<std::string> out;
    for (auto& l : journal())
        if (l.find(text) != std::string::npos) out.push_back(l);
    return out;
}

} // namespace enginetest
