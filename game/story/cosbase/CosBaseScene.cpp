/*
 * Runs the club base screen, from which the player enters the club scenario. Start wires the
 * button and waits for the navigation to report where the player came from; Arrival then resumes
 * an unfinished scenario, or greets the player and may offer a reward video. Enter asks the server
 * for entry: a success leads to MoveToScenarioScene, a refusal to the dialog for recovering
 * tickets. How far the scenario has got is kept in PlayerPrefs as an action count and measured
 * against a maximum held by the scenario engine, whose parameters are filled in just before the
 * scene changes.
 */
#include "game/story/cosbase/CosBaseScene.h"

#include <exception>
#include <memory>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/kit/items/ItemUseQuestion.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"
#include "framework/presentation/sound/Sound.h"
#include "game/kit/items/CharacterRow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/AppSettings.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/ad/PlayRequest.h"
#include "game/server/apis/clubs/EnterShopRequest.h"
#include "game/server/apis/users/UseItemRequest.h"
#include "game/server/response/UserItemResponse.h"
#include "game/server/response/ads/AdPlayResponse.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/chrome/SceneChrome.h"
#include "game/kit/items/ItemDetailModel.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Scene {

namespace {

using Dravo::Audio::SourceType;
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Settings::PrefKey;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using Utility::ScreenAnswer;
namespace Response = VxModule::Network::Response;
namespace Apis = VxModule::Network::Apis;

constexpr const char* Placement = "rewardedVideo";

void PlaySe(engine::Component& owner, SourceType::SeEnum se) {
    DiExtends::GetManager<Dravo::Audio::Sound>(owner).SePlayer().Play(se, 0);
}

Apis::ProvidedApi& Provided(engine::Component& owner) { return DiExtends::GetManager<Apis::Api>(owner).Provided(); }

}  // namespace

// Must run before Start, which reads the button, message and character row from here and skips
// those that are not set.
void CosBaseScene::SetWidgets(const Widgets& widgets) {
    _btnEnter = widgets.BtnEnter;
    _txtMessage = widgets.TxtMessage;
    _characterRow = widgets.CharacterRow;
    _menuCanvas = widgets.MenuCanvas;
    _rewardVideoPanel = widgets.RewardVideoPanel;
    _adCategory = widgets.AdCategory;
}

scenario::PlayEngine* CosBaseScene::Engine() {
    // The handle gives null once the engine has been destroyed, so the search runs again then. A
    // search that finds nothing is repeated at the next call as well.
    if (auto* engine = _engine.Get()) return engine;
    scenario::PlayEngine* found = Scenario::FindScenarioEngine();
    if (found == nullptr) found = engine::FindObjectOfType<scenario::PlayEngine>();
    _engine = found;
    return found;
}

std::string CosBaseScene::PlayerName(const std::optional<std::string>& name) {
    // Only a missing name gets the default; an empty one is passed on as it is.
    return name ? *name : std::string(DefaultPlayerName);
}

std::int32_t CosBaseScene::GetActionCount() {
    if (!NuvelaData::UserDataManager().IsTutorialCompleted()) return 0;
    if (engine::PlayerPrefs::HasKey(PrefKey::ActionCount)) return engine::PlayerPrefs::GetInt(PrefKey::ActionCount);
    // With nothing stored the count equals the maximum, which CanResume reads as nothing left to
    // resume. Returning 0 here would send a player with no scenario under way straight into one.
    return MaxActionCount();
}

std::int32_t CosBaseScene::MaxActionCount() {
    auto* engine = Engine();
    // Without an engine the maximum is 0, so a count of 0 or more is not below it and nothing is
    // resumed.
    return engine != nullptr ? engine->GetParam().GetParameterInt("MaxActionCount") : 0;
}

bool CosBaseScene::CanResume() {
    if (!NuvelaData::UserDataManager().IsTutorialCompleted()) return false;
    // With a maximum of 3, a stored count of 1 resumes the scenario and a stored 3 does not.
    return GetActionCount() < MaxActionCount();
}

