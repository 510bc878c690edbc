/*
 * Wires the settings menu once in Start and from then on only reacts to taps, edits and answers.
 * SetWidgets has to come first, then Awake takes the switches' animators, then Start finds the
 * scenario component and subscribes everything. A sound switch changes its config's Enable, and
 * the one subscriber there moves the animator, writes the scenario volumes and saves. Name and
 * take-over requests go out through ScreenAnswer. Callbacks that can outlast a widget or the scene
 * hold handles and look them up again, and subscriptions end with the component they are added to.
 */
#include "game/shell/menu/MenuScene.h"

#include <exception>
#include <optional>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/AppData.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/NameEditRequest.h"
#include "game/server/apis/users/TakeOverSettingRequest.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "game/shell/terms/TakeoverPassword.h"
#include "game/shell/terms/TermsListPanel.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/operators/DistinctUntilChanged.h"
#include "platform/rx/operators/Skip.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/Managers.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Settings::PrefKey;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::TakeOverSettingResponse;
using VxModule::Network::Response::UserResponse;
using Se = Dravo::Audio::SourceType::SeEnum;
using Bgm = Dravo::Audio::SourceType::BgmEnum;
using Self = engine::Handle<MenuScene>;

Dravo::Audio::Sound& SoundOf(const engine::Component& owner) { return DiExtends::GetManager<Dravo::Audio::Sound>(owner); }

VxModule::Network::Apis::Users::User& UserApi(const engine::Component& owner) {
    return DiExtends::GetManager<VxModule::Network::Apis::Api>(owner).Provided().User();
}

// Wires one button for as long as the owner lives. A button the scene content left out is skipped,
// so callers need no check of their own. The handler is copied into the subscription and must not
// capture locals by reference.
template <class Handler>
void OnClick(engine::Component& owner, const engine::Handle<ui::Button>& button, Handler handler) {
    if (auto* shown = button.Get())
        shown->OnClickAsObservable().Subscribe([handler](const rx::Unit&) { handler(); }).AddTo(owner);
}

// Copies a template under the parent and returns its panel, or null after logging why. Callers
// check the result only if they go on to use the panel.
template <class T>
T* InstantiateUnder(const engine::Template* source, engine::Transform* parent, const char* what) {
    if (source == nullptr) {
        engine::Debug::LogError(std::string("MenuScene: there is no ") + what + " template");
        return nullptr;
    }
    auto& object = engine::Instantiate(*source, parent);
    auto* panel = object.GetComponent<T>();
    if (panel == nullptr) {
        engine::Debug::LogError(std::string("MenuScene: the ") + what + " template has no panel");
        // The copy is already in the scene here; left alone it would stay on screen with nothing
        // to drive it.
        engine::Destroy(&object);
    }
    return panel;
}

// Called from a subscriber's callback, so a failed write is caught here and does not break the
// notice. Only IOException is caught; other exceptions pass through.
void SaveSoundSetting(const engine::Component& owner) {
    try {
        SoundOf(owner).SoundSetting().Save();
    } catch (const lang::IOException& error) {
        // The switch still holds for this run; only its keeping failed.
        engine::Debug::LogWarning(std::string("MenuScene: the sound settings were not saved: ") + error.what());
    }
}
// The take-over code of an answer that came after the menu had gone, on whatever screen is up: the
// server now keeps only this code, so the player must see it. The dialog stays until closed.
void ShowTakeoverCode(const std::optional<std::string>& code) {
    auto confirm = Common::Ui::Dialog::Dialog::Confirm();
    confirm->Title.SetValue(Utility::NuvelaData::LocalizeText("TakeoverCode"));
    // An answer without a code opens the dialog with an empty message.
    confirm->Message.SetValue(code.value_or(""));
    confirm->ButtonText.SetValue(Utility::NuvelaData::LocalizeText("Ok"));
    // The menu is gone and cannot own this subscription, so it is detached rather than added to a
    // component.
    confirm->OpenAsObservable().Subscribe([](const auto&) {}).Detach();
}
}  // namespace

