/*
 * Turns one scenario row into one guided action on the live screen and ends the row's wait when
 * that action is done. Run compares the target name with the known ones and builds a stream for
 * it, mostly from the same parts: poll until an object or button is there, open it for taps under
 * a pointer, then wait for what the tap brings about. The first unit of that stream ends the wait.
 * The streams share a small state object with the pointer template and the scenario's input
 * object; that input is switched off while the player must reach the real screen and on again
 * afterwards. Some names act at once without a tap, and the work steps are passed on to
 * TutorialWorkSteps.
 */
#include "game/story/commands/ScenarioCommandTutorialTapTarget.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/utility/NuvelaEvent.h"
#include "game/story/commands/ClubCallWait.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/faces/TutorialTargets.h"
#include "game/story/commands/TutorialTouch.h"
#include "game/story/commands/TutorialWorkSteps.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Scenario {

namespace {

using Unit = rx::Unit;
using TapTarget = ScenarioCommandTutorialTapTarget;
namespace Names = ObjectNames;

// Polls `holds` every 0.1 s from 0.1 s after subscription; one unit at the first success.
rx::Observable<Unit> PollUntil(std::function<bool()> holds) {
    // Take(1) also ends the interval, so the check is not run again after its first success. The
    // check runs on ticks only: a condition that holds and lapses between two ticks goes unseen.
    return rx::Interval(TapTarget::PollSeconds)
        .Where([holds = std::move(holds)](std::int64_t) { return holds(); })
        .Take(1)
        .AsUnitObservable();
}

// The first active, interactable button of that name in the loaded scenes.
ui::Button* FindEnabledButton(const std::string& name) {
    // A button that has the name but is not interactable is passed over, so the search can still
    // reach a usable one of the same name.
    for (ui::Button* button : engine::FindObjectsOfType<ui::Button>())
        if (button->gameObject().name() == name && button->IsInteractable()) return button;
    return nullptr;
}

void PlayOk() {
    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(0).SePlayer().Play(Dravo::Audio::SourceType::SeEnum::Ok, 0);
}

// A component of the loaded scenes that implements I.
template <class I>
I* FindImplementation() {
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>())
        if (auto* found = dynamic_cast<I*>(component)) return found;
    return nullptr;
}

// The open mission row's active receipt button.
ui::Button* FindOpenReceipt() {
    // Starts at each receipt button and climbs its parents until an object carries an
    // ITutorialOpenRow; that nearest row decides whether the button counts.
    for (ui::Button* button : engine::FindObjectsOfType<ui::Button>()) {
        if (button->gameObject().name() != Names::ReceiptButton) continue;
        for (engine::Transform* at = &button->transform(); at != nullptr; at = at->parent()) {
            // The row interface may sit on any component of this object, so they are tried in
            // turn; null means the climb goes on to the parent.
            const auto* row = [&]() -> const ITutorialOpenRow* {
                for (engine::Component* component : at->gameObject().GetComponents<engine::Component>())
                    if (auto* found = dynamic_cast<const ITutorialOpenRow*>(component)) return found;
                return nullptr;
            }();
            if (row == nullptr) continue;
            if (row->IsOpen()) return button;
            // The nearest row is closed, so the climb stops here and the next button is tried;
            // rows further up have no say.
            break;
        }
    }
    return nullptr;
}

}  // namespace

ScenarioCommandTutorialTapTarget::ScenarioCommandTutorialTapTarget(const scenario::SheetRow& row,
                                                                   std::shared_ptr<const engine::Template> pointer)
    : Command(row), _targetName(row.ParseCellOptional("Arg1", "")), shared_(std::make_shared<Shared>()) {
    // Kept in the shared state and not in the command, so a stream that is still running can make
    // its pointer from it.
    shared_->Pointer = std::move(pointer);
}

std::vector<std::string> ScenarioCommandTutorialTapTarget::ExtraCommandIds(const Command* next) const {
    (void)next;
    return {std::string(scenario::CommandId::WaitCustom)};
}

rx::Observable<Unit> ScenarioCommandTutorialTapTarget::FindWaitObjectAsObservable(const std::string& name) {
    return PollUntil([name] { return engine::GameObject::Find(name) != nullptr; });
}

// Waits until the name is no longer found, so a second object with the same name keeps the wait
// going. Use the overload below to watch one particular object.
rx::Observable<Unit> ScenarioCommandTutorialTapTarget::DisableWaitObjectAsObservable(const std::string& name) {
    return PollUntil([name] { return engine::GameObject::Find(name) == nullptr; });
}

