/*
 * Loads the picture and voice of one still and plays the voice on request. Each non-null setting
 * goes to ShowSetting, which starts two independent loads; the picture goes straight to the image,
 * while the clip waits in _voiceClip for a tap.
 */
#include "game/story/panels/SelvoraStillViewerRow.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui {

using Utility::AssetManager;

void SelvoraStillViewerRow::Start() {
    StillVoiceSettingProperty
        .Subscribe([this](const VxModule::Database::Held<VxModule::Database::StillVoiceSetting>& setting) {
            if (setting) ShowSetting(*setting);
        })
        .AddTo(*this);
    if (ui::Button* button = _btnVoice.Get()) {
        button->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this);
                // The settings are read at each tap, so a changed volume or switch applies to the
                // next play. With effects on and a volume of 0.8 the voice plays at 0.8; with
                // effects off it plays at 0.
                const auto se = sound.SoundSetting().Se();
                sound.AttentionPlayer().Play(_voiceClip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
            })
            .AddTo(*this);
    }
}

void SelvoraStillViewerRow::ShowSetting(const VxModule::Database::StillVoiceSetting& setting) {
    const auto character = Utility::NuvelaData::MasterCharacterData(setting.CharacterID());
    if (!character) {
        engine::Debug::LogWarning("SelvoraStillViewerRow: no character " + std::to_string(setting.CharacterID()));
        // Without the character there is no folder to load from, so picture and clip stay as they
        // were.
        return;
    }
    // Both files lie in a folder named by the character's Spell: a Spell of "abc" and a file name
    // of "s1" give "abc/s1".
    const std::string folder = character->Spell().value_or("") + "/";
    // Either load may finish late, so both callbacks reach the row through this handle and do
    // nothing once it is gone.
    const engine::Handle<SelvoraStillViewerRow> self(this);
    AssetManager::LoadingStillAsObservable(folder + setting.StillFileName().value_or(""))
        .Subscribe([self](const AssetManager::Picture& picture) {
            if (SelvoraStillViewerRow* row = self.Get(); row != nullptr && row->_imgStill.Get() != nullptr)
                row->_imgStill.Get()->SetTexture(picture);
        })
        .AddTo(*this);
    AssetManager::LoadingVoiceAsObservable(folder + setting.VoiceFileName().value_or(""))
        .Subscribe([self](const AssetManager::Clip& clip) {
            if (SelvoraStillViewerRow* row = self.Get()) row->_voiceClip = clip;
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
