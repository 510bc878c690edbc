#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

class TutorialWorkSteps;

// "TapTarget": holds the scenario until the player has done the one thing Arg1 names on the real
// screen. While a target is open every other graphic ignores taps, the scenario's own tap input
// is off and a pointer sits on the target. Targets are found by object name, polled every 0.1 s
// with no time-out.
//
// A name that is none of the 29 is a content error: logged, and the wait ends at once instead of
// holding the player on a screen that never changes.
class ScenarioCommandTutorialTapTarget : public scenario::Command {
public:
    static constexpr std::string_view OpenAkibaMenus = "OpenAkibaMenus";
    static constexpr std::string_view FooterAkiba = "FooterAkiba";
    static constexpr std::string_view FooterHome = "FooterHome";
    static constexpr std::string_view BackButton = "BackButton";
    static constexpr std::string_view PatrolButton = "PatrolButton";
    static constexpr std::string_view TapEnemies = "TapEnemies";
    static constexpr std::string_view CallButton = "CallButton";
    static constexpr std::string_view DoCalling = "DoCalling";
    static constexpr std::string_view DoLevelUp = "DoLevelUp";
    static constexpr std::string_view GotoMission = "GotoMission";
    static constexpr std::string_view GetMissionReward = "GetMissionReward";
    static constexpr std::string_view WorkButton = "WorkButton";
    static constexpr std::string_view GetFirstWork = "GetFirstWork";
    static constexpr std::string_view FellowButton = "FellowButton";
    static constexpr std::string_view Staff = "Staff";
    static constexpr std::string_view UseTimeSmooth = "UseTimeSmooth";
    static constexpr std::string_view WorkComplete = "WorkComplete";
    static constexpr std::string_view CosBaseButton = "CosBaseButton";
    static constexpr std::string_view EnterCosBase = "EnterCosBase";
    static constexpr std::string_view AtelierButton = "AtelierButton";
    static constexpr std::string_view PuzzleButton = "PuzzleButton";
    static constexpr std::string_view PuzzleStaffSelect = "PuzzleStaffSelect";
    static constexpr std::string_view PuzzlePiceses = "PuzzlePiceses";
    static constexpr std::string_view DoPlatyPuzzle = "DoPlatyPuzzle";
    static constexpr std::string_view PuzzleResultScene = "PuzzleResultScene";
    static constexpr std::string_view ResultBackButton = "ResultBackButton";
    static constexpr std::string_view LevelUpStaff = "LevelUpStaff";
    static constexpr std::string_view LevelUp = "LevelUp";
    static constexpr std::string_view AvatarCreate = "AvatarCreate";

    static constexpr std::array<std::string_view, 29> TargetNames = {
        OpenAkibaMenus, FooterAkiba,   FooterHome,        BackButton,    PatrolButton,     TapEnemies,
        CallButton,     DoCalling,     DoLevelUp,         GotoMission,   GetMissionReward, WorkButton,
        GetFirstWork,   FellowButton,  Staff,             UseTimeSmooth, WorkComplete,     CosBaseButton,
        EnterCosBase,   AtelierButton, PuzzleButton,      PuzzleStaffSelect, PuzzlePiceses, DoPlatyPuzzle,
        PuzzleResultScene, ResultBackButton, LevelUpStaff, LevelUp,      AvatarCreate};

    static constexpr double PollSeconds = 0.1;
    static constexpr std::string_view PointerName = "TapTarget";
    static constexpr float PointerScale = 0.75f;

    ScenarioCommandTutorialTapTarget(const scenario::SheetRow& row, std::shared_ptr<const engine::Template> pointer);

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

    // The four waits: one unit and completion at the first check that holds, the first check
    // 0.1 s after subscription, one every 0.1 s after that.
    static rx::Observable<rx::Unit> FindWaitObjectAsObservable(const std::string& name);
    static rx::Observable<rx::Unit> DisableWaitObjectAsObservable(const std::string& name);
    static rx::Observable<rx::Unit> DisableWaitObjectAsObservable(const engine::GameObject& object);
    static rx::Observable<rx::Unit> FindWaitEnableButtonAsObservable(const std::string& name);

    // The pointer instance on `parent`; null (logged) without a pointer template.
    engine::GameObject* CreateTapTarget(engine::Transform& parent, bool isResetParent, bool isUpper, float offsetY);
    // Opens the named button once it is interactable; a unit per tap, after the button's own
    // remaining handlers.
    rx::Observable<rx::Unit> TapTargetOnClickAsObservable(const std::string& name, bool isEscapeButton,
                                                          bool isResetParent, bool isUpper, float offsetY);
    // The footer tab "Akiba" or "Home": one unit when its toggle is on, at once if it already is.
    rx::Observable<rx::Unit> FooterButtonOnClickAsObservable(const std::string& name);
    // One unit when every walker present at the start is gone.
    rx::Observable<rx::Unit> TapEnemiesRejectedAsObservable();
    // One unit when the open mission row's receipt has been tapped and the list rebuilt.
    rx::Observable<rx::Unit> GetMissionRewardAsObservable();

    // The scenario input object, found the first time and kept (it is inactive while switched off).
    engine::GameObject* InputManager();
    // The scenario UI object's transform; null before the scenario host has gathered it.
    static engine::Transform* uiTransform();

private:
    // The work and puzzle steps share the runs' state and the opening of a button.
    friend class TutorialWorkSteps;
    struct Shared {
        std::shared_ptr<const engine::Template> Pointer;
        engine::Handle<engine::GameObject> InputManager;
    };
    // The runs outlive a reparse of the sheet, so they hold the shared state, not the command.
    using State = std::shared_ptr<Shared>;
    static engine::GameObject* FindInputManager(const State& state);
    static void SetInput(const State& state, bool active);
    static engine::GameObject* CreateTapTarget(const State& state, engine::Transform& parent, bool isResetParent,
                                               bool isUpper, float offsetY);
    static rx::Observable<rx::Unit> TapTargetOnClick(const State& state, const std::string& name,
                                                     bool isEscapeButton, bool isResetParent, bool isUpper,
                                                     float offsetY);

    std::string _targetName;
    std::shared_ptr<Shared> shared_;
};

}  // namespace Selvora::Scripts::Scenario
