#include "content/shell/title/Title.h"

#include <string>

#include "content/shell/Layout.h"
#include "game/shell/terms/TermsPanel.h"
#include "game/shell/ui/LocalizeText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"

namespace Content::Shell::Title {

namespace {
using Selvora::Scripts::Ui::LocalizeText;
using Selvora::Scripts::Ui::TermsPanel;

// Sample legal texts; the shipped ones replace them.
void RegisterTexts(engine::Resources& resources) {
    const char* const names[] = {"content", "privacy", "shikin", "tokusyou", "exchange_precaution"};
    for (const char* name : names)
        resources.RegisterText(std::string(TermsPanel::TextFolder) + name, std::string("Sample text: ") + name);
}

void BuildTermsPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1400});
    auto& title = Layout::Label(root, "Title", {0, 620})->gameObject();
    auto* titleText = title.AddComponent<LocalizeText>();
    auto* message = Layout::Label(root, "Message", {0, 0}, {820, 1100});
    auto* close = Layout::Button(root, "CloseButton", {-220, -600});
    auto* caption = close->transform().Find("Text")->gameObject().AddComponent<LocalizeText>();
    caption->SetLocalizeKey("Cancel");
    auto* enter = Layout::Button(root, "EnterButton", {220, -600});
    enter->transform().Find("Text")->gameObject().AddComponent<LocalizeText>()->SetLocalizeKey("Ok");
    auto* panel = root.AddComponent<TermsPanel>();
    panel->SetCloseButton(close);
    panel->SetEnterButton(enter);
    panel->SetLocalizeTextClose(caption);
    panel->SetWidgets(titleText, message);
}
}  // namespace

void Register(engine::Engine& engine) {
    RegisterTexts(engine.Resources());
    engine.Resources().RegisterTemplate(TermsPanelPath, &BuildTermsPanel);
}

}  // namespace Content::Shell::Title
