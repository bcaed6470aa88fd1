#include "platform/ui/ValueChangedEvent.h"

#include <algorithm>

namespace ui {

int ValueChangedEvent::addListener(std::function<void(float)> listener) {
    const int id = nextId_++;
    code_.emplace_back(id, std::move(listener));
    return id;
}

void ValueChangedEvent::removeListener(int id) {
    std::erase_if(code_, [id](const auto& entry) { return entry.first == id; });
}

void ValueChangedEvent::removeAllListeners() {
    code_.clear();
}

void ValueChangedEvent::invoke(float value) const {
    sceneListeners.invoke();
    // A copy: a listener may add or remove listeners while we walk them.
    const auto listeners = code_;
    for (const auto& [id, listener] : listeners)
        if (listener) listener(value);
}

} // namespace ui
