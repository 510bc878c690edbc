/*
 * Fills the purchase confirmation from the item and the player's current dia, and lets the sign of
 * what would be left decide between the enter and the shortage button.
 */
#include "game/kit/purchase/ItemBuyConfPanel.h"

#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"

namespace Selvora::Scripts::Shop {

namespace {

using Dravo::Utilities::Extends::PrimitiveExtensions;

void SetConfText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void ItemBuyConfPanel::SetWidgets(const Widgets& w) {
    _imgItem = w.ImgItem;
    _txtName = w.TxtName;
    _txtValue = w.TxtValue;
    _txtPrice = w.TxtPrice;
    _txtDiaBefore = w.TxtDiaBefore;
    _txtDiaAfter = w.TxtDiaAfter;
}

std::string ItemBuyConfPanel::AfterText(std::int32_t after) {
    const std::string text = PrimitiveExtensions::Numbers(after);
    return after < 0 ? "<color=red>" + text + "</color>" : text;
}

// Without an item the texts and both button flags stay as they were.
void ItemBuyConfPanel::ShowValueContents(const VxModule::Database::Held<VxModule::Database::Item>& item) {
    if (!item) return;
    if (auto* image = _imgItem.Get()) image->SetSprite(Ui::ItemSprites::Get(Ui::ItemSprites::Items, item->ImageID()));
    SetConfText(_txtName, Ui::ItemSprites::Text(item->Name()));
    SetConfText(_txtValue, PrimitiveExtensions::Numbers(item->Value()));
    SetConfText(_txtPrice, PrimitiveExtensions::Numbers(item->Dia()));
    const std::int64_t dia = Utility::NuvelaData::UserDataManager().DiaProperty().Value();
    // With 100 dia a price of 120 leaves -20: the text turns red and the shortage button replaces
    // enter. A price of 100 leaves 0, which still counts as affordable.
    const std::int64_t after = dia - item->Dia();
    SetConfText(_txtDiaBefore, PrimitiveExtensions::Numbers(dia));
    SetConfText(_txtDiaAfter, AfterText(static_cast<std::int32_t>(after)));
    // The base observes both flags once started; a false here also sets the close caption to "Ok".
    IsEnableEnter.SetValue(after >= 0);
    IsEnableEmpty.SetValue(after < 0);
}

}  // namespace Selvora::Scripts::Shop