void CosBaseScene::Start() {
    auto* message = _txtMessage.Get();
    if (message != nullptr) {
        // Blank until Arrival has picked the greeting, which depends on the scene the player came
        // from.
        message->SetText("");
        auto* parent = message->transform().parent();
        if (parent != nullptr && NuvelaData::UserDataManager().Data().TutorialFlg() != 99)
            parent->gameObject().SetActive(false);
    }
    if (auto* enter = _btnEnter.Get())
        enter->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Enter(); }).AddTo(*this);
    // Notifies even when the value equals the one the row already holds, so the row is brought up
    // to date in that case too.
    if (auto* row = _characterRow.Get()) row->CharacterProperty.SetValueAndForceNotify(NuvelaData::SelectedCharacter());
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument& argument) {
        Arrival(Box::SceneChrome::BeforeScene(argument) == SceneInfo::SceneEnum::Selvora_Scenes_Scenario);
    });
}

void CosBaseScene::Arrival(bool fromScenario) {
    // Checked first, so a player with an unfinished scenario is sent on without a greeting or an
    // offer, whichever scene they came from.
    if (CanResume()) {
        MoveToScenarioScene();
        return;
    }
    auto* message = _txtMessage.Get();
    if (!fromScenario) {
        if (message != nullptr) message->SetText(TextLabelExtends::ReturnTextKey("Message_CosBase_Welcome"));
        return;
    }
    if (message != nullptr) message->SetText(TextLabelExtends::ReturnTextKey("Message_CosBase_Thanks"));
    auto& user = NuvelaData::UserDataManager();
    if (!user.IsTutorialCompleted()) return;
    const auto setting = NuvelaData::UserAdSetting(_adCategory);
    // Only a setting that says no stops the offer; with no setting for this category the checks go
    // on.
    if (setting && !setting->DoPlayAd()) return;
    auto* engine = Engine();
    if (engine != nullptr && engine->GetParam().GetParameterBoolean("ScenarioStart")) return;
    // The video is offered only to a player who has no ticket left.
    if (user.Data().CharaTicket() > 0) return;
    OfferRewardVideo();
}

void CosBaseScene::OfferRewardVideo() {
    if (_rewardVideoPanel == nullptr) return;
    auto& object = engine::Instantiate(*_rewardVideoPanel, _menuCanvas.Get());
    auto* panel = object.GetComponentInChildren<Ui::MessageRewardVideoPanel>(true);
    if (panel == nullptr) return;
    panel->Placement = Placement;
    panel->SetMessage(TextLabelExtends::ReturnTextKey("Message_AdWatch_Cosbase"));
    // The ad is reported when the subject completes, not when it emits a value, so the value
    // handler is empty. An error shows the failure notice and nothing is posted.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe([](const rx::Unit&) {}, &Ui::ShowRewardVideoFailure, [this] { PlayAd(); })
        .AddTo(*this);
}

void CosBaseScene::PlayAd() {
    // The category goes from one enum to the other by its number, so the two enums must keep the
    // same values.
    const Apis::Ad::PlayRequest request(Utility::Nuvela::RequestBase(),
                                        static_cast<Apis::Ad::AdCategory>(static_cast<std::int32_t>(_adCategory)));
    // The reward is stored even when the player has left the club base meanwhile.
    ScreenAnswer::Post<Response::Ads::AdPlayResponse>(
        *this, Provided(*this).Ad().PlayAsObservable(request),
        {.shown = [](CosBaseScene&, const Response::Ads::AdPlayResponse&) {
            Ui::ShowTextNotice("Message_AdWatch_Success");
        }});
}

