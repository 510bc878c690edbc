#pragma once

#include <string_view>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scene {

// The club scenario: plays the label "Game" and, at its end, sends the exit-shop call and returns
// to the tutorial while it is unfinished, to the club base when it was finished before, or home
// when this scenario finished it. A failed exit leaves the player no way back in the ended
// scenario, so once the error dialog (or the connection-error dialog) has closed the scene routes
// as a success would on the profile it holds; the records catch up at the next enter or login.
class ScenarioScene : public engine::Component {
public:
    static constexpr std::string_view PageName = "Game";

    // The field while it lives, else the host's engine, else the first engine loaded (kept).
    scenario::PlayEngine* Engine();
    void SetEngine(scenario::PlayEngine* engine) { _engine = engine; }

    void BackToHome();
    void BackToCosbase();
    void BackToTutorial();

protected:
    void Start() override;

private:
    void Arrival();
    void OnEndScenario(scenario::ScenarioPlayer& player);
    void RouteAfterDialogs();
    // The held profile's way back: the tutorial while unfinished, else the club base.
    void RouteOnHeldProfile();

    engine::Handle<scenario::PlayEngine> _engine;
    bool leaving_ = false;
};

}  // namespace Selvora::Scripts::Scene