// Judges the typed unit alone and ignores the text and the index. As the unit is UTF-16, the two
// halves of a surrogate pair are judged one by one.
char16_t MenuScene::ValidateInput(const std::string&, std::int32_t, char16_t addedChar) {
    return NuvelaExtensions::IsDisplayable(addedChar) ? addedChar : u'\0';
}

void MenuScene::InstallValidateInput(ui::InputField& field) {
    // The old filter is moved into the new one, which keeps it alive after the field's own is
    // replaced. Installing twice only lengthens the chain; the answer stays the same.
    ui::InputField::Validator before = field.onValidateInput();
    field.SetOnValidateInput([before = std::move(before)](const std::string& text, std::int32_t index, char16_t added) {
        // The earlier filter still runs; the last one's answer decides.
        if (before) before(text, index, added);
        return ValidateInput(text, index, added);
    });
}

// Has to run before Awake, which reads the toggles, and Start, which wires the rest. The templates
// are kept as plain pointers that the menu does not own, so they must outlive it.
void MenuScene::SetWidgets(const Widgets& widgets) {
    _bgmToggle = widgets.BgmToggle;
    _seToggle = widgets.SeToggle;
    _txtUserUid = widgets.TxtUserUid;
    _inputName = widgets.InputName;
    _btnNameChange = widgets.BtnNameChange;
    _btnSong = widgets.BtnSong;
    _btnItems = widgets.BtnItems;
    _btnTerms = widgets.BtnTerms;
    _btnHelp = widgets.BtnHelp;
    _btnDeveloper = widgets.BtnDeveloper;
    _btnBackup = widgets.BtnBackup;
    _btnContactUs = widgets.BtnContactUs;
    _btnTitle = widgets.BtnTitle;
    _btnCopyId = widgets.BtnCopyId;
    _btnHomePage = widgets.BtnHomePage;
    _btnSocial = widgets.BtnSocial;
    _takeoverPanel = widgets.TakeoverPanel;
    _takeoverCompPanel = widgets.TakeoverCompPanel;
    _termsListPanel = widgets.TermsListPanel;
    _menuCanvas = widgets.MenuCanvas;
}

// A missing toggle leaves its animator handle empty, and WireSound then skips the animation.
void MenuScene::Awake() {
    if (auto* toggle = _bgmToggle.Get()) bgmAnimator_ = toggle->GetComponent<anim::Animator>();
    if (auto* toggle = _seToggle.Get()) seAnimator_ = toggle->GetComponent<anim::Animator>();
}

void MenuScene::Start() {
    // Fetched before WireSound, whose first notices write the volumes through this component at
    // once.
    scenario_ = DiExtends::GetManager<Scenario::ScenarioManager>(*this).GetScenarioEngine().GetScenarioComponent();
    if (scenario_ == nullptr) engine::Debug::LogWarning("MenuScene: the scenario engine is not there; its volumes stay");
    WireName();
    WireSound();
    // Read once for the label; the copy button reads the stored uid again at each tap.
    if (auto* label = _txtUserUid.Get()) label->SetText(engine::PlayerPrefs::GetString(PrefKey::UserUid));
    OnClick(*this, _btnSong, [this] { OnSong(); });
    OnClick(*this, _btnHelp, [] { Utility::Nuvela::OpenURL(Settings::AppData::URL_OFFICIAL_HELP); });
    OnClick(*this, _btnHomePage, [] { Utility::Nuvela::OpenURL(Settings::AppData::URL_OFFICIAL_HOME_PAGE); });
    OnClick(*this, _btnSocial, [] { Utility::Nuvela::OpenURL(Settings::AppData::URL_OFFICIAL_TWITTER); });
    OnClick(*this, _btnTerms, [this] { OnTerms(); });
    OnClick(*this, _btnContactUs, [] { Utility::Nuvela::OpenMailer(); });
    OnClick(*this, _btnBackup, [this] { OnBackup(); });
    OnClick(*this, _btnTitle, [] { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Title); });
    OnClick(*this, _btnCopyId, [] {
        engine::Application::Current().SetClipboard(engine::PlayerPrefs::GetString(PrefKey::UserUid));
    });
    // Both buttons are wired and take their taps; neither has anything to open yet.
    OnClick(*this, _btnItems, [] {});
    OnClick(*this, _btnDeveloper, [] {});
}

