/*
 * Shows a character's stills and voices in rows and explains how a locked one is released.
 * CharacterStillRow and CharacterVoiceRow both start locked, wait for their property to bring a
 * setting, and let its category decide whether to unlock. Assets load asynchronously into the
 * row's own fields, which the button handlers read. StillRow is the plain case: it shows a picture
 * and has no lock. The functions at the top give the rows the same asset paths, playback and
 * release dialog.
 */
#include "game/club/characters/CharacterStillRow.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Se = Dravo::Audio::SourceType::SeEnum;
using Settings::TextLabelExtends;
using Utility::AssetManager;

// Both overloads pass over a handle that resolves to nothing, so the rows can switch widgets
// without checking for each one.
void SetStillActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
void SetStillActive(const engine::Handle<ui::Button>& button, bool active) {
    if (auto* b = button.Get()) b->gameObject().SetActive(active);
}
void PlayOk() { DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(Se::Ok, 0); }

// "<Spell>/<file>" of the setting's character.
std::string AssetPath(const Db::Held<Db::Character>& character, const std::optional<std::string>& file) {
    // Spell "abc" and file "v2" give "abc/v2". Without a character the folder is empty and the
    // result is "/v2".
    return (character ? character->Spell().value_or("") : std::string()) + "/" + file.value_or("");
}
}  // namespace

// Needs no row, so a handler in the enlarged frame can call it too. The sound-effect setting is
// read at each call, and a disabled one gives volume 0.
void PlayCharacterVoice(const AssetManager::Clip& clip) {
    auto& sound = DiExtends::GetManager<Dravo::Audio::Sound>(nullptr);
    const auto se = sound.SoundSetting().Se();
    sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
}

// Everything needed from the setting is read before the dialog opens. The callback captures only
// logClose, so the reference need not outlive the call, and the subscription is detached because
// no component owns it. Voice rows ask for the closing to be logged, still rows do not.
void OpenReleaseCondition(const Db::StillVoiceSetting& setting, bool logClose) {
    // For chapter 3 the message is formatted with "3".
    const auto chapter = StillVoiceRelease::ReleaseChapter(setting);
    auto frame = Common::Ui::Dialog::Dialog::Confirm();
    frame->Title.SetValue(TextLabelExtends::ReturnTextKey("ReleaseCondition"));
    // A level the master lacks names no chapter.
    frame->Message.SetValue(
        TextLabelExtends::ReturnTextKeyFormat("Message_Release_Story", chapter ? std::to_string(*chapter) : ""));
    frame->ButtonText.SetValue(TextLabelExtends::ReturnTextKey("Ok"));
    frame->OpenAsObservable()
        .Subscribe([logClose](const engine::Handle<Dravo::URP::DIalog::IConfirm>& opened) {
            auto* confirm = opened.Get();
            if (confirm == nullptr) return;
            if (auto* ok = confirm->OkButton())
                ok->OnClickAsObservable()
                    .Subscribe([](const rx::Unit&) {
                        PlayOk();
                        engine::Debug::Log("click button.");
                    })
                    .AddTo(confirm->Disposables());
            if (logClose)
                confirm->CloseSubject()
                    .AsObservable()
                    .Subscribe([](const rx::Unit&) { engine::Debug::Log("close."); })
                    .AddTo(confirm->Disposables());
        })
        .Detach();
}

// ---- CharacterStillRow

void CharacterStillRow::SetWidgets(const Widgets& widgets) {
    _objStill = widgets.ObjStill;
    _imgStill = widgets.ImgStill;
    _btnSound = widgets.BtnSound;
    _stillButton = widgets.StillButton;
    _objLock = widgets.ObjLock;
    _btnReleaseConditions = widgets.BtnReleaseConditions;
}

void CharacterStillRow::Start() {
    // The locked look comes before the subscription: a reactive property hands over its current
    // value on subscribing, and a setting that is already there must be able to unlock the row
    // without being overwritten.
    SetStillActive(_objStill, false);
    SetStillActive(_objLock, true);
    StillVoiceSettingProperty
        .Subscribe([this](const std::shared_ptr<const StillCharacterData>& data) {
            // Data without a setting is ignored and leaves the row as it stands.
            if (data && data->StillVoice) SetStill(*data);
        })
        .AddTo(*this);
}

