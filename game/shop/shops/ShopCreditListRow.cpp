/*
 * Shows one purchasable pack and passes on taps on its buy button. Start binds the button to
 * EnableProperty and the texts to Product; Show then joins the store's price with the pack's own
 * master data, found through the product's id.
 */
#include "game/shop/shops/ShopCreditListRow.h"

#include <cstdio>
#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/shop/shops/ShopCreditScene.h"

namespace Selvora::Scripts::Shop {

void ShopCreditListRow::SetWidgets(const Widgets& w) {
    _imgIcon = w.ImgIcon;
    _txtName = w.TxtName;
    _txtPrice = w.TxtPrice;
    _btnBuy = w.BtnBuy;
    _freeDiaText = w.FreeDiaText;
}

// A row without a button gives a stream that ends without a tap, so callers can subscribe without
// a check.
rx::Observable<rx::Unit> ShopCreditListRow::OnClickAsObservable() {
    auto* buy = _btnBuy.Get();
    if (buy == nullptr) return rx::Empty<rx::Unit>();
    return buy->OnClickAsObservable();
}

void ShopCreditListRow::Start() {
    EnableProperty
        .Subscribe([this](bool enabled) {
            if (auto* buy = _btnBuy.Get()) buy->SetInteractable(enabled);
        })
        .AddTo(*this);
    if (auto* buy = _btnBuy.Get())
        if (auto* caption = buy->transform().Find("Text"))
            if (auto* label = caption->GetComponent<ui::RichText>()) Settings::TextLabelExtends::SetTextKey(*label, "Buy");
    Product
        .Subscribe([this](const store::ProductPtr& product) {
            if (product) Show(*product);
        })
        .AddTo(*this);
}

void ShopCreditListRow::Show(const store::Product& product) {
    // The store's id may differ from the master one on Android, so it is converted before the
    // lookup.
    const auto pack = Utility::NuvelaData::MasterDiaItemData(ShopCreditScene::GetMasterIdentifier(product.id));
    if (!pack) return;
    char icon[16];
    // Pads the ID to two digits, 3 to "03"; the buffer holds even the longest 32-bit number.
    std::snprintf(icon, sizeof icon, "%02d", pack->ID());
    if (auto* image = _imgIcon.Get()) image->SetSprite(Ui::ItemSprites::Get("Sprites/Dias", std::string(icon)));
    if (auto* name = _txtName.Get())
        name->SetText("ダイヤ x" + Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(pack->Total()));
    if (auto* price = _txtPrice.Get()) price->SetText(product.metadata.localizedPriceString);
    // A pack with no free part leaves this label as the template made it.
    if (pack->Free() != 0)
        if (auto* free = _freeDiaText.Get()) free->SetText(pack->Description().value_or(""));
}

}  // namespace Selvora::Scripts::Shop
