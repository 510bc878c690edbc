/*
 * Replays stored story episodes, one for each load of the scene. Start waits for navigation to
 * finish, then Arrival reads the stored choice, sets the scenario parameters and picks a label,
 * and Play jumps to it and registers what follows the end. OnEndScenarioAll stores the next
 * episode number and reloads the scene, while OnEndScenario clears the choice and leaves. Progress
 * between loads lives in PlayerPrefs, because the component's own fields do not carry over.
 */
#include "game/story/replay/PlayStoryScene.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/settings/PlayStoryMode.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Settings::PlayStoryMode;
using Settings::PrefKey;
using Utility::NuvelaData;
}  // namespace

// A spell of "abc" with chapter 2 and episode 3 gives "abc_Ep2-3"; the numbers are not padded. The
// result must match a label in the scenario content exactly, or Play ends the replay.
std::string PlayStoryScene::EpisodeLabel(std::string_view spell, std::int32_t chapter, std::int32_t episode) {
    // EpisodeLabelFormat, written out: every part is known text or a whole number.
    return std::string(spell) + "_Ep" + std::to_string(chapter) + "-" + std::to_string(episode);
}

scenario::PlayEngine* PlayStoryScene::Engine() {
    if (auto* engine = _engine.Get()) return engine;
    auto* found = engine::FindObjectOfType<scenario::PlayEngine>();
    // A failed search stores null, so the next call searches again.
    _engine = found;
    return found;
}

void PlayStoryScene::Start() {
    DiExtends::GetManager<Dravo::Audio::Sound>(*this).BgmPlayer().Stop();
    // The stored choice is read on arrival, not here, so nothing is played before the navigation
    // has reported.
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument&) { Arrival(); });
}

void PlayStoryScene::Arrival() {
    auto* engine = Engine();
    if (engine == nullptr) {
        engine::Debug::LogError("PlayStoryScene: no scenario engine is loaded; nothing is replayed");
        return;
    }
    character_ = NuvelaData::MasterCharacterData(engine::PlayerPrefs::GetInt(PrefKey::SelectCharacterProf));
    if (!character_) {
        // A stale hand-off naming no master character: nothing to label an episode with.
        engine::Debug::LogWarning("PlayStoryScene: the stored character is not in the master data; nothing is replayed");
        return;
    }

    auto& parameters = engine->GetParam();
    parameters.SetParameterBoolean("IsSpReleased", false);
    parameters.SetParameterString("selected_character", character_->Name().value_or(""));
    const auto& name = NuvelaData::UserDataManager().Data().Name();
    // Both a missing and an empty player name fall back to the default, so the scenario text has a
    // name to show.
    parameters.SetParameterString("player_name", name && !name->empty() ? *name : std::string(DefaultPlayerName));
    // Done before Play, so whatever it clears cannot include the end listener that Play adds for
    // this run.
    engine->ClearOnEnd();

    const std::string type = engine::PlayerPrefs::GetString(PrefKey::SelectPlayType);
    const std::string spell = character_->Spell().value_or("");
    const std::int32_t chapter = engine::PlayerPrefs::GetInt(PrefKey::SelectPlayChapter);
    if (type == PlayStoryMode::All) {
        // The key is absent on the first pass, so episode keeps its initial 1. With a stored last
        // episode of 3, the passes play 1 and 2 with more set, then 3 without it, which ends the
        // replay.
        if (engine::PlayerPrefs::HasKey(PrefKey::PlayNextEpisode))
            episode = engine::PlayerPrefs::GetInt(PrefKey::PlayNextEpisode);
        Play(*engine, EpisodeLabel(spell, chapter, episode),
             episode < engine::PlayerPrefs::GetInt(PrefKey::SelectPlayEpisode));
    } else if (type == PlayStoryMode::Last) {
        episode = engine::PlayerPrefs::GetInt(PrefKey::SelectPlayEpisode);
        Play(*engine, EpisodeLabel(spell, chapter, episode), false);
    } else if (type == PlayStoryMode::BillingEpisode) {
        // The billing label is stored whole, so neither the chapter nor the character's Spell goes
        // into it.
        Play(*engine, engine::PlayerPrefs::GetString(PrefKey::BillingEpisodeLabel), false);
    }
}

void PlayStoryScene::Play(scenario::PlayEngine& engine, std::string_view label, bool more) {
    // An episode the content does not hold (a world without sample scenarios) has nothing to play:
    // the replay ends at once, back on the character page, rather than waiting for an end that
    // never comes.
    if (!engine.IsWaitBootLoading() && !engine.HasLabel(label)) {
        engine::Debug::LogWarning("PlayStoryScene: no scenario label " + std::string(label) + "; the replay ends");
        // This end is used even when more is set: a gap in an "All" replay finishes it instead of
        // skipping to the next episode.
        OnEndScenario(engine.GetPlayer());
        return;
    }
    // Also reached while the engine is still boot loading, when the label test above is skipped
    // and the label is passed on unchecked.
    engine.JumpScenario(label);
    if (more)
        engine.GetPlayer().AddEndScenarioListener(*this, [this](scenario::ScenarioPlayer& p) { OnEndScenarioAll(p); });
    else
        engine.GetPlayer().AddEndScenarioListener(*this, [this](scenario::ScenarioPlayer& p) { OnEndScenario(p); });
}

void PlayStoryScene::OnEndScenarioAll(scenario::ScenarioPlayer&) {
    episode += 1;
    // Stored before the move, since the reloaded scene starts with episode at 1 and learns the
    // next number from this key alone.
    engine::PlayerPrefs::SetInt(PrefKey::PlayNextEpisode, episode);
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_PlayStory);
}

void PlayStoryScene::OnEndScenario(scenario::ScenarioPlayer&) {
    engine::PlayerPrefs::DeleteKey(PrefKey::SelectPlayStory);
    engine::PlayerPrefs::DeleteKey(PrefKey::SelectPlayChapter);
    engine::PlayerPrefs::DeleteKey(PrefKey::SelectPlayEpisode);
    engine::PlayerPrefs::DeleteKey(PrefKey::PlayNextEpisode);
    engine::PlayerPrefs::DeleteKey(PrefKey::BillingEpisodeLabel);
    // The character id is read after the deletions, which works because SelectCharacterProf is not
    // among the deleted keys.
    SceneInfo::Move(
        SceneInfo::SceneEnum::Selvora_Scenes_Character,
        lang::Object::Make(std::to_string(engine::PlayerPrefs::GetInt(PrefKey::SelectCharacterProf))));
}

}  // namespace Selvora::Scripts::Scene
