#pragma once

#include "game/shell/terms/TermsPanel.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/Unit.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The menu's list of legal texts: one button per text, each opening it read-only over the list.
class TermsListPanel : public PopupContentsBase<rx::Unit> {
public:
    using TermType = TermsPanel::TermType;

    // Opens the text over the list with only its close button; null (logged) without a template.
    TermsPanel* OpenTermPanel(TermType type);

    struct Widgets {
        ui::Button* BtnContents = nullptr;
        ui::Button* BtnPrivacyPolicy = nullptr;
        ui::Button* BtnTokusyou = nullptr;
        ui::Button* BtnShikin = nullptr;
        const engine::Template* TermPanelTemplate = nullptr;
    };
    // Set by the template.
    void SetWidgets(const Widgets& widgets);

protected:
    void StartPopup() override;

private:
    engine::Handle<ui::Button> _btnContents;
    engine::Handle<ui::Button> _btnPrivacyPolicy;
    engine::Handle<ui::Button> _btnTokusyou;
    engine::Handle<ui::Button> _btnShikin;
    const engine::Template* _termPanelTemplate = nullptr;
};

}  // namespace Selvora::Scripts::Ui
