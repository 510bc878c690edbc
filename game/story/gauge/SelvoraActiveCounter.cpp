/*
 * Both subscriptions in Start stand before the stored count is pushed, so that this value reaches
 * ShowCount by the same path as a later change.
 */
#include "game/story/gauge/SelvoraActiveCounter.h"

#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Ui {

void SelvoraActiveCounter::Start() {
    MaxActionCountProperty.Subscribe([this](std::int32_t maximum) { ShowMaximum(maximum); }).AddTo(*this);
    ActionCountProperty.Subscribe([this](std::int32_t count) { ShowCount(count); }).AddTo(*this);
    // The forced notification redraws the marks even when the stored count equals the property's
    // current value.
    if (engine::PlayerPrefs::HasKey(Settings::PrefKey::ActionCount))
        ActionCountProperty.SetValueAndForceNotify(engine::PlayerPrefs::GetInt(Settings::PrefKey::ActionCount));
}

// A maximum of 3 switches on slots 0 to 2 in both lists; zero or less hides them all.
void SelvoraActiveCounter::ShowMaximum(std::int32_t maximum) {
    for (const auto* list : {&_imgCounts, &_imgBaseCounts}) {
        for (std::size_t i = 0; i < list->size(); ++i)
            if (ui::Image* image = (*list)[i].Get())
                image->gameObject().SetActive(static_cast<std::int64_t>(i) < maximum);
    }
}

// Only alpha changes here; which slots are active stays with ShowMaximum.
void SelvoraActiveCounter::ShowCount(std::int32_t count) {
    for (std::size_t i = 0; i < _imgCounts.size(); ++i) {
        ui::Image* image = _imgCounts[i].Get();
        if (image == nullptr) continue;
        // Used actions vanish; those left show.
        image->SetColor(static_cast<std::int64_t>(i) < count ? engine::Color{1, 1, 1, 0} : engine::Color::white());
    }
}

}  // namespace Selvora::Scripts::Ui
