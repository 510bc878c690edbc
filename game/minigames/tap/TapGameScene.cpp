/*
 * Runs one visit to the tapping game, from arrival to the report that ends it. Start only waits
 * for navigation; Arrival publishes the starting states, subscribes the displays and initializes
 * the spawner last. From then on reactive values drive the labels, the spawn limit and the video
 * offer. Report reads the totals from the player preferences, posts them, and either stores the
 * answer at once or passes it to LevelUp, which holds it back until the panel closes. The detached
 * report reaches the scene through a handle, while the other subscriptions made on streams here
 * end with the scene.
 */
#include "game/minigames/tap/TapGameScene.h"

#include <exception>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/reward/RewardVideoNotices.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/AdRewardItems.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/TapGameManager.h"
#include "game/minigames/tap/TapGameRules.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/ad/PlayRequest.h"
#include "game/server/apis/tap_games/EndRequest.h"
#include "game/server/response/Store.h"
#include "game/server/response/ads/AdPlayResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/Delay.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::TapGame {

namespace {

using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::SceneFlow;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using Utility::ScreenAnswer;
namespace Apis = VxModule::Network::Apis;
namespace Response = VxModule::Network::Response;

constexpr const char* Placement = "rewardedVideo";
constexpr std::int32_t TapMissionType = 4;

VxModule::Network::Apis::ProvidedApi& Provided(engine::Component& owner) {
    return DiExtends::GetManager<Apis::Api>(owner).Provided();
}

// The work level of the first level row before an answer replaces it; 0 without one.
std::int32_t HeldWorkLevel() {
    const auto levels = NuvelaData::UserDataManager().UserLevelData();
    if (!levels || !levels->UserLevels() || levels->UserLevels()->empty()) return 0;
    return levels->UserLevels()->front().WorkLevel();
}

}  // namespace

void TapGameScene::SetWidgets(const Widgets& widgets) {
    _pointModule = widgets.PointModule;
    _timeSlider = widgets.TimeSlider;
    _txtTimeValue = widgets.TxtTimeValue;
    _txtActorValue = widgets.TxtActorValue;
    _btnBack = widgets.BtnBack;
    _menuCanvas = widgets.MenuCanvas;
    // Both templates are kept as plain pointers, unlike the widgets behind handles, so they must
    // outlive this scene.
    _levelUpPanel = widgets.LevelUpPanel;
    _btnVideo = widgets.BtnVideo;
    _rewardVideoPanel = widgets.RewardVideoPanel;
    _adCategory = widgets.AdCategory;
}

std::int32_t TapGameScene::CurrentUserLevel() {
    return TapGameRules::UserLevel(NuvelaData::UserDataManager().LevelProperty().Value());
}

std::int32_t TapGameScene::CurrentMaxSpawnCount() {
    const auto master = NuvelaData::MasterDataManager().Data();
    // Master data that is not there and a level without a row end the same way, in the logged
    // fallback of 0.
    const auto max = master ? TapGameRules::MaxSpawnCount(*master, CurrentUserLevel()) : std::nullopt;
    if (max) return *max;
    // The visit goes on without spawning: better than no scene at all.
    if (!missingRowLogged_)
        engine::Debug::LogError("TapGameScene: no tapping-game row for level " + std::to_string(CurrentUserLevel()) +
                                "; no walker comes");
    missingRowLogged_ = true;
    return 0;
}

void TapGameScene::MoveToAkibaScene() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Akiba); }

void TapGameScene::MoveToMissionScene() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Mission); }

void TapGameScene::Start() {
    // Hidden until the tap subscription in SetupRewardVideo finds that a video may be offered.
    if (auto* video = _btnVideo.Get()) video->gameObject().SetActive(false);
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument&) { Arrival(); });
}