// Watches this one object through a handle, which turns null once the object is destroyed; another
// object of the same name does not matter. The const_cast is there because the handle takes a
// non-const pointer; the object is not changed.
rx::Observable<Unit> ScenarioCommandTutorialTapTarget::DisableWaitObjectAsObservable(const engine::GameObject& object) {
    return PollUntil([watched = engine::Handle<engine::GameObject>(const_cast<engine::GameObject*>(&object))] {
        return watched.Get() == nullptr;
    });
}

rx::Observable<Unit> ScenarioCommandTutorialTapTarget::FindWaitEnableButtonAsObservable(const std::string& name) {
    return PollUntil([name] { return FindEnabledButton(name) != nullptr; });
}

engine::GameObject* ScenarioCommandTutorialTapTarget::InputManager() { return FindInputManager(shared_); }

engine::GameObject* ScenarioCommandTutorialTapTarget::FindInputManager(const State& state) {
    // Looked up again only while the handle is empty or its object is gone. Keeping the handle is
    // what lets SetInput switch the object back on, since a lookup by name is not relied on to
    // find it while inactive.
    if (state->InputManager.Get() == nullptr)
        state->InputManager = engine::GameObject::Find(scenario::ScenarioInput::ObjectName);
    return state->InputManager.Get();
}

// Does nothing when the input object cannot be found, so callers need no check of their own.
void ScenarioCommandTutorialTapTarget::SetInput(const State& state, bool active) {
    if (engine::GameObject* input = FindInputManager(state)) input->SetActive(active);
}

engine::Transform* ScenarioCommandTutorialTapTarget::uiTransform() {
    // Asked afresh on each call and not stored, so the result follows the component that the
    // scenario engine has at that moment.
    const ScenarioComponent* component =
        Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine().GetScenarioComponent();
    engine::GameObject* ui = component != nullptr ? component->UiObject.Get() : nullptr;
    return ui != nullptr ? &ui->transform() : nullptr;
}

engine::GameObject* ScenarioCommandTutorialTapTarget::CreateTapTarget(engine::Transform& parent, bool isResetParent,
                                                                      bool isUpper, float offsetY) {
    return CreateTapTarget(shared_, parent, isResetParent, isUpper, offsetY);
}

engine::GameObject* ScenarioCommandTutorialTapTarget::CreateTapTarget(const State& state, engine::Transform& parent,
                                                                      bool isResetParent, bool isUpper, float offsetY) {
    if (!state->Pointer) {
        engine::Debug::LogError("ScenarioCommandTutorialTapTarget: there is no pointer template; the target shows none");
        return nullptr;
    }
    engine::GameObject& pointer = engine::Instantiate(*state->Pointer, &parent);
    pointer.transform().SetLocalPosition({0, offsetY, 0});
    // A negative y scale turns the pointer upside down: isUpper gives 0.75, otherwise -0.75.
    pointer.transform().SetLocalScale({PointerScale, isUpper ? PointerScale : -PointerScale, PointerScale});
    pointer.SetName(std::string(PointerName));
    if (isResetParent) {
        // The position already holds offsetY from above, so with isResetParent it counts twice:
        // -72 puts the pointer at -144 in the parent's space, 30 at 60.
        if (offsetY != 0) {
            engine::Vector3 at = pointer.transform().localPosition();
            at.y += offsetY;
            pointer.transform().SetLocalPosition(at);
        }
        // The second argument keeps the world position, so the pointer stays where it was placed
        // over the button while it now belongs to the scenario UI. It has to come after the
        // offset, which is measured in the button's space. Without a UI transform the pointer
        // stays a child of the button.
        if (engine::Transform* ui = uiTransform()) pointer.transform().SetParent(ui, true);
    }
    return &pointer;
}

rx::Observable<Unit> ScenarioCommandTutorialTapTarget::TapTargetOnClickAsObservable(const std::string& name,
                                                                                   bool isEscapeButton,
                                                                                   bool isResetParent, bool isUpper,
                                                                                   float offsetY) {
    return TapTargetOnClick(shared_, name, isEscapeButton, isResetParent, isUpper, offsetY);
}

