#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::Utilities::Buttons {

// A button that opens a link with the platform's opener. Only https links reach the opener: a
// link set in the content could otherwise start any scheme the device handles (mail, phone,
// intents, files).
class OpenUrlButton : public engine::Component {
public:
    explicit OpenUrlButton(std::string openUrl = {}, ui::Button* button = nullptr)
        : openUrl_(std::move(openUrl)), button_(button) {}

    const std::string& OpenUrl() const { return openUrl_; }
    void SetOpenUrl(std::string openUrl) { openUrl_ = std::move(openUrl); }

    // Opens OpenUrl when it is an https link with a host; otherwise logs a warning (without the
    // link, which may carry ids) and opens nothing. Returns whether it was opened.
    bool OpenLink() const;

    // "https://" in any letter case followed by a host.
    static bool IsOpenable(std::string_view url);

protected:
    // Each click of the button opens the link, for as long as this component lives.
    void Start() override;

private:
    std::string openUrl_;
    engine::Handle<ui::Button> button_;
};

}  // namespace Dravo::Utilities::Buttons
