/*
 * Connects each button of the list to one legal text and opens that text in a new panel made from
 * the template. The buttons and the template must be set before StartPopup, which wires only the
 * buttons it finds.
 */
#include "game/shell/terms/TermsListPanel.h"

#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Selvora::Scripts::Ui {

void TermsListPanel::SetWidgets(const Widgets& widgets) {
    _btnContents = widgets.BtnContents;
    _btnPrivacyPolicy = widgets.BtnPrivacyPolicy;
    _btnTokusyou = widgets.BtnTokusyou;
    _btnShikin = widgets.BtnShikin;
    _termPanelTemplate = widgets.TermPanelTemplate;
}

void TermsListPanel::StartPopup() {
    PopupContentsBase::StartPopup();
    const std::pair<engine::Handle<ui::Button>*, TermType> buttons[] = {
        {&_btnContents, TermType::Contents},
        {&_btnPrivacyPolicy, TermType::PrivacyPolicy},
        {&_btnTokusyou, TermType::Tokusyou},
        {&_btnShikin, TermType::Shikin},
    };
    // The term is copied into the callback because the table is local and gone by the time a
    // button is pressed.
    for (const auto& [button, term] : buttons)
        if (auto* shown = button->Get())
            shown->OnClickAsObservable().Subscribe([this, term = term](const rx::Unit&) { OpenTermPanel(term); }).AddTo(*this);
}

TermsPanel* TermsListPanel::OpenTermPanel(TermType type) {
    if (_termPanelTemplate == nullptr) {
        engine::Debug::LogError("TermsListPanel: there is no terms panel template");
        return nullptr;
    }
    // The panel becomes a sibling of the list, not its child.
    auto& object = engine::Instantiate(*_termPanelTemplate, transform().parent());
    auto* panel = object.GetComponent<TermsPanel>();
    if (panel == nullptr) {
        engine::Debug::LogError("TermsListPanel: the terms panel template has no TermsPanel");
        // Without this the unusable copy would stay in the scene.
        engine::Destroy(&object);
        return nullptr;
    }
    object.transform().SetLocalScale({1, 1, 1});
    panel->ValueProperty.SetValueAndForceNotify(type);
    // Turning enter off is what makes the text read-only here.
    panel->IsEnableEnter.SetValueAndForceNotify(false);
    return panel;
}

}  // namespace Selvora::Scripts::Ui
