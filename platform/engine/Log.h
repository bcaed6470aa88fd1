#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// The debug log. Every line goes to the sinks in the order they were added; with no sink it goes to
// standard error. Tests capture it with a LogCapture.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void log(std::string_view message);
    static void logWarning(std::string_view message);
    static void logError(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    // Adds a sink and returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);

    // When false (the default), lines also go to standard error even with sinks installed.
    static void setQuiet(bool quiet);
};

// Records every log line while it lives; used by tests and the headless runner.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    int count(LogLevel level) const;
    void clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sink_ = 0;
};

} // namespace engine
