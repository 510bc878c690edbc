/*
 * Runs the home scene: on start it asks the server whether the day has changed, and on navigation
 * it shows the login popups and dresses the character model. The popups form a chain of
 * completions, distributions first, then the login bonus, then an offer to double it by watching a
 * video. If a scenario is playing, the chain waits for its end. Work that may outlive the scene
 * holds a handle to the controller and looks it up again before use, while the model's loading is
 * ended through a cancellation token.
 */
#include "game/shell/home/HomeScene.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/kit/dressup/NetworkUtil.h"
#include "game/kit/dressup/PersistUtil.h"
#include "game/data/answers/AdRewardItem.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/Held.h"
#include "game/data/shared/AppData.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/ad/PlayRequest.h"
#include "game/server/apis/users/CheckDateChangeRequest.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/Store.h"
#include "game/server/response/CheckDateChangeResponse.h"
#include "game/server/response/DressIndexResponse.h"
#include "game/server/response/ads/AdPlayResponse.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/faces/IBannerList.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/task/FirstValue.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Dravo::URP::DIalog::IConfirm;
using Settings::PrefKey;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::LoginResponse;
using VxModule::Network::Response::CheckDateChangeResponse;
using VxModule::Network::Response::DressIndexResponse;
using VxModule::Network::Response::Ads::AdPlayResponse;
using Se = Dravo::Audio::SourceType::SeEnum;
using HomeSelf = engine::Handle<HomeScene>;

// Needs no controller, so callbacks that may outlive the scene can call it.
void PlaySe(Se se) { DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(se, 0); }

VxModule::Network::Apis::ProvidedApi& Provided() {
    return DiExtends::GetManager<VxModule::Network::Apis::Api>(nullptr).Provided();
}

// The login answer a move carried; none for any other argument.
HomeScene::Answer LoginAnswerOf(const lang::Object& argument) {
    // The answer is copied into shared ownership, so the popup steps can keep it however long the
    // navigation argument lives.
    const auto* answer = argument.As<LoginResponse>();
    return answer != nullptr ? std::make_shared<const LoginResponse>(*answer) : nullptr;
}

// A frame's close, once; nothing for a frame that did not open.
rx::Observable<rx::Unit> ClosedOnce(const engine::Handle<IConfirm>& screen) {
    auto* opened = screen.Get();
    // Empty completes without a value, so whatever is chained on the close does not run for a
    // frame that never opened.
    if (opened == nullptr) return rx::Empty<rx::Unit>();
    return opened->CloseSubject().AsObservable().Take(1);
}

// A notice of a language text; `onClosed` runs once it has closed (by OK or by itself).
void ShowNotice(const char* key, std::function<void()> onClosed) {
    auto notice = Common::Ui::Dialog::Dialog::Notice();
    notice->Message.SetValue(NuvelaData::LocalizeText(key));
    notice->OpenAsObservable()
        .SelectMany(&ClosedOnce)
        .Subscribe([onClosed = std::move(onClosed)](const rx::Unit&) { onClosed(); })
        .Detach();
}
}  // namespace

void HomeScene::SetWidgets(const Widgets& widgets) {
    _menuCanvas = widgets.MenuCanvas;
    _loginBonusController = widgets.LoginBonusController;
    _btnNotice = widgets.BtnNotice;
    _itemRewardVideoPanel = widgets.ItemRewardVideoPanel;
    _uiCanvas = widgets.UiCanvas;
    _bannerList = widgets.BannerList;
    _dressup = widgets.Dressup;
}

