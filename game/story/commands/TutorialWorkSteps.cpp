/*
 * Walks the player through the tutorial's staff, work and puzzle screens by opening one tap target
 * after another, then sends the server call the screen would otherwise make. Start picks the run
 * method for a target name; that method chains waits and taps as observables and binds them to a
 * fresh anchor object, so they stop when the anchor goes. The callbacks share one step object,
 * which carries the tap state, the end of the scenario's wait and the watched row. A successful
 * answer ends the wait, while a refusal or failure either leaves the button open for another tap
 * or starts a step again. The time-saving step sends no call: it ends when its popup closes or the
 * watched work is done.
 */
#include "game/story/commands/TutorialWorkSteps.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/screens/YesNo.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "game/kit/faces/IStaffListRow.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/puzzle_games/StartRequest.h"
#include "game/server/apis/works/BuyRequest.h"
#include "game/server/apis/works/ConsignRequest.h"
#include "game/story/commands/TutorialTouch.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Never.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Skip.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Selvora::Scripts::Scenario {

namespace {

using Unit = rx::Unit;
using TapTarget = ScenarioCommandTutorialTapTarget;
using Row = engine::Handle<engine::GameObject>;
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Res = VxModule::Network::Response;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;

constexpr const char* StaffRow = ObjectNames::StaffListRow;
constexpr const char* WorkSetRow = ObjectNames::WorkSetListRow;
constexpr const char* WorkRow = ObjectNames::WorkListRow;
constexpr const char* Enter = ObjectNames::Enter;
constexpr const char* ResultPanel = ObjectNames::WorkResultDetail;
constexpr const char* Yes = ObjectNames::Yes;
constexpr const char* UseItemPanel = ObjectNames::StaffUseItemDetail;
constexpr const char* Change = ObjectNames::Change;
constexpr const char* PuzzleRow = ObjectNames::PuzzleStaffListRow;
constexpr const char* Battle = ObjectNames::Battle;
// Used by both the purchase and the dispatch, so the work the player buys is the one the staff
// member is sent to.
constexpr std::int32_t FirstWorkId = 1;
constexpr double WatchSeconds = 0.5;

Apis::ProvidedApi& Provided() { return Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided(); }

// Whether a dialog screen (an error or connection-error notice, the loading dialog) is up.
bool DialogUp() {
    // A screen already marked for destruction can still be found, so it is passed over; otherwise
    // a closing dialog would hold up the retry that waits for this to turn false.
    for (auto* screen : engine::FindObjectsOfType<Dravo::URP::Screen::ModalScreen>())
        if (!screen->gameObject().isDestroyPending()) return true;
    return false;
}

// Finds the pointer by name, so a caller needs no handle to it, and does nothing when there is
// none.
void DestroyPointer() {
    if (engine::GameObject* pointer = engine::GameObject::Find(TapTarget::PointerName)) engine::Destroy(pointer);
}

// Sends the call through the answer pipeline, bound to the anchor. On success `onSuccess`; after
// a refusal's dialog, or when the call ended with no callback to come, `onNotDone`.
template <class T>
void Send(engine::GameObject& anchor, const rx::Observable<T>& call, const char* what,
          std::function<void(const T&)> onSuccess, std::function<void()> onNotDone) {
    // Both ways of not succeeding lead to the same onNotDone, which is copied into each handler
    // because either one may be the one to run.
    SendClubCall<T>(
        anchor, call, std::move(onSuccess),
        [onNotDone](const T&) {
            // The callers that need no follow-up pass nullptr, and calling an empty std::function
            // would throw.
            if (onNotDone) onNotDone();
        },
        [what, onNotDone](const std::string& reason) {
            engine::Debug::LogWarning(std::string("TutorialWorkSteps: the ") + what + " was not done: " + reason);
            if (onNotDone) onNotDone();
        });
}

}  // namespace

// Has to name the same targets as Start. A name accepted here but not handled there would build a
// step object that arms nothing, and the scenario's wait would not be ended by it.
bool TutorialWorkSteps::IsWorkStep(std::string_view target) {
    return target == TapTarget::Staff || target == TapTarget::WorkComplete || target == TapTarget::UseTimeSmooth ||
           target == TapTarget::GetFirstWork || target == TapTarget::PuzzleStaffSelect;
}

