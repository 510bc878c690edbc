#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/debugmenu/SelvoraData.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/SerialDisposable.h"

namespace scenario {
class PlayEngine;
}
namespace ui {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace ui

class SelvoraDebugSelectItem;

// A developer's menu for the club scenario, wherever the scene content places it: switch the
// featured character, jump to one of its episodes, go home. Its open button shows only in the
// scenario scene. No server call is made.
//
// The menu is built one second after each navigation event. A build first takes down the one
// before it (its character toggles, its pollers, its button subscriptions): left standing, every
// build would add five toggles and two pollers, one Done would act once per build and one
// character switch once per build's poller.
//
// Open decisions: without a scenario engine in the scene the engine's steps are logged and
// skipped; a Done while no entry matches "selected_character" is logged and does nothing.
class SelvoraDebugContorller : public engine::Component {
public:
    static constexpr const char* SelectedCharacter = "selected_character";
    static constexpr double BuildDelay = 1.0;
    static constexpr double PollInterval = 0.1;

    struct Widgets {
        ui::Button* BtnOpen = nullptr;
        ui::Button* BtnClose = nullptr;
        engine::GameObject* DebugPanel = nullptr;
        ui::ToggleGroup* ToggleGroup = nullptr;
        ui::Button* BtnDone = nullptr;
        ui::Button* BtnHome = nullptr;
        engine::GameObject* SelectParent = nullptr;
        std::shared_ptr<const engine::Template> SelectItemTemplate;
        // The scenario scene's heart gauge, deactivated on leaving that scene; none is skipped.
        std::function<engine::GameObject*()> FindHeartGauge;
    };

    SelvoraDebugContorller();
    ~SelvoraDebugContorller() override;

    // Set by the content: the widgets and the five entries, in the order of their story labels'
    // prefixes ("KuwabeLina", "TebisaRumo", "Dorimo", "SoraneMito", "Pelwin").
    void SetWidgets(Widgets widgets) { widgets_ = std::move(widgets); }
    void SetSelvoraesData(std::vector<SelvoraData> data) { _selvoraesData = std::move(data); }
    const std::vector<SelvoraData>& SelvoraesData() const { return _selvoraesData; }

    // The character toggles of the current build.
    std::vector<SelvoraDebugSelectItem*> SelectItems() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNavigated(const std::string& path, const std::string& fileName, bool scenarioScene);
    void BuildMenu();
    void TakeDownBuild();
    void OnDone();
    void SwitchCharacter(std::size_t index);
    scenario::PlayEngine* Engine();

    Widgets widgets_;
    std::vector<SelvoraData> _selvoraesData;
    engine::Handle<scenario::PlayEngine> engine_;
    engine::Handle<ui::ToggleGroup> _selectToggleGroup;
    // The pending build's timer.
    rx::SerialDisposable pendingBuild_;
    // What one build made.
    rx::CompositeDisposable build_;
    std::vector<engine::Handle<ui::Toggle>> builtToggles_;
};
