/*
 * Draws the sprite for the ImageID of the shop in the row's property each time that property
 * notifies; a null shop is skipped, leaving the icon as it is.
 */
#include "game/shop/exchange/ExchangeListRow.h"

#include "game/kit/items/ItemSprites.h"

namespace Selvora::Scripts::Exchange {

void ExchangeListRow::SetWidgets(ui::Image* icon, ui::Button* exchange) {
    _imgIcon = icon;
    _btnExchange = exchange;
}

void ExchangeListRow::Start() {
    ExchangeProperty
        .Subscribe([this](const Shop& shop) {
            if (!shop) return;
            if (auto* icon = _imgIcon.Get()) icon->SetSprite(Ui::ItemSprites::Get("Sprites/Exchanges", shop->ImageID()));
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Exchange