TutorialWorkSteps::TutorialWorkSteps(ScenarioCommandTutorialTapTarget::State state, scenario::PlayEngine& engine)
    : state_(std::move(state)), engine_(&engine), endWait_(engine) {}

void TutorialWorkSteps::Start(std::string_view target, ScenarioCommandTutorialTapTarget::State state,
                              scenario::PlayEngine& engine) {
    // The run methods call shared_from_this, so the object must be owned by a shared_ptr from the
    // start. This local pointer is gone when Start returns; from then on the object lives through
    // the `self` copies in the subscriptions and is freed with the last of them.
    auto steps = std::make_shared<TutorialWorkSteps>(std::move(state), engine);
    if (target == TapTarget::Staff) steps->RunStaff();
    if (target == TapTarget::GetFirstWork) steps->RunGetFirstWork();
    if (target == TapTarget::WorkComplete) steps->RunWorkComplete();
    if (target == TapTarget::UseTimeSmooth) steps->RunUseTimeSmooth();
    if (target == TapTarget::PuzzleStaffSelect) steps->RunPuzzleStaffSelect();
}

rx::Observable<Row> TutorialWorkSteps::FindWithChildButtonDisableAsObservable(const std::string& name) {
    return TapTarget::FindWaitObjectAsObservable(name).Select([name](const Unit&) {
        // The wait reports only that the object has appeared, so it is looked up again here.
        engine::GameObject* row = engine::GameObject::Find(name);
        if (row != nullptr) {
            for (std::int32_t i = 0; i < row->transform().childCount(); ++i)
                for (ui::Button* button : row->transform().GetChild(i).gameObject().GetComponentsInChildren<ui::Button>(false))
                    button->SetEnabled(false);
        }
        // The handle is empty if the object went between the wait and the lookup, so a subscriber
        // that uses the row has to check it.
        return Row(row);
    });
}

engine::GameObject& TutorialWorkSteps::NewAnchor() { return engine::GameObject::Create(std::string(AnchorName)); }

// Can emit once for every tap. A caller that moves on to another target adds Take(1), while one
// that sends a call leaves it off so that a further tap sends again.
rx::Observable<Unit> TutorialWorkSteps::Open(const std::string& name, bool isEscapeButton, bool isResetParent,
                                             bool isUpper, float offsetY) const {
    return TapTarget::TapTargetOnClick(state_, name, isEscapeButton, isResetParent, isUpper, offsetY);
}

void TutorialWorkSteps::SetInput(bool active) const { TapTarget::SetInput(state_, active); }

void TutorialWorkSteps::PointAt(const std::string& name) const {
    engine::GameObject* target = engine::GameObject::Find(name);
    // Leaves before the input is switched off, so a button that has gone in the meantime does not
    // leave the player with a closed screen and nothing to tap.
    if (target == nullptr) return;
    SetInput(false);
    TapTarget::CreateTapTarget(state_, target->transform(), true, true, 0);
    // Comes after the input is switched off, so that the target's graphics end up receiving
    // touches.
    TutorialTouch::SetUnder(*target, true);
}

void TutorialWorkSteps::SendDispatch(engine::GameObject& anchor, bool endFirst, std::function<void()> onNotDone) {
    const Db::Held<Db::Users::UserStaffData> staffs = NuvelaData::UserDataManager().UserStaffData();
    // Stays 0 when the collection is missing or empty. The request is sent all the same, and a
    // refusal then takes the onNotDone path like any other.
    std::int32_t staffId = 0;
    if (staffs && staffs->UserStaffs() && !staffs->UserStaffs()->empty()) {
        staffId = staffs->UserStaffs()->front().StaffID();
    } else {
        engine::Debug::LogWarning("TutorialWorkSteps: the player has no staff member; the dispatch names staff 0");
    }
    const Apis::Works::ConsignRequest request(Utility::Nuvela::RequestBase(), {{staffId, FirstWorkId}});
    // The answer captures this copy and not the step object, so it does not depend on the object
    // still being alive when it arrives.
    const WaitEnd endWait = endWait_;
    Send<Res::UserStaffResponse>(
        anchor, Provided().Work().ConsignAsObservable(request), "dispatch",
        [endWait, endFirst](const Res::UserStaffResponse&) {
            if (endFirst) endWait();
            endWait();
        },
        std::move(onNotDone));
}