void CosBaseScene::Enter() {
    // Switched off before the call goes out, so a second tap cannot post another entry while the
    // first is unanswered. A refusal switches it on again, and a success leaves the scene.
    if (auto* enter = _btnEnter.Get()) enter->SetInteractable(false);
    PlaySe(*this, SourceType::SeEnum::Ok);
    const Apis::Clubs::EnterShopRequest request(Utility::Nuvela::RequestBase());
    // The spent ticket and the token are stored even when the club base has gone meanwhile.
    ScreenAnswer::Post<Response::UserResponse>(
        *this, Provided(*this).Club().EnterShopAsObservable(request),
        {.shown = [](CosBaseScene& scene, const Response::UserResponse&) { scene.MoveToScenarioScene(); },
         .refused =
             [](CosBaseScene& scene, const Response::UserResponse&) {
                 if (auto* enter = scene._btnEnter.Get()) enter->SetInteractable(true);
                 // The reason for the refusal is not looked at: each one opens the ticket
                 // recovery.
                 scene.ShowItemDialog();
             }});
}

void CosBaseScene::MoveToScenarioScene() {
    DiExtends::GetManager<Dravo::Audio::Sound>(*this).BgmPlayer().Stop();
    std::int32_t count = GetActionCount();
    // A finished run starts over while an unfinished one keeps its place: with a maximum of 3, a
    // stored 3 becomes 0 and a stored 1 stays 1.
    if (count >= MaxActionCount()) count = 0;
    // Once stored, a count below the maximum makes CanResume true for a player past the tutorial.
    // Coming back here before the count has reached the maximum therefore leads into the scenario
    // again.
    engine::PlayerPrefs::SetInt(PrefKey::ActionCount, count);
    if (auto* engine = Engine()) {
        auto& parameters = engine->GetParam();
        parameters.SetParameterInt("ActionCount", count);
        parameters.SetParameterString("player_name", PlayerName(NuvelaData::UserDataManager().Data().Name()));
        parameters.SetParameterBoolean("ScenarioStart", false);
        const auto character = NuvelaData::SelectedCharacter();
        // Falls back to an empty string both when no character is selected and when the selected
        // one has no name.
        parameters.SetParameterString("selected_character", character ? character->Name().value_or("") : "");
        parameters.SetParameterBoolean("IsTutorialCompleted", NuvelaData::UserDataManager().IsTutorialCompleted());
    } else {
        engine::Debug::LogError("CosBaseScene: no scenario engine is loaded; the club scenario has no parameters");
    }
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Scenario);
}

void CosBaseScene::ShowItemDialog() {
    PlaySe(*this, SourceType::SeEnum::Ok);
    const auto item = NuvelaData::MasterItemData(Settings::AppSettings::ItemTypeName::TicketRecovery);
    if (!item) {
        engine::Debug::LogError("CosBaseScene: the master data has no ticket-recovery item");
        return;
    }
    const auto held = NuvelaData::UserItemData(item->ID());
    // No entry and an entry of 0 are treated alike: both go on to the panel for a missing item.
    if (held && held->Value() != 0) {
        const std::int32_t itemId = item->ID();
        // Taken from the master item and not from the player's holding; UseItem sends it with the
        // request. Both numbers are copied so that the answer to the question needs only them.
        const std::int32_t value = item->Value();
        Ui::AskItemUse(
            *this, *item, held->Value(), [this, itemId, value] { UseItem(itemId, value); },
            "CosBaseScene: the ticket-recovery dialog did not open");
        return;
    }
    auto* canvas = _menuCanvas.Get();
    if (canvas == nullptr) return;
    auto detail = std::make_shared<Ui::ItemDetailModel>();
    detail->Item = item;
    detail->UserItem = held;
    // Each time the panel reports back, the method runs again and reads the holding anew. An item
    // gained by then leads to the question about using it, otherwise the panel opens once more.
    Utility::NuvelaUi::ShowItemEmptyPanelAsObservable(*canvas, detail)
        .Subscribe([this](const rx::Unit&) { ShowItemDialog(); })
        .AddTo(*this);
}

void CosBaseScene::UseItem(std::int32_t itemId, std::int32_t value) {
    const Apis::Users::UseItemRequest request(Utility::Nuvela::RequestBase(), itemId, value);
    // The refilled tickets and the used item are stored even when the club base has gone.
    ScreenAnswer::Post<Response::UserItemResponse>(*this, Provided(*this).User().UseItemAsObservable(request), {});
}

}  // namespace Selvora::Scripts::Scene
