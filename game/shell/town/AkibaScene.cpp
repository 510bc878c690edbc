/*
 * Gates the town's rewarded-video button and carries one viewing through to the server. Start
 * disables the button, then either hides the menus and stops there, or polls the stored ad setting
 * and wires the tap. A tap opens the reward panel, and the panel's completion posts the play
 * request. Subscriptions made here are bound to the component, and widgets are reached through
 * handles that are checked at each use, since they can go before a callback runs.
 */
#include "game/shell/town/AkibaScene.h"

#include <exception>
#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/server/response/ads/AdPlayResponse.h"
#include "game/kit/text/AdRewardItems.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/DistinctUntilChanged.h"
#include "platform/rx/operators/Select.h"

namespace Selvora::Scripts::Scene {

namespace {

using Dravo::Di::DiExtends;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::Ads::AdPlayResponse;
namespace AdApi = VxModule::Network::Apis::Ad;

constexpr const char* Placement = "rewardedVideo";

// No town setting at all means the player has never watched: the video may play.
bool MayPlayAd() {
    const auto setting = NuvelaData::UserAdSetting(Settings::AdCategory::Akiba);
    return !setting || setting->DoPlayAd();
}

}  // namespace

// The handle list is emptied first, so a second call replaces the hidden objects instead of adding
// to them.
void AkibaScene::SetWidgets(const Widgets& widgets) {
    _menuCanvas = widgets.MenuCanvas;
    _tutorialHideObjects.clear();
    for (auto* object : widgets.TutorialHideObjects) _tutorialHideObjects.emplace_back(object);
    _btnVideo = widgets.BtnVideo;
    _itemRewardVideoPanel = widgets.ItemRewardVideoPanel;
    _adCategory = widgets.AdCategory;
}

void AkibaScene::ShowMenus() { SetMenusActive(true); }

void AkibaScene::SetMenusActive(bool active) {
    for (const auto& object : _tutorialHideObjects)
        if (auto* o = object.Get()) o->SetActive(active);
}

void AkibaScene::Start() {
    auto* video = _btnVideo.Get();
    if (video != nullptr) video->SetInteractable(false);
    // With the flag at 0 neither the poll nor the tap is wired. ShowMenus only reactivates the
    // objects, so nothing in this class enables the button afterwards on this instance.
    if (NuvelaData::UserDataManager().Data().TutorialFlg() == 0) {
        SetMenusActive(false);
        return;
    }
    // The setting is read on each tick, but only a changed answer gets through: true, true, false
    // touches the button twice. The button stays disabled until the first tick.
    rx::Interval(AdPollSeconds)
        .Select([](std::int64_t) { return MayPlayAd(); })
        .DistinctUntilChanged()
        .Subscribe([this](bool mayPlay) {
            auto* button = _btnVideo.Get();
            if (button == nullptr) return;
            button->SetInteractable(mayPlay && NuvelaData::UserDataManager().IsTutorialCompleted());
        })
        .AddTo(*this);
    if (video != nullptr)
        video->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OpenRewardVideo(); }).AddTo(*this);
}

void AkibaScene::OpenRewardVideo() {
    if (_itemRewardVideoPanel == nullptr) return;
    auto& object = engine::Instantiate(*_itemRewardVideoPanel, _menuCanvas.Get());
    auto* panel = object.GetComponentInChildren<Ui::ItemRewardVideoPanel>(true);
    if (panel == nullptr) return;
    panel->Placement = Placement;
    panel->SetMessage(TextLabelExtends::ReturnTextKey("Message_AdWatch_GetDia"));
    panel->ValueProperty.SetValueAndForceNotify(std::make_shared<const VxModule::Database::AdRewardItem>(
        Settings::AdRewardItems::GetRewardItem(Settings::AdCategory::Akiba)));
    // Values from the panel are ignored. An error shows the failure notice, and only completion
    // goes on to PlayAd.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe([](const rx::Unit&) {}, &Ui::ShowRewardVideoFailure, [this] { PlayAd(); })
        .AddTo(*this);
}

void AkibaScene::PlayAd() {
    // The category is fixed here, as it is in MayPlayAd and in the reward shown on the panel; the
    // three have to stay the same, or the player would be offered one reward and the request would
    // name another.
    const AdApi::PlayRequest request(Utility::Nuvela::RequestBase(), AdApi::AdCategory::Akiba);
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Ad();
    // The reward is stored even when the player has left the town meanwhile.
    Utility::ScreenAnswer::Post<AdPlayResponse>(
        *this, api.PlayAsObservable(request),
        {.shown = [](AkibaScene&, const AdPlayResponse&) { Ui::ShowTextNotice("Message_AdWatch_Success"); }});
}

}  // namespace Selvora::Scripts::Scene
