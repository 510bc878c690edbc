/*
 * Marks the tab of the current screen and turns a press on another tab into a sound and a scene
 * move. Awake depends on its order: all tabs off, the locking wired, the current tab switched on,
 * and only then the moves wired. The subscriptions hold handles, so a toggle that is gone is
 * skipped.
 */
#include "game/kit/panels/Footer.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/operators/Skip.h"
#include "platform/rx/operators/Where.h"

namespace Selvora::Scripts::Ui {

namespace {

using Dravo::Procedure::Scene::SceneFlow;

Dravo::Procedure::Scene::INavigationService& Navigation() {
    return Dravo::Di::DiExtends::GetManager<SceneFlow>(nullptr).NavigationService();
}

}  // namespace

rx::Observable<rx::Unit> Footer::Initialize(const Dravo::Procedure::Scene::INavigationService::Argument&) {
    return rx::Return(rx::Unit{});
}

void Footer::SetToggles(ui::Toggle* home, ui::Toggle* clothes, ui::Toggle* akiba, ui::Toggle* gacha,
                        ui::Toggle* menu) {
    _toggleHome = home;
    _toggleClothes = clothes;
    _toggleAkiba = akiba;
    _toggleGacha = gacha;
    _toggleMenu = menu;
}

const Footer::ToggleMap& Footer::ToggleDictionary() {
    using S = SceneInfo::SceneEnum;
    // Built once from the toggles held at that moment, so SetToggles has to come before the first
    // call; a later one does not change the map.
    if (!_toggleDictionary) {
        _toggleDictionary = ToggleMap{{S::Selvora_Scenes_Home, _toggleHome},
                                      {S::Selvora_Scenes_DressUp, _toggleClothes},
                                      {S::Selvora_Scenes_Akiba, _toggleAkiba},
                                      {S::Selvora_Scenes_GachaList, _toggleGacha},
                                      {S::Selvora_Scenes_ShopCredit, _toggleMenu}};
    }
    return *_toggleDictionary;
}

void Footer::Awake() {
    const auto latest = Navigation().LatestScene();
    const SceneInfo::SceneEnum current =
        SceneInfo::ToScene(latest && latest->Name() ? std::optional<std::string_view>(*latest->Name()) : std::nullopt);

    std::vector<ui::Toggle*> toggles;
    if (auto* group = _toggleGroup.Get()) {
        toggles = group->GetComponentsInChildren<ui::Toggle>();
        group->SetAllTogglesOff();
    }
    // Wired before the current tab is marked, so that marking it reaches the subscriber and locks
    // the tab. Wired afterwards, Skip(1) would swallow that value and the current tab could still
    // be pressed.
    SetToggleEvent(toggles);

    const ToggleMap& tabs = ToggleDictionary();
    // A screen without a tab is not in the map, and then no tab is marked.
    if (const auto found = tabs.find(current); found != tabs.end())
        if (auto* tab = found->second.Get()) tab->SetIsOn(true);

    // Wired after the current tab is marked, so marking it does not move.
    for (const auto& [scene, handle] : tabs) {
        auto* tab = handle.Get();
        if (tab == nullptr) continue;
        // Skip(1) drops the value sent on subscribing, which is true for the current tab. The
        // filter drops false, so a tab going off does not move anywhere.
        tab->OnValueChangedAsObservable()
            .Skip(1)
            .Where([](bool on) { return on; })
            .Subscribe([target = scene](bool) {
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(target).SePlayer().Play(
                    Dravo::Audio::SourceType::SeEnum::Ok, 0);
                SceneInfo::Move(target);
            })
            .AddTo(*this);
    }
}

// The new value is ignored: whichever toggle reports last stays locked. If Home sends false and
// then Gacha sends true, the first locks Home, and the second frees Home and locks Gacha.
void Footer::SetToggleEvent(const std::vector<ui::Toggle*>& toggles) {
    // Copied into each subscription, because the caller's vector is gone by the time a toggle
    // changes.
    std::vector<engine::Handle<ui::Toggle>> all(toggles.begin(), toggles.end());
    for (ui::Toggle* toggle : toggles) {
        toggle->OnValueChangedAsObservable()
            .Skip(1)
            .Subscribe([all, self = engine::Handle<ui::Toggle>(toggle)](bool) {
                for (const auto& each : all)
                    if (auto* t = each.Get()) t->SetInteractable(true);
                if (auto* t = self.Get()) t->SetInteractable(false);
            })
            .AddTo(*this);
    }
}

}  // namespace Selvora::Scripts::Ui