// Waits for the button, closes the screen, opens that button alone and turns its taps into units.
// It does not stop after the first tap; a caller that wants one tap adds Take(1), as Run does.
rx::Observable<Unit> ScenarioCommandTutorialTapTarget::TapTargetOnClick(const State& state, const std::string& name,
                                                                       bool isEscapeButton, bool isResetParent,
                                                                       bool isUpper, float offsetY) {
    return FindWaitEnableButtonAsObservable(name).SelectMany(
        [state, name, isEscapeButton, isResetParent, isUpper, offsetY](const Unit&) -> rx::Observable<Unit> {
            // The button the wait found: another object of the same name may stand before it.
            ui::Button* button = FindEnabledButton(name);
            // Nothing has been switched off yet at this point, so the wait simply starts over if
            // the button is gone.
            if (button == nullptr) return TapTargetOnClick(state, name, isEscapeButton, isResetParent, isUpper, offsetY);
            // Everything is closed first and the target opened last; in the other order SetAll
            // would close the target again.
            TutorialTouch::SetAll(false);
            SetInput(state, false);
            const engine::Handle<engine::GameObject> pointer(
                CreateTapTarget(state, button->transform(), isResetParent, isUpper, offsetY));
            TutorialTouch::SetUnder(button->gameObject(), true);
            // With isEscapeButton the button's own handling is dropped, so the tap only moves the
            // scenario on. The clearing comes before the subscription below so that it cannot
            // remove that listener too.
            if (isEscapeButton) button->onClick().RemoveAllListeners();
            // The clean-up is part of the stream: pointer removed, input back on and sound played
            // before the unit reaches the caller. A step that needs the input off after the tap
            // must therefore switch it off again.
            return button->OnClickAsObservable().Select([state, pointer](const Unit&) {
                engine::Destroy(pointer.Get());
                SetInput(state, true);
                PlayOk();
                return Unit{};
            });
        });
}

rx::Observable<Unit> ScenarioCommandTutorialTapTarget::FooterButtonOnClickAsObservable(const std::string& name) {
    const State state = shared_;
    // Waits for the object and not for a button, because a footer tab is worked by a toggle inside
    // it.
    return FindWaitObjectAsObservable(name).SelectMany([state, name](const Unit&) -> rx::Observable<Unit> {
        engine::GameObject* tab = engine::GameObject::Find(name);
        ui::Toggle* toggle = tab != nullptr ? tab->GetComponentInChildren<ui::Toggle>() : nullptr;
        if (toggle == nullptr) {
            // Content error: the player must not be held on a tab that cannot be switched.
            engine::Debug::LogError("ScenarioCommandTutorialTapTarget: the footer tab \"" + name +
                                    "\" has no toggle; the row is skipped");
            return rx::Return(Unit{});
        }
        SetInput(state, false);
        engine::Handle<engine::GameObject> pointer;
        // Built here and not by CreateTapTarget: the pointer stays a child of the tab, upside down
        // at a single offset of 200. Without a template the tab still opens, just with no pointer.
        if (state->Pointer) {
            engine::GameObject& made = engine::Instantiate(*state->Pointer, &tab->transform());
            made.transform().SetLocalPosition({0, 200, 0});
            made.transform().SetLocalScale({PointerScale, -PointerScale, PointerScale});
            made.SetName(std::string(PointerName));
            pointer = &made;
        }
        TutorialTouch::SetUnder(toggle->gameObject(), true);
        // The footer's own handling would move to the tab's screen.
        toggle->onValueChanged().RemoveAllListeners();
        // Only a change to on counts; switching off is ignored. Take(1) keeps the clean-up from
        // running again on later changes.
        return toggle->OnValueChangedAsObservable()
            .Where([](bool on) { return on; })
            .Take(1)
            .Select([state, pointer](bool) {
                engine::Destroy(pointer.Get());
                SetInput(state, true);
                PlayOk();
                return Unit{};
            });
    });
}

rx::Observable<Unit> ScenarioCommandTutorialTapTarget::TapEnemiesRejectedAsObservable() {
    // Static, so the lambda below can use it without capturing it.
    static const std::string Walker = Names::Walker;
    const State state = shared_;
    return FindWaitObjectAsObservable(Walker).SelectMany([state](const Unit&) {
        // Only the walkers present now count; later ones may stay.
        auto walkers = std::make_shared<std::vector<engine::Handle<engine::BoxCollider2D>>>();
        // Handles are kept instead of pointers, since the walkers are destroyed while the list is
        // still being checked.
        for (engine::BoxCollider2D* collider : engine::FindObjectsOfType<engine::BoxCollider2D>())
            if (collider->gameObject().name() == Walker) walkers->emplace_back(collider);
        SetInput(state, false);
        return PollUntil([walkers] {
                   // A destroyed walker's handle reads as null, so the check holds once all of
                   // them do. With no collider of that name the list is empty and the first check,
                   // 0.1 s later, succeeds.
                   return std::none_of(walkers->begin(), walkers->end(),
                                       [](const auto& walker) { return walker.Get() != nullptr; });
               })
            .Select([state](const Unit&) {
                SetInput(state, true);
                return Unit{};
            });
    });
}