void TutorialWorkSteps::RunStaff() {
    engine::GameObject& anchor = NewAnchor();
    // The subscriber is empty because the switching off of the row's inner buttons happens inside
    // the stream, and that runs only once something subscribes.
    FindWithChildButtonDisableAsObservable(StaffRow).Subscribe([](const Row&) {}).AddTo(anchor);
    auto self = shared_from_this();
    // The callbacks below run on later taps, when the anchor may have been destroyed with its
    // scene. The handle then gives null, where a captured reference would dangle.
    const Row anchored(&anchor);
    // Take(1) on each row keeps the chain single. Without it, a second tap on the staff row would
    // arm a second path to the enter button, and one tap there could then send two dispatches.
    Open(StaffRow, false, true, true, 0)
        .Take(1)
        .SelectMany([self](const Unit&) { return self->Open(WorkSetRow, false, true, true, 0).Take(1); })
        .SelectMany([self](const Unit&) { return self->Open(Enter, true, true, true, 0); })
        .Subscribe([self, anchored](const Unit&) {
            // Each tap sends again: the screen's own dispatch is off and the button stays.
            if (engine::GameObject* at = anchored.Get()) self->SendDispatch(*at, false, nullptr);
        })
        .AddTo(anchor);
}

// Goes from the work row straight to the enter button. That button has no Take(1), so a purchase
// that was refused or failed needs no handler of its own: the next tap on it posts again.
void TutorialWorkSteps::RunGetFirstWork() {
    engine::GameObject& anchor = NewAnchor();
    auto self = shared_from_this();
    const Row anchored(&anchor);
    Open(WorkRow, false, true, true, 0)
        .Take(1)
        .SelectMany([self](const Unit&) { return self->Open(Enter, true, true, true, 0); })
        .Subscribe([self, anchored](const Unit&) {
            engine::GameObject* at = anchored.Get();
            if (at == nullptr) return;
            const Apis::Works::BuyRequest request(Utility::Nuvela::RequestBase(), FirstWorkId,
                                                  Apis::Works::BuyRequest::BuyTypeEnum::Money);
            const WaitEnd endWait = self->endWait_;
            Send<Res::WorkResponse>(
                *at, Provided().Work().BuyAsObservable(request), "purchase of the first work",
                [endWait](const Res::WorkResponse&) {
                    endWait();
                },
                nullptr);
        })
        .AddTo(anchor);
}

// Follows the finished work from the staff row to its result panel, then through the yes/no
// question to a new dispatch. If that dispatch is not done, the run continues as the plain staff
// step.
void TutorialWorkSteps::RunWorkComplete() {
    engine::GameObject& anchor = NewAnchor();
    FindWithChildButtonDisableAsObservable(StaffRow).Subscribe([](const Row&) {}).AddTo(anchor);
    auto self = shared_from_this();
    const Row anchored(&anchor);
    Open(StaffRow, false, true, true, 0)
        .Take(1)
        .SelectMany([](const Unit&) { return TapTarget::FindWaitObjectAsObservable(ResultPanel); })
        .Subscribe([self, anchored](const Unit&) {
            engine::GameObject* at = anchored.Get();
            if (at == nullptr) return;
            // Armed side by side with the wait for the panel's closing below, not before it in one
            // chain, so the step still moves on if the panel goes before its button was ever
            // enabled.
            TapTarget::FindWaitEnableButtonAsObservable(Enter)
                .Subscribe([self](const Unit&) { self->PointAt(Enter); })
                .AddTo(*at);
            TapTarget::DisableWaitObjectAsObservable(ResultPanel)
                .SelectMany([self](const Unit&) {
                    // Undoes what PointAt did for the result panel, a pointer and closed input,
                    // before the next target is opened on the question.
                    DestroyPointer();
                    self->SetInput(true);
                    return self->Open(Yes, true, false, true, 0).Take(1);
                })
                .Subscribe([self, anchored](const Unit&) {
                    engine::GameObject* still = anchored.Get();
                    if (still == nullptr) return;
                    // The closing is started but not waited for, so the dispatch goes out at once.
                    // Being detached, it is not bound to the anchor.
                    if (auto* question = engine::FindObjectOfType<Dravo::URP::DIalog::YesNo>())
                        question->CloseAsObservable().Subscribe([](const Unit&) {}).Detach();
                    // The question is gone: after a refused or failed dispatch the player sends
                    // the idle member out again through the staff step, once no dialog is up to
                    // be closed off by it.
                    self->SendDispatch(*still, true, [self, anchored] {
                        engine::GameObject* again = anchored.Get();
                        if (again == nullptr) return;
                        // Take(1) ends the polling at the first tick without a dialog, so the
                        // staff step starts once. That step makes an anchor of its own but uses
                        // this object's endWait_, so its dispatch ends the wait of the same run.
                        rx::Interval(TapTarget::PollSeconds)
                            .Where([](std::int64_t) { return !DialogUp(); })
                            .Take(1)
                            .Subscribe([self](std::int64_t) { self->RunStaff(); })
                            .AddTo(*again);
                    });
                })
                .AddTo(*at);
        })
        .AddTo(anchor);
}

