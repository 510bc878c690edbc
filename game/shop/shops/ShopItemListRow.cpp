/*
 * Fills a shop row from the item put into ItemProperty. Start makes the one subscription that does
 * so; a new item rewrites the picture, name, price and description, and parts without a widget are
 * skipped.
 */
#include "game/shop/shops/ShopItemListRow.h"

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/kit/items/ItemSprites.h"

namespace Selvora::Scripts::Shop {

namespace {
void SetRowText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}
}  // namespace

void ShopItemListRow::SetWidgets(const Widgets& w) {
    _imgIcon = w.ImgIcon;
    _txtName = w.TxtName;
    _txtPrice = w.TxtPrice;
    _txtDetail = w.TxtDetail;
    _btnBuy = w.BtnBuy;
}

void ShopItemListRow::Start() {
    ItemProperty
        .Subscribe([this](const Item& item) {
            // The property starts out null; a null item leaves the row's contents as they were.
            if (!item) return;
            if (auto* icon = _imgIcon.Get())
                icon->SetSprite(Ui::ItemSprites::Get(Ui::ItemSprites::Items, item->ImageID()));
            SetRowText(_txtName, Ui::ItemSprites::Text(item->Name()));
            SetRowText(_txtPrice, Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(item->Dia()));
            SetRowText(_txtDetail, Ui::ItemSprites::Text(item->Description()));
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Shop
