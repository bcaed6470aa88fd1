/*
 * Turns each message into a LogEntry and passes it to the registered sinks and, unless silenced,
 * to standard error. The info, warning and error calls all end in write(), which reads the one
 * process-wide sink list that addSink(), removeSink() and setQuiet() change. LogCapture is a sink
 * tied to an object's lifetime, with queries over the entries it has gathered.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

struct SinkList {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool quiet = false;
};

SinkList& sinkList() {
    static SinkList list;
    return list;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void Log::log(std::string_view message) {
    write(LogLevel::Info, message);
}
void Log::logWarning(std::string_view message) {
    write(LogLevel::Warning, message);
}
void Log::logError(std::string_view message) {
    write(LogLevel::Error, message);
}

void Log::write(LogLevel level, std::string_view message) {
    auto& list = sinkList();
    LogEntry entry{level, std::string(message)};
    // Quiet takes effect only while a sink is installed; with none, the line would be lost.
    if (list.sinks.empty() || !list.quiet) std::cerr << prefix(level) << entry.message << '\n';
    // A sink may add or remove sinks while it runs, so walk a copy.
    auto sinks = list.sinks;
    // A sink removed during this loop still gets this entry; one added during it does not.
    for (auto& [id, sink] : sinks)
        sink(entry);
}

int Log::addSink(Sink sink) {
    auto& list = sinkList();
    int id = list.nextId++;
    list.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    auto& sinks = sinkList().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](auto& s) { return s.first == id; }),
                sinks.end());
}

void Log::setQuiet(bool quiet) {
    sinkList().quiet = quiet;
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at one address and the destructor must remove
    // the sink.
    sink_ = Log::addSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::removeSink(sink_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

// An entry counts once however often the text occurs in it; empty text matches every entry.
int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace engine