// Categories 2, 3 and 4 open without a condition, and 1 opens only if the player's character data
// meets the release. Any other number leaves the row locked. In category 4 the voice file is not
// looked at, so the sound button stays hidden.
void CharacterStillRow::SetStill(const StillCharacterData& data) {
    const Db::StillVoiceSetting& setting = *data.StillVoice;
    switch (setting.CategoryID()) {
        case 2:
        case 3:
            Open(data);
            // An empty file name means a still without a voice: GetVoice is skipped, and the sound
            // button stays hidden as Open left it.
            if (!setting.VoiceFileName().value_or("").empty()) GetVoice(data);
            SetSEnlargeView();
            break;
        case 4:
            Open(data);
            SetSEnlargeView();
            break;
        case 1: {
            if (StillVoiceRelease::IsReleased(setting, data.UserCharacter.get())) {
                Open(data);
                if (!setting.VoiceFileName().value_or("").empty()) GetVoice(data);
                SetSEnlargeView();
            }
            // Wired whether or not the still is released. After a release Open has already hidden
            // this button, so it serves the locked row. The handler keeps its own hold on the
            // setting, because data is only borrowed for this call.
            if (auto* button = _btnReleaseConditions.Get())
                button->OnClickAsObservable()
                    .Subscribe([held = data.StillVoice](const rx::Unit&) { OpenReleaseCondition(*held, false); })
                    .AddTo(*this);
            break;
        }
        default:
            break;
    }
}

// Hides the sound button along with the lock, so it must run before GetVoice, which shows that
// button again.
void CharacterStillRow::Open(const StillCharacterData& data) {
    SetStillActive(_objStill, true);
    SetStillActive(_objLock, false);
    SetStillActive(_btnReleaseConditions, false);
    SetStillActive(_btnSound, false);
    AssetManager::LoadingStillAsObservable(AssetPath(data.Character, data.StillVoice->StillFileName()))
        .Subscribe(
            [this](const AssetManager::Picture& picture) {
                // Kept for the enlarged frame, which takes its picture from this field when it
                // opens.
                _texture = picture;
                if (auto* image = _imgStill.Get()) image->SetTexture(picture);
            },
            [](std::exception_ptr) { engine::Debug::LogWarning("CharacterStillRow: the still did not load"); })
        .AddTo(*this);
}

void CharacterStillRow::GetVoice(const StillCharacterData& data) {
    AssetManager::LoadingVoiceAsObservable(AssetPath(data.Character, data.StillVoice->VoiceFileName()))
        .Subscribe([this](const AssetManager::Clip& clip) { _voiceClip = clip; },
                   [](std::exception_ptr) { engine::Debug::LogWarning("CharacterStillRow: the voice did not load"); })
        .AddTo(*this);
    // The button appears without waiting for the clip. Its handler reads _voiceClip at the press,
    // so it picks up a clip that arrives later.
    SetStillActive(_btnSound, true);
    if (auto* sound = _btnSound.Get())
        sound->OnClickAsObservable().Subscribe([this](const rx::Unit&) { PlayCharacterVoice(_voiceClip); }).AddTo(*this);
}

// Called only for rows that have been opened, so a locked still cannot be enlarged. Each press
// builds a new dialog.
void CharacterStillRow::SetSEnlargeView() {
    auto* button = _stillButton.Get();
    if (button == nullptr) return;
    button->OnClickAsObservable()
        .Subscribe([this](const rx::Unit&) {
            auto enlarge = Common::Ui::Dialog::Dialog::Enlarge();
            enlarge->TitleActive.SetValue(false);
            enlarge->ButtonText.SetValue(TextLabelExtends::ReturnTextKey("Ok"));
            // The row may be destroyed between the press and the opening of the frame; the handle
            // then gives null and the frame is left unfilled.
            const engine::Handle<CharacterStillRow> self(this);
            enlarge->OpenAsObservable()
                .Subscribe([self](const engine::Handle<Common::Ui::Dialog::IEnlarge>& opened) {
                    CharacterStillRow* row = self.Get();
                    Common::Ui::Dialog::IEnlarge* frame = opened.Get();
                    if (row == nullptr || frame == nullptr) return;
                    if (auto* image = frame->Image()) image->SetTexture(row->_texture);
                    if (auto* sound = frame->SoundButton()) {
                        sound->gameObject().SetActive(row->_voiceClip != nullptr);
                        // The clip itself is captured, so the frame can play it without going back
                        // to the row. It is the one loaded when the frame opened.
                        if (row->_voiceClip)
                            sound->OnClickAsObservable()
                                .Subscribe([clip = row->_voiceClip](const rx::Unit&) { PlayCharacterVoice(clip); })
                                .AddTo(frame->Disposables());
                    }
                    if (auto* ok = frame->OkButton())
                        ok->OnClickAsObservable().Subscribe([](const rx::Unit&) { PlayOk(); }).AddTo(frame->Disposables());
                })
                .AddTo(*this);
        })
        .AddTo(*this);
}

