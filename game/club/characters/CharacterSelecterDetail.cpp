/*
 * Fills the popup for one character, plays its voice and opens its still enlarged.
 * ShowValueContents sets the texts at once, starts the asset loads and rebuilds the chapter rows.
 * The loads finish later and fill _texStill and _acVoice, the state that PlayVoice and OpenEnlarge
 * work from. StartPopup wires the buttons apart from any value, so their handlers use whatever is
 * loaded at the time of the press.
 */
#include "game/club/characters/CharacterSelecterDetail.h"

#include <string>

#include "framework/presentation/dialog/Dialog.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

namespace {
namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Se = Dravo::Audio::SourceType::SeEnum;
using Utility::AssetManager;
using Utility::NuvelaData;
}  // namespace

// The base class sees the value first, null included. A null value then leaves the widgets as they
// were.
void CharacterSelecterDetail::ShowValueContents(const Db::Held<Db::Character>& value) {
    PopupContentsBase::ShowValueContents(value);
    if (!value) return;
    const Db::Character& character = *value;
    if (auto* name = _txtCharaName.Get()) name->SetText(character.Name().value_or(""));
    const auto detail = NuvelaData::MasterCharacterDetail(character.ID());
    if (detail) {
        if (auto* text = _txtCharaDetail.Get()) text->SetText(detail->Detail().value_or(""));
        // Two lookups lead to the assets: the character's ID gives its detail, and the detail's
        // StillVoiceID gives the setting with both file names.
        if (const auto setting = NuvelaData::StillVoiceSettingDataOne(detail->StillVoiceID())) {
            // With Spell "abc" and a still file "s1" the path is "abc/s1". A missing Spell or file
            // name counts as empty text, so the slash is there in either case.
            const std::string folder = character.Spell().value_or("") + "/";
            // The load can finish after the popup has gone, so the callbacks go through a handle,
            // which then gives null, and the result is dropped.
            const engine::Handle<CharacterSelecterDetail> self(this);
            AssetManager::LoadingStillAsObservable(folder + setting->StillFileName().value_or(""))
                .Subscribe([self](const AssetManager::Picture& picture) {
                    if (CharacterSelecterDetail* panel = self.Get()) {
                        // Kept as well as shown, because OpenEnlarge hands the same picture to its
                        // own frame.
                        panel->_texStill = picture;
                        if (auto* image = panel->_imgCharacter.Get()) image->SetTexture(picture);
                    }
                },
                           // The asset layer has said what is missing; the panel shows without it.
                           [](std::exception_ptr) {})
                .AddTo(*this);
            AssetManager::LoadingVoiceAsObservable(folder + setting->VoiceFileName().value_or(""))
                .Subscribe([self](const AssetManager::Clip& clip) {
                    if (CharacterSelecterDetail* panel = self.Get()) panel->_acVoice = clip;
                },
                           [](std::exception_ptr) {})
                .AddTo(*this);
        } else if (auto* voice = _btnVoice.Get()) {
            // A detail naming no setting has no still or voice to load.
            voice->gameObject().SetActive(false);
        }
    } else {
        // Without a detail the text is blanked, so that the popup does not go on showing the text
        // of the character before.
        if (auto* text = _txtCharaDetail.Get()) text->SetText("");
        if (auto* voice = _btnVoice.Get()) voice->gameObject().SetActive(false);
    }
    if (engine::Transform* parent = _chaptersParent.Get()) {
        // Counting down keeps the remaining indices valid whether a destroyed child leaves the
        // parent at once or later.
        for (std::int32_t i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(&parent->GetChild(i).gameObject());
        if (!_storyChapterRow) return;
        const auto master = NuvelaData::MasterDataManager().Data();
        // One row is made per number from 1 to 10, so the rows follow the chapter number and not
        // the table order. A row is made before its chapter is looked up, and a number without a
        // match still takes its place.
        for (std::int32_t number = 1; number <= ChapterCount; ++number) {
            engine::GameObject& made = engine::Instantiate(*_storyChapterRow, parent);
            if (auto* row = made.GetComponent<StoryChapterRow>())
                row->ChapterProperty.SetValue(
                    Db::HeldLookup::First(master, &Db::MasterData::Chapters, [&](const Db::Chapter& chapter) {
                        return chapter.ChapterNum() == number && chapter.CharacterID() == character.ID();
                    }));
        }
    }
}

void CharacterSelecterDetail::StartPopup() {
    PopupContentsBase::StartPopup();
    if (auto* voice = _btnVoice.Get())
        voice->OnClickAsObservable().Subscribe([this](const rx::Unit&) { PlayVoice(); }).AddTo(*this);
    if (auto* still = _btnStillLarge.Get())
        still->OnClickAsObservable().Subscribe([this](const rx::Unit&) { OpenEnlarge(); }).AddTo(*this);
}

// Voices follow the sound-effect setting.
void CharacterSelecterDetail::PlayVoice() const {
    auto& sound = DiExtends::GetManager<Dravo::Audio::Sound>(*this);
    const auto se = sound.SoundSetting().Se();
    // A disabled setting plays at volume 0 and does not skip the call. With Volume 0.6 the voice
    // plays at 0.6 while Enable is true and at 0 while it is false. Both are read at each press,
    // so a changed setting counts from the next one.
    sound.AttentionPlayer().Play(_acVoice, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
}

// Title and button text are set before the dialog is opened. The rest waits for the opened frame,
// since its image and buttons exist only from then on.
void CharacterSelecterDetail::OpenEnlarge() {
    auto enlarge = Common::Ui::Dialog::Dialog::Enlarge();
    enlarge->TitleActive.SetValue(false);
    enlarge->ButtonText.SetValue(NuvelaData::LocalizeText("Ok"));
    const engine::Handle<CharacterSelecterDetail> self(this);
    enlarge->OpenAsObservable()
        .Subscribe([self](const engine::Handle<Common::Ui::Dialog::IEnlarge>& opened) {
            CharacterSelecterDetail* panel = self.Get();
            Common::Ui::Dialog::IEnlarge* frame = opened.Get();
            // Opening takes time, so the popup or the frame may have gone by now; then there is
            // nothing to fill.
            if (panel == nullptr || frame == nullptr) return;
            if (auto* image = frame->Image()) image->SetTexture(panel->_texStill);
            if (auto* sound = frame->SoundButton()) {
                // Whether there is a voice is decided once, as the frame opens. The button is
                // hidden and left without a handler if no clip has loaded by then.
                sound->gameObject().SetActive(panel->_acVoice != nullptr);
                if (panel->_acVoice)
                    sound->OnClickAsObservable()
                        .Subscribe([self](const rx::Unit&) {
                            // Tied to the frame's Disposables, so the handler ends with the frame
                            // and not with the popup, which may open many frames.
                            if (CharacterSelecterDetail* shown = self.Get()) shown->PlayVoice();
                        })
                        .AddTo(frame->Disposables());
            }
            if (auto* ok = frame->OkButton())
                ok->OnClickAsObservable()
                    .Subscribe([](const rx::Unit&) {
                        DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(Se::Ok, 0);
                    })
                    .AddTo(frame->Disposables());
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