// Undoes what OnSong started. The load is dropped first, so that no clip arrives for a menu that
// is off. With no song held the scenario music is left alone.
void MenuScene::OnDisable() {
    songLoad_.Dispose();
    if (_songAudioClip == nullptr) return;
    // Cleared even without a sound manager, because a held clip is what OnSong takes as "the song
    // is on".
    _songAudioClip.reset();
    if (auto* sound = scenario_ != nullptr ? scenario_->Manageres.SoundManager() : nullptr) sound->StopBgm();
}

// Ties the name field to the stored name in both directions: the stored name fills the field, and
// the button sends the field's text to the server. Without a field nothing is wired, not even the
// button.
void MenuScene::WireName() {
    auto* field = _inputName.Get();
    if (field == nullptr) return;
    InstallValidateInput(*field);
    // The callbacks keep this handle and not the pointer, and look the field up each time they
    // run.
    const engine::Handle<ui::InputField> name(field);
    Utility::NuvelaData::UserDataManager()
        .UserNameProperty()
        .Subscribe([name](const std::optional<std::string>& current) {
            // While no name is known the field keeps the text it has.
            if (auto* shown = name.Get(); shown != nullptr && current) shown->SetText(*current);
        })
        .AddTo(*this);
    // Usable from 1 to 8 units: an empty field turns the button off, 8 leaves it on and 9 turns it
    // off again.
    const engine::Handle<ui::Button> change = _btnNameChange;
    field->OnValueChangedAsObservable()
        .Subscribe([name, change](const std::string&) {
            auto* button = change.Get();
            auto* shown = name.Get();
            if (button == nullptr || shown == nullptr) return;
            const int length = shown->textLength();
            button->SetInteractable(length >= 1 && length <= NameButtonMaxLength);
        })
        .AddTo(*this);
    OnClick(*this, _btnNameChange, [this, name] {
        auto* shown = name.Get();
        if (shown == nullptr) return;
        // Measured again at the tap, against the send limit of 12 and not the button's 8. An empty
        // or longer text ends here without a request.
        const int length = shown->textLength();
        if (length < 1 || length > NameSendMaxLength) return;
        VxModule::Network::Apis::Users::NameEditRequest request(Utility::Nuvela::RequestBase(), shown->text());
        // The new name is merged even when the menu has gone meanwhile; nothing here shows.
        Utility::ScreenAnswer::Post<UserResponse>(*this, UserApi(*this).NameEditAsObservable(request), {});
    });
}

