/*
 * Fills one character's page when navigation reports an arrival, and handles the release of a
 * character the player lacks. Start only wires the subscriptions; Arrival resolves the argument
 * into character_, which Release reads, so a press before a valid arrival does nothing. Release
 * looks at the player's holding of the release item to choose a panel, and the item-empty panel
 * leads back into Release through the button. The profile scene at the end shares none of this
 * state.
 */
#include "game/club/characters/CharacterScene.h"

#include <memory>

#include "framework/core/scene/SceneFlow.h"
#include "game/club/characters/CharacterContentsPanel.h"
#include "game/club/characters/CharacterViewScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/club/characters/CharacterReleasePanel.h"
#include "game/kit/panels/SceneTitleBar.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
using Dravo::Procedure::Scene::SceneFlow;
using Utility::NuvelaData;

constexpr std::string_view ReleaseItemType = "CharacterChange";
}  // namespace

void CharacterScene::SetWidgets(const Widgets& widgets) {
    _titleBar = widgets.TitleBar;
    _panel = widgets.Panel;
    _btnRelease = widgets.BtnRelease;
    _menuCanvas = widgets.MenuCanvas;
    _characterReleasePanel = widgets.CharacterReleasePanel;
}

void CharacterScene::Start() {
    // The roster move is made on arrival: one asked for while the move here runs would be dropped.
    SceneFlow::SubscribeNavigated(*this, [this](const Dravo::Procedure::Scene::INavigationService::Argument&) { Arrival(); });
    if (auto* button = _btnRelease.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Release(); }).AddTo(*this);
}

void CharacterScene::Arrival() {
    character_ = CharacterViewScene::ArgumentCharacter();
    if (!character_) {
        CharacterViewScene::MoveToCosPlayerListScene();
        return;
    }
    if (auto* title = _titleBar.Get()) title->SetTitleLocalizeKey(character_->Name().value_or(""));
    // Forced, so the panel is told to redraw even when the same character arrives twice in a row.
    if (auto* panel = _panel.Get()) panel->CharacterProperty.SetValueAndForceNotify(character_);
    // The button shows only while there is no user data for this character, which is how the page
    // knows that the player lacks it.
    if (auto* button = _btnRelease.Get())
        button->gameObject().SetActive(!NuvelaData::UserCharacterData(character_->ID()));
}

void CharacterScene::Release() {
    auto* parent = _menuCanvas.Get();
    if (!character_ || parent == nullptr) return;
    const auto item = NuvelaData::MasterItemData(ReleaseItemType);
    if (!item) {
        engine::Debug::LogWarning("CharacterScene: the master data has no \"CharacterChange\" item");
        return;
    }
    const auto holding = NuvelaData::UserItemData(item->ID());
    // A missing holding and one with Value 0 both count as none. Value 1 opens the release panel;
    // otherwise the item-empty panel is opened, with UserItem null if there is no holding at all.
    if (holding && holding->Value() > 0) {
        if (_characterReleasePanel == nullptr) return;
        auto& object = engine::Instantiate(*_characterReleasePanel, parent);
        if (auto* panel = object.GetComponentInChildren<Ui::CharacterReleasePanel>(true))
            panel->ValueProperty.SetValueAndForceNotify(character_);
        return;
    }
    auto detail = std::make_shared<Ui::ItemDetailModel>();
    detail->Item = item;
    detail->UserItem = holding;
    Utility::NuvelaUi::ShowItemEmptyPanelAsObservable(*parent, std::move(detail))
        .Subscribe([this](const rx::Unit&) {
            // Release runs from the top again and reads the holding anew, so the purchased item is
            // seen. The handle is resolved here because the button may be gone by the time the
            // panel reports.
            if (auto* button = _btnRelease.Get()) button->onClick().Invoke();
        })
        .AddTo(*this);
}

void CharacterProfileScene::Start() {
    if (auto* title = _titleBar.Get()) title->SetTitleLocalizeKey(FixedCharacterModel());
    LoadFixedCharacterModel(*this);
}

}  // namespace Selvora::Scripts::Scene
