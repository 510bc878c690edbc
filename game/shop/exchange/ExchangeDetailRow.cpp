/*
 * Waits on two record properties and draws whichever one is set as an icon and a title; a record
 * that arrives later overwrites the look of the one before.
 */
#include "game/shop/exchange/ExchangeDetailRow.h"

#include "game/kit/items/ItemSprites.h"
#include "game/shop/exchange/ExchangeGoods.h"
#include "game/shop/exchange/ExchangeNames.h"

namespace Selvora::Scripts::Exchange {

void ExchangeDetailRow::SetWidgets(ui::Image* icon, ui::RichText* title) {
    _imgIcon = icon;
    _txtTitle = title;
}

void ExchangeDetailRow::Start() {
    BillingEpisodeProperty
        .Subscribe([this](const Episode& episode) {
            // The property starts as null and a new subscriber gets the current value at once, so
            // null is skipped here.
            if (episode) Show("scenario_noframe", episode->Title());
        })
        .AddTo(*this);
    StillVoiceProperty
        .Subscribe([this](const Setting& setting) {
            if (setting) Show("voice_noframe", setting->VoiceContents());
        })
        .AddTo(*this);
}

void ExchangeDetailRow::Show(const char* icon, const std::optional<std::string>& title) {
    if (auto* image = _imgIcon.Get()) image->SetSprite(Ui::ItemSprites::Get(ExchangeGoods::Atlas, icon));
    if (auto* label = _txtTitle.Get()) label->SetText(ExchangeNames::Title(title.value_or("")));
}

}  // namespace Selvora::Scripts::Exchange
