#pragma once

#include <optional>
#include <string>

#include "framework/presentation/ui/UiExtends.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog::detail {

using ReactiveText = rx::ReactiveProperty<std::optional<std::string>>;

// The label follows the text, an absent text clearing it; no label, no binding.
inline void BindText(const ReactiveText& text, ui::RichText* label, rx::CompositeDisposable& owner) {
    if (label == nullptr) return;
    const engine::Handle<ui::RichText> target(label);
    text.Subscribe([target](const std::optional<std::string>& value) {
            if (auto* shown = target.Get()) shown->SetText(value.value_or(std::string()));
        })
        .AddTo(owner);
}

// The same for the first label inside the button.
inline void BindButtonText(const ReactiveText& text, ui::Button& button, rx::CompositeDisposable& owner) {
    const engine::Handle<ui::Button> target(button);
    text.Subscribe([target](const std::optional<std::string>& value) {
            if (auto* shown = target.Get())
                Ui::UiExtends::SetTextInChildren(*shown, value.value_or(std::string()));
        })
        .AddTo(owner);
}

}  // namespace Dravo::URP::DIalog::detail
