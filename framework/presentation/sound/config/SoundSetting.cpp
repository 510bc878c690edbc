/*
 * Keeps the sound settings in step with the settings file and the mixer. ApplySettings loads the
 * file into a new record and, one frame later, SetMixerEvent subscribes the mixer parameters to
 * that record's properties. From then on a changed property reaches the mixer through WriteMixer,
 * while the file changes only when Save is called.
 */
#include "framework/presentation/sound/config/SoundSetting.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/presentation/sound/Sound.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/TimerFrame.h"

namespace Dravo::Audio::Config {

namespace {

constexpr std::string_view kSettingsByteOrderMark = "\xEF\xBB\xBF";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw lang::IOException("cannot open " + path.filename().string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw lang::IOException("cannot read " + path.filename().string());
    return text;
}

}  // namespace

// Linear in decibels, not in amplitude: 0.25 gives -80 + 80 x 0.25 = -60 dB, and 1.5 is clamped to
// 1 and gives 0 dB.
float SoundSetting::SoundLerp(float percent) {
    const float from = static_cast<float>(MaxDecibel);
    return from + (0.0f - from) * std::clamp(percent, 0.0f, 1.0f);
}

void SoundSetting::LoadSettingFile() {
    const std::filesystem::path path(settingData_.FilePath);
    std::error_code error;
    // With the error_code overload a failed lookup counts as no file instead of throwing, and the
    // current record stays.
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    try {
        // The record is replaced only after the whole text has parsed, so a throw halfway leaves
        // the old one intact. Subscriptions stay with the old record, which is why the mixer has
        // to be bound again after a load.
        data_ = SaveData::FromJson(ReadAll(path));
    } catch (const std::exception& e) {
        // A broken file must not stop the scene that loads it; the next save writes it afresh.
        engine::Debug::LogError("SoundSetting: " + path.filename().string() +
                                " could not be read, the settings stay as they were (" + e.what() + ")");
    }
}

void SoundSetting::ApplySettings() {
    LoadSettingFile();
    pendingBinding_ = rx::NextFrame().Subscribe([this](const rx::Unit&) { SetMixerEvent(); });
}

void SoundSetting::WriteMixer(std::string_view parameter, float decibel) const {
    const Sound* sound = GetComponent<Sound>();
    // The mixer is null when the template's MixerHook had none; the value is then dropped without
    // a log.
    if (sound == nullptr || !sound->Mixer()) return;
    sound->Mixer()->SetFloat(parameter, decibel);
}

void SoundSetting::SetMixerEvent() {
    // Bindings from an earlier call may belong to a replaced record; left in place, they would
    // write to the same parameters as the new ones.
    mixerBinding_.Clear();
    mixerBinding_.Add(
        data_->Se.Volume.Subscribe([this](float volume) { WriteMixer(SeMixerName, SoundLerp(volume)); }));
    mixerBinding_.Add(
        data_->Bgm.Volume.Subscribe([this](float volume) { WriteMixer(BgmMixerName, SoundLerp(volume)); }));
    // The switch has a parameter of its own, so turning a channel off sends -80 dB there and
    // leaves the volume parameter and the stored volume untouched.
    mixerBinding_.Add(data_->Se.Enable.Subscribe(
        [this](bool on) { WriteMixer(SeMasterMixerName, SoundLerp(on ? 1.0f : 0.0f)); }));
    mixerBinding_.Add(data_->Bgm.Enable.Subscribe(
        [this](bool on) { WriteMixer(BgmMasterMixerName, SoundLerp(on ? 1.0f : 0.0f)); }));
    // Publishes the values even though they have not changed, so the mixer and other subscribers
    // of this record receive the loaded state. Vibration has no mixer parameter and is published
    // for outside subscribers alone.
    data_->Se.ForceNotify();
    data_->Bgm.ForceNotify();
    data_->IsVibrationOn.SetValueAndForceNotify(data_->IsVibrationOn.Value());
}

void SoundSetting::Save() {
    if (settingData_.FilePath.empty())
        throw lang::IOException("SoundSetting: the settings file path is not set");
    const std::filesystem::path path(settingData_.FilePath);
    std::filesystem::path temporary = path;
    // Same folder as the target, so the rename below stays within one directory and the old file
    // is untouched until the new one is complete.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kSettingsByteOrderMark << data_->ToJson();
        // Closing flushes the buffer, so a late write error shows in the check below, and the file
        // is no longer open when it is renamed.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw lang::IOException("SoundSetting: cannot write " + temporary.filename().string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // A failed cleanup is ignored so that the caller gets the rename's error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw lang::IOException("SoundSetting: cannot replace " + path.filename().string() + " (" +
                                error.message() + ")");
    }
}

}  // namespace Dravo::Audio::Config
