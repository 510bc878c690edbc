#pragma once

#include <cstdint>
#include <string>

#include "game/data/manager/Held.h"
#include "game/data/master/items/Avatar.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Shop {

// One costume of the costume shop: its picture, price and category; enter (offered only when the
// player can pay) buys it.
class ShopDressDetail : public Ui::PopupContentsBase<VxModule::Database::Held<VxModule::Database::Avatar>> {
public:
    struct Widgets {
        ui::RichText* TxtTitle = nullptr;
        ui::RawImage* CostumeIcon = nullptr;
        ui::RichText* TxtCharmValue = nullptr;
        ui::RichText* TxtCoinValue = nullptr;
        ui::RichText* TxtCategoryValue = nullptr;
        ui::RichText* TxtDiscription = nullptr;
        engine::GameObject* DiaIcon = nullptr;
        engine::GameObject* MoneyIcon = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // Priced in money when Money > 0 (money held covers it), else in dia; a costume priced 0 in
    // both is not for sale.
    static bool CanPurchase(const VxModule::Database::Avatar& costume);
    // The category label of a costume type; empty outside 1 to 7.
    static std::string AvatarTypeToString(std::int32_t type);

protected:
    void ShowValueContents(const VxModule::Database::Held<VxModule::Database::Avatar>& costume) override;

private:
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::RawImage> _costumeIcon;
    engine::Handle<ui::RichText> _txtCharmValue;
    engine::Handle<ui::RichText> _txtCoinValue;
    engine::Handle<ui::RichText> _txtCategoryValue;
    engine::Handle<ui::RichText> _txtDiscription;
    engine::Handle<engine::GameObject> _diaIcon;
    engine::Handle<engine::GameObject> _moneyIcon;
};

}  // namespace Selvora::Scripts::Shop
