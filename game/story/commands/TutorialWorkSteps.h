#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/story/commands/ClubCallWait.h"
#include "game/story/commands/ScenarioCommandTutorialTapTarget.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

// The tap targets that walk the player through the staff, work and puzzle screens and send the
// tutorial's own call at the end: "Staff", "GetFirstWork", "WorkComplete", "UseTimeSmooth" and
// "PuzzleStaffSelect". A step is armed only when the one before it was tapped or has shown up.
//
// Each run makes a lifetime anchor, an empty object "disposeObject" in the active scene, and binds
// its steps to it; the anchor goes with its scene. One run holds one end of the wait, which it
// ends once whatever path gets there (the time-saving step has two).
class TutorialWorkSteps : public std::enable_shared_from_this<TutorialWorkSteps> {
public:
    static constexpr std::string_view AnchorName = "disposeObject";
    static constexpr std::string_view CompleteWorkLabel = "Tutorial_CompleteWork";

    static bool IsWorkStep(std::string_view target);
    // Starts the step of that target (one of the five) for this run of its row.
    static void Start(std::string_view target, ScenarioCommandTutorialTapTarget::State state,
                      scenario::PlayEngine& engine);

    // The first row of that name once it exists, with every button below its direct children
    // switched off (the row's own button stays).
    static rx::Observable<engine::Handle<engine::GameObject>> FindWithChildButtonDisableAsObservable(
        const std::string& name);

    TutorialWorkSteps(ScenarioCommandTutorialTapTarget::State state, scenario::PlayEngine& engine);

private:
    void RunStaff();
    void RunGetFirstWork();
    void RunWorkComplete();
    void RunUseTimeSmooth();
    void RunPuzzleStaffSelect();
    // The time-saving step's watched row still stands and shows its member's work ended.
    bool WatchedWorkEnded() const;
    // The work's end: the pointer goes, the wait ends and the scenario jumps, once.
    void WorkEnded();

    engine::GameObject& NewAnchor();
    rx::Observable<rx::Unit> Open(const std::string& name, bool isEscapeButton, bool isResetParent, bool isUpper,
                                  float offsetY) const;
    // The pointer on the named button, touch on its graphics only; the caller has waited for it.
    void PointAt(const std::string& name) const;
    void SetInput(bool active) const;
    // The tutorial's dispatch: the first staff member of the player's collection to work 1.
    // `endFirst` ends the wait before the merge; `onNotDone` runs once no dialog is up after a
    // refusal or a call that ended unanswered.
    void SendDispatch(engine::GameObject& anchor, bool endFirst, std::function<void()> onNotDone);

    ScenarioCommandTutorialTapTarget::State state_;
    engine::Handle<scenario::PlayEngine> engine_;
    WaitEnd endWait_;
    // The anchor of the puzzle step's last start: a start again after a refusal drops it, so the
    // battle button of the earlier start sends nothing more.
    engine::Handle<engine::GameObject> puzzleAnchor_;
    engine::Handle<engine::GameObject> watchedRow_;
    bool jumped_ = false;
};

}  // namespace Selvora::Scripts::Scenario