// Joins each switch, its animator and its scenario volumes through the config's Enable value. The
// toggle only writes Enable, and all effects hang on Enable's subscriber, so a change of Enable
// made elsewhere has the same effects as a tap. The order matters: show the stored state,
// subscribe the effects, then listen to the toggle.
void MenuScene::WireSound() {
    auto& setting = SoundOf(*this).SoundSetting();
    bgmConfig_ = setting.Bgm();
    seConfig_ = setting.Se();
    // Used twice below, for music and for effects. The parameters are references that last only
    // for the call, so the inner callbacks copy what they need.
    const auto wire = [this](const engine::Handle<ui::Toggle>& toggle, const engine::Handle<anim::Animator>& animator,
                             const std::shared_ptr<Dravo::Audio::Config::AudioConfig>& config, auto writeVolumes) {
        const bool enabled = config->Enable.Value();
        // Set without a notice, as the value comes from the config and need not travel back to it.
        if (auto* shown = toggle.Get()) shown->SetIsOnWithoutNotify(enabled);
        // Puts the animator in the stored state even if no tap follows.
        if (auto* flag = animator.Get()) flag->SetBool(IsOnFlag, enabled);
        // The first notice comes at once: entering the menu writes each channel once.
        config->Enable
            .Subscribe([this, animator, writeVolumes](bool on) {
                if (auto* flag = animator.Get()) flag->SetBool(IsOnFlag, on);
                (this->*writeVolumes)(on);
                // Runs on every notice, the first included, and comes last so that a failed save
                // leaves the switch already applied.
                SaveSoundSetting(*this);
            })
            .AddTo(*this);
        // Without a toggle the stored value has still been applied above; there is just nothing to
        // change it from here.
        if (auto* shown = toggle.Get()) {
            // Force-notified so that an equal value still writes and saves.
            shown->OnValueChangedAsObservable()
                .Skip(1)
                .DistinctUntilChanged()
                .Subscribe([config](bool on) { config->Enable.SetValueAndForceNotify(on); })
                .AddTo(*this);
        }
    };
    // The member function passed last decides which scenario channels the switch writes.
    wire(_bgmToggle, bgmAnimator_, bgmConfig_, &MenuScene::WriteBgmVolume);
    wire(_seToggle, seAnimator_, seConfig_, &MenuScene::WriteSeVolumes);
}

// On gives 0.5 and off gives 0. Without a scenario engine nothing is written, and the switch still
// counts for the sound config.
void MenuScene::WriteBgmVolume(bool on) {
    auto* config = scenario_ != nullptr ? scenario_->ScenarioEngines.Config() : nullptr;
    if (config == nullptr) return;
    config->SetBgmVolume(on ? OnVolume : 0.0f);
    // Comes after the volume, so that the system data written holds the new value.
    config->WriteSystemData();
}

// One switch sets three scenario channels to the same volume: sound, voice and ambience. Turning
// effects off therefore silences the voices too.
void MenuScene::WriteSeVolumes(bool on) {
    auto* config = scenario_ != nullptr ? scenario_->ScenarioEngines.Config() : nullptr;
    if (config == nullptr) return;
    const float volume = on ? OnVolume : 0.0f;
    config->SetSoundVolume(volume);
    config->SetVoiceVolume(volume);
    config->SetAmbienceVolume(volume);
    config->WriteSystemData();
}

// Switches between the home music and the story song, which sound from two different players: the
// home music from the sound manager's BgmPlayer, the song from the scenario's sound manager. The
// first tap stops the home music and loads the song; a tap while it plays stops it and brings the
// home music back.
void MenuScene::OnSong() {
    auto* sound = scenario_ != nullptr ? scenario_->Manageres.SoundManager() : nullptr;
    // The clip doubles as the state: set means the song is playing. While it loads the clip is
    // still null, so a tap then goes to the load below and not in here.
    if (_songAudioClip != nullptr) {
        _songAudioClip.reset();
        if (sound != nullptr) sound->StopBgm();
        SoundOf(*this).BgmPlayer().Play(Bgm::Home_Main, FadeSpeedRate);
        return;
    }
    // Stopped before the load begins, so the two players never sound together and it is quiet
    // until the clip arrives.
    SoundOf(*this).BgmPlayer().Stop();
    // The clip may come when the menu has gone, so the callback asks the handle instead of using
    // this.
    const Self self(this);
    // A press while the song loads starts the load again; the first one is dropped.
    songLoad_ = Utility::AssetManager::LoadingBgmAsObservable(SongFileName)
                    .Subscribe(
                        [self](const std::shared_ptr<const engine::AudioClip>& clip) {
                            auto* menu = self.Get();
                            // A menu that still exists but is switched off must not start the song
                            // either, since its OnDisable has already run.
                            if (menu == nullptr || !menu->isActiveAndEnabled()) return;
                            auto* player = menu->scenario_ != nullptr ? menu->scenario_->Manageres.SoundManager() : nullptr;
                            if (player == nullptr) {
                                engine::Debug::LogWarning("MenuScene: no scenario sound manager plays the song");
                                return;
                            }
                            // Kept only once there is a player for it. In the case above it stays
                            // null, so the next tap tries the load again.
                            menu->_songAudioClip = clip;
                            player->PlayBgm(clip);
                        },
                        [](std::exception_ptr) { engine::Debug::LogWarning("MenuScene: the song did not load"); });
}

