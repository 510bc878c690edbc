/*
 * Turns a row of toggles into one spending cap. StartPopup pairs each toggle with the cap at the
 * same index and gives both the start state and later changes to one handler, which locks the
 * chosen toggle, remembers its index and publishes its cap, so the second toggle gives 20000.
 * Toggles beyond the three caps are ignored.
 */
#include "game/shop/shops/ShopAgeVerificationPanel.h"

#include "game/shop/ShopScreens.h"

namespace Selvora::Scripts::Shop {

namespace {
using Se = Dravo::Audio::SourceType::SeEnum;
}

void ShopAgeVerificationPanel::SetToggles(const std::vector<ui::Toggle*>& toggles) {
    _toggles.clear();
    for (auto* toggle : toggles) _toggles.emplace_back(toggle);
}

void ShopAgeVerificationPanel::StartPopup() {
    PopupContentsBase::StartPopup();
    OnEnterAsObservable().Subscribe([](std::int32_t) { ShopScreens::PlaySe(Se::Ok); }).AddTo(*this);
    OnCloseAsObservable().Subscribe([](const rx::Unit&) { ShopScreens::PlaySe(Se::Cancel); }).AddTo(*this);
    for (std::size_t i = 0; i < _toggles.size() && i < _purchaseLimits.size(); ++i) {
        auto* toggle = _toggles[i].Get();
        if (toggle == nullptr) continue;
        auto report = [this, toggle, index = static_cast<std::int32_t>(i)](bool on) {
            // A toggle that is on cannot be tapped off.
            toggle->SetInteractable(!on);
            if (!on) return;
            // The index starts at 0, so a first toggle that is already on makes no sound.
            if (index != _selectedIndex) {
                _selectedIndex = index;
                ShopScreens::PlaySe(Se::Select);
            }
            ValueProperty.SetValueAndForceNotify(_purchaseLimits[static_cast<std::size_t>(_selectedIndex)]);
        };
        // Run once by hand, so a toggle that is already on sets the value without a tap.
        report(toggle->isOn());
        toggle->OnValueChangedAsObservable().Subscribe(report).AddTo(*this);
    }
}

}  // namespace Selvora::Scripts::Shop
