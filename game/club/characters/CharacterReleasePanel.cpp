/*
 * Shows a character together with the item needed to release it, and sends the release to the
 * server. Start puts the buttons in their unavailable state, and ShowValueContents switches them
 * over once the item is found. A tap on the change button posts the request; its answer opens a
 * confirm dialog, and closing that leads to the roster scene.
 */
#include "game/club/characters/CharacterReleasePanel.h"

#include <memory>
#include <string_view>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/club/characters/CharacterPortrait.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemDetailContents.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/ChangeCharacterRequest.h"
#include "game/server/response/ChangeCharacterResponse.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Utility::NuvelaData;
using VxModule::Network::Response::ChangeCharacterResponse;

constexpr std::string_view ReleaseItemType = "CharacterChange";

// Switches the button's whole game object, so one of the two change buttons can stand in for the
// other.
void SetReleaseActive(const engine::Handle<ui::Button>& button, bool active) {
    if (auto* b = button.Get()) b->gameObject().SetActive(active);
}
}  // namespace

void CharacterReleasePanel::SetWidgets(const Widgets& widgets) {
    _btnExit = widgets.BtnExit;
    _btnChange = widgets.BtnChange;
    _btnChangeEmpty = widgets.BtnChangeEmpty;
    _imgChara = widgets.ImgChara;
    _txtChara = widgets.TxtChara;
}

void CharacterReleasePanel::Start() {
    SetReleaseActive(_btnChange, false);
    SetReleaseActive(_btnChangeEmpty, true);
    if (auto* exit = _btnExit.Get())
        exit->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Dismiss(); }).AddTo(*this);
    if (auto* change = _btnChange.Get())
        change->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Release(); }).AddTo(*this);
    // Runs after the defaults above: should the base show a value that is already set, the buttons
    // switched by ShowValueContents are not reset afterwards.
    ContentsBase::Start();
}

void CharacterReleasePanel::ShowValueContents(const Db::Held<Db::Character>& character) {
    if (!character) return;
    ShowPortrait(_imgChara.Get(), *character);
    if (auto* name = _txtChara.Get()) name->SetText(character->Name().value_or(""));
    const auto item = NuvelaData::MasterItemData(ReleaseItemType);
    // Portrait and name are already set at this point, so without the item the character still
    // shows, and the buttons stay as Start left them.
    if (!item) return;
    // Pairs the master item with the player's holding of it. The amount held is not checked here
    // before the change button appears.
    auto model = std::make_shared<ItemDetailModel>();
    model->Item = item;
    model->UserItem = NuvelaData::UserItemData(item->ID());
    if (auto* detail = gameObject().GetComponentInChildren<ItemDetailContents>(true))
        detail->ItemDetailProperty.SetValueAndForceNotify(std::move(model));
    SetReleaseActive(_btnChange, true);
    SetReleaseActive(_btnChangeEmpty, false);
}

void CharacterReleasePanel::Release() {
    // The character is read at the time of the tap, so the request names the one the panel holds
    // now; without one nothing is sent.
    const auto& character = ValueProperty.Value();
    if (!character) return;
    const VxModule::Network::Apis::Users::ChangeCharacterRequest request(Utility::Nuvela::RequestBase(),
                                                                          character->ID());
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().User();
    Utility::ScreenAnswer::Post<ChangeCharacterResponse>(
        *this, api.ChangeCharaAsObservable(request),
        {.shown = [](CharacterReleasePanel& panel, const ChangeCharacterResponse&) {
            // The dialog's subscription is tied to the panel's game object, and the callback
            // captures nothing, so it does not rely on the panel when it runs.
            ConfirmThen("CharacterRelease", "Message_CharaRelease", panel.gameObject(), [] { MoveToCharacter(); });
        }});
}

void CharacterReleasePanel::MoveToCharacter() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_CosPlayerList); }

void CharacterReleasePanel::MoveToShop() {
    // This method is static and has no component to start the lookup from, hence the null
    // argument, unlike the lookup in Release.
    auto& flow = DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr);
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_ShopItem, flow.NavigationService().LatestArgument());
}

}  // namespace Selvora::Scripts::Ui
