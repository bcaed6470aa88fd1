/*
 * Checks which addresses the application agrees to open, how it hands them to the system's opener,
 * and how it reports pause and focus changes. An address is first judged by scheme, host and
 * characters, then recorded, and launched only when real opening is switched on. For the launch
 * tests a script takes the opener's place and writes down the arguments it was given. It is found
 * through PATH, so PATH must be changed before an address is opened.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;
using engine::Application;

namespace {

// Points PATH at a folder holding a stand-in opener for the life of the object.
class FakeOpener {
public:
    explicit FakeOpener(const fs::path& folder, bool install = true) : record_(folder / "opened.txt") {
        const char* path = std::getenv("PATH");
        hadPath_ = path != nullptr;
        if (path) oldPath_ = path;
        if (install) {
            const fs::path script = folder / "xdg-open";
            // The script writes the number of its arguments and then each one on its own line, so
            // an address that was split would show as a count above one.
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record_.string()
                                  << "'\n";
            // Without the execute permission the script could not be started by name.
            fs::permissions(script, fs::perms::owner_all);
        }
        // PATH is replaced, not extended, so a real opener on the machine cannot be found. With
        // install false, nothing can be found at all.
        setenv("PATH", folder.c_str(), 1);
    }
    // A PATH that was not set before is unset again, since an empty value would not be the same
    // thing.
    ~FakeOpener() {
        if (hadPath_)
            setenv("PATH", oldPath_.c_str(), 1);
        else
            unsetenv("PATH");
    }
    // Waits for the opener that was started and returns the arguments it was given, one a line.
    std::string arguments() const {
        int status = 0;
        // The opener runs as a separate process, so reading its record at once could come too
        // early. The loop ends when waitpid returns -1 because no child is left.
        while (waitpid(-1, &status, 0) > 0) {
        }
        std::ifstream in(record_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path record_;
    std::string oldPath_;
    bool hadPath_ = false;
};

} // namespace

TEST(ApplicationTest, OnlyPlainWebAndStoreAddressesAreOpened) {
    // The refused cases fall into three groups: other schemes, addresses with no host (also when
    // just a port or a user name is given), and characters such as spaces, control characters and
    // quotes.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"market://details?id=com.example.sundown", true},
        {"https://user@example.com:8080/a?b=c#d", true},
        {"https://[::1]:8080/", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://user@/", false},
        {"market://", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\nx", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\"", false},
        {"https://example.com/'", false},
        {"https://example.com/`id`", false},
        {"-https://example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        // Real opening is not switched on here, so these cases test the decision and the record,
        // with no process started.
        Application app;
        EXPECT_EQ(Application::isAllowedURL(c.url), c.allowed);
        EXPECT_EQ(app.openURL(c.url), c.allowed);
        // A refused address is not recorded, and it logs exactly one error.
        EXPECT_EQ(app.openedURLs(), c.allowed ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.allowed ? 0 : 1);
        EXPECT_EQ(log.count("\n"), 0); // a refused address cannot forge log lines
    }
}

TEST(ApplicationTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    engine::testing::TempDir dir;
    FakeOpener opener(dir.path());
    // A shell would run the substitution and split at the separators.
    const std::string url = "https://example.com/$(touch${IFS}pwned);x|y&z=1";
    Application app;
    app.setOpensForReal(true);
    EXPECT_TRUE(app.openURL(url));
    // The count is 1 and the text is unchanged, so the address arrived whole and nothing in it was
    // expanded.
    EXPECT_EQ(opener.arguments(), "1\n" + url + "\n");
    EXPECT_EQ(app.openedURLs(), std::vector<std::string>{url});
}

TEST(ApplicationTest, MissingOpenerIsAWarningAndTheAddressIsStillRecorded) {
    engine::testing::TempDir dir;
    FakeOpener opener(dir.path(), /*install=*/false);
    engine::LogCapture log;
    Application app;
    app.setOpensForReal(true);
    // The address is allowed but cannot be launched. That gives false and a warning, not the error
    // of a refused address, and it still counts as opened in the record.
    EXPECT_FALSE(app.openURL("https://example.com"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(app.openedURLs(), std::vector<std::string>{"https://example.com"});
}

TEST(ApplicationTest, PauseAndFocusAreSentOncePerChange) {
    Application app;
    std::vector<bool> paused, focused;
    app.onPause = [&](bool p) { paused.push_back(p); };
    app.onFocus = [&](bool f) { focused.push_back(f); };
    // The application starts unpaused, so of the five calls only the first, third and fifth change
    // anything.
    for (bool p : {true, true, false, false, true})
        app.notifyPause(p);
    // The first call repeats the starting state and the third repeats the second, which leaves one
    // loss and one return of focus.
    for (bool f : {true, false, false, true})
        app.notifyFocus(f); // focused to begin with
    EXPECT_EQ(paused, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(focused, (std::vector<bool>{false, true}));
    EXPECT_TRUE(app.isPaused());
    EXPECT_TRUE(app.isFocused());
}
