#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/objects/Component.h"

namespace Dravo::Utilities::Buttons {

// Opens a link with the platform's opener. Only https links reach the opener: a link set in the
// content could otherwise start any scheme the device handles (mail, phone, intents, files).
// The button whose clicks call OpenLink is wired with the UI layer.
class OpenUrlButton : public engine::Component {
public:
    explicit OpenUrlButton(std::string openUrl = {}) : openUrl_(std::move(openUrl)) {}

    const std::string& OpenUrl() const { return openUrl_; }
    void SetOpenUrl(std::string openUrl) { openUrl_ = std::move(openUrl); }

    // Opens OpenUrl when it is an https link with a host; otherwise logs a warning (without the
    // link, which may carry ids) and opens nothing. Returns whether it was opened.
    bool OpenLink() const;

    // "https://" in any letter case followed by a host.
    static bool IsOpenable(std::string_view url);

private:
    std::string openUrl_;
};

}  // namespace Dravo::Utilities::Buttons
