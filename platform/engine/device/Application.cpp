/*
 * Holds the application's state for one engine, copying version, platform, build kind and data
 * path from its options at construction. Quitting is passed back to that engine, while links go to
 * a handler or, without one, to the log in shortened form.
 */
#include "platform/engine/device/Application.h"

#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"

namespace engine {

Application::Application(Engine& engine)
    : engine_(engine),
      version_(engine.options().Version),
      platform_(engine.options().Platform),
      debugBuild_(engine.options().DebugBuild),
      persistentDataPath_(engine.options().PersistentDataPath) {}

Application& Application::Current() { return Engine::Current().App(); }

// The code is stored before the request, so it is already readable once the engine knows of the
// quit.
void Application::Quit(int exitCode) {
    exitCode_ = exitCode;
    engine_.RequestQuit();
}

void Application::OpenURL(std::string_view url) {
    if (urlHandler_) {
        urlHandler_(url);
        return;
    }
    Debug::Log("OpenURL " + SchemeAndHost(url));
}

std::string Application::SchemeAndHost(std::string_view url) {
    const auto colon = url.find(':');
    const auto schemeOk = [&] {
        // A colon at 0 would mean an empty scheme; ruling it out first also guarantees that url[0]
        // exists.
        if (colon == std::string_view::npos || colon == 0 ||
            !std::isalpha(static_cast<unsigned char>(url[0])))
            return false;
        for (char c : url.substr(0, colon))
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
                return false;
        return true;
    };
    if (!schemeOk()) return "(not a URL)";
    const std::string scheme(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return scheme + ":";
    std::string_view authority = rest.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last '@' is taken, so a password that itself contains one is dropped whole.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    // A bracketed IPv6 host has colons of its own, so it is cut after ']' instead: "[::1]:80"
    // gives "[::1]". Without a ']', npos + 1 wraps to 0 and the host comes out empty.
    if (authority.starts_with('[')) {
        authority = authority.substr(0, authority.find(']') + 1);
    } else {
        authority = authority.substr(0, authority.find(':'));
    }
    return scheme + "://" + std::string(authority);
}

}  // namespace engine