// Runs two parts side by side: a watch on the work shown in the staff row, and the taps that lead
// to the item popup. Whichever finishes first ends the wait, and only the work's end makes the
// scenario jump.
void TutorialWorkSteps::RunUseTimeSmooth() {
    engine::GameObject& anchor = NewAnchor();
    auto self = shared_from_this();
    const Row anchored(&anchor);
    FindWithChildButtonDisableAsObservable(StaffRow)
        .Subscribe([self](const Row& row) {
            engine::GameObject* watched = row.Get();
            const Ui::IStaffListRow* shown =
                watched != nullptr ? watched->GetComponent<Ui::IStaffListRow>() : nullptr;
            // Covers both a row that has gone and one without the component. The tap part below
            // goes on without the watch; WatchedWorkEnded then finds an empty handle and gives
            // false, so closing the popup ends the wait in the ordinary way.
            if (shown == nullptr) {
                engine::Debug::LogError("TutorialWorkSteps: the staff row shows no staff member to watch");
                return;
            }
            // Set before the polling starts, because WatchedWorkEnded and the popup's closing both
            // read the row from here.
            self->watchedRow_ = row;
            // Bound to the row: a list rebuilt before the work ends takes the watch with it.
            rx::Interval(WatchSeconds)
                .Where([self](std::int64_t) { return self->WatchedWorkEnded(); })
                .Take(1)
                .Subscribe([self](std::int64_t) { self->WorkEnded(); })
                .AddTo(*watched);
        })
        .AddTo(anchor);
    Open(StaffRow, false, true, true, 0)
        .Take(1)
        .SelectMany([](const Unit&) { return TapTarget::FindWaitObjectAsObservable(UseItemPanel); })
        .Subscribe([self, anchored](const Unit&) {
            engine::GameObject* at = anchored.Get();
            if (at == nullptr) return;
            TapTarget::FindWaitEnableButtonAsObservable(Change)
                .Subscribe([self](const Unit&) {
                    // Has to come before PointAt, which opens the change button's graphics again;
                    // in the reverse order this would close that button too.
                    TutorialTouch::SetAll(false);
                    self->PointAt(Change);
                })
                .AddTo(*at);
            TapTarget::DisableWaitObjectAsObservable(UseItemPanel)
                .Subscribe([self](const Unit&) {
                    // The popup also closes itself when the work ends, and this check polls
                    // faster than the watch: the work's end must win, or "after" would show
                    // before the jump.
                    if (self->WatchedWorkEnded()) {
                        // If the watch got here first, jumped_ is already set and this call does
                        // nothing.
                        self->WorkEnded();
                        return;
                    }
                    // The popup has closed and no ended work was seen, so only the wait ends and
                    // the scenario goes on without the jump.
                    DestroyPointer();
                    self->SetInput(true);
                    // Once per run: after a jump this must not release a wait of the new label.
                    self->endWait_();
                })
                .AddTo(*at);
        })
        .AddTo(anchor);
}

bool TutorialWorkSteps::WatchedWorkEnded() const {
    engine::GameObject* row = watchedRow_.Get();
    // Missing information counts as not ended: a row that is gone or about to go, one without the
    // component, or one that shows no staff member must not cause a jump.
    if (row == nullptr || row->isDestroyPending()) return false;
    const Ui::IStaffListRow* shown = row->GetComponent<Ui::IStaffListRow>();
    const auto staff = shown != nullptr ? shown->ShownUserStaff() : nullptr;
    return staff != nullptr && staff->IsWorkCompleted();
}

