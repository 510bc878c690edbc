/*
 * Follows a running scenario from outside, for checks without a person at the screen.
 * WaitingForTap finds the object a player would have to tap next, and DescribePlayEvent turns an
 * engine event into one line of text. ScenarioTrace connects the printing, boots the engine, jumps
 * to the label once loading is done, and from then on taps through held lines and choices frame by
 * frame. The functions share no state; the trace keeps its subscriptions in State.
 */
#include "content/story/ScenarioTrace.h"

#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/story/panels/SelvoraAvatarPresentDetail.h"
#include "game/story/panels/SelvoraOrderItem.h"
#include "game/story/panels/SelvoraPresentDetail.h"
#include "game/story/panels/SelvoraScenarioStart.h"
#include "game/story/panels/SelvoraStillViewer.h"
#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/task/ToObservable.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"

namespace Content::Scenario {

using namespace Selvora::Scripts::Scenario;

namespace {

namespace Ui = Selvora::Scripts::Ui;

// Leaves out inactive objects and those already marked for destruction. A marked object can still
// be found until it is really removed, so a panel that was just closed would otherwise count as
// waiting.
template <class T>
std::vector<T*> Live() {
    std::vector<T*> found;
    for (T* object : engine::FindObjectsOfType<T>())
        if (!object->gameObject().isDestroyPending() && object->gameObject().activeInHierarchy()) found.push_back(object);
    return found;
}

// The button's object when a finger reaches it now (any interactable one without an event system).
engine::GameObject* Of(const engine::Handle<ui::Button>& button) {
    // The handle gives null once the button is gone, which counts the same as a button that cannot
    // be pressed.
    ui::Button* live = button.Get();
    if (live == nullptr || !live->interactable()) return nullptr;
    const ui::EventSystem* events = ui::EventSystem::current();
    return events == nullptr || events->Probe(live->gameObject()).reached() ? &live->gameObject() : nullptr;
}

}  // namespace

// The first match wins, so a held line is reported only when no panel button or choice is
// available. Nothing is tapped here; that is left to the caller.
engine::GameObject* WaitingForTap(scenario::PlayEngine& play, const std::string& menuLabel) {
    for (auto* item : Live<Ui::SelvoraOrderItem>())
        if (auto* object = Of(item->_btnOrder)) return object;
    for (auto* detail : Live<Ui::SelvoraPresentDetail>()) {
        if (auto* yes = Of(detail->_buttonYes)) return yes;
        if (auto* no = Of(detail->_buttonNo)) return no;
    }
    for (auto* popup : Live<Ui::SelvoraAvatarPresentDetail>())
        if (auto* object = Of(popup->_buttonNo)) return object;
    for (auto* viewer : Live<Ui::SelvoraStillViewer>())
        if (auto* object = Of(viewer->_buttonClose)) return object;
    for (auto* start : Live<Ui::SelvoraScenarioStart>())
        if (auto* object = Of(start->_btnScenarioStart)) return object;
    auto& selection = play.GetSelection();
    if (const auto buttons = selection.Buttons(); selection.IsShowing() && !buttons.empty()) {
        const auto& items = selection.Items();
        // Items and buttons belong together by index, and the loop stops at the shorter list. With
        // labels "A" and "B" and menuLabel "B" it returns the second button; without a match the
        // first one is used.
        for (std::size_t i = 0; i < items.size() && i < buttons.size(); ++i)
            if (items[i].JumpLabel == menuLabel) return buttons[i];
        return buttons.front();
    }
    // Looked up by the name constant that Scenario.cpp gives the object, so the result is null
    // when no such object exists.
    if (play.GetPage().IsWaitingInput()) return engine::GameObject::Find(scenario::ScenarioInput::ObjectName);
    return nullptr;
}

std::string DescribePlayEvent(const scenario::PlayEvent& e) {
    using Kind = scenario::PlayEvent::Kind;
    switch (e.What) {
        case Kind::Jump: return "SCENARIO jump " + e.Text;
        case Kind::Text: return "SCENARIO line " + (e.Speaker.empty() ? std::string("-") : e.Speaker) + ": " + e.Text;
        case Kind::Choices: {
            std::string items;
            // The separator goes in once the text is no longer empty: "a" and "b" give "a | b".
            for (const auto& item : e.Items) items += (items.empty() ? "" : " | ") + item;
            return "SCENARIO choices " + items;
        }
        // The first item holds the label the choice jumps to; without items the line ends after
        // the arrow.
        case Kind::Chosen: return "SCENARIO chose " + e.Text + " -> " + (e.Items.empty() ? "" : e.Items[0]);
        case Kind::Character: return "SCENARIO character " + e.Speaker + " " + e.Text;
        case Kind::End: return "SCENARIO end";
    }
    return "SCENARIO ?";
}

// Members are destroyed in reverse order, so the frame loop is released first and the recording
// last.
struct ScenarioTrace::State {
    engine::Connection recorded;
    rx::Disposable boot;
    rx::Disposable frames;
};

ScenarioTrace::ScenarioTrace(std::string label, std::function<void(const std::string&)> print)
    : state_(std::make_shared<State>()) {
    auto& manager = Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr);
    ScenarioComponent* component = manager.GetScenarioEngine().GetScenarioComponent();
    ScenarioEngineStarter* starter = component != nullptr ? component->Extensions.ScenarioEngineStarter() : nullptr;
    scenario::PlayEngine* play = component != nullptr ? component->ScenarioEngines.Engine() : nullptr;
    // Without a starter or an engine the trace is still constructed, but it stays idle after this
    // one message.
    if (starter == nullptr || play == nullptr) {
        print("SCENARIO no engine to play");
        return;
    }
    // Connected before loading starts, so that the first jump is already printed.
    state_->recorded = play->OnRecord().Connect([print](const scenario::PlayEvent& e) { print(DescribePlayEvent(e)); });
    // The callbacks below run later and may outlast the engine, so they hold a handle and test it
    // instead of keeping the raw pointer.
    engine::Handle<scenario::PlayEngine> engineHandle(play);
    state_->boot = task::ToObservable(starter->LoadEngineAsync())
                       .Subscribe([engineHandle, label](rx::Unit) {
                           if (scenario::PlayEngine* e = engineHandle.Get()) e->JumpScenario(label);
                       },
                                  [print](std::exception_ptr error) {
                                      // The message inside an exception_ptr can only be read by
                                      // rethrowing and catching it.
                                      try {
                                          std::rethrow_exception(error);
                                      } catch (const std::exception& e) {
                                          print(std::string("SCENARIO boot failed: ") + e.what());
                                      }
                                  });
    state_->frames = rx::EveryUpdate().Subscribe([engineHandle](std::int64_t) {
        scenario::PlayEngine* e = engineHandle.Get();
        ui::EventSystem* events = ui::EventSystem::current();
        if (e == nullptr || e->IsEndScenario()) return;
        // Choices go before held lines, and the return limits a frame to one action. The first
        // button and Select(0) stand for the same choice.
        if (auto buttons = e->GetSelection().Buttons(); !buttons.empty()) {
            // Without an event system in the scene the tap goes to the button's click.
            if (events == nullptr || !events->Tap(*buttons.front()).reached()) e->GetSelection().Select(0);
            return;
        }
        if (e->GetPage().IsWaitingInput()) {
            engine::GameObject* input = engine::GameObject::Find(scenario::ScenarioInput::ObjectName);
            // When the tap does not reach the input object, the engine is told directly, so the
            // run does not stall on a held line.
            if (events == nullptr || input == nullptr || !events->Tap(*input).reached()) e->OnInputTap();
        }
    });
}

ScenarioTrace::~ScenarioTrace() = default;

}  // namespace Content::Scenario
