#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Item.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Shop {

// The purchase confirmation of one master item for dia ("UI/Shop/ItemBuyConfPanel"): its
// picture, name, quantity and price, the player's dia before and after (in red when it would go
// below 0). Enter is offered exactly when the dia suffice, the shortage button exactly when not.
// NuvelaUi opens it through its base.
class ItemBuyConfPanel : public Utility::NuvelaUi::ItemBuyConfPanelBase {
public:
    static constexpr const char* TemplatePath = Utility::NuvelaUi::ItemBuyConfPanelPath;

    // Set by the template.
    struct Widgets {
        ui::Image* ImgItem = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtValue = nullptr;
        ui::RichText* TxtPrice = nullptr;
        ui::RichText* TxtDiaBefore = nullptr;
        ui::RichText* TxtDiaAfter = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The after-value's text: "#,0", between "<color=red>" and "</color>" when negative.
    static std::string AfterText(std::int32_t after);

protected:
    void ShowValueContents(const VxModule::Database::Held<VxModule::Database::Item>& item) override;

private:
    engine::Handle<ui::Image> _imgItem;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtValue;
    engine::Handle<ui::RichText> _txtPrice;
    engine::Handle<ui::RichText> _txtDiaBefore;
    engine::Handle<ui::RichText> _txtDiaAfter;
};

}  // namespace Selvora::Scripts::Shop
