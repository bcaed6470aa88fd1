#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

#include <exception>
#include <string>

namespace engine {

// The boundary every callback into a component crosses: anything it throws is caught and logged as
// "<what> of <Type> on '<object>' failed: <reason>", and the caller goes on. Platform layers that
// call behaviours (physics contacts and the like) use it too.
template <class F> void guardedCall(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::logError(std::string(what) + " of " + c.type().name() + " on '" + c.gameObject().name() +
                      "' failed: " + e.what());
    } catch (...) {
        Log::logError(std::string(what) + " of " + c.type().name() + " on '" + c.gameObject().name() +
                      "' failed");
    }
}

} // namespace engine
