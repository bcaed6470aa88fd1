#pragma once

#include "platform/engine/Name.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
struct MethodInfo;

// Delayed calls of reflected methods by name, due in scaled time. Each call is queued by the
// target's handle and looked up again when it runs, so a destroyed target's calls simply vanish.
class DelayedCalls {
public:
    // False (and a logged error) when the target's class has no such method taking no argument.
    bool schedule(Behaviour& target, Name method, double dueTime, double repeatRate);
    void cancel(const Behaviour& target, Name method);
    void cancelAll(const Behaviour& target);
    bool isPending(const Behaviour& target, Name method) const;
    bool isPending(const Behaviour& target) const;
    // Runs every call due at or before `now`, in due order (ties in the order they were asked for).
    void runDue(double now);
    std::size_t size() const { return pending_.size(); }

private:
    struct Call {
        double due;
        std::uint64_t sequence;
        ObjectRegistry::Handle target;
        const MethodInfo* method;
        Name name;
        double repeatRate;
        bool cancelled;
    };
    static bool earlier(const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    }
    // Unsorted; the due ones are picked out and sorted when their time comes.
    std::vector<Call> pending_;
    std::vector<Call> due_;
    double earliest_ = 0;
    std::uint64_t nextSequence_ = 1;
};

} // namespace engine
