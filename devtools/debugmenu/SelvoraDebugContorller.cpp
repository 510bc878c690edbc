/*
 * Runs the debug menu that picks a character and jumps to one of its episodes. Each navigation
 * updates the open button and schedules BuildMenu, which takes down the last build and makes a new
 * one from the widgets and the character list. Two toggle groups feed it: the menu group decides
 * what the done button does, the character group which character is played. Both paths meet in the
 * scenario engine, where the SelectedCharacter parameter holds the choice: SwitchCharacter writes
 * it, OnDone reads it back. What a build subscribes goes into build_, so one Clear ends it.
 */
#include "devtools/debugmenu/SelvoraDebugContorller.h"

#include <algorithm>

#include "devtools/debugmenu/SelvoraDebugMenuItem.h"
#include "devtools/debugmenu/SelvoraDebugSelectItem.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/DistinctUntilChanged.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Skip.h"
#include "platform/rx/operators/Where.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace {

namespace Flow = Dravo::Procedure::Scene;

}  // namespace

SelvoraDebugContorller::SelvoraDebugContorller() = default;
SelvoraDebugContorller::~SelvoraDebugContorller() = default;

void SelvoraDebugContorller::Awake() {
    Flow::SceneFlow::SubscribeNavigated(*this, [this](const Flow::INavigationService::Argument& argument) {
        // A navigation without an argument or a target scene counts as leaving the scenario, with
        // empty names.
        const auto after = argument ? argument->AfterScene() : nullptr;
        const std::string path = after && after->Name() ? *after->Name() : std::string();
        const bool scenario = after && SceneInfo::IsEqualScene(SceneInfo::SceneEnum::Selvora_Scenes_Scenario, after->Scene());
        OnNavigated(path, after ? after->FileName() : std::string(), scenario);
    });
}

void SelvoraDebugContorller::OnDestroy() {
    // The timer goes first, so that no delayed build can follow the takedown.
    pendingBuild_.Dispose();
    TakeDownBuild();
}

scenario::PlayEngine* SelvoraDebugContorller::Engine() {
    // The engine belongs to a scene and can go with it, so an empty handle starts a new search.
    // The result can still be null, and callers have to check it.
    if (engine_.Get() == nullptr) engine_ = engine::FindObjectOfType<scenario::PlayEngine>();
    if (engine_.Get() == nullptr) engine::Debug::Log("SelvoraDebugContorller: no scenario engine in the scene");
    return engine_.Get();
}

void SelvoraDebugContorller::OnNavigated(const std::string& path, const std::string& fileName, bool scenarioScene) {
    (void)path;
    engine::Debug::Log(fileName);
    if (ui::Button* open = widgets_.BtnOpen) open->gameObject().SetActive(scenarioScene);
    if (!scenarioScene) {
        // Invoking the click runs the handler BuildMenu attached, so the panel closes just as it
        // does on a tap.
        if (ui::Button* close = widgets_.BtnClose) close->onClick().Invoke();
        if (scenario::PlayEngine* engine = Engine()) engine->GetPlayer().Clear();
        if (widgets_.FindHeartGauge)
            if (engine::GameObject* gauge = widgets_.FindHeartGauge()) gauge->SetActive(false);
    }
    if (scenario::PlayEngine* engine = Engine()) engine->GetPlayer().AddEndScenarioListener(*this, [](scenario::ScenarioPlayer&) {});
    // The build is scheduled for every target scene, scenario or not; the scene decides above
    // whether the open button shows.
    pendingBuild_.Set(rx::Timer(BuildDelay).Subscribe([this](std::int64_t) { BuildMenu(); }));
}

void SelvoraDebugContorller::TakeDownBuild() {
    // Subscriptions end before the toggles are touched, so the polls cannot take the changes below
    // for a choice. Clear leaves the collection ready for the next build.
    build_.Clear();
    ui::ToggleGroup* group = _selectToggleGroup.Get();
    for (const auto& held : builtToggles_) {
        ui::Toggle* toggle = held.Get();
        if (toggle == nullptr) continue;
        // Out of the group at once: its destruction waits for the end of the frame.
        toggle->SetIsOnWithoutNotify(false);
        if (group != nullptr) toggle->SetGroup(nullptr);
        engine::Destroy(&toggle->gameObject());
    }
    builtToggles_.clear();
}

