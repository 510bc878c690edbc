#pragma once

#include <map>
#include <vector>

#include "framework/core/scene/INavigationService.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Selvora::Scripts::Ui {

// The footer of a screen: five tabs leading to the main screens. The current screen's tab is on
// and cannot be pressed; pressing another plays Ok and moves there. Made by the footer hook for
// each screen; its subscriptions end with it.
class Footer : public engine::Component {
public:
    using ToggleMap = std::map<SceneInfo::SceneEnum, engine::Handle<ui::Toggle>>;

    // A unit, then completion, at once; the footer is set up when it is created.
    rx::Observable<rx::Unit> Initialize(const Dravo::Procedure::Scene::INavigationService::Argument& argument);

    // The tab of each main screen; built on first use.
    const ToggleMap& ToggleDictionary();

    // Set by the template.
    void SetToggleGroup(ui::ToggleGroup* group) { _toggleGroup = group; }
    void SetToggles(ui::Toggle* home, ui::Toggle* clothes, ui::Toggle* akiba, ui::Toggle* gacha, ui::Toggle* menu);

protected:
    void Awake() override;

private:
    void SetToggleEvent(const std::vector<ui::Toggle*>& toggles);

    engine::Handle<ui::ToggleGroup> _toggleGroup;
    engine::Handle<ui::Toggle> _toggleHome;
    engine::Handle<ui::Toggle> _toggleClothes;
    engine::Handle<ui::Toggle> _toggleAkiba;
    engine::Handle<ui::Toggle> _toggleGacha;
    engine::Handle<ui::Toggle> _toggleMenu;
    std::optional<ToggleMap> _toggleDictionary;
};

}  // namespace Selvora::Scripts::Ui
