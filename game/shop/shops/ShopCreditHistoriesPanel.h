#pragma once

#include <cstdint>

#include "game/data/manager/Held.h"
#include "game/data/users/UserDiaHistoryData.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Shop {

// The player's dia history, one server page at a time. A page that fails to come keeps the rows
// shown; the page number then holds what was asked until an answer names its own.
class ShopCreditHistoriesPanel
    : public Ui::PopupContentsBase<VxModule::Database::Held<VxModule::Database::Users::UserDiaHistoryData>> {
public:
    struct Widgets {
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* ShopCreditHistoriesRowTemplate = nullptr;
        ui::Button* BtnPrev = nullptr;
        ui::RichText* TxtPage = nullptr;
        ui::Button* BtnNext = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    std::int32_t Page() const { return _page; }
    void HistoryRequest();

protected:
    void StartPopup() override;
    void ShowValueContents(const VxModule::Database::Held<VxModule::Database::Users::UserDiaHistoryData>& page) override;

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _shopCreditHistoriesRowTemplate = nullptr;
    engine::Handle<ui::Button> _btnPrev;
    engine::Handle<ui::RichText> _txtPage;
    engine::Handle<ui::Button> _btnNext;
    std::int32_t _page = 1;
};

}  // namespace Selvora::Scripts::Shop
