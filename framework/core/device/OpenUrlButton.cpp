/*
 * Opens the configured link when the button is clicked, after a check of its scheme and first host
 * character.
 */
#include "framework/core/device/OpenUrlButton.h"

#include <cctype>

#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Utilities::Buttons {

bool OpenUrlButton::IsOpenable(std::string_view url) {
    static constexpr std::string_view Scheme = "https://";
    if (url.size() <= Scheme.size()) return false;
    for (std::size_t i = 0; i < Scheme.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(url[i])) != Scheme[i]) return false;
    }
    const char hostStart = url[Scheme.size()];
    return hostStart != '/' && hostStart != '?' && hostStart != '#';
}

void OpenUrlButton::Start() {
    ui::Button* button = button_.Get();
    if (button == nullptr) throw lang::NullReferenceException("OpenUrlButton: no button");
    // The callback captures this, so AddTo ties the subscription to the component's lifetime.
    button->OnClickAsObservable().Subscribe([this](rx::Unit) { OpenLink(); }).AddTo(*this);
}

bool OpenUrlButton::OpenLink() const {
    if (!IsOpenable(openUrl_)) {
        engine::Debug::LogWarning("OpenUrlButton: only https links are opened");
        return false;
    }
    engine::Application::Current().OpenURL(openUrl_);
    return true;
}

}  // namespace Dravo::Utilities::Buttons
