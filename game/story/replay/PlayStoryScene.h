#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scene {

// The story replay: reads the hand-off the character page's story rows stored, plays one episode
// and at its end either loads itself again for the next episode of an "All" replay (carried only
// by "PlayNextEpisode") or deletes the hand-off and returns to the same character's page.
// "SelectPlayType" and "SelectCharacterProf" stay stored.
class PlayStoryScene : public engine::Component {
public:
    static constexpr std::string_view PageName = "PlayStory";
    // Character Spell, chapter, episode.
    static constexpr std::string_view EpisodeLabelFormat = "{0}_Ep{1}-{2}";
    static constexpr std::string_view DefaultPlayerName = "主人公";

    static std::string EpisodeLabel(std::string_view spell, std::int32_t chapter, std::int32_t episode);

    // The field while it lives, else the first engine found in the loaded scenes (kept).
    scenario::PlayEngine* Engine();
    void SetEngine(scenario::PlayEngine* engine) { _engine = engine; }
    std::int32_t Episode() const { return episode; }

protected:
    void Start() override;

private:
    void Arrival();
    void OnEndScenarioAll(scenario::ScenarioPlayer& player);
    void OnEndScenario(scenario::ScenarioPlayer& player);
    void Play(scenario::PlayEngine& engine, std::string_view label, bool more);

    engine::Handle<scenario::PlayEngine> _engine;
    std::int32_t episode = 1;
    VxModule::Database::Held<VxModule::Database::Character> character_;
};

}  // namespace Selvora::Scripts::Scene