rx::Observable<Unit> ScenarioCommandTutorialTapTarget::GetMissionRewardAsObservable() {
    const State state = shared_;
    // The open row's receipt, not just any: the list may show its rows before it opens the first.
    return PollUntil([] { return FindOpenReceipt() != nullptr; }).SelectMany([state](const Unit&) -> rx::Observable<Unit> {
        // Stops the list from scrolling, so the receipt stays under a pointer that is no longer
        // its child.
        if (auto* scroll = engine::FindObjectOfType<ui::ScrollRect>()) scroll->SetVertical(false);
        TutorialTouch::SetAll(false);
        // Looked up again because the poll passes on only a unit, not the button it saw.
        ui::Button* receipt = FindOpenReceipt();
        if (receipt == nullptr) return rx::Return(Unit{});
        SetInput(state, false);
        // Parented to the scenario UI with the offset counted twice, so -50 puts it at -100 from
        // the receipt.
        const engine::Handle<engine::GameObject> pointer(CreateTapTarget(state, receipt->transform(), true, true, -50));
        TutorialTouch::SetUnder(receipt->gameObject(), true);
        const engine::Handle<engine::GameObject> button(&receipt->gameObject());
        return receipt->OnClickAsObservable().Take(1).SelectMany([state, pointer, button](const Unit&) {
            engine::Destroy(pointer.Get());
            // A successful receipt rebuilds the list, which destroys this button. The scenario's
            // input covers the screen, so it comes back only then: a refused or failed receipt
            // leaves the button to be tapped again.
            engine::GameObject* shown = button.Get();
            // If the tap's own handlers have already destroyed the button there is nothing to wait
            // for, and the unit comes at once.
            return (shown != nullptr ? DisableWaitObjectAsObservable(*shown) : rx::Return(Unit{}))
                .Select([state](const Unit&) {
                    SetInput(state, true);
                    return Unit{};
                });
        });
    });
}

