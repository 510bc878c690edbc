/*
 * Wires two scene-changing buttons and a screen's title bar. A click plays a sound and then
 * navigates; the back button settles its target and argument in its start step and the click only
 * replays them. The title bar collects its parts in Awake, picks a key in Start and shows or hides
 * its frame through SetTitleLocalizeKey. The back scene and the bar's current scene are read in
 * the start step alone, so they must be set before it.
 */
#include <string_view>

#include "framework/core/container/DiExtends.h"
#include "framework/core/reflection/EnumEntry.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/panels/BackButton.h"
#include "game/kit/panels/MoveSceneButton.h"
#include "game/kit/panels/SceneTitleBar.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Selvora::Scripts::Ui {

namespace {

using Dravo::Audio::SourceType;
using Dravo::Procedure::Scene::NavigateOption;

Dravo::Procedure::Scene::INavigationService& WidgetNavigation() {
    return Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr).NavigationService();
}

void PlaySe(SourceType::SeEnum se) {
    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(se).SePlayer().Play(se, 0);
}

}  // namespace

void MoveSceneButton::Start() {
    auto* button = _button.Get();
    if (button == nullptr) return;
    button->OnClickAsObservable()
        .Subscribe([this](const rx::Unit&) {
            PlaySe(SourceType::SeEnum::Ok);
            SceneInfo::Move(_sceneEnum, lang::Object());
        })
        .AddTo(*this);
}

void BackButton::Awake() {
    _txtTitle = GetComponentInChildren<ui::RichText>(true);
    _button = GetComponent<ui::Button>();
}

void BackButton::Start() {
    if (auto* title = _txtTitle.Get()) Settings::TextLabelExtends::SetTextKey(*title, _titleLocalizeKey);
    // Target and argument are taken when the button starts, not when it is clicked, so navigation
    // in between leaves them unchanged.
    auto& navigation = WidgetNavigation();
    argument_ = navigation.LatestArgument();
    // The last assignment wins: a _backScene other than _Empty beats the old scene's name, which
    // beats Home.
    const auto old = navigation.OldScene();
    target_ = old && !old->IsNullOrEmpty() ? *old->Name() : SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Home);
    if (_backScene != SceneInfo::SceneEnum::Selvora_Scenes__Empty) target_ = SceneInfo::SceneName(_backScene);
    auto* button = _button.Get();
    if (button == nullptr) return;
    button->OnClickAsObservable()
        .Subscribe([this](const rx::Unit&) {
            PlaySe(SourceType::SeEnum::WindowOpen);
            WidgetNavigation().Navigator().MoveNavigate.Execute(target_, argument_, NavigateOption::UnloadThis);
        })
        .AddTo(*this);
}

std::string SceneTitleBar::SceneKey(SceneInfo::SceneEnum scene) {
    using S = SceneInfo::SceneEnum;
    // Without this return the prefix step below would turn Selvora_Scenes__Empty into "_Empty";
    // the empty key hides the frame instead.
    if (scene == S::Selvora_Scenes__Empty) return "";
    if (scene == S::Selvora_Scenes_Akiba) return "Akibahara";
    constexpr std::string_view Prefix = "Selvora_Scenes_";
    std::string name(Dravo::EnumName(scene));
    // Selvora_Scenes_ShopCredit gives "ShopCredit"; a name without the prefix stays whole.
    if (name.rfind(Prefix, 0) == 0) name.erase(0, Prefix.size());
    return name;
}

void SceneTitleBar::Awake() {
    // A bar without children keeps its handles empty, and SetTitleLocalizeKey then just stores the
    // key.
    if (transform().childCount() == 0) return;
    engine::GameObject& frame = transform().GetChild(0).gameObject();
    _titleFrame = frame;
    _txtTitle = frame.GetComponentInChildren<ui::RichText>(true);
    _btnQuestion = frame.GetComponentInChildren<ui::Button>(true);
}

void SceneTitleBar::Start() {
    // A non-empty key set before this step wins over the scene's.
    if (!_titleLocalizeKey || _titleLocalizeKey->empty()) _titleLocalizeKey = SceneKey(_currentScene);
    SetTitleLocalizeKey(_titleLocalizeKey);
}

void SceneTitleBar::SetTitleLocalizeKey(std::optional<std::string> key) {
    _titleLocalizeKey = std::move(key);
    auto* frame = _titleFrame.Get();
    if (frame == nullptr) return;
    frame->SetActive(_titleLocalizeKey && !_titleLocalizeKey->empty());
    // An active frame implies a present, non-empty key, so the dereference is valid.
    if (frame->activeSelf())
        if (auto* title = _txtTitle.Get()) Settings::TextLabelExtends::SetTextKey(*title, *_titleLocalizeKey);
}

}  // namespace Selvora::Scripts::Ui
