#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/graphics/Graphic.h"

namespace scenario {
class PlayEngine;
}

namespace Selvora::Scripts::Scene {

// The tutorial scene's controller: on each arrival it picks the label of the player's tutorial
// step from the profile's tutorial flag and starts it once the scenario engine has booted; the
// club step prepares the club's parameters and goes to the scenario scene instead, and a finished
// tutorial goes home.
class TutorialScene : public engine::Component {
public:
    static constexpr std::string_view PrologueLabel = "Tutorial_Prologue";
    static constexpr std::string_view GameLabel = "Game";
    static constexpr std::string_view DefaultPlayerName = "主人公";
    static constexpr double LabelDelaySeconds = 0.1;
    // The item whose held count decides whether the club step starts a new visit.
    static constexpr std::int32_t VisitItemId = 8;

    // Every UI graphic of the loaded scenes, a new list on every read.
    static std::vector<ui::Graphic*> RayCastTargetObjects();

    // The label of a tutorial flag; none for the flag that sends the player home. `hasUserId`
    // is whether "UserId" is stored, `scenarioLevelId` the selected character's current step.
    static std::optional<std::string> LabelOf(bool hasUserId, std::int32_t tutorialFlg,
                                              std::int32_t scenarioLevelId);

    const std::string& ScenarioLabel() const { return _scenarioLabel; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnNavigated();
    void ChooseLabel();
    task::Task<void> CoPlayEngine(engine::Handle<scenario::PlayEngine> engine, task::CancellationToken token);
    void SetGameParameters(scenario::PlayEngine& engine) const;
    void MoveToHomeScene();
    void MoveToScenarioScene();

    std::string _scenarioLabel{PrologueLabel};
    std::optional<task::CancellationTokenSource> routine_;
};

}  // namespace Selvora::Scripts::Scene
