#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/store/Store.h"
#include "platform/ui/widgets/Button.h"

namespace DravoExtarnal::Purchase {
class IRouter;
}

namespace Selvora::Scripts::Shop {

class ShopCreditListRow;

// The dia shop. The player picks an age bracket (a monthly cap); the server reports the month's
// paid total, and only packs whose price fits the rest of the cap can be bought. The allowance
// lives in the scene only and falls with each purchase; rows are never enabled again during a
// visit. One-time packs are hidden for good on this device once bought.
class ShopCreditScene : public engine::Component {
public:
    static constexpr const char* CapReached = "購入上限に達しています";
    static constexpr const char* PurchasedSpecialItems = "PurchasedSpecialItems";

    struct Widgets {
        ui::Button* BtnActOnSettlement = nullptr;
        ui::Button* BtnSpecified = nullptr;
        ui::Button* BtnHistories = nullptr;
        engine::Transform* ContentsMenuParent = nullptr;
        const engine::Template* TermPanel = nullptr;
        const engine::Template* ShopCreditHistoriesPanel = nullptr;
        const engine::Template* ShopAgeVerificationPanel = nullptr;
        engine::Transform* ListContent = nullptr;
        const engine::Template* ShopItemTemplate = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The store's form of a master identifier and back: on Android every occurrence of the
    // bundle identifier gains ".an"; elsewhere both return the identifier unchanged.
    static std::string GetStoreIdentifier(const std::string& masterIdentifier);
    static std::string GetMasterIdentifier(const std::string& storeIdentifier);

    void OpenTermPanel(std::int32_t termType);
    std::int32_t UserMonthlyPrice() const { return _userMonthlyPrice; }

protected:
    void Start() override;

private:
    void Arrival();
    void BillingData(std::int32_t selectedPrice);
    void InitializePurchase();
    void ApplyPurchaseEvent(const std::shared_ptr<DravoExtarnal::Purchase::IRouter>& router, ShopCreditListRow& row);
    void ShowYesNoDialog(const std::shared_ptr<DravoExtarnal::Purchase::IRouter>& router, const store::ProductPtr& product);
    void OkDialogMessage(const store::ProductPtr& product);
    static void FailedDialogMessage(const std::string& storeIdentifier);
    void EnableRows();

    engine::Handle<ui::Button> _btnActOnSettlement;
    engine::Handle<ui::Button> _btnSpecified;
    engine::Handle<ui::Button> _btnHistories;
    engine::Handle<engine::Transform> _contentsMenuParent;
    const engine::Template* _termPanelTemplate = nullptr;
    const engine::Template* _shopCreditHistoriesPanelTemplate = nullptr;
    const engine::Template* _shopAgeVerificationPanelTemplate = nullptr;
    engine::Handle<engine::Transform> _listContent;
    const engine::Template* _shopItemTemplate = nullptr;
    std::vector<engine::Handle<ShopCreditListRow>> _shopItems;
    std::int32_t _userMonthlyPrice = 0;
};

}  // namespace Selvora::Scripts::Shop