void TutorialWorkSteps::WorkEnded() {
    if (jumped_) return;
    // Set before the wait is ended and the jump made, so that a popup closing or a watch tick that
    // comes in during either finds the work already done.
    jumped_ = true;
    DestroyPointer();
    SetInput(true);
    // The wait may have ended already with the popup; the jump is made either way.
    endWait_();
    // The engine is held by a handle because the work may end long after the step was started,
    // when the engine may have gone.
    if (scenario::PlayEngine* running = engine_.Get()) running->JumpScenario(CompleteWorkLabel);
}

void TutorialWorkSteps::RunPuzzleStaffSelect() {
    // A start again after a refusal replaces the earlier one whole.
    engine::Destroy(puzzleAnchor_.Get());
    engine::GameObject& anchor = NewAnchor();
    puzzleAnchor_ = &anchor;
    auto self = shared_from_this();
    const Row anchored(&anchor);
    TapTarget::FindWaitObjectAsObservable(PuzzleRow)
        .SelectMany([self](const Unit&) -> rx::Observable<Unit> {
            // Closed while the player chooses. It is opened again on each way out: below when
            // there is no toggle, or after the tap on the battle button.
            self->SetInput(false);
            engine::GameObject* row = engine::GameObject::Find(PuzzleRow);
            ui::Toggle* toggle = row != nullptr ? row->GetComponentInChildren<ui::Toggle>() : nullptr;
            if (toggle == nullptr) {
                // Nothing to tap: leave the screen tappable and the scenario going.
                engine::Debug::LogError("TutorialWorkSteps: the puzzle staff row has no toggle; the scenario goes on");
                self->SetInput(true);
                self->endWait_();
                // Keeps the subscriber at the end of the chain from running. Emitting a Unit here
                // would count as a tap on the battle button and send a start.
                return rx::Never<Unit>();
            }
            const Row pointer(TapTarget::CreateTapTarget(self->state_, row->transform(), false, true, 0));
            TutorialTouch::SetUnder(toggle->gameObject(), true);
            // Takes any argument type because it follows both a Unit, when the choice was already
            // made, and the toggle's own value. The choice is done by then, so the row's pointer
            // goes before the battle button is opened.
            auto battle = [self, pointer](const auto&) {
                engine::Destroy(pointer.Get());
                return self->Open(Battle, true, false, false, 0);
            };
            // A start again after a refusal finds the choice made: the toggle is on and its group
            // cannot switch it off, so no change would come. The battle button is armed at once.
            const ui::ToggleGroup* group = toggle->group();
            if (toggle->isOn() || (group != nullptr && group->AnyTogglesOn()))
                return rx::Return(Unit{}).SelectMany(battle);
            // The first change arms the battle button; another would send a second start per tap.
            return toggle->OnValueChangedAsObservable().Skip(1).Take(1).SelectMany(battle);
        })
        .Subscribe([self, anchored](const Unit&) {
            engine::GameObject* at = anchored.Get();
            if (at == nullptr) return;
            self->SetInput(true);
            // Read at the tap and not when the step was armed, so the request names the choice as
            // it stands now, or 0 when none is stored.
            const std::int32_t staffId = engine::PlayerPrefs::GetInt(Settings::PrefKey::PuzzleSelectStaffID, 0);
            const Apis::PuzzleGames::StartRequest request(Utility::Nuvela::RequestBase(), staffId);
            const WaitEnd endWait = self->endWait_;
            // Called directly and not through Send, because a refusal and a failed post need
            // different handling here: the first starts the step again, the second only logs.
            SendClubCall<Res::UserStaffResponse>(
                *at, Provided().PuzzleGame().StartAsObservable(request),
                [endWait](const Res::UserStaffResponse&) {
                    endWait();
                },
                // Its dialog has closed: the whole step again.
                [self](const Res::UserStaffResponse&) { self->RunPuzzleStaffSelect(); },
                // A failed post leaves the battle button open for another tap.
                [](const std::string& reason) {
                    engine::Debug::LogWarning("TutorialWorkSteps: the puzzle start was not done: " + reason);
                });
        })
        .AddTo(anchor);
}

}  // namespace Selvora::Scripts::Scenario
