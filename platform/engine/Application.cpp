/*
 * Vets web and store addresses, hands them to the desktop's opener as child processes, and passes
 * on pause and focus changes. openURL puts each address through isAllowedURL, records it, and
 * launches only when real opening is switched on. Process ids stay in openers_ until reapOpeners
 * finds them finished, at a later launch or on destruction.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view allowedSchemes[] = {"http://", "https://", "market://"};

// Takes an unsigned char so that UTF-8 bytes from 0x80 up pass; as negative chars they would fall
// under the 0x20 test.
bool isForbiddenCharacter(unsigned char c) {
    return c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`';
}

} // namespace

std::string Application::printable(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Application::~Application() {
    reapOpeners();
}

bool Application::isAllowedURL(std::string_view url) {
    std::string_view rest;
    for (auto scheme : allowedSchemes) {
        if (url.substr(0, scheme.size()) == scheme) {
            rest = url.substr(scheme.size());
            break;
        }
    }
    if (rest.empty()) return false;
    for (unsigned char c : url)
        if (isForbiddenCharacter(c)) return false;
    // The host is what stands between the scheme and the path, less any "user@" and ":port".
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority.substr(0, authority.rfind(':'));
    if (!authority.empty() && authority.front() == '[') host = authority; // [::1]:8080
    return !host.empty() && host != "[]";
}

bool Application::openURL(std::string_view url) {
    if (!isAllowedURL(url)) {
        Log::logError("Application: refused to open \"" + printable(url) +
                      "\"; only http://, https:// and market:// addresses with a host are opened");
        return false;
    }
    // Recorded before the launch, so the address stays listed even when the opener fails to start.
    opened_.emplace_back(url);
    if (!opensForReal_) return true;

    reapOpeners();
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::logWarning("Application: could not start xdg-open for " + address + ": " + std::strerror(error));
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void Application::reapOpeners() {
    std::erase_if(openers_, [](int pid) {
        int status = 0;
        pid_t result = waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid gives 0 while the child still runs, which keeps its entry.
        return result != 0; // reaped, or no longer ours to wait for
    });
}

void Application::notifyPause(bool paused) {
    if (paused == paused_) return;
    // Stored before the callback, so isPaused() already gives the new state inside it.
    paused_ = paused;
    if (onPause) onPause(paused);
}

void Application::notifyFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (onFocus) onFocus(focused);
}

} // namespace engine
