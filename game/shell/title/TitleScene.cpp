/*
 * Drives the title from its opening animation to the move into another scene. Start sets up the
 * animation that reveals the title, the voice, the version label and the buttons. The start press
 * then runs a chain of nested subscriptions, from consent through login and user data to home or
 * tutorial, while the model-change press runs a take-over that ends in the initialize scene.
 * PlayerPrefs is shared state: its keys decide whether consent is asked and whether there is an
 * account to log in with, and both login and take-over write to it.
 */
#include "game/shell/title/TitleScene.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DB.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/DownloadRequest.h"
#include "game/server/apis/users/LoginRequest.h"
#include "game/server/apis/users/TakeOverRequest.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/Store.h"
#include "game/server/push/PushMessaging.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/anim/StateMachineObservalbes.h"
#include "game/shell/terms/TakeoverInputPanel.h"
#include "game/shell/terms/TakeoverPassword.h"
#include "game/shell/terms/TermsPanel.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/TakeWhile.h"
#include "platform/rx/operators/Throttle.h"
#include "platform/rx/operators/Where.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Settings::PrefKey;
using Ui::TermsPanel;
using Utility::NuvelaExtensions;
using VxModule::Network::LoginResponse;
using VxModule::Network::Response::TakeOverResponse;
using VxModule::Network::Response::UserAllResponse;
using Se = Dravo::Audio::SourceType::SeEnum;
using Bgm = Dravo::Audio::SourceType::BgmEnum;
using TitleSelf = engine::Handle<TitleScene>;

Dravo::Audio::Sound& TitleSound(const engine::Component& owner) { return DiExtends::GetManager<Dravo::Audio::Sound>(owner); }

VxModule::Network::Apis::Users::User& TitleUserApi(const engine::Component& owner) {
    return DiExtends::GetManager<VxModule::Network::Apis::Api>(owner).Provided().User();
}

// Makes a new panel on each call and returns it for the caller to subscribe to, or null after a
// logged error. The forced notification goes out even when the term equals the value the property
// already holds.
TermsPanel* OpenTermsPanel(const engine::Template* source, engine::Transform* parent, TermsPanel::TermType term) {
    if (source == nullptr) {
        engine::Debug::LogError("TitleScene: there is no terms panel template");
        return nullptr;
    }
    auto* panel = engine::Instantiate(*source, parent).GetComponent<TermsPanel>();
    if (panel == nullptr) {
        engine::Debug::LogError("TitleScene: the terms panel template has no TermsPanel");
        return nullptr;
    }
    panel->ValueProperty.SetValueAndForceNotify(term);
    return panel;
}
}  // namespace

void TitleScene::SetWidgets(const Widgets& widgets) {
    _animeAttention = widgets.AnimeAttention;
    _btnSkipAttention = widgets.BtnSkipAttention;
    _txtVersionID = widgets.TxtVersionID;
    _btnStart = widgets.BtnStart;
    _btnChangeModel = widgets.BtnChangeModel;
    _btnContactUs = widgets.BtnContactUs;
    _menuCanvas = widgets.MenuCanvas;
    _takeoverInputPanel = widgets.TakeoverInputPanel;
    _termsPanelTemplate = widgets.TermsPanelTemplate;
}

// Start can begin the music at once in a debug build, so the sound settings are applied one stage
// earlier.
void TitleScene::Awake() { TitleSound(*this).SoundSetting().ApplySettings(); }

void TitleScene::Start() {
    WaitForTitleAnimation();
    LoadTitleVoice();
    ShowVersion();
    if (auto* button = _btnChangeModel.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OnChangeModel(); }).AddTo(*button);
    if (auto* button = _btnContactUs.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                TitleSound(*this).SePlayer().Play(Se::Select, 0);
                Utility::Nuvela::OpenMailer();
            })
            .AddTo(*button);
    if (auto* button = _btnStart.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OnStart(); }).AddTo(*button);
}