// Toggles that are gone or have no item are left out, so the result can be shorter than
// builtToggles_ and its positions need not match.
std::vector<SelvoraDebugSelectItem*> SelvoraDebugContorller::SelectItems() const {
    std::vector<SelvoraDebugSelectItem*> items;
    for (const auto& held : builtToggles_)
        if (ui::Toggle* toggle = held.Get())
            if (auto* item = toggle->GetComponent<SelvoraDebugSelectItem>()) items.push_back(item);
    return items;
}

void SelvoraDebugContorller::BuildMenu() {
    // Navigations repeat while this object lives; without the takedown, each build would add a
    // second set of handlers and toggles. It also runs ahead of the widget check, so a failed
    // build leaves no old menu behind.
    TakeDownBuild();
    const Widgets& w = widgets_;
    if (!w.BtnOpen || !w.BtnClose || !w.DebugPanel || !w.ToggleGroup || !w.BtnDone || !w.BtnHome || !w.SelectParent ||
        !w.SelectItemTemplate) {
        engine::Debug::LogError("SelvoraDebugContorller: the content lacks a widget of the menu");
        return;
    }
    engine::Handle<ui::ToggleGroup> menuGroup(w.ToggleGroup);
    engine::Handle<ui::Button> done(w.BtnDone);
    // The done button follows the menu group by polling, so it can lag by up to one PollInterval.
    // The filter on its click below tests the group again to cover that gap.
    build_.Add(rx::Interval(PollInterval).Subscribe([menuGroup, done](std::int64_t) {
        if (menuGroup.Get() && done.Get()) done->SetInteractable(menuGroup->AnyTogglesOn());
    }));
    // The handlers hold handles, not raw pointers, because the panel may be destroyed while they
    // are still subscribed.
    engine::Handle<engine::GameObject> panel(w.DebugPanel);
    build_.Add(w.BtnOpen->OnClickAsObservable().Subscribe([panel](rx::Unit) {
        if (panel.Get()) panel->SetActive(true);
    }));
    build_.Add(w.BtnClose->OnClickAsObservable().Subscribe([panel](rx::Unit) {
        if (panel.Get()) panel->SetActive(false);
    }));
    build_.Add(w.BtnDone->OnClickAsObservable()
                   .Where([menuGroup](rx::Unit) { return menuGroup.Get() && menuGroup->AnyTogglesOn(); })
                   .Subscribe([this](rx::Unit) { OnDone(); }));
    build_.Add(w.BtnHome->OnClickAsObservable().Subscribe([this](rx::Unit) {
        if (scenario::PlayEngine* engine = Engine()) engine->ClearOnEnd();
        Dravo::Di::DiExtends::GetManager<Flow::SceneFlow>(*this).NavigationService().Navigator().MoveNavigate.Execute(
            SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Home), lang::Object::Make(std::string()),
            Flow::NavigateOption::UnloadThis);
    }));

    _selectToggleGroup = w.SelectParent->GetComponent<ui::ToggleGroup>();
    scenario::PlayEngine* engine = Engine();
    const std::string selected = engine != nullptr ? engine->GetParam().GetParameterString(SelectedCharacter) : std::string();
    for (const SelvoraData& entry : _selvoraesData) {
        engine::GameObject& made = engine::Instantiate(*w.SelectItemTemplate, &w.SelectParent->transform());
        auto* item = made.GetComponent<SelvoraDebugSelectItem>();
        ui::Toggle* toggle = item != nullptr ? item->Toggle() : nullptr;
        if (toggle == nullptr) {
            engine::Debug::LogError("SelvoraDebugContorller: the character toggle template lacks its toggle");
            engine::Destroy(&made);
            continue;
        }
        // Notification is forced because a plain set would stay silent for an entry equal to the
        // value the item already holds.
        item->SelvoraData.SetValueAndForceNotify(entry);
        // The toggle joins the group before its state is set, so the group's rule of one toggle at
        // a time already covers it.
        toggle->SetGroup(_selectToggleGroup.Get());
        toggle->SetIsOn(entry.Name == selected);
        builtToggles_.emplace_back(toggle);
    }

    // The first toggle on, each time it changes; the one shown at build time is not a switch.
    auto toggles = builtToggles_;
    engine::Handle<ui::ToggleGroup> selectGroup = _selectToggleGroup;
    // With A on at build time, the polls A, A, B, B, none, A become A, A, B, B, A once the empty
    // one is dropped, then A, B, A without repeats. Skipping the first leaves B and A, so two
    // switches. Dropping the empty polls before comparing means that a moment with no toggle on
    // does not restart the same character.
    build_.Add(rx::Interval(PollInterval)
                   .Select([selectGroup](std::int64_t) -> ui::Toggle* {
                       if (selectGroup.Get() == nullptr) return nullptr;
                       const std::vector<ui::Toggle*> on = selectGroup->ActiveToggles();
                       return on.empty() ? nullptr : on.front();
                   })
                   .Where([](ui::Toggle* toggle) { return toggle != nullptr; })
                   .DistinctUntilChanged()
                   .Skip(1)
                   .Subscribe([this, toggles](ui::Toggle* toggle) {
                       const auto at = std::find_if(toggles.begin(), toggles.end(),
                                                    [toggle](const auto& held) { return held.Get() == toggle; });
                       // The position becomes an index into _selvoraesData, so the toggles must
                       // line up with the entries one for one. The captured copy keeps that order
                       // apart from later changes to builtToggles_.
                       if (at != toggles.end()) SwitchCharacter(static_cast<std::size_t>(at - toggles.begin()));
                   }));
}