void TapGameScene::Arrival() {
    // One visit per scene: a second navigation event would start the modules twice.
    if (arrived_) return;
    auto* modules = DiExtends::GetManager<TapGameManager>(*this).TapGameModules();
    // Checked before `arrived_` is set, so a failed arrival leaves the visit unstarted and a later
    // navigation event can try again.
    if (modules == nullptr || modules->SdSpawnerModule() == nullptr || modules->ActorFactoryModule() == nullptr) {
        engine::Debug::LogError("TapGameScene: the scene has no tapping-game modules");
        return;
    }
    arrived_ = true;
    modules_ = modules;
    auto& spawner = *modules->SdSpawnerModule();
    auto& factory = *modules->ActorFactoryModule();

    // Forced notifications let subscribers hear the starting state even where the value does not
    // change.
    spawner.CanSpawn.SetValueAndForceNotify(true);
    spawner.IsFeverTime.SetValueAndForceNotify(false);
    factory.CanMoving.SetValueAndForceNotify(true);

    // The bar fills while the label counts down: a quarter of the way through the period the
    // slider stands at 0.25 and the text shows the remaining three quarters in seconds.
    spawner.SpawnTimer.AsObservable()
        .Subscribe([this](float t) {
            if (auto* slider = _timeSlider.Get()) slider->SetValue(t / SdSpawnerModule::SpawnNormalRatePerSecond);
            if (auto* label = _txtTimeValue.Get())
                TextLabelExtends::SetTextKeyFormat(*label, "SpawneTimeLimit",
                                                   TapGameRules::Tenths(SdSpawnerModule::SpawnNormalRatePerSecond - t));
        })
        .AddTo(*this);
    // The subscription lasts as long as this scene component, not the spawner, so it holds a
    // handle and checks it on each count.
    const engine::Handle<SdSpawnerModule> spawnerHandle(&spawner);
    factory.SdActorCount.AsObservable()
        .Subscribe([this, spawnerHandle](std::int32_t count) {
            // Read again on every change, so a new level or newly loaded master data takes effect
            // at the next count. With a maximum of 5, a count of 4 still allows spawning and 5
            // stops it; a maximum of 0 never allows it.
            const std::int32_t max = CurrentMaxSpawnCount();
            if (auto* running = spawnerHandle.Get()) running->CanSpawn.SetValueAndForceNotify(count < max);
            if (auto* label = _txtActorValue.Get())
                TextLabelExtends::SetTextKeyFormatSecond(*label, "TwoValuePer", std::to_string(count),
                                                         std::to_string(max));
        })
        .AddTo(*this);

    // Comes after the subscriptions, so that values published during initialization already reach
    // the clock and the walker label.
    spawner.Initialize();

    if (auto* back = _btnBack.Get()) {
        if (auto* caption = back->gameObject().GetComponentInChildren<ui::RichText>(true))
            TextLabelExtends::SetTextKey(*caption, "Back");
        back->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Report(); }).AddTo(*this);
    }
    // Until the tutorial is completed nothing subscribes to the tap count here, and the video
    // button stays as Start left it.
    if (NuvelaData::UserDataManager().IsTutorialCompleted()) SetupRewardVideo();
}

void TapGameScene::SetupRewardVideo() {
    // Stays 0 when the player has no counter of the tap mission; otherwise the first matching
    // counter supplies the count that this visit's taps are added to.
    tapMissionBase_ = 0;
    if (const auto counters = NuvelaData::UserDataManager().UserMissionCounterData();
        counters && counters->UserMissionCounters()) {
        for (const auto& counter : *counters->UserMissionCounters())
            if (counter.MissionTypeID() == TapMissionType) {
                tapMissionBase_ = counter.Value();
                break;
            }
    }
    const auto setting = NuvelaData::UserAdSetting(_adCategory);
    // Without a setting for this category the video is allowed.
    adAllowed_ = setting ? setting->DoPlayAd() : true;
    if (auto* video = _btnVideo.Get())
        video->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OpenRewardVideo(); }).AddTo(*this);
    if (auto* points = _pointModule.Get())
        points->TapCountProperty.AsObservable()
            .Subscribe([this](std::int32_t taps) {
                // Read on each tap count, since PlayAd moves this mark during the visit. With a
                // base of 1000 and a mark of 700, the offer starts at the 61st tap: 1061 is above
                // 1060.
                const std::int32_t previous = engine::PlayerPrefs::GetInt(KeyPrevShowAdCounter, 0);
                if (!TapGameRules::OffersVideo(adAllowed_, tapMissionBase_, taps, previous)) return;
                if (auto* video = _btnVideo.Get()) video->gameObject().SetActive(true);
            })
            .AddTo(*this);
}