void TitleScene::WaitForTitleAnimation() {
    // A debug build goes straight to the title and leaves the animation and its skip button
    // unwired.
    if (engine::Application::Current().isDebugBuild()) {
        ShowTitleUi();
        return;
    }
    // Disabling the button at the first press keeps a second one from setting the trigger again. A
    // skip only sets the trigger; the title still appears through the stream below.
    if (auto* skip = _btnSkipAttention.Get())
        skip->OnClickAsObservable()
            .Subscribe([this, skip](const rx::Unit&) {
                skip->SetEnabled(false);
                if (auto* animator = _animeAttention.Get()) animator->SetTrigger(SkipTrigger);
            })
            .AddTo(*skip);
    auto* animator = _animeAttention.Get();
    auto* observables = animator != nullptr ? animator->GetBehaviour<Ui::StateMachineObservalbes>() : nullptr;
    if (observables == nullptr) {
        // Without its animation the title could never be shown: show it now.
        engine::Debug::LogError("TitleScene: the title animation has no StateMachineObservalbes");
        ShowTitleUi();
        return;
    }
    // TakeWhile completes the stream at the first fade-out info whose normalizedTime is past
    // FadeOutEndTime, and it is this completion, not a value, that shows the title. Where must
    // stay ahead of it: otherwise an info of another state with a later time would end the wait
    // too soon.
    observables->OnStateUpdateObservable()
        .Throttle(AnimationThrottleSeconds)
        .Where([](const anim::AnimatorStateInfo& info) { return info.IsName(FadeOutState); })
        .TakeWhile([](const anim::AnimatorStateInfo& info) { return info.normalizedTime <= FadeOutEndTime; })
        .Subscribe(
            [](const anim::AnimatorStateInfo& info) {
                engine::Debug::Log("TitleScene: fade-out at " + std::to_string(info.normalizedTime));
            },
            [this] { ShowTitleUi(); })
        .AddTo(*this);
}

void TitleScene::LoadTitleVoice() {
    Utility::NuvelaData::Held<VxModule::Database::Character> character;
    // The character id saved at the last login picks the voice. Without the key the held pointer
    // stays empty, which the naming below accepts.
    if (engine::PlayerPrefs::HasKey(PrefKey::UrgeSelectedCharacterD))
        character = Utility::NuvelaData::MasterCharacterData(engine::PlayerPrefs::GetInt(PrefKey::UrgeSelectedCharacterD));
    // Named once: without a character the name is of a randomly chosen one.
    std::string fileName = Utility::Nuvela::VoiceSe::FileName(Utility::Nuvela::VoiceSe::Code::Title_Nuvela, character.get());
    if (fileName.empty()) {
        // No master character to voice the title (no master set yet): start then plays nothing.
        engine::Debug::LogWarning("TitleScene: there is no character for the title voice");
        return;
    }
    Utility::AssetManager::LoadingVoiceAsObservable(std::move(fileName))
        .Subscribe([this, character](const std::shared_ptr<const engine::AudioClip>& clip) { _voiceClip = clip; },
                   // Without its voice the title goes on; start then plays nothing.
                   [](std::exception_ptr) { engine::Debug::LogWarning("TitleScene: the title voice did not load"); })
        .AddTo(*this);
}

void TitleScene::ShowVersion() {
    // Without a saved uid the label is still filled, with whatever _uid already holds.
    if (engine::PlayerPrefs::HasKey(PrefKey::UserUid)) _uid = engine::PlayerPrefs::GetString(PrefKey::UserUid);
    if (auto* label = _txtVersionID.Get())
        Settings::TextLabelExtends::SetTextKeyFormatSecond(*label, "VersionID", engine::Application::Current().version(),
                                                          _uid);
}

// Reached from the debug shortcut, from the fallback for a missing animation or from the end of
// the fade-out. WaitForTitleAnimation takes just one of these paths, so it starts the music once.
void TitleScene::ShowTitleUi() {
    if (auto* animator = _animeAttention.Get()) animator->gameObject().SetActive(false);
    TitleSound(*this).BgmPlayer().Play(Bgm::Title_Main, 0.9f);
}

