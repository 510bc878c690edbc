#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Exchange {

// The exchange shops the server offers, one row each; a row fetches its shop's lines and opens
// them. The list is fetched on every entry.
class ExchangeScene : public engine::Component {
public:
    struct Widgets {
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* ExchangeListRow = nullptr;
        ui::Button* PrecautionButton = nullptr;
        // A panel whose component is a PopupContentsBase over Nuvela::TermType (the legal texts).
        const engine::Template* TermPanel = nullptr;
        engine::Transform* ContentsMenuParent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    static void MoveToExchangeItem(std::int32_t exchangeId);
    static void MoveToHome();
    void OpenTermPanel(std::int32_t termType);

protected:
    void Start() override;

private:
    void ShowList();
    void RequestLines(std::int32_t exchangeId);

    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _exchangeListRow = nullptr;
    engine::Handle<ui::Button> _precautionButton;
    const engine::Template* _termPanelTemplate = nullptr;
    engine::Handle<engine::Transform> _contentsMenuParent;
};

}  // namespace Selvora::Scripts::Exchange