void HomeScene::Start() {
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument& navigation) {
        OnNavigated(navigation ? navigation->Argument() : lang::Object());
    });
    // The button is optional: without it the scene still starts, only without the notice page
    // link.
    if (auto* button = _btnNotice.Get())
        button->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) {
                PlaySe(Se::Ok);
                Utility::Nuvela::OpenURL(Settings::AppData::URL_NOTICE_PAGE);
            })
            .AddTo(*button);
    // The check carries the stored token. A move whose loading still waits (the tutorial's last move
    // logs in there, which renews the token) would have it refused, or answered before the login
    // counted: it goes once that loading has finished, still before the navigation event. With no
    // loading running it goes at once.
    auto& service = DiExtends::GetManager<SceneFlow>(*this).NavigationService();
    if (!service.IsLoading()) {
        CheckDateChange();
        return;
    }
    // Both subscriptions below can fire for one move, first the after-notice and then the loading
    // flag going down. They share this flag, so the first sends the check and the second returns.
    // It lives on the heap because Start has returned by then.
    auto sent = std::make_shared<bool>(false);
    auto send = [this, sent] {
        if (*sent) return;
        *sent = true;
        // Inside the move's notice: a failure here is logged as the engine logs one of Start, and
        // the move goes on.
        try {
            CheckDateChange();
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), "HomeScene: the day check");
        }
    };
    service.LoadAfter()
        .AsObservable()
        .Take(1)
        .Subscribe([send](const INavigationService::Argument&) { send(); })
        .AddTo(*this);
    // A move that fails before its after-notice never gives one; its loading flag still goes down,
    // and the next frame that sees it down sends the check.
    rx::EveryUpdate()
        .Where([&service](std::int64_t) { return !service.IsLoading(); })
        .Take(1)
        .Subscribe([send](std::int64_t) { send(); })
        .AddTo(*this);
}

void HomeScene::OnDestroy() {
    // The source exists only once InitializeDressupAsync has found a model to dress. Cancelling it
    // ends both the wait for the server's outfit and the model's reload.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void HomeScene::CheckDateChange() {
    // The request below is detached and may be answered after the scene has gone, so its callbacks
    // capture this handle and not the raw pointer.
    const HomeSelf self(this);
    VxModule::Network::Apis::Users::CheckDateChangeRequest request(Utility::Nuvela::RequestBase());
    // Not bound to the controller: a day change sends the player to the title from wherever the
    // answer finds them.
    NuvelaExtensions::DoAipResponse<CheckDateChangeResponse>(
        Provided().User().CheckDateChangeAsObservable(request),
        [self](const CheckDateChangeResponse& answer) {
            // Stored before the day change is looked at, so the gacha data is kept even when the
            // player is sent back to the title.
            if (answer.GachaData()) NuvelaData::MasterDataManager().SetGachaData(answer.GachaData());
            // A day change ends the handling of this answer: the dialog leads to the title, and
            // banners that came along are not shown.
            if (answer.LoginFlg()) {
                auto confirm = Common::Ui::Dialog::Dialog::Confirm();
                confirm->Title.SetValue(NuvelaData::LocalizeText("Notice"));
                confirm->Message.SetValue(NuvelaData::LocalizeText("Message_DateChange"));
                confirm->ButtonText.SetValue(NuvelaData::LocalizeText("Ok"));
                confirm->OpenAsObservable()
                    .SelectMany([](const engine::Handle<IConfirm>& screen) {
                        if (auto* opened = screen.Get())
                            if (auto* ok = opened->OkButton())
                                ok->OnClickAsObservable()
                                    .Subscribe([](const rx::Unit&) { PlaySe(Se::Ok); })
                                    .AddTo(opened->Disposables());
                        // The move hangs on the frame's close, not on the OK click, which only
                        // plays a sound.
                        return ClosedOnce(screen);
                    })
                    .Subscribe([self](const rx::Unit&) {
                        // Both branches end at the title; the second covers a controller that went
                        // away while the dialog was open.
                        if (auto* home = self.Get()) home->MoveToTitleScene();
                        else SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Title);
                    })
                    .Detach();
                return;
            }
            const auto& banners = answer.BannerData();
            // Each test guards the next: no banner data, data without a list, then an empty list.
            if (!banners || !banners->Banners() || banners->Banners()->empty()) return;
            // Unlike the move to the title, banners need this scene's template and canvas, so they
            // are dropped once the controller has gone.
            auto* home = self.Get();
            if (home == nullptr) return;
            if (home->_bannerList == nullptr) {
                engine::Debug::LogError("HomeScene: there is no banner list template");
                return;
            }
            auto& made = engine::Instantiate(*home->_bannerList, home->_uiCanvas.Get());
            if (auto* list = made.GetComponent<IBannerList>())
                list->ShowBannerData(banners);
            else
                engine::Debug::LogError("HomeScene: the banner list template has no banner list");
        })
        .Subscribe([](const CheckDateChangeResponse&) {})
        .Detach();
}

