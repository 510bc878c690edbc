#include "app/ClubVisit.h"

#include <memory>
#include <utility>
#include <vector>

#include "content/story/ScenarioTrace.h"
#include "framework/core/scene/NavigationScene.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/events/EventSystem.h"

namespace qx::client {

namespace {

std::string Short(SceneInfo::SceneEnum scene) {
    return Dravo::Procedure::Scene::NavigationScene(SceneInfo::SceneName(scene)).FileName();
}

}  // namespace

PlayStep PlayClubScenario(Play& play, const std::string& action, std::int64_t frameLimit) {
    struct State {
        bool started = false;
        int clubArrivals = 0;
        int still = 0;  // frames the screen has waited for the same target
        engine::GameObject* target = nullptr;
        engine::Connection recorded;
    };
    auto state = std::make_shared<State>();
    const std::string club = Short(SceneInfo::SceneEnum::Selvora_Scenes_CosBase);
    PlayStep step;
    step.Description = "the club scenario has ended and the exit has brought the player back to the club base";
    step.FrameLimit = frameLimit;
    step.Ready = [&play, action, club, state] {
        scenario::PlayEngine* engine = Selvora::Scripts::Scenario::FindScenarioEngine();
        if (!state->started) {
            state->started = true;
            state->clubArrivals = play.Watch().ArrivalCount(club);
            if (engine != nullptr) {
                TraceLine trace = play.Trace();
                state->recorded =
                    engine->OnRecord().Connect([trace](const scenario::PlayEvent& e) { trace(Content::Scenario::DescribePlayEvent(e)); });
            }
        }
        if (play.Watch().ArrivalCount(club) > state->clubArrivals) {
            state->recorded.Disconnect();
            return true;
        }
        ui::EventSystem* events = ui::EventSystem::current();
        if (engine == nullptr || events == nullptr || engine->IsEndScenario()) return false;
        // A player looks before tapping: the same target for a few frames, reachable by a finger.
        engine::GameObject* target = Content::Scenario::WaitingForTap(*engine, action);
        state->still = target != nullptr && target == state->target ? state->still + 1 : 0;
        state->target = target;
        if (target == nullptr || state->still < ScriptedTaps::SettleFrames || !events->Probe(*target).reached())
            return false;
        const ui::TapResult tap = events->Tap(*target);
        play.Trace()("TAP " + target->name() + ": " + tap.Describe());
        state->still = 0;
        state->target = nullptr;
        return false;
    };
    return step;
}

Road ClubVisitRoad(Play& play, const std::string& action) {
    Road road{"club visit", {}};
    // The footer's town tab, then the town's club entry.
    road.Steps.push_back(play.Tap("Akiba"));
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_Akiba)));
    road.Steps.push_back(play.Tap("CosBaseButton"));
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_CosBase)));
    road.Steps.push_back(play.Tap("btnEnter"));
    road.Steps.push_back(play.Called("api/clubs/enter_shop"));
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_Scenario)));
    road.Steps.push_back(PlayClubScenario(play, action));
    return road;
}

}  // namespace qx::client
