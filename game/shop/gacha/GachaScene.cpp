/*
 * Runs the gacha screen from arrival to the panels it opens. Start only hides the video button and
 * waits for the navigation to finish; Arrival then resolves the argument into gacha_, and only
 * when a gacha is found does it attach the buttons and start the ad poll. The buttons create
 * panels under the shared menu canvas, and most input reaches those panels through a reactive
 * property. The video path runs from OpenRewardVideo through the panel's result stream to PlayAd,
 * which posts the play to the server.
 */
#include "game/shop/gacha/GachaScene.h"

#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/AdRewardItems.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/response/ads/AdPlayResponse.h"
#include "game/shop/ShopNotice.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/gacha/GachaConfPanel.h"
#include "game/shop/gacha/ProvisionRatePanel.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/DistinctUntilChanged.h"
#include "platform/rx/operators/Select.h"

namespace Selvora::Scripts::Gacha {

namespace {
namespace Db = VxModule::Database;
namespace AdApi = VxModule::Network::Apis::Ad;
using Se = Dravo::Audio::SourceType::SeEnum;
using Shop::ShopScreens;
using Utility::NuvelaData;
using VxModule::Network::Response::Ads::AdPlayResponse;

// No gacha ad setting at all means the player has never watched: the video may play.
bool MayPlayAd() {
    const auto setting = NuvelaData::UserAdSetting(Settings::AdCategory::Gacha);
    return !setting || setting->DoPlayAd();
}

void ShowButton(const engine::Handle<ui::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject().SetActive(shown);
}

// The action is copied into the subscription, so a temporary lambda may be passed. What it
// captures must live as long as owner, to which AddTo ties the subscription. A button that is not
// set is skipped.
template <class Action>
void OnClick(engine::Component& owner, const engine::Handle<ui::Button>& button, Action action) {
    if (auto* b = button.Get()) b->OnClickAsObservable().Subscribe([action](const rx::Unit&) { action(); }).AddTo(owner);
}
}  // namespace

void GachaScene::SetWidgets(const Widgets& w) {
    _imgGacha = w.ImgGacha;
    _btnActOnSettlement = w.BtnActOnSettlement;
    _btnProvisionRate = w.BtnProvisionRate;
    _btnContentsList = w.BtnContentsList;
    _btnOne = w.BtnOne;
    _btnContinuous = w.BtnContinuous;
    _btnVideo = w.BtnVideo;
    _menuCanvas = w.MenuCanvas;
    _itemRewardVideoPanel = w.ItemRewardVideoPanel;
    _gachaConfPanel = w.GachaConfPanel;
    _provisionRatePanel = w.ProvisionRatePanel;
    _termPanelTemplate = w.TermPanel;
}

// Being static, it can be handed to ShowNotice as a plain function pointer, with no scene
// captured.
void GachaScene::MoveToHome() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }

void GachaScene::OpenProvisionRate(const std::string& fileName) {
    // If either one is missing no panel opens, and the caller gets no signal of it.
    if (_provisionRatePanel == nullptr || _menuCanvas.Get() == nullptr) return;
    auto& made = engine::Instantiate(*_provisionRatePanel, _menuCanvas.Get());
    if (auto* panel = made.GetComponentInChildren<ProvisionRatePanel>(true))
        panel->FileNameProperty.SetValueAndForceNotify(fileName);
}

// Takes the number of a TermType value, as Arrival passes it; the cast itself does not check the
// range.
void GachaScene::OpenTermPanel(std::int32_t termType) {
    ShopScreens::OpenTermPanel(_termPanelTemplate, _menuCanvas.Get(), static_cast<Utility::Nuvela::TermType>(termType));
}

// On arrival: a notice opened while the move still runs would go with the scene it unloads.
void GachaScene::Start() {
    // Hidden until the poll in Arrival gives its first answer; when no gacha is found the poll
    // does not start and the button stays hidden.
    ShowButton(_btnVideo, false);
    Dravo::Procedure::Scene::SceneFlow::SubscribeNavigated(
        *this, [this](const Dravo::Procedure::Scene::INavigationService::Argument&) { Arrival(); });
}

