/*
 * Writes a text to whichever of two label types is found; the plain one is looked up only when no
 * rich one exists.
 */
#include "framework/presentation/ui/UiExtends.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

namespace Dravo::URP::Ui {

void UiExtends::SetText(const engine::Component& self, const std::string& text) {
    if (auto* rich = self.GetComponent<ui::RichText>()) {
        rich->SetText(text);
    } else if (auto* plain = self.GetComponent<ui::Text>()) {
        plain->SetText(text);
    }
}

void UiExtends::SetTextInChildren(const engine::Component& self, const std::string& text) {
    // Covers the whole subtree before any plain label is considered, so a rich label further down
    // wins over a plain one on the object itself.
    if (auto* rich = self.GetComponentInChildren<ui::RichText>(true)) {
        rich->SetText(text);
    } else if (auto* plain = self.GetComponentInChildren<ui::Text>(true)) {
        plain->SetText(text);
    }
}

}  // namespace Dravo::URP::Ui
