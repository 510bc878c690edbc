/*
 * Fills the item shop's two lists, both under one shared contents parent. Start empties the
 * content areas and wires the toggles; a toggle that switches on goes through SelectedToggle to
 * ShowShop or ShowUserItems, which clears both areas again and places one row per item. A buy
 * click puts its confirmation under the menu parent, so the next tab built removes it too.
 * SetWidgets has to run before Start, which subscribes to the toggles it finds then.
 */
#include "game/shop/shops/ShopItemScene.h"

#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/Held.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/shared/AppSettings.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/shops/ShopItemListRow.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Shop {

namespace {
namespace Db = VxModule::Database;
using Utility::NuvelaData;
using Se = Dravo::Audio::SourceType::SeEnum;
}  // namespace

void ShopItemScene::SetWidgets(const Widgets& w) {
    _toggles.clear();
    for (auto* toggle : w.Toggles) _toggles.emplace_back(toggle);
    _tabSelectables.clear();
    for (auto* marker : w.TabSelectables) _tabSelectables.emplace_back(marker);
    _contentsParent = w.ContentsParent;
    _shopItemListRow = w.ShopItemListRow;
    _userItemListRow = w.UserItemListRow;
    _menuContentsParent = w.MenuContentsParent;
}

void ShopItemScene::Start() {
    ShopScreens::RemoveChildren(_contentsParent);
    ShopScreens::RemoveChildren(_menuContentsParent);
    // The index serves as both tab number and marker index, so the toggles must keep the order of
    // TabMenu. A null toggle is skipped without shifting the ones after it.
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        auto* toggle = _toggles[i].Get();
        if (toggle == nullptr) continue;
        auto report = [this, i](bool on) {
            // Allows fewer markers than toggles: a tab without one still switches its list.
            if (i < _tabSelectables.size())
                if (auto* marker = _tabSelectables[i].Get()) marker->SetActive(on);
            if (on) SelectedToggle(static_cast<std::int32_t>(i));
        };
        // Called once by hand, so a marker matches its toggle even if that toggle never changes.
        report(toggle->isOn());
        toggle->OnValueChangedAsObservable().Subscribe(report).AddTo(*this);
    }
    // Comes after the subscriptions, so a change raised here already reaches `report`.
    if (!_toggles.empty())
        if (auto* first = _toggles.front().Get()) first->SetIsOn(true);
}

void ShopItemScene::SelectedToggle(std::int32_t tab) {
    if (tab == static_cast<std::int32_t>(TabMenu::Shop))
        ShowShop();
    else if (tab == static_cast<std::int32_t>(TabMenu::UserItem))
        ShowUserItems();
}

// Clears before the checks, so a missing row template leaves an empty list rather than the other
// tab's rows.
void ShopItemScene::ShowShop() {
    ShopScreens::RemoveChildren(_contentsParent);
    ShopScreens::RemoveChildren(_menuContentsParent);
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _shopItemListRow == nullptr) return;
    const auto items = Db::HeldLookup::All(NuvelaData::MasterDataManager().Data(), &Db::MasterData::Items,
                                           [](const Db::Item& item) {
                                               // Both conditions must hold: an item flagged for the
                                               // shop but priced at 0 dia is not listed.
                                               return item.ShopFlg() == Settings::AppSettings::ShopFlg && item.Dia() > 0;
                                           });
    for (const auto& item : items) {
        auto& placed = engine::Instantiate(*_shopItemListRow, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<ShopItemListRow>(true);
        if (row == nullptr) continue;
        row->ItemProperty.SetValueAndForceNotify(item);
        // The handler keeps its own copy of the item, since the list it comes from ends with this
        // method. Tied to the row, the subscription goes when a rebuild removes it.
        if (auto* buy = row->BuyButton())
            buy->OnClickAsObservable()
                .Subscribe([this, item](const rx::Unit&) {
                    ShopScreens::PlaySe(Se::Select);
                    auto* menu = _menuContentsParent.Get();
                    if (menu == nullptr) return;
                    // Bound to the scene, not to the row that was clicked.
                    Utility::NuvelaUi::ShowItemBuyConfPanelAsObservable(*menu, item)
                        .Subscribe([](const rx::Unit&) {})
                        .AddTo(*this);
                })
                .AddTo(*row);
    }
}

void ShopItemScene::ShowUserItems() {
    ShopScreens::RemoveChildren(_contentsParent);
    ShopScreens::RemoveChildren(_menuContentsParent);
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _userItemListRow == nullptr) return;
    const auto held = NuvelaData::UserDataManager().UserItemData();
    // The filter accepts every entry, so held items are listed whatever their shop flag or price.
    const auto rows = Db::HeldLookup::All(held, &Db::Users::UserItemData::UserItems,
                                          [](const Db::Users::UserItem&) { return true; });
    for (const auto& entry : rows) {
        auto& placed = engine::Instantiate(*_userItemListRow, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<Ui::UserItemListRow>(true);
        if (row != nullptr) row->UserItemProperty.SetValueAndForceNotify(entry);
    }
}

}  // namespace Selvora::Scripts::Shop