// Each branch has to end the wait itself, either through endAtFirst or by calling endWait
// directly; a new branch that does neither leaves the scenario standing.
void ScenarioCommandTutorialTapTarget::Run(scenario::PlayEngine& engine) {
    const WaitEnd endWait(engine);
    const State state = shared_;
    const std::string& target = _targetName;
    // Takes the first unit only, so the wait ends once even if the stream could give more. The
    // subscription is bound to the engine and goes with it.
    auto endAtFirst = [&engine, endWait](const rx::Observable<Unit>& stream) {
        stream.Take(1).Subscribe([endWait](const Unit&) { endWait(); }).AddTo(engine);
    };
    // One tap on the named button. Take(1) matters for the chained steps: without it a second tap
    // would start the following step again.
    auto open = [&](const std::string& name, bool escape, bool reset, bool upper, float offsetY) {
        return TapTargetOnClick(state, name, escape, reset, upper, offsetY).Take(1);
    };
    // The next step is built only when the first has yielded, so what it does to the input comes
    // after the tap's clean-up and is not undone by it.
    auto then = [](rx::Observable<Unit> first, std::function<rx::Observable<Unit>()> next) {
        return first.SelectMany([next = std::move(next)](const Unit&) { return next(); });
    };

    // For these names the target is also the button's object name. Their own handling is removed,
    // and the pointer ends at -144, twice the -72.
    if (target == FellowButton || target == AtelierButton || target == PatrolButton || target == WorkButton ||
        target == PuzzleButton || target == CosBaseButton) {
        endAtFirst(open(target, true, true, true, -72));
    } else if (target == BackButton) {
        endAtFirst(open(Names::BackButton, true, true, false, 0));
    } else if (target == ResultBackButton) {
        // The input goes off before the button has even been found, whereas TapTargetOnClick alone
        // would leave it on during that wait.
        SetInput(state, false);
        endAtFirst(open(Names::BackButton, true, true, false, 30));
    } else if (target == CallButton) {
        endAtFirst(open(Names::Calling, false, true, true, 0));
    } else if (target == DoCalling) {
        // The tap on the button has just switched the input on, so it goes off again until both
        // frames have appeared. They are awaited in turn: the second is looked for only after the
        // first was seen.
        endAtFirst(then(open(Names::Yes, false, false, true, 0), [state] {
            SetInput(state, false);
            return FindWaitObjectAsObservable(Names::ItemTimerFrame)
                .SelectMany([](const Unit&) { return FindWaitObjectAsObservable(Names::NormalFrame); })
                .Select([state](const Unit&) {
                    SetInput(state, true);
                    return Unit{};
                });
        }));
    } else if (target == AvatarCreate) {
        endAtFirst(then(open(Names::Done, false, false, true, 0), [state] {
            // The scenario's input covers the screen: off until the detail has gone, so a refused
            // costume's button can be tapped again.
            SetInput(state, false);
            // Waits by name for the detail to go, and only then gives the input back and lets the
            // row end.
            return DisableWaitObjectAsObservable(Names::AtelierDetail).Select([state](const Unit&) {
                SetInput(state, true);
                return Unit{};
            });
        }));
    } else if (target == GotoMission || target == LevelUpStaff) {
        // The button keeps its own handling, and the row ends one second after the tap.
        endAtFirst(then(open(target == GotoMission ? Names::Enter : Names::IconButton, false, true, true, 0),
                        [] { return rx::Timer(1).AsUnitObservable(); }));
    } else if (target == EnterCosBase) {
        // The tutorial scenario ends here; the button's own handling takes the player on.
        const engine::Handle<scenario::PlayEngine> running(&engine);
        // This branch does not call endWait; the tap clears the scenario instead. The handle
        // guards against the button's own handling having already removed the engine.
        open(Names::Enter, false, true, true, 0)
            .Subscribe([running](const Unit&) {
                if (scenario::PlayEngine* play = running.Get()) play->ClearScenario();
            })
            .AddTo(engine);
    } else if (target == LevelUp) {
        // Two taps in a row: the first button, then the one named Enter, each opened by its own
        // wait. The row ends when the update detail is no longer found.
        endAtFirst(then(open(Names::LevelUp, false, true, true, 0), [state] {
            return TapTargetOnClick(state, Names::Enter, false, true, true, 0)
                .Take(1)
                .SelectMany(
                    [](const Unit&) { return DisableWaitObjectAsObservable(Names::StaffUpdateDetail); });
        }));
    } else if (target == DoLevelUp) {
        // The panel is looked for only after the back button was tapped; half a second more passes
        // before the row ends.
        endAtFirst(then(open(Names::BackButton, false, true, false, 0), [] {
            return FindWaitObjectAsObservable(Names::LevelUpPanel).SelectMany([](const Unit&) {
                return rx::Timer(0.5).AsUnitObservable();
            });
        }));
    } else if (target == GetMissionReward) {
        endAtFirst(GetMissionRewardAsObservable());
    } else if (target == FooterAkiba || target == FooterHome) {
        endAtFirst(FooterButtonOnClickAsObservable(target == FooterAkiba ? Names::AkibaTab : Names::HomeTab));
    } else if (target == TapEnemies) {
        endAtFirst(TapEnemiesRejectedAsObservable());
    } else if (target == OpenAkibaMenus) {
        // Needs no tap: the menus are opened directly, and the wait ends whether or not a screen
        // was found.
        if (auto* menus = FindImplementation<ITutorialMenus>()) {
            menus->ShowMenus();
        } else {
            engine::Debug::LogError(row_.Describe("no town screen is loaded to show its menus"));
        }
        endWait();
    } else if (target == PuzzleResultScene) {
        endAtFirst(FindWaitObjectAsObservable(Names::PuzzleResultScene));
    } else if (target == PuzzlePiceses || target == DoPlatyPuzzle) {
        // The two names share this branch and differ only in the value sent: PuzzlePiceses raises
        // the wait event with true, DoPlatyPuzzle with false. The forced notify reaches listeners
        // even if the value is unchanged, and the row itself does not wait.
        const bool waiting = target == PuzzlePiceses;
        Utility::NuvelaEvent::WaitEvent().SetValueAndForceNotify(waiting);
        endWait();
    } else if (TutorialWorkSteps::IsWorkStep(target)) {
        // Gets the state and the engine but not endWait, so this branch leaves the rest of the row
        // to TutorialWorkSteps.
        TutorialWorkSteps::Start(target, state, engine);
    } else {
        engine::Debug::LogError(row_.Describe("\"" + target + "\" is no tap target; the row is skipped"));
        endWait();
    }
}

}  // namespace Selvora::Scripts::Scenario