void TapGameScene::OpenRewardVideo() {
    // Each step below needs the one before it, so a missing template or a prefab without the panel
    // component ends the click quietly.
    if (_rewardVideoPanel == nullptr) return;
    auto& object = engine::Instantiate(*_rewardVideoPanel, _menuCanvas.Get());
    auto* panel = object.GetComponentInChildren<Ui::ItemRewardVideoPanel>(true);
    if (panel == nullptr) return;
    // Placement, message and reward are filled in before the result is subscribed to, so the panel
    // is complete by the time it can report one.
    panel->Placement = Placement;
    panel->SetMessage(TextLabelExtends::ReturnTextKey("Message_AdWatch_GetDia"));
    panel->ValueProperty.SetValueAndForceNotify(
        std::make_shared<const VxModule::Database::AdRewardItem>(Settings::AdRewardItems::GetRewardItem(_adCategory)));
    // The stream's end is what counts: a value is ignored, an error shows the failure notice, and
    // only completion goes on to claim the reward.
    panel->RewardVideoResultSubject.AsObservable()
        .Subscribe([](const rx::Unit&) {}, &Ui::ShowRewardVideoFailure, [this] { PlayAd(); })
        .AddTo(*this);
}

void TapGameScene::PlayAd() {
    const Apis::Ad::PlayRequest request(Utility::Nuvela::RequestBase(),
                                        static_cast<Apis::Ad::AdCategory>(static_cast<std::int32_t>(_adCategory)));
    // Base and module handle are captured by value because the `stored` step gets no scene and
    // must not touch its members.
    const std::int32_t base = tapMissionBase_;
    const engine::Handle<TapGame::PointModule> points = _pointModule;
    // The reward and the tap total it was granted at are stored even when the scene has gone.
    ScreenAnswer::Post<Response::Ads::AdPlayResponse>(
        *this, Provided(*this).Ad().PlayAsObservable(request),
        {.stored =
             [base, points](const Response::Ads::AdPlayResponse&) {
                 const auto* module = points.Get();
                 engine::PlayerPrefs::SetInt(KeyPrevShowAdCounter,
                                             base + (module != nullptr ? module->TapCountProperty.Value() : 0));
             },
         .shown =
             [](TapGameScene& scene, const Response::Ads::AdPlayResponse&) {
                 Ui::ShowTextNotice("Message_AdWatch_Success");
                 // The button comes back only when a later tap count passes the newly stored mark.
                 if (auto* video = scene._btnVideo.Get()) video->gameObject().SetActive(false);
             }});
}

void TapGameScene::SetBackInteractable(bool interactable) {
    if (auto* back = _btnBack.Get()) back->SetInteractable(interactable);
}

void TapGameScene::Report() {
    // One report at a time: a second click while the first is posted would send the totals twice.
    SetBackInteractable(false);
    Apis::TapGames::EndRequest request;
    request.Ids = Utility::Nuvela::SavedIds();
    request.OneTimeToken = Utility::Nuvela::SavedOneTimeToken();
    // The totals come from the preferences, so what an earlier failed report left there is sent
    // again with this one. A missing key counts as 0.
    request.WorkExp = engine::PlayerPrefs::GetInt(PointModule::KeyWorkExp, 0);
    request.TapCount = engine::PlayerPrefs::GetInt(PointModule::KeyTapCount, 0);
    request.GetItems = std::string();

    const engine::Handle<TapGameScene> self(this);
    // Shared by both handlers below: the answer handler sets it and the completion handler reads
    // it to tell success from failure. It lives on the heap because the detached request can
    // outlast this call and the scene.
    auto succeeded = std::make_shared<bool>(false);
    NuvelaExtensions::DoAipResponse<Response::TapGameResponse>(
        Provided(*this).TapGame().EndAsObservable(request),
        [self, succeeded](const Response::TapGameResponse& answer) {
            *succeeded = true;
            // The server has granted these totals: the next report carries only its own visit.
            engine::PlayerPrefs::DeleteKey(PointModule::KeyWorkExp);
            // Both keys are deleted and saved before the answer is processed, so that an
            // interruption afterwards does not leave granted totals to be reported again.
            engine::PlayerPrefs::DeleteKey(PointModule::KeyTapCount);
            engine::PlayerPrefs::Save();
            auto* scene = self.Get();
            // Must be read before Response::Store, which replaces the user data this level comes
            // from.
            const std::int32_t levelBefore = HeldWorkLevel();
            // With no level gained, or no scene left to show the panel, the answer is stored right
            // away; only a living scene may change to the next one.
            if (answer.LevelUpCount() <= 0 || scene == nullptr) {
                Response::Store(NuvelaData::UserDataManager(), answer);
                if (scene != nullptr) MoveToAkibaScene();
                return;
            }
            // Storing is left to LevelUp here, so the user data keeps its old records while the
            // panel is open.
            scene->LevelUp(answer, levelBefore);
        })
        .Subscribe([](const Response::TapGameResponse&) {},
                   [self, succeeded] {
                       // Refused or lost: the totals stay for the next try, and so does the button.
                       if (*succeeded) return;
                       // After a success the button stays disabled, since the totals are cleared
                       // and the scene is about to change.
                       if (auto* scene = self.Get()) scene->SetBackInteractable(true);
                   })
        .Detach();
}

