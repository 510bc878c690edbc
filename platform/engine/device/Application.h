#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/device/InternetReachability.h"
#include "platform/engine/device/RuntimePlatform.h"

namespace engine {

class Engine;

// The application and the device it runs on. Values that a device would report are settable
// here so that tests and the headless client can stand in for one.
class Application {
public:
    using UrlHandler = std::function<void(std::string_view url)>;

    explicit Application(Engine& engine);
    static Application& Current();

    const std::string& version() const { return version_; }
    RuntimePlatform platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    bool isDebugBuild() const { return debugBuild_; }

    // The main loop stops after the current frame; the client exits with `exitCode`.
    void Quit(int exitCode = 0);
    int exitCode() const { return exitCode_; }

    // Opens a link or a "mailto:" address through the handler. The default headless handler logs
    // the URL's scheme and host only: paths, queries, user names and passwords may carry ids or
    // tokens, and a mail address or body carries the player's details.
    void OpenURL(std::string_view url);
    // Null restores the default handler.
    void SetUrlHandler(UrlHandler handler) { urlHandler_ = std::move(handler); }
    // "https://user:pw@host:8080/p?q" -> "https://host"; "mailto:a@b?body=x" -> "mailto:";
    // text without a scheme -> "(not a URL)".
    static std::string SchemeAndHost(std::string_view url);

    const std::string& clipboard() const { return clipboard_; }
    void SetClipboard(std::string text) { clipboard_ = std::move(text); }

    InternetReachability internetReachability() const { return reachability_; }
    void SetInternetReachability(InternetReachability r) { reachability_ = r; }

    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }

    const std::string& deviceModel() const { return deviceModel_; }
    void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    const std::string& operatingSystem() const { return operatingSystem_; }
    void SetOperatingSystem(std::string os) { operatingSystem_ = std::move(os); }
    const std::string& systemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }

private:
    Engine& engine_;
    std::string version_;
    RuntimePlatform platform_;
    bool debugBuild_;
    std::filesystem::path persistentDataPath_;
    UrlHandler urlHandler_;
    std::string clipboard_;
    int exitCode_ = 0;
    InternetReachability reachability_ = InternetReachability::ViaLocalArea;
    std::string deviceModel_ = "Headless";
    std::string operatingSystem_ = "Headless OS";
    std::string systemLanguage_ = "Japanese";
};

}  // namespace engine