// Picks one of three paths: the tutorial, the popups at once, or the popups after a running
// scenario. The model is dressed on the last two.
void HomeScene::OnNavigated(const lang::Object& argument) {
    // An unfinished tutorial skips popups and dressing altogether. The delayed move captures
    // nothing from the controller, so it can be detached, and it passes an empty argument, so the
    // login answer does not travel on.
    if (!NuvelaData::UserDataManager().IsTutorialCompleted()) {
        rx::Timer(TutorialMoveSeconds)
            .Subscribe([](std::int64_t) {
                SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial, lang::Object());
            })
            .Detach();
        return;
    }
    scenario::PlayEngine* engine = Scenario::FindScenarioEngine();
    // All four conditions must hold, with the null test first because the others call into the
    // engine. A paused scenario, for example, counts as not playing, and the popups then open at
    // once.
    const bool playing = engine != nullptr && !engine->IsEndScenario() && !engine->IsPausingScenario() &&
                         engine->GetPage().CurrentData() != nullptr;
    if (!playing) {
        RunPopupChain(LoginAnswerOf(argument));
    } else {
        // The returned value is kept because EndScenario needs it to remove this listener.
        endScenarioListener_ = engine->GetPlayer().AddEndScenarioListener(
            *this, [this](scenario::ScenarioPlayer& player) { EndScenario(player); });
    }
    // Not awaited, so dressing runs alongside the popups. The coroutine gets a handle because it
    // can resume after the controller has gone.
    InitializeDressupAsync(HomeSelf(this)).Forget();
}

void HomeScene::EndScenario(scenario::ScenarioPlayer& player) {
    // Removed first, so that the end of a later scenario does not start the popups again.
    player.RemoveEndScenarioListener(endScenarioListener_);
    // The listener is not given the navigation argument, so the login answer is read again from
    // the navigation service's latest one.
    RunPopupChain(LoginAnswerOf(DiExtends::GetManager<SceneFlow>(*this).NavigationService().LatestArgument()));
}

// Links the popups by completions: a step that has nothing to show must call its completion, or
// the steps behind it never run. With no distributions and one bonus, DistributionDisp completes
// at once and LoginBonus opens its frame. With no answer, both steps fall through.
void HomeScene::RunPopupChain(const Answer& answer) {
    const HomeSelf self(this);
    DistributionDisp(answer, [self, answer] {
        if (auto* home = self.Get()) home->LoginBonus(answer, [] {});
    });
}

void HomeScene::DistributionDisp(const Answer& answer, Completion completion) {
    auto* controller = _loginBonusController.Get();
    // The answer is tested for null before its list is read. A missing controller counts as
    // nothing to show, so the chain goes on.
    if (!answer || answer->Distributions().empty() || controller == nullptr) {
        completion();
        return;
    }
    // The chain continues when the stream completes, not on its values, so several frames still
    // lead to one login bonus. An error is only logged, and the bonus step does not follow.
    controller->ShowDistributionDispAsObservable(*answer)
        .Subscribe([](const Ui::Bonus::LoginBonusController::Frame&) {},
                   [](std::exception_ptr error) { engine::Debug::LogException(error, "HomeScene: distributions"); },
                   [completion] { completion(); })
        .AddTo(*this);
}

