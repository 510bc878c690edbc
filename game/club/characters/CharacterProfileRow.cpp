/*
 * Shows one profile entry by writing its texts and then letting the two mask flags overwrite them.
 * The three subscriptions write to the same labels, so the last one to fire decides what is seen.
 */
#include "game/club/characters/CharacterProfileRow.h"

namespace Selvora::Scripts::Ui {

void CharacterProfileRow::Start() {
    // In this order, so a mask set before the row starts covers the entry.
    ProfileProperty
        .Subscribe([this](const VxModule::Database::Held<VxModule::Database::CharacterProfile>& profile) {
            if (!profile) return;
            if (auto* title = _txtTitle.Get()) title->SetText(profile->Title().value_or(""));
            if (auto* value = _txtValue.Get()) value->SetText(profile->Contents().value_or(""));
        })
        .AddTo(*this);
    IsRelease
        .Subscribe([this](bool released) {
            // True writes nothing: text that is already masked comes back only when
            // ProfileProperty notifies again.
            if (!released)
                if (auto* value = _txtValue.Get()) value->SetText(Mask);
        })
        .AddTo(*this);
    IsDummy
        .Subscribe([this](bool dummy) {
            if (!dummy) return;
            if (auto* title = _txtTitle.Get()) title->SetText(Mask);
            if (auto* value = _txtValue.Get()) value->SetText(Mask);
        })
        .AddTo(*this);
}

// Ends the row's properties along with it, so later values reach no listener.
void CharacterProfileRow::OnDestroy() {
    ProfileProperty.Dispose();
    IsRelease.Dispose();
    IsDummy.Dispose();
}

}  // namespace Selvora::Scripts::Ui
