/*
 * Keeps a sort order and a sort type in the preferences and shows each as a row of toggles. A
 * toggle change sets a reactive property, whose subscriber writes the preference and switches on
 * the matching toggle. Listeners hear of the result only on enter, when both values are read back
 * from the preferences.
 */
#include "game/club/staff/SortPanel.h"

#include <string>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui {

Nuvela::SortOrder SortPanel::SortOrder() {
    return static_cast<Nuvela::SortOrder>(engine::PlayerPrefs::GetInt(SortOrderKey, 0));
}
void SortPanel::SetSortOrder(Nuvela::SortOrder order) {
    engine::PlayerPrefs::SetInt(SortOrderKey, static_cast<int>(order));
}
Nuvela::SortType SortPanel::SortType() {
    return static_cast<Nuvela::SortType>(engine::PlayerPrefs::GetInt(SortTypeKey, 0));
}
void SortPanel::SetSortType(Nuvela::SortType type) { engine::PlayerPrefs::SetInt(SortTypeKey, static_cast<int>(type)); }

// Call before StartPopup, which binds the toggles present at that moment. Their position in the
// vector is the enum value they stand for.
void SortPanel::SetToggles(std::vector<ui::Toggle*> orderToggles, std::vector<ui::Toggle*> typeToggles) {
    _orderToggles.assign(orderToggles.begin(), orderToggles.end());
    _typeToggles.assign(typeToggles.begin(), typeToggles.end());
}

void SortPanel::StartPopup() {
    PopupContentsBase::StartPopup();
    // The stored values go into the properties before binding, because Bind's subscriber writes
    // the property's current value straight back to the preferences.
    SortOrderProperty.SetValueAndForceNotify(SortOrder());
    SortTypeProperty.SetValueAndForceNotify(SortType());
    Bind(_orderToggles, SortOrderProperty, SortOrderKey);
    Bind(_typeToggles, SortTypeProperty, SortTypeKey);
    OnEnterAsObservable()
        .Subscribe([this](const rx::Unit&) {
            ChangeSortProperty.OnNext(SortValue{static_cast<std::int32_t>(SortOrder()), static_cast<std::int32_t>(SortType())});
        })
        .AddTo(*this);
}

template <class E>
void SortPanel::Bind(std::vector<engine::Handle<ui::Toggle>>& toggles, rx::ReactiveProperty<E>& property,
                     const char* key) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        auto* toggle = toggles[i].Get();
        if (toggle == nullptr) continue;
        const engine::Handle<ui::Toggle> handle(toggle);
        // The value stream starts with the toggle's current state.
        toggle->OnValueChangedAsObservable()
            .Subscribe([handle, &property, i](bool on) {
                // The active toggle is locked, so a click cannot switch it off and leave the row
                // without a choice.
                if (auto* t = handle.Get()) t->SetInteractable(!on);
                if (on) property.SetValue(static_cast<E>(i));
            })
            .AddTo(*this);
    }
    property
        .Subscribe([&toggles, key](const E& value) {
            const int position = static_cast<int>(value);
            engine::PlayerPrefs::SetInt(key, position);
            // With three toggles, 2 selects the last one, while 3 or -1 is logged and leaves the
            // toggles alone.
            if (position < 0 || position >= static_cast<int>(toggles.size())) {
                engine::Debug::LogWarning(std::string("SortPanel: the stored ") + key + " " + std::to_string(position) +
                                          " names no toggle");
                return;
            }
            auto* toggle = toggles[static_cast<std::size_t>(position)].Get();
            // Stops the circle: a clicked toggle is already on when its value arrives here.
            if (toggle == nullptr || toggle->isOn()) return;
            toggle->SetIsOn(true);
            toggle->SetInteractable(false);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