void HomeScene::LoginBonus(const Answer& answer, Completion completion) {
    auto* controller = _loginBonusController.Get();
    if (!answer || answer->UserLoginBonus.empty() || controller == nullptr) {
        completion();
        return;
    }
    const HomeSelf self(this);
    // The doubling offer waits until the bonus frame has closed, so the two are not open together.
    // On an error the chain stops here, as the completion is not called.
    controller->ShowLoginBonusAsObservable(answer->UserLoginBonus)
        .SelectMany(&ClosedOnce)
        .Subscribe(
            [self, answer, completion](const rx::Unit&) {
                if (auto* home = self.Get()) home->ShowDoubleUpPanel(answer, completion);
            },
            [](std::exception_ptr error) { engine::Debug::LogException(error, "HomeScene: login bonus"); })
        .AddTo(*this);
}

// Requires a non-null answer with at least one bonus, since front() on an empty list is undefined.
// LoginBonus checks both before calling, and the retry further down passes the same answer again.
void HomeScene::ShowDoubleUpPanel(const Answer& answer, Completion completion) {
    const auto& bonus = answer->UserLoginBonus.front();
    // Two lookups lead to the reward: the bonus names a row of the master's login bonus items, and
    // that row names the item. If LoginBonusItemID is 7, the first row with ID 7 supplies both the
    // ItemID and the amount.
    const auto row = VxModule::Database::HeldLookup::First(
        NuvelaData::MasterDataManager().Data(), &VxModule::Database::MasterData::LoginBonusItems,
        [&](const VxModule::Database::LoginBonusItem& item) { return item.ID() == bonus.LoginBonusItemID; });
    const auto item = row ? NuvelaData::MasterItemData(row->ItemID()) : nullptr;
    // A bonus that the master data cannot resolve gets no offer, and the chain moves on as if the
    // player had declined.
    if (!row || !item) {
        completion();
        return;
    }
    if (_itemRewardVideoPanel == nullptr) {
        engine::Debug::LogError("HomeScene: there is no rewarded-video offer template");
        completion();
        return;
    }
    auto* panel = engine::Instantiate(*_itemRewardVideoPanel, _menuCanvas.Get()).GetComponent<Ui::ItemRewardVideoPanel>();
    if (panel == nullptr) {
        engine::Debug::LogError("HomeScene: the offer template has no ItemRewardVideoPanel");
        completion();
        return;
    }
    panel->Placement = RewardPlacement;
    panel->SetMessage(NuvelaData::LocalizeText("Message_AdWatch_LoginBonus"));
    // The offer carries the same item and amount as the bonus row, which is what doubles it.
    panel->ValueProperty.SetValueAndForceNotify(
        std::make_shared<const VxModule::Database::AdRewardItem>(item->ID(), row->Value()));
    // Declining continues the chain. This subscription can end with the panel, because the click
    // comes while the panel still exists; the outcome below comes later and is therefore detached.
    panel->OnClickCloseButtonAsObservable().Subscribe([completion](const rx::Unit&) { completion(); }).AddTo(*panel);
    const HomeSelf self(this);
    // The outcome comes after the panel has dismissed itself; what follows is the controller's,
    // and ends when the controller has gone.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe(
            [](const rx::Unit&) {},
            [self, answer, completion](std::exception_ptr error) {
                // The general error text is the default, and only a cancel replaces it. Rethrowing
                // is how standard C++ gets at the type behind an exception_ptr, so the catch-all
                // has nothing left to do but stop the exception here.
                const char* key = "Message_AdWatch_Error";
                try {
                    std::rethrow_exception(error);
                } catch (const Common::Ads::CancelException&) {
                    key = "Message_AdWatch_Cancel";
                } catch (...) {
                }
                // Closing the notice opens a fresh panel for the same bonus, so the player can
                // retry until the video is watched, the offer is closed or the controller has
                // gone.
                ShowNotice(key, [self, answer, completion] {
                    if (auto* home = self.Get()) home->ShowDoubleUpPanel(answer, completion);
                });
            },
            [completion] {
                // A watched video is signalled by the subject completing, not by a value, so the
                // server is told from here.
                VxModule::Network::Apis::Ad::PlayRequest request(Utility::Nuvela::RequestBase(),
                                                                 VxModule::Network::Apis::Ad::AdCategory::Login);
                // Detached, so the reward is still stored if the player leaves home meanwhile. The
                // second handler stores nothing and shows no notice; it just lets the chain go on.
                NuvelaExtensions::DoAipResponse<AdPlayResponse>(
                    Provided().Ad().PlayAsObservable(request),
                    [completion](const AdPlayResponse& played) {
                        // Stored before the notice opens, so the user data already holds the new
                        // presents when the chain continues.
                        VxModule::Network::Response::Store(NuvelaData::UserDataManager(), played);
                        ShowNotice("Message_AdWatch_Success", completion);
                    },
                    [completion](const AdPlayResponse&) { completion(); })
                    .Subscribe([](const AdPlayResponse&) {})
                    .Detach();
            })
        .Detach();
}