void GachaScene::Arrival() {
    const auto* argument = Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(*this)
                               .NavigationService()
                               .LatestArgumentType<std::string>();
    // The ID arrives as text, so "12" becomes 12. Without an argument id is 0, but that value only
    // reaches the log, because the lookup below is skipped.
    const std::int32_t id = argument ? Dravo::Utilities::Extends::ObjectExtends::ToInt(*argument).Result : 0;
    gacha_ = argument ? Db::HeldLookup::First(NuvelaData::MasterDataManager().GachaData(), &Db::GachaData::Gachas,
                                              [id](const Db::Gacha& row) { return row.ID() == id; })
                      : nullptr;
    // Returning here leaves the buttons unwired, which is why the handlers below can use gacha_
    // without a null check.
    if (!gacha_) {
        engine::Debug::LogWarning("GachaScene: no held gacha " + std::to_string(id));
        Shop::ShowNotice("Message_Gacha_Empty", &MoveToHome);
        return;
    }
    if (auto* image = _imgGacha.Get()) image->SetSprite(Ui::ItemSprites::Get("Sprites/GachaMains", gacha_->ImageID()));
    OnClick(*this, _btnProvisionRate, [this] {
        // The canvas is emptied before the new panel goes in, so the rates do not stack on a panel
        // left open.
        ShopScreens::RemoveChildren(_menuCanvas);
        ShopScreens::PlaySe(Se::Ok);
        // The ID of the banner image doubles as the file name of the rate text that
        // ProvisionRatePanel loads.
        OpenProvisionRate(gacha_->ImageID().value_or(""));
    });
    OnClick(*this, _btnActOnSettlement, [this] {
        ShopScreens::RemoveChildren(_menuCanvas);
        ShopScreens::PlaySe(Se::Ok);
        OpenTermPanel(static_cast<std::int32_t>(Utility::Nuvela::TermType::Shikin));
    });
    // Only an https address opens; anything else, the empty text included, is logged and skipped.
    OnClick(*this, _btnContentsList, [this] {
        ShopScreens::PlaySe(Se::Ok);
        Utility::Nuvela::OpenURL(gacha_->ContentsUrl().value_or(""));
    });
    OnClick(*this, _btnOne, [this] {
        ShopScreens::PlaySe(Se::Ok);
        OpenConf(1);
    });
    OnClick(*this, _btnContinuous, [this] {
        ShopScreens::PlaySe(Se::Ok);
        OpenConf(10);
    });
    OnClick(*this, _btnVideo, [this] { OpenRewardVideo(); });
    // Interval fires first after half a second, then twice a second. DistinctUntilChanged passes
    // only changes: the answers false, false, true, true reach Subscribe as false, true. The
    // tutorial flag is therefore read at such a change, not at each tick.
    rx::Interval(AdPollSeconds)
        .Select([](std::int64_t) { return MayPlayAd(); })
        .DistinctUntilChanged()
        .Subscribe([this](bool mayPlay) {
            ShowButton(_btnVideo, mayPlay && NuvelaData::UserDataManager().IsTutorialCompleted());
        })
        .AddTo(*this);
}

// The callers pass 1 or 10. The panel receives its own share of the gacha along with the count, so
// it does not depend on the scene's member afterwards.
void GachaScene::OpenConf(std::int32_t turnNum) {
    if (_gachaConfPanel == nullptr || _menuCanvas.Get() == nullptr) return;
    auto& made = engine::Instantiate(*_gachaConfPanel, _menuCanvas.Get());
    if (auto* panel = made.GetComponentInChildren<GachaConfPanel>(true))
        panel->ValueProperty.SetValueAndForceNotify(std::make_shared<const GachaProperty>(GachaProperty{gacha_, turnNum}));
}

void GachaScene::OpenRewardVideo() {
    if (_itemRewardVideoPanel == nullptr || _menuCanvas.Get() == nullptr) return;
    auto& object = engine::Instantiate(*_itemRewardVideoPanel, _menuCanvas.Get());
    auto* panel = object.GetComponentInChildren<Ui::ItemRewardVideoPanel>(true);
    // Without the component there is no result stream to listen to, so the setup stops here and
    // PlayAd cannot be reached from this panel.
    if (panel == nullptr) return;
    panel->Placement = Placement;
    panel->SetMessage(Settings::TextLabelExtends::ReturnTextKey("Message_AdWatch_GetGachaTicket"));
    panel->ValueProperty.SetValueAndForceNotify(std::make_shared<const Db::AdRewardItem>(
        Settings::AdRewardItems::GetRewardItem(Settings::AdCategory::Gacha)));
    // The values of the stream are ignored: an error shows the failure notice, and only completion
    // calls PlayAd, so a failed video asks the server for nothing.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe([](const rx::Unit&) {}, &Ui::ShowRewardVideoFailure, [this] { PlayAd(); })
        .AddTo(*this);
}

void GachaScene::PlayAd() {
    // The category in the request matches the one MayPlayAd checks and OpenRewardVideo takes its
    // reward from; all three have to stay on Gacha together.
    const AdApi::PlayRequest request(Utility::Nuvela::RequestBase(), AdApi::AdCategory::Gacha);
    auto& api = Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Ad();
    // The tickets are stored even when the player has left the gacha meanwhile.
    Utility::ScreenAnswer::Post<AdPlayResponse>(*this, api.PlayAsObservable(request),
                                                 {.shown = [](GachaScene& scene, const AdPlayResponse&) {
                                                     Ui::ShowTextNotice("Message_AdWatch_Success");
                                                     // Hides the button at once instead of waiting for
                                                     // the next poll; the poll's stream shows it again
                                                     // only when MayPlayAd next changes to true.
                                                     ShowButton(scene._btnVideo, false);
                                                 }});
}

}  // namespace Selvora::Scripts::Gacha
