#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The running application: quitting, opening web and store addresses, pause and focus.
class Application {
public:
    Application() = default;
    ~Application();

    // Ends the frame loop after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens an http, https or store ("market://") address with the desktop's opener (xdg-open),
    // started directly without a shell and never waited for. Other schemes, an empty host, and
    // addresses with whitespace, control characters or quotes are refused with a logged error and
    // not recorded. Every address let through is recorded in openedURLs(); in headless runs it is
    // only recorded. False when refused, or when the opener could not be started (a warning).
    bool openURL(std::string_view url);
    static bool isAllowedURL(std::string_view url);
    // `text` with control characters spelled out (\x0a), for logging an address as written without
    // letting it break or forge log lines.
    static std::string printable(std::string_view text);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    void setOpensForReal(bool real) { opensForReal_ = real; }

    // Sends onApplicationPause / onApplicationFocus to every active and enabled behaviour, once per
    // change of state.
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    bool isPaused() const { return paused_; }
    bool isFocused() const { return focused_; }
    // Set by the engine: how a notification reaches the behaviours.
    std::function<void(bool)> onPause;
    std::function<void(bool)> onFocus;

    // "Android" on phones; here the desktop.
    std::string platform() const { return "Linux"; }
    bool isHeadless() const { return !opensForReal_; }

private:
    bool quitRequested_ = false;
    bool opensForReal_ = false;
    bool paused_ = false;
    bool focused_ = true;
    std::vector<std::string> opened_;
    // Openers started and not yet reaped; collected without waiting so none lingers as a zombie.
    std::vector<int> openers_;
    void reapOpeners();
};

} // namespace engine