void HomeScene::MoveToTitleScene() {
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Title);
}

// Dresses the home model in the locally saved outfit or, failing that, in the one the server
// returns, and then reloads it. It works from a handle and a token, because the scene can end
// during the wait.
task::Task<void> HomeScene::InitializeDressupAsync(engine::Handle<HomeScene> self) {
    // Without a stored character selection there is nothing to dress, and the model stays as it
    // is.
    if (!engine::PlayerPrefs::HasKey(PrefKey::UrgeSelectedCharacterD)) co_return;
    HomeScene* home = self.Get();
    Dressup::Dressup* dressup = home != nullptr ? home->_dressup.Get() : nullptr;
    if (dressup == nullptr) co_return;
    // Made before the server is asked, so that leaving home also ends the wait for its answer.
    home->_cancellationTokenSource.emplace();
    // Kept as a local, so the code after the wait can use the token without reaching back into the
    // controller.
    const task::CancellationToken cancellation = home->_cancellationTokenSource->Token();
    // The server is asked only when no saved outfit could be loaded for this character.
    if (!Dressup::PersistUtil::LoadCoordinate(*dressup, NuvelaData::UrgeCharacterId())) {
        const engine::Handle<Dressup::Dressup> model(dressup);
        auto answered = NuvelaExtensions::DoAipResponse<DressIndexResponse>(
            Dressup::NetworkUtil::Request3dParams(), [model](const DressIndexResponse& answer) {
                auto* outfit = model.Get();
                if (outfit == nullptr) return;
                const auto character = NuvelaData::UrgeSelectedCharacter();
                // With no selected character the model name is cleared, not left at its earlier
                // value.
                outfit->ModelName = character ? character->ModelName() : std::nullopt;
                // Wear comes before the save, so that what is stored is the outfit from the server
                // and a later visit can load it locally.
                Dressup::NetworkUtil::Wear(*outfit, answer);
                Dressup::PersistUtil::SaveCoordinate(NuvelaData::UrgeCharacterId(), *outfit);
            });
        // An answer that never comes (no connection, maintenance) fails the wait: no reload.
        co_await task::FirstValue(std::move(answered), cancellation);
        // Pointers taken before the wait may dangle by now, so the controller and the model are
        // both looked up again before the reload.
        home = self.Get();
        dressup = home != nullptr ? home->_dressup.Get() : nullptr;
        if (dressup == nullptr) co_return;
    }
    // A canceled or failed load leaves the model as far as it got.
    dressup->Reload(cancellation).Forget([](std::exception_ptr) {});
}

}  // namespace Selvora::Scripts::Scene
