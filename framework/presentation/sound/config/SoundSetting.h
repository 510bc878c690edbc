#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/presentation/sound/config/AudioConfig.h"
#include "framework/presentation/sound/config/SaveData.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/Disposable.h"

namespace Dravo::Audio::Config {

// The player's sound settings, on the sound manager's object. They are kept in the settings file
// (see SaveData) and, once applied, drive four exposed parameters of the sound manager's mixer:
// "SeVol" and "BgmVol" follow the volumes, "SeMasterVol" and "BgmMasterVol" the switches (0 dB
// on, -80 dB off).
class SoundSetting : public engine::Component {
public:
    static constexpr std::int32_t MaxDecibel = -80;
    static constexpr std::string_view SeMixerName = "SeVol";
    static constexpr std::string_view BgmMixerName = "BgmVol";
    static constexpr std::string_view SeMasterMixerName = "SeMasterVol";
    static constexpr std::string_view BgmMasterMixerName = "BgmMasterVol";

    struct SoundSettingData {
        // Set by the sound manager's hook; empty until then.
        std::string FilePath;
    };

    // -80 + 80 x percent, the percent clamped to 0..1: 0.5 gives -40 dB.
    static float SoundLerp(float percent);

    // Of the current record, which a load of an existing file replaces. The record is shared: an
    // earlier one lives on for whoever holds it or one of its properties, with the subscriptions
    // made to it, and nothing here changes it any more.
    std::shared_ptr<AudioConfig> Se() const { return {data_, &data_->Se}; }
    std::shared_ptr<AudioConfig> Bgm() const { return {data_, &data_->Bgm}; }
    std::shared_ptr<rx::ReactiveProperty<bool>> IsVibrationEnable() const {
        return {data_, &data_->IsVibrationOn};
    }
    void SetIsVibrationEnable(bool on) { data_->IsVibrationOn.SetValue(on); }
    SoundSettingData& SettingData() { return settingData_; }

    // Loads the file when there is one, then binds the mixer to the record on the next frame. A
    // file that cannot be read or parsed is logged and the settings stay as they were; a volume
    // beyond the range of a float is logged and its channel keeps the default. Never throws.
    void ApplySettings();
    // Writes the current record to the file: a temporary file beside it, renamed over it once
    // complete. Raises lang::IOException when it cannot be written; the old file then stays.
    void Save();

private:
    void LoadSettingFile();
    void SetMixerEvent();
    void WriteMixer(std::string_view parameter, float decibel) const;

    SoundSettingData settingData_;
    std::shared_ptr<SaveData> data_ = std::make_shared<SaveData>();
    rx::Disposable pendingBinding_;
    rx::CompositeDisposable mixerBinding_;
};

}  // namespace Dravo::Audio::Config
