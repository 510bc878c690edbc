/*
 * Decides which scenes get a header or footer and starts the bar component on a freshly made
 * object. Both boxes share one list of excluded scenes and one template function, and differ only
 * in the component type and one extra footer exclusion.
 */
#include "game/kit/chrome/FooterBox.h"
#include "game/kit/chrome/HeaderBox.h"
#include "game/kit/panels/Footer.h"
#include "game/kit/panels/Header.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Return.h"

namespace Selvora::Scripts::Scene::Box {

namespace {

using S = SceneInfo::SceneEnum;

// The full-screen scenes, without header or footer.
bool IsFullScreen(S scene) {
    switch (scene) {
        case S::Selvora_Scenes_Tutorial:
        case S::Selvora_Scenes_Initialize:
        case S::Selvora_Scenes_Title:
        case S::Selvora_Scenes_Puzzle:
        case S::Selvora_Scenes_Scenario:
        case S::Selvora_Scenes_CharacterView:
        case S::Selvora_Scenes_TutorialName:
        case S::Selvora_Scenes_TutorialCharaSelect:
        case S::Selvora_Scenes_PlayStory:
        case S::Selvora_Scenes_GachaProduction:
        case S::Selvora_Scenes_Message: return true;
        // A scene missing from the list counts as having bars, and so does the -1 of a move
        // without a target; a new full-screen scene must be added above.
        default: return false;
    }
}

template <class Bar>
rx::Observable<rx::Unit> InitializeOn(engine::GameObject& made, const NavigationArgument& argument) {
    if (auto* bar = made.GetComponentInChildren<Bar>(true)) return bar->Initialize(argument);
    return rx::Return(rx::Unit{});
}

}  // namespace

bool HeaderBox::IsEnableScene(const NavigationArgument& argument) {
    return !IsFullScreen(SceneChrome::AfterScene(argument));
}

bool FooterBox::IsEnableScene(const NavigationArgument& argument) {
    const S scene = SceneChrome::AfterScene(argument);
    // For example, Home gets both bars, TapGame only the header, and Puzzle neither.
    return !IsFullScreen(scene) && scene != S::Selvora_Scenes_TapGame;
}

rx::Observable<rx::Unit> HeaderBox::Initialize(engine::GameObject& made, const NavigationArgument& argument) {
    return InitializeOn<Ui::Header>(made, argument);
}

rx::Observable<rx::Unit> FooterBox::Initialize(engine::GameObject& made, const NavigationArgument& argument) {
    return InitializeOn<Ui::Footer>(made, argument);
}

}  // namespace Selvora::Scripts::Scene::Box