void SelvoraDebugContorller::SwitchCharacter(std::size_t index) {
    if (index >= _selvoraesData.size()) return;
    const SelvoraData& entry = _selvoraesData[index];
    engine::Debug::Log(entry.Name);
    scenario::PlayEngine* engine = Engine();
    if (engine == nullptr) return;
    engine->ClearOnEnd();
    // The parameter is written before the jump, so the scenario already finds the new character
    // when it starts from "Game".
    engine->GetParam().SetParameterString(SelectedCharacter, entry.Name);
    engine->JumpScenario("Game");
}

void SelvoraDebugContorller::OnDone() {
    ui::ToggleGroup* group = widgets_.ToggleGroup;
    if (group == nullptr) return;
    const std::vector<ui::Toggle*> on = group->ActiveToggles();
    if (on.empty()) return;
    // Only an item of the Scenario kind leads to a jump; for others the click ends here and the
    // panel stays open.
    auto* item = on.front()->GetComponent<SelvoraDebugMenuItem>();
    if (item == nullptr || item->Menu() != SelvoraDebugMenuItem::MenuType::Scenario) return;
    const std::string chapter = item->InputText1();
    const std::string episode = item->InputText2();
    const bool flag = item->Flag1();
    scenario::PlayEngine* engine = Engine();
    if (engine == nullptr) return;
    // The character comes from the scenario parameter, not from the toggles, so the label matches
    // what the engine holds. The lookup runs before anything is changed: an unknown name leaves
    // the scenario and the flag as they were.
    const std::string current = engine->GetParam().GetParameterString(SelectedCharacter);
    const auto entry = std::find_if(_selvoraesData.begin(), _selvoraesData.end(),
                                    [&current](const SelvoraData& data) { return data.Name == current; });
    if (entry == _selvoraesData.end()) {
        engine::Debug::Log("SelvoraDebugContorller: no entry for the character \"" + current + "\"");
        return;
    }
    engine->GetParam().SetParameterBoolean("IsSpReleased", flag);
    engine->ClearOnEnd();
    // A ScenarioName of "Abc" with inputs "2" and "3" gives "Abc_Ep2-3". The inputs go in as
    // typed, so they must match the label's spelling exactly; "02" would name another label.
    const std::string label = entry->ScenarioName + "_Ep" + chapter + "-" + episode;
    engine::Debug::Log("Engine.JumpScenario:" + label);
    engine->JumpScenario(label);
    if (widgets_.DebugPanel != nullptr) widgets_.DebugPanel->SetActive(false);
}
