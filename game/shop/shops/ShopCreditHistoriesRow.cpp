/*
 * Fills one history row from two properties that are set separately, the background shade and the
 * record. Start subscribes to both, so a value set before or after it reaches the widgets, and
 * each widget is skipped when its handle is empty.
 */
#include "game/shop/shops/ShopCreditHistoriesRow.h"

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/kit/text/TextFormatExtends.h"

namespace Selvora::Scripts::Shop {

namespace {
// The minus sign stays inside the colour tag: -1200 gives "<color=red>-1,200</color>", while 0 and
// 1200 stay plain.
std::string Signed(std::int32_t amount) {
    const std::string text = Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(amount);
    return amount < 0 ? "<color=red>" + text + "</color>" : text;
}
}  // namespace

void ShopCreditHistoriesRow::SetWidgets(const Widgets& w) {
    _imgBackground = w.ImgBackground;
    _txtName = w.TxtName;
    _txtDetail = w.TxtDetail;
    _txtCreditValues = w.TxtCreditValues;
}

std::string ShopCreditHistoriesRow::CreditValues(std::int32_t toll, std::int32_t free) {
    return "有償 " + Signed(toll) + "\n" + "無償 " + Signed(free);
}

void ShopCreditHistoriesRow::Start() {
    IsLightColorGlay
        .Subscribe([this](bool light) {
            const float grey = light ? 0.9f : 0.8f;
            if (auto* background = _imgBackground.Get()) background->SetColor({grey, grey, grey, 1});
        })
        .AddTo(*this);
    DiaHistoryProperty
        .Subscribe([this](const Entry& entry) {
            // The property starts out null, so a row without a record leaves its texts alone.
            if (!entry) return;
            if (auto* name = _txtName.Get()) name->SetText("");
            // The date takes the first line; a missing comment leaves the second line empty.
            if (auto* detail = _txtDetail.Get())
                detail->SetText(Settings::TextFormatExtends::ToFullDateTime(entry->DateTime()) + "\n" +
                                entry->DiaHistoryTypeComment().value_or(""));
            if (auto* values = _txtCreditValues.Get()) values->SetText(CreditValues(entry->Toll(), entry->Free()));
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Shop