void TapGameScene::LevelUp(const Response::TapGameResponse& answer, std::int32_t levelBefore) {
    // The optional is shared between the closing callback and OnDestroy. Whichever runs first
    // stores the answer and empties it, so the other finds nothing and the records are stored
    // once.
    heldAnswer_ = std::make_shared<std::optional<Response::TapGameResponse>>(answer);
    PlayVoice(static_cast<std::int32_t>(Utility::Nuvela::VoiceSe::Code::TapGame_LevelUp), 0);
    PlayVoice(static_cast<std::int32_t>(Utility::Nuvela::VoiceSe::Code::TapGame_LevelUpCongrats),
              CongratsDelaySeconds);
    // Captures the shared answer and not `this`, so it needs nothing from the scene.
    auto store = [held = heldAnswer_] {
        if (!held || !*held) return;
        Response::Store(NuvelaData::UserDataManager(), **held);
        held->reset();
    };
    auto* canvas = _menuCanvas.Get();
    Ui::LevelUpPanel* panel = nullptr;
    if (_levelUpPanel != nullptr)
        panel = engine::Instantiate(*_levelUpPanel, canvas).GetComponentInChildren<Ui::LevelUpPanel>(true);
    // Covers both a missing template and a prefab without the component. The answer must not wait
    // for a panel that cannot close, so it is stored now.
    if (panel == nullptr) {
        engine::Debug::LogError("TapGameScene: no level-up panel; the records are stored at once");
        store();
        MoveToMissionScene();
        return;
    }
    // The panel gets the starting level and the number of levels gained, not the level reached: 4
    // and 2 stand for a rise from 4 to 6.
    panel->ValueProperty.SetValueAndForceNotify(Ui::LevelUpData{levelBefore, answer.LevelUpCount()});
    // Only the first close counts. Being tied to the scene, the subscription is dropped if the
    // scene goes first, and OnDestroy then does the storing.
    panel->OnCloseAsObservable()
        .Take(1)
        .Subscribe([store](const rx::Unit&) {
            store();
            MoveToMissionScene();
        })
        .AddTo(*this);
}

void TapGameScene::PlayVoice(std::int32_t code, double delaySeconds) {
    const auto character = NuvelaData::UrgeSelectedCharacter();
    // Without a favourite the voice is left out (the loader would draw a random character).
    if (character == nullptr) return;
    // Loading starts at once even for a delayed voice; the delay is applied to the loaded clip, so
    // it is counted from the end of loading.
    auto clips = Utility::AssetManager::LoadingVoiceSeAsObservable(
        static_cast<Utility::Nuvela::VoiceSe::Code>(code), character.get());
    if (delaySeconds > 0) clips = clips.Delay(delaySeconds);
    clips
        .Subscribe(
            [](const Utility::AssetManager::Clip& clip) {
                auto& sound = DiExtends::GetManager<Dravo::Audio::Sound>(clip);
                const auto se = sound.SoundSetting().Se();
                // With sound effects switched off the clip still plays, but at volume 0. The
                // setting is read when the clip arrives, so a change made during the delay is
                // respected.
                sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
            },
            [](std::exception_ptr) { engine::Debug::LogWarning("TapGameScene: a level-up voice did not load"); })
        .AddTo(*this);
}

void TapGameScene::OnDestroy() {
    // The server granted a level-up whose panel never closed: its records and token still count.
    if (heldAnswer_ && *heldAnswer_) {
        // Stored without a scene change, because this scene is already being torn down.
        Response::Store(NuvelaData::UserDataManager(), **heldAnswer_);
        heldAnswer_->reset();
    }
}

}  // namespace Selvora::Scripts::TapGame
