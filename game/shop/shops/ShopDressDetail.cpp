/*
 * Fills the detail panel from a held costume and decides whether its enter button is offered.
 * Showing a costume sets the texts, the price, the currency marks and the enter state directly,
 * while the picture arrives through a subscription. The price, the marks and the affordability
 * test all let a positive Money take precedence over Dia, so they must change together.
 */
#include "game/shop/shops/ShopDressDetail.h"

#include <array>
#include <exception>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Shop {

namespace {
using Utility::NuvelaData;
void SetDetailText(const engine::Handle<ui::RichText>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void SetDetailActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void ShopDressDetail::SetWidgets(const Widgets& w) {
    _txtTitle = w.TxtTitle;
    _costumeIcon = w.CostumeIcon;
    _txtCharmValue = w.TxtCharmValue;
    _txtCoinValue = w.TxtCoinValue;
    _txtCategoryValue = w.TxtCategoryValue;
    _txtDiscription = w.TxtDiscription;
    _diaIcon = w.DiaIcon;
    _moneyIcon = w.MoneyIcon;
}

bool ShopDressDetail::CanPurchase(const VxModule::Database::Avatar& costume) {
    auto& user = NuvelaData::UserDataManager();
    if (costume.Money() > 0) return user.MoneyProperty().Value() >= costume.Money();
    // Without this test a costume priced 0 in both would pass the next line, since a balance of 0
    // covers a price of 0.
    if (costume.Dia() <= 0) return false;
    return user.DiaProperty().Value() >= costume.Dia();
}

std::string ShopDressDetail::AvatarTypeToString(std::int32_t type) {
    static const std::array<const char*, 7> labels{"セット", "トップス", "ボトムス", "シューズ", "アクセサリー", "その他", "その他"};
    // Keeps the index within 0 to 6: type 1 reads the first label, type 7 the last.
    if (type < 1 || type > 7) return {};
    return labels[static_cast<std::size_t>(type - 1)];
}

void ShopDressDetail::ShowValueContents(const VxModule::Database::Held<VxModule::Database::Avatar>& costume) {
    PopupContentsBase::ShowValueContents(costume);
    // A null costume goes to the base only; this override then touches no widget and leaves
    // IsEnableEnter alone.
    if (!costume) return;
    IsEnableEnter.SetValue(CanPurchase(*costume));
    SetDetailText(_txtTitle, costume->Name().value_or(""));
    const std::string image = costume->ImageID().value_or("");
    if (_costumeIcon.Get() != nullptr)
        Utility::AssetManager::LoadingAvatarAsObservable(image)
            .Subscribe(
                [this](const Utility::AssetManager::Picture& picture) {
                    if (auto* icon = _costumeIcon.Get()) icon->SetTexture(picture);
                },
                [](std::exception_ptr) { engine::Debug::LogWarning("ShopDressDetail: no thumbnail"); })
            .AddTo(*this);
    SetDetailText(_txtDiscription, costume->Description().value_or(""));
    SetDetailText(_txtCharmValue, Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(999));
    // Money 0 and Dia 30 give "30" with the dia mark; Money 500 and Dia 30 give "500" with the
    // money mark.
    SetDetailText(_txtCoinValue, std::to_string(costume->Money() >= 1 ? costume->Money() : costume->Dia()));
    SetDetailActive(_moneyIcon, costume->Money() > 0);
    SetDetailActive(_diaIcon, costume->Money() <= 0);
    const auto master = NuvelaData::MasterAvatarData(costume->ID());
    // A costume without a master entry counts as type 0, which gives an empty label.
    SetDetailText(_txtCategoryValue, AvatarTypeToString(master ? master->AvatarType() : 0));
}

}  // namespace Selvora::Scripts::Shop