// Nests each step in the callback of the one before, so a step that yields nothing ends the chain
// silently, and nothing here keeps the player from pressing start again. The callbacks reach the
// title through a handle and check it each time, because the scene may be gone when an answer
// arrives.
void TitleScene::OnStart() {
    auto& sound = TitleSound(*this);
    const auto se = sound.SoundSetting().Se();
    // A disabled sound effect setting gives volume 0 instead of skipping the call: with Volume at
    // 0.7 the voice is played at 0.7 when enabled and at 0.0 when not.
    sound.AttentionPlayer().Play(_voiceClip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
    const TitleSelf self(this);
    ApprovalContentsTermsAsObservables()
        .Subscribe([self](const rx::Unit&) {
            auto* title = self.Get();
            if (title == nullptr) return;
            // A device without an account makes one from inside the tutorial.
            if (!engine::PlayerPrefs::HasKey(PrefKey::UserId)) {
                title->MoveToTutorialScene();
                return;
            }
            title->LoginAsObservable()
                .Subscribe([self](const LoginResponse& login) {
                    auto* title = self.Get();
                    if (title == nullptr || !login.IsSuccess()) return;
                    // The login answer is captured by value below, as the home scene needs it
                    // after this callback has returned.
                    title->DownloadAsObservable()
                        .Subscribe([self, login](const UserAllResponse&) {
                            auto* title = self.Get();
                            if (title == nullptr) return;
                            // Asked only after the download, which stores the user data; an
                            // earlier check would judge by what was there before it.
                            if (Utility::NuvelaData::UserDataManager().IsTutorialCompleted())
                                title->MoveToHomeScene(login);
                            else
                                title->MoveToTutorialScene();
                        })
                        .AddTo(*title);
                })
                .AddTo(*title);
        })
        .AddTo(*this);
}

// Emits one unit when both texts have been accepted, or at once when the key shows an earlier
// acceptance, so OnStart handles both cases alike. The first panel opens on subscription, not on
// the call, because the work sits inside Create.
rx::Observable<rx::Unit> TitleScene::ApprovalContentsTermsAsObservables() {
    if (engine::PlayerPrefs::HasKey(PrefKey::ApprovalContentsTerms)) {
        return rx::Create<rx::Unit>([](rx::Observer<rx::Unit> observer) {
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
            return rx::Disposable::Empty();
        });
    }
    const TitleSelf self(this);
    return rx::Create<rx::Unit>([self](rx::Observer<rx::Unit> observer) {
        auto* title = self.Get();
        // A missing title or panel is silent for the subscriber: the observer gets no value, no
        // error and no completion, and OnStart goes no further.
        if (title == nullptr) return rx::Disposable::Empty();
        auto* terms = OpenTermsPanel(title->_termsPanelTemplate, title->_menuCanvas.Get(), TermsPanel::TermType::Contents);
        if (terms == nullptr) return rx::Disposable::Empty();
        // A panel closed instead of entered drops the observer: the chain ends there, and the
        // next start begins again with the first panel.
        terms->OnEnterAsObservable()
            .Subscribe([self, observer](const TermsPanel::TermType&) {
                auto* title = self.Get();
                if (title == nullptr) return;
                auto* privacy = OpenTermsPanel(title->_termsPanelTemplate, title->_menuCanvas.Get(),
                                               TermsPanel::TermType::PrivacyPolicy);
                if (privacy == nullptr) return;
                privacy->OnEnterAsObservable()
                    .Subscribe([observer](const TermsPanel::TermType&) {
                        // Written only after the second text is entered. Accepting the contents
                        // terms and then closing the privacy policy leaves the key unset, so both
                        // are asked again.
                        engine::PlayerPrefs::SetInt(PrefKey::ApprovalContentsTerms, 1);
                        observer.OnNext(rx::Unit{});
                        observer.OnCompleted();
                    })
                    .AddTo(*privacy);
            })
            .AddTo(*terms);
        // Disposing the outer subscription closes nothing; the inner subscriptions belong to their
        // panels.
        return rx::Disposable::Empty();
    });
}

rx::Observable<LoginResponse> TitleScene::LoginAsObservable() {
    const auto& token = DiExtends::GetManager<Common::Push::PushMessaging>(*this).MessagingToken();
    VxModule::Network::Apis::Users::LoginRequest request(Utility::Nuvela::SavedIds(), token);
    return NuvelaExtensions::DoAipResponse<LoginResponse>(TitleUserApi(*this).LoginAsObservable(request),
                                                          [](const LoginResponse& answer) {
                                                              // The token is written once, by the merge.
                                                              VxModule::Network::Response::Store(
                                                                  Utility::NuvelaData::UserDataManager(), answer);
                                                              // Written after the merge. LoadTitleVoice reads this
                                                              // key the next time the title starts, so the voice
                                                              // follows the last login.
                                                              engine::PlayerPrefs::SetInt(PrefKey::UrgeSelectedCharacterD,
                                                                                          Utility::NuvelaData::UrgeCharacterId());
                                                          });
}

// Merges the answer into the same user data that the login stores to, from which OnStart then
// reads the tutorial state.
rx::Observable<UserAllResponse> TitleScene::DownloadAsObservable() {
    VxModule::Network::Apis::Users::DownloadRequest request(Utility::Nuvela::RequestBase());
    return NuvelaExtensions::DoAipResponse<UserAllResponse>(
        TitleUserApi(*this).DownloadAsObservable(request), [](const UserAllResponse& answer) {
            VxModule::Network::Response::Store(Utility::NuvelaData::UserDataManager(), answer);
        });
}

void TitleScene::OnChangeModel() {
    TitleSound(*this).SePlayer().Play(Se::Select, 0);
    if (_takeoverInputPanel == nullptr) {
        engine::Debug::LogError("TitleScene: there is no take-over input panel template");
        return;
    }
    auto* panel = engine::Instantiate(*_takeoverInputPanel, _menuCanvas.Get()).GetComponent<Ui::TakeoverInputPanel>();
    if (panel == nullptr) {
        engine::Debug::LogError("TitleScene: the take-over input template has no TakeoverInputPanel");
        return;
    }
    const TitleSelf self(this);
    const engine::Handle<Ui::TakeoverInputPanel> shown(panel);
    // This subscription is tied to the panel, but the request it starts is tied to the title and
    // goes on when the panel is gone. That is why the answer looks the panel up again through its
    // handle.
    panel->YesButton()
        .OnClickAsObservable()
        .Subscribe([self, shown](const rx::Unit&) {
            auto* title = self.Get();
            auto* input = shown.Get();
            if (title == nullptr || input == nullptr) return;
            TitleSound(*title).SePlayer().Play(Se::Ok, 0);
            // TakeoverAsObservable puts the password into the request unchanged, so it must be
            // encoded here; the code is sent as typed.
            const std::string pass = Ui::TakeoverPassword::Encode(input->PassInput().text());
            title->TakeoverAsObservable(input->CodeInput().text(), pass)
                .Subscribe([self, shown](const TakeOverResponse& answer) {
                    auto* title = self.Get();
                    // Only a complete record replaced the stored identity; anything else changed
                    // nothing, and the panel stays for another try.
                    if (title == nullptr || !answer.IsSuccess() || !answer.TakeOverData() ||
                        !answer.TakeOverData()->IsReadCompleted())
                        return;
                    if (auto* input = shown.Get()) input->gameObject().SetActive(false);
                    auto notice = Common::Ui::Dialog::Dialog::Notice();
                    notice->Message.SetValue(Settings::TextLabelExtends::ReturnTextKey("Message_Takeover_Success"));
                    // Take(1) lets the first close of the notice cause a single move. If the
                    // dialog is already gone when it is reported open, the stream is empty and no
                    // move follows.
                    notice->OpenAsObservable()
                        .SelectMany([](const engine::Handle<Dravo::URP::DIalog::IConfirm>& screen) {
                            auto* opened = screen.Get();
                            if (opened == nullptr) return rx::Empty<rx::Unit>();
                            return opened->CloseSubject().AsObservable().Take(1);
                        })
                        .Subscribe([self](const rx::Unit&) {
                            if (auto* title = self.Get()) title->MoveToInitializeScene();
                        })
                        .AddTo(*title);
                })
                .AddTo(*title);
        })
        .AddTo(*panel);
}

rx::Observable<TakeOverResponse> TitleScene::TakeoverAsObservable(const std::string& code, const std::string& pass) {
    VxModule::Network::Apis::Users::TakeOverRequest request(Utility::Nuvela::RequestBase(), code, pass);
    return NuvelaExtensions::DoAipResponse<TakeOverResponse>(
        TitleUserApi(*this).TakeOverAsObservable(request), [](const TakeOverResponse& answer) {
            const auto& record = answer.TakeOverData();
            if (!record) return;
            // A record read only in part would leave the device with no account it can log in
            // with: keep everything as it is.
            if (!record->IsReadCompleted()) {
                engine::Debug::LogWarning("TitleScene: the take-over answer's record is incomplete; nothing is stored");
                return;
            }
            // The wipe must come before the three writes, or it would erase the new identity. It
            // also removes the consent and the saved character, so the next start asks for both
            // texts again. Uid and token are dereferenced without a check of their own and rely on
            // the IsReadCompleted test above.
            engine::PlayerPrefs::DeleteAll();
            engine::PlayerPrefs::SetInt(PrefKey::UserId, record->ID());
            engine::PlayerPrefs::SetString(PrefKey::UserUid, *record->Uid());
            engine::PlayerPrefs::SetString(PrefKey::UserToken, *record->OneTimeToken());
        });
}

void TitleScene::MoveToHomeScene(const LoginResponse& loginResponse) {
    TitleSound(*this).SePlayer().Play(Se::Start, 0);
    // The login answer travels to the home scene as its argument.
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home, lang::Object::Make(loginResponse));
}

void TitleScene::MoveToTutorialScene() {
    // The title music is stopped here; the way home leaves it running and plays the start sound.
    TitleSound(*this).BgmPlayer().Stop();
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial);
}

void TitleScene::MoveToInitializeScene() {
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Initialize);
}

}  // namespace Selvora::Scripts::Scene