// ---- CharacterVoiceRow

void CharacterVoiceRow::SetWidgets(const Widgets& widgets) {
    _objVoice = widgets.ObjVoice;
    _txtTitle = widgets.TxtTitle;
    _btnSound = widgets.BtnSound;
    _objLock = widgets.ObjLock;
    _btnReleaseConditions = widgets.BtnReleaseConditions;
}

void CharacterVoiceRow::Start() {
    // Locked first and subscribed second, for the same reason as in the still row: the
    // subscription may deliver a setting at once.
    SetStillActive(_objVoice, false);
    SetStillActive(_objLock, true);
    StillVoiceSettingProperty
        .Subscribe([this](const std::shared_ptr<const StillCharacterData>& data) {
            if (data && data->StillVoice) Show(*data);
        })
        .AddTo(*this);
}

// The caption is set and the clip requested before the category is checked, so both happen for a
// locked row too. The category decides only whether the voice object and its button come into use.
void CharacterVoiceRow::Show(const StillCharacterData& data) {
    const Db::StillVoiceSetting& setting = *data.StillVoice;
    if (auto* title = _txtTitle.Get()) title->SetText(StillVoiceRelease::Caption(setting.VoiceContents().value_or("")));
    AssetManager::LoadingVoiceAsObservable(AssetPath(data.Character, setting.VoiceFileName()))
        .Subscribe([this](const AssetManager::Clip& clip) { _voiceClip = clip; },
                   [](std::exception_ptr) { engine::Debug::LogWarning("CharacterVoiceRow: the voice did not load"); })
        .AddTo(*this);
    // Shared by the released and the unconditional categories. It leaves the conditions button
    // alone, which category 1 hides for itself.
    const auto open = [this] {
        SetStillActive(_objVoice, true);
        SetStillActive(_objLock, false);
        if (auto* sound = _btnSound.Get())
            sound->OnClickAsObservable().Subscribe([this](const rx::Unit&) { PlayCharacterVoice(_voiceClip); }).AddTo(*this);
    };
    // Categories 2, 3 and 5 open at once and 1 depends on the release. Category 4, which opens a
    // still row, stays locked here.
    switch (setting.CategoryID()) {
        case 1:
            if (StillVoiceRelease::IsReleased(setting, data.UserCharacter.get())) {
                open();
                SetStillActive(_btnReleaseConditions, false);
            }
            // As in the still row, the handler is attached in both cases and matters while the
            // voice is locked, since a released row has just hidden the button.
            if (auto* button = _btnReleaseConditions.Get())
                button->OnClickAsObservable()
                    .Subscribe([held = data.StillVoice](const rx::Unit&) { OpenReleaseCondition(*held, true); })
                    .AddTo(*this);
            break;
        case 2:
        case 3:
        case 5:
            open();
            break;
        default:
            break;
    }
}

// ---- StillRow

void StillRow::Start() {
    StillVoiceProperty
        .Subscribe([this](const Db::Held<Db::StillVoiceSetting>& setting) {
            // A null setting leaves the current picture in place.
            if (!setting) return;
            // This row is given only a setting, so the character whose Spell names the folder is
            // looked up through the setting's CharacterID.
            const auto character = Utility::NuvelaData::MasterCharacterData(setting->CharacterID());
            AssetManager::LoadingStillAsObservable(AssetPath(character, setting->StillFileName()))
                .Subscribe(
                    [this](const AssetManager::Picture& picture) {
                        if (auto* image = _imgStill.Get()) image->SetTexture(picture);
                    },
                    [](std::exception_ptr) { engine::Debug::LogWarning("StillRow: the still did not load"); })
                .AddTo(*this);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