// The result is not needed, as the panel runs by itself and InstantiateUnder logs a failure.
void MenuScene::OnTerms() {
    InstantiateUnder<Ui::TermsListPanel>(_termsListPanel, _menuCanvas.Get(), "terms list");
}

// Opens the password panel and drives it from here. Typing passes the displayable filter and sets
// whether Yes can be pressed; Yes sends the encoded password; the answer hides the panel and opens
// a second one with the code. The subscriptions are added to the panel and not to the menu, so
// they end with it.
void MenuScene::OnBackup() {
    auto* panel = InstantiateUnder<Ui::TakeoverPanel>(_takeoverPanel, _menuCanvas.Get(), "take-over");
    if (panel == nullptr) return;
    InstallValidateInput(panel->PassInput());
    // Two lifetimes are in play, the panel's and the menu's, so each has its own handle and is
    // checked by itself.
    const engine::Handle<Ui::TakeoverPanel> shown(panel);
    panel->PassInput()
        .OnValueChangedAsObservable()
        .Subscribe([shown](const std::string&) {
            if (auto* open = shown.Get())
                open->YesButton().SetInteractable(Ui::TakeoverPassword::IsValidLength(open->PassInput().textLength()));
        })
        .AddTo(*panel);
    const Self self(this);
    panel->YesButton()
        .OnClickAsObservable()
        .Subscribe([self, shown](const rx::Unit&) {
            auto* menu = self.Get();
            auto* open = shown.Get();
            if (menu == nullptr || open == nullptr) return;
            // The same length rule as for the button, asked again at the tap so that the request
            // does not depend on the button's state.
            if (!Ui::TakeoverPassword::IsValidLength(open->PassInput().textLength())) return;
            // Played only after the checks, so a refused tap stays silent.
            SoundOf(*menu).SePlayer().Play(Se::Ok, 0);
            VxModule::Network::Apis::Users::TakeOverSettingRequest request(
                Utility::Nuvela::RequestBase(), Ui::TakeoverPassword::Encode(open->PassInput().text()));
            // The code is the one the server keeps now: it reaches the player even when the menu
            // has gone meanwhile, in a dialog on whatever screen is up.
            Utility::ScreenAnswer::Post<TakeOverSettingResponse>(
                *menu, UserApi(*menu).TakeOverSettingAsObservable(request),
                {.shown =
                     [shown](MenuScene& menu, const TakeOverSettingResponse& answer) {
                         // Hidden, not destroyed. If the panel has gone by now, the completion
                         // panel opens all the same.
                         if (auto* open = shown.Get()) open->gameObject().SetActive(false);
                         auto* done = InstantiateUnder<Ui::TakeoverCompPanel>(menu._takeoverCompPanel,
                                                                              menu._menuCanvas.Get(), "take-over completion");
                         // Forced, so that subscribers are told even when the code equals the
                         // value the property already holds.
                         if (done != nullptr) done->CodeProperty.SetValueAndForceNotify(answer.TakeoverCode());
                     },
                 .gone = [](const TakeOverSettingResponse& answer) { ShowTakeoverCode(answer.TakeoverCode()); }});
        })
        .AddTo(*panel);
}

}  // namespace Selvora::Scripts::Scene
