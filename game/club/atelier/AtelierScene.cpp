/*
 * Offers one costume at a time and has the server make it. ShowContents derives the message and
 * the shown costume from the player's records; a selection in the detail widget comes back through
 * the subscription made in Start and goes to Create. When the answer arrives and the scene is
 * still there, ShowAcquired opens a dialog and ShowContents runs again. The scene keeps no copy of
 * the offered costume, so each refresh starts from the records.
 */
#include "game/club/atelier/AtelierScene.h"

#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/server/response/AvatarCreateResponse.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Scene {

namespace {

namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Settings::TextLabelExtends;
using Utility::AssetManager;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::AvatarCreateResponse;

}  // namespace

// Has to run before Start, which looks up the detail widget once to subscribe; with no detail at
// that moment, selections never reach Create.
void AtelierScene::SetWidgets(Ui::AtelierDetail* atelierDetail, ui::RichText* txtMessage) {
    _atelierDetail = atelierDetail;
    _txtMessage = txtMessage;
}

void AtelierScene::Start() {
    ShowContents();
    if (auto* detail = _atelierDetail.Get())
        detail->OnSelectedSubject()
            .Subscribe([this](const Db::Held<Db::EpisodeAvatar>& episodeAvatar) {
                if (episodeAvatar) Create(*episodeAvatar);
            })
            .AddTo(*this);
}

void AtelierScene::SetMessage(const char* message) {
    if (auto* label = _txtMessage.Get()) label->SetText(message);
}

void AtelierScene::ShowContents() {
    const auto character = NuvelaData::SelectedUserCharacterData();
    const auto episodeAvatar = character ? NuvelaExtensions::CurrentEpisodeAvatar(*character) : nullptr;
    auto* detail = _atelierDetail.Get();
    // The null test comes first because the held check dereferences the episode costume. No
    // selected character, no current episode costume and an already held one all end in the same
    // message with the detail hidden.
    if (!episodeAvatar || NuvelaExtensions::IsHoldEpisodeAvatar(*episodeAvatar)) {
        SetMessage(NoContentsMessage);
        if (detail != nullptr) detail->gameObject().SetActive(false);
        return;
    }
    // A shortage changes only the message; the costume is still shown below.
    SetMessage(NuvelaExtensions::IsEnoughMaterials(*episodeAvatar) ? EnoughMessage : ShortageMessage);
    if (detail == nullptr) return;
    detail->gameObject().SetActive(true);
    // Forced, so that the detail's subscribers run even when the same costume is set again, for
    // instance after the player's materials have changed.
    detail->EpisodeAvatarProperty.SetValueAndForceNotify(episodeAvatar);
}

void AtelierScene::Create(const Db::EpisodeAvatar& episodeAvatar) {
    const VxModule::Network::Apis::Avatars::CreatingRequest request(Utility::Nuvela::RequestBase(),
                                                                    episodeAvatar.ID());
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Avatar();
    // The costume is copied: the answer may replace the master row's holder before it is shown.
    // The costume and the spent materials are stored even when the atelier has gone meanwhile.
    Utility::ScreenAnswer::Post<AvatarCreateResponse>(
        *this, api.CreatingAsObservable(request),
        {.shown = [made = episodeAvatar](AtelierScene& scene, const AvatarCreateResponse&) {
            // The dialog is filled from the copy taken at the request, so the refresh that follows
            // can move on to other contents without affecting it.
            scene.ShowAcquired(made);
            scene.ShowContents();
        }});
}

void AtelierScene::ShowAcquired(const Db::EpisodeAvatar& episodeAvatar) {
    const auto avatar = NuvelaData::MasterAvatarData(episodeAvatar.AvatarID());
    auto dialog = Common::Ui::Dialog::Dialog::Image();
    dialog->Title.SetValueAndForceNotify(TextLabelExtends::ReturnTextKey("Acquisition"));
    dialog->Message.SetValueAndForceNotify(TextLabelExtends::ReturnTextKey("AcquiredCostume"));
    dialog->ImageTitle.SetValueAndForceNotify(avatar ? avatar->Name() : std::nullopt);
    dialog->ButtonText.SetValueAndForceNotify(TextLabelExtends::ReturnTextKey("Close"));
    dialog->OpenAsObservable().Subscribe([](const auto&) {}).Detach();
    // A missing master row or ImageID gives an empty id; the title is then empty or kept as it is,
    // and the load is still requested, with its failure swallowed below.
    const std::string imageId = avatar && avatar->ImageID() ? *avatar->ImageID() : std::string();
    // The dialog stays up without a picture when the thumbnail does not load.
    AssetManager::LoadingAvatarAsObservable(imageId)
        .Subscribe([dialog](const AssetManager::Picture& picture) { dialog->Image.SetValueAndForceNotify(picture); },
                   [](std::exception_ptr) {})
        .Detach();
}

}  // namespace Selvora::Scripts::Scene
