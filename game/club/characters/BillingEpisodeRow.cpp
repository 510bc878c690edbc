/*
 * Shows a paid episode's title and starts its replay. The play button passes its choice on through
 * PlayerPrefs: play type, character and scenario label are written first, and MoveToPlayStory is
 * called last so that they are in place by then.
 */
#include "game/club/characters/BillingEpisodeRow.h"

#include "game/club/characters/CharacterScenarioRow.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/settings/PlayStoryMode.h"
#include "platform/engine/PlayerPrefs.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Settings::PrefKey;
}  // namespace

void BillingEpisodeRow::Start() {
    BillingEpisodeProperty
        .Subscribe([this](const Db::Held<Db::BillingEpisode>& episode) {
            if (!episode) return;
            if (auto* title = _txtTitle.Get()) title->SetText(episode->Title().value_or(""));
        })
        .AddTo(*this);
    if (auto* button = _btnPlay.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // Read at the click rather than at subscription, so the button plays the episode
                // the row holds now; a row without one ignores the click.
                const auto& episode = BillingEpisodeProperty.Value();
                if (!episode) return;
                engine::PlayerPrefs::SetString(PrefKey::SelectPlayType, Settings::PlayStoryMode::BillingEpisode);
                engine::PlayerPrefs::SetInt(PrefKey::SelectCharacterProf, episode->CharacterID());
                engine::PlayerPrefs::SetString(PrefKey::BillingEpisodeLabel, episode->ScenarioLabel().value_or(""));
                MoveToPlayStory();
            })
            .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
