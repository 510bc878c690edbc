/*
 * Checks how the sound settings travel between a JSON text file, the reactive properties and the
 * audio mixer. A typical test writes the file, calls Apply, which loads it and runs the one frame
 * after which the mixer follows the properties, and then compares decibels and property values.
 * Saving goes the other way and is compared byte for byte, so key order, number format and the
 * leading mark are part of the contract. A load puts new records behind the settings, which is why
 * the tests ask Settings() again after it instead of keeping an old pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/sound/config/SoundSetting.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "tests/framework/presentation/sound/SoundFixture.h"

namespace Dravo::Audio::Config {
namespace {

// UTF-8 byte order mark. Save puts it at the start of the file, while loading works with or
// without it.
constexpr const char* kBom = "\xEF\xBB\xBF";
// The text Save writes, after the mark, while the settings hold their defaults. Volumes must
// appear as 1.0 rather than 1, because the comparison is on bytes.
constexpr const char* kDefaults =
    "{\"Se\":{\"Enable\":{\"value\":true},\"Volume\":{\"value\":1.0}},"
    "\"Bgm\":{\"Enable\":{\"value\":true},\"Volume\":{\"value\":1.0}},"
    "\"IsVibrationOn\":{\"value\":true}}";

class SoundSettingTest : public Testing::SoundTest {
protected:
    SoundSetting& Settings() { return Manager().SoundSetting(); }
    std::filesystem::path File() { return Settings().SettingData().FilePath; }
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before a following Apply reads it. Binary mode keeps the bytes exactly as given.
    void Write(const std::string& text) { std::ofstream(File(), std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Applies and runs the frame in which the mixer is bound.
    void Apply() {
        Settings().ApplySettings();
        RunFrames(1);
    }
    // Volumes come first, then the switches, in the same order as Case::Decibels below. Each
    // channel has two separate mixer parameters: its volume moves one and its Enable flag the
    // other.
    std::vector<float> Mixer() {
        return {Decibel("SeVol"), Decibel("BgmVol"), Decibel("SeMasterVol"), Decibel("BgmMasterVol")};
    }
    bool AtDefaults() {
        return Settings().Se()->Enable.Value() && Settings().Se()->Volume.Value() == 1.0f &&
               Settings().Bgm()->Enable.Value() && Settings().Bgm()->Volume.Value() == 1.0f &&
               Settings().IsVibrationEnable()->Value();
    }
};

TEST_F(SoundSettingTest, WithoutAFileEverythingIsOnAtFullVolumeFromTheNextFrame) {
    Settings().ApplySettings();
    EXPECT_EQ(Mixer(), std::vector<float>(4, InitialDecibel));  // the mixer asset's own values
    RunFrames(1);
    EXPECT_EQ(Mixer(), std::vector<float>(4, 0.0f));
    EXPECT_TRUE(AtDefaults());
    // Applying the settings only reads; without a Save no file appears.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SoundSettingTest, TheFileIsAppliedInDecibels) {
    struct Case {
        std::string Se;
        std::string Bgm;
        std::vector<float> Decibels;  // SeVol, BgmVol, SeMasterVol, BgmMasterVol
    };
    const auto channel = [](const char* enable, const char* volume) {
        return std::string("{\"Enable\":{\"value\":") + enable + "},\"Volume\":{\"value\":" + volume + "}}";
    };
    // Volume v becomes 80 * v - 80 decibels with v held within 0 to 1, and a switch gives 0 when
    // on or -80 when off. In the first row 0.5 gives -40 while the disabled Se puts -80 on its
    // master, so switching off does not touch the volume parameter. In the second, 1.5 is held at
    // 1 and gives 0; in the third, -1 is held at 0 and gives -80.
    for (const Case& c : {
             Case{channel("false", "0.5"), channel("true", "1.0"), {-40, 0, -80, 0}},
             Case{channel("true", "0.25"), channel("false", "1.5"), {-60, 0, 0, -80}},
             Case{channel("true", "-1"), channel("true", "0"), {-80, -80, 0, 0}},
         }) {
        SCOPED_TRACE(c.Se + " " + c.Bgm);
        Write(std::string(kBom) + "{\"Se\":" + c.Se + ",\"Bgm\":" + c.Bgm + "}");
        Apply();
        EXPECT_EQ(Mixer(), c.Decibels);
    }
}

TEST_F(SoundSettingTest, SwitchesMoveTheMixerAtOnceOnlyAfterTheBinding) {
    Settings().ApplySettings();
    // Changed before the binding exists, so the mixer keeps its initial value. The binding then
    // picks up the property's current value, which is why one frame later the parameter is at -80
    // and the change is not lost.
    Settings().Bgm()->Enable.SetValue(false);
    EXPECT_EQ(Decibel("BgmMasterVol"), InitialDecibel);
    RunFrames(1);
    EXPECT_EQ(Decibel("BgmMasterVol"), -80.0f);

    Settings().Bgm()->Enable.SetValue(true);
    EXPECT_EQ(Decibel("BgmMasterVol"), 0.0f);
    Settings().Se()->Volume.SetValue(0.75f);
    EXPECT_EQ(Decibel("SeVol"), -20.0f);
}

TEST_F(SoundSettingTest, SavingWritesTheDocumentByteForByteAndReadsItBack) {
    // Saved before any Apply, so the text comes from the values the settings start with.
    Settings().Save();
    EXPECT_EQ(Read(), std::string(kBom) + kDefaults);
    Apply();
    EXPECT_TRUE(AtDefaults());

    Settings().Se()->Enable.SetValue(false);
    Settings().Bgm()->Volume.SetValue(0.25f);
    Settings().SetIsVibrationEnable(false);
    Settings().Save();
    EXPECT_EQ(Read(), std::string(kBom) +
                          "{\"Se\":{\"Enable\":{\"value\":false},\"Volume\":{\"value\":1.0}},"
                          "\"Bgm\":{\"Enable\":{\"value\":true},\"Volume\":{\"value\":0.25}},"
                          "\"IsVibrationOn\":{\"value\":false}}");
    // Save leaves no temporary file behind once it has succeeded.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

    // From here on the values can only come from the file saved above. Se has volume 1.0 but is
    // off, giving 0 and -80; Bgm has volume 0.25 and is on, giving -60 and 0.
    Restart();
    RegisterHook();
    Apply();
    EXPECT_FALSE(Settings().Se()->Enable.Value());
    EXPECT_EQ(Settings().Bgm()->Volume.Value(), 0.25f);
    EXPECT_FALSE(Settings().IsVibrationEnable()->Value());
    EXPECT_EQ(Mixer(), (std::vector<float>{0, -60, -80, 0}));
}

TEST_F(SoundSettingTest, AbsentAndUnknownKeysAndAMissingMarkAreTakenAsTheyCome) {
    // Se has no Enable, Bgm and IsVibrationOn are absent altogether, and there is no mark: each
    // value not given takes its default. Pitch and Extra are skipped without an error, so a file
    // with additional keys still loads.
    Write("{\"Se\":{\"Volume\":{\"value\":0.5},\"Pitch\":{\"value\":2}},\"Extra\":[1,2]}");
    Apply();
    EXPECT_EQ(Settings().Se()->Volume.Value(), 0.5f);
    EXPECT_TRUE(Settings().Se()->Enable.Value());
    EXPECT_TRUE(Settings().Bgm()->Enable.Value());
    EXPECT_EQ(Settings().Bgm()->Volume.Value(), 1.0f);
    EXPECT_TRUE(Settings().IsVibrationEnable()->Value());
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(SoundSettingTest, ABrokenFileIsLoggedTheSettingsStayAndTheNextSaveRewritesIt) {
    // In order: no JSON at all, an array as the root, a string where a bool belongs, a string
    // where a number belongs, a bool where an object belongs, and a mark followed by an object
    // that is never closed.
    for (const char* text :
         {"not json", "[1,2]", "{\"Se\":{\"Enable\":{\"value\":\"yes\"}}}",
          "{\"Se\":{\"Volume\":{\"value\":\"loud\"}}}", "{\"Bgm\":true}", "\xEF\xBB\xBF{"}) {
        SCOPED_TRACE(text);
        // The count of exactly one error below is per text, so messages from the previous round
        // have to go first.
        ClearLog();
        Write(text);
        Apply();
        // ASSERT rather than EXPECT, since the next check indexes the first message.
        ASSERT_EQ(LogTexts(engine::LogType::Error).size(), 1u);
        EXPECT_NE(LogTexts(engine::LogType::Error)[0].find(
                      "SoundSetting: SoundSettings.txt could not be read, the settings stay as they were"),
                  std::string::npos);
        EXPECT_TRUE(AtDefaults());
        EXPECT_EQ(Mixer(), std::vector<float>(4, 0.0f));  // bound all the same
    }
    // The file still holds the last broken text here. The settings were left at their defaults
    // throughout, so the save replaces it with the default document.
    Settings().Save();
    EXPECT_EQ(Read(), std::string(kBom) + kDefaults);
}

TEST_F(SoundSettingTest, AVolumeAFloatCannotHoldIsRefusedAndNothingButJsonIsSaved) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    struct Case {
        const char* Volume;
        bool Refused;
        float Read;
    };
    // A JSON number can exceed a float: 1e39 and 1e308 are above the largest one, about 3.4e38,
    // and must be refused instead of turning into infinity. 3.4028235e+38 is slightly above that
    // maximum when held as a double, yet rounds to it as a float, so a plain comparison of the
    // double with the maximum would wrongly refuse it.
    for (const Case& c : {Case{"1e39", true, 1.0f}, Case{"-1e39", true, 1.0f}, Case{"1e308", true, 1.0f},
                          Case{"3.4028235e+38", false, kLargest}, Case{"-3.4028235e38", false, -kLargest},
                          Case{"0.5", false, 0.5f}}) {
        SCOPED_TRACE(c.Volume);
        ClearLog();
        Write(std::string("{\"Se\":{\"Enable\":{\"value\":false},\"Volume\":{\"value\":") + c.Volume +
              "}},\"Bgm\":{\"Volume\":{\"value\":0.25}}}");
        Apply();
        // Refusal is per channel value, not per file: Se's volume falls back to 1.0 while its
        // Enable and the Bgm volume from the same text are still taken.
        EXPECT_EQ(LogContains("Se/Volume is beyond the range of a volume; the channel keeps its default"),
                  c.Refused);
        EXPECT_FALSE(Settings().Se()->Enable.Value());  // the rest of the file stands
        EXPECT_EQ(Settings().Se()->Volume.Value(), c.Read);
        EXPECT_EQ(Settings().Bgm()->Volume.Value(), 0.25f);

        Settings().Save();
        // Parsing the saved text again shows that even the extreme floats survive the round trip
        // unchanged.
        const auto saved = SaveData::FromJson(Read());
        EXPECT_EQ(saved->Se.Volume.Value(), c.Read);
        EXPECT_EQ(saved->Bgm.Volume.Value(), 0.25f);
    }
    // A caller's infinity or NaN is saved as the default it would read back as.
    Settings().Se()->Volume.SetValue(std::numeric_limits<float>::infinity());
    Settings().Bgm()->Volume.SetValue(std::numeric_limits<float>::quiet_NaN());
    Settings().Save();
    EXPECT_EQ(Read(), std::string(kBom) +
                          "{\"Se\":{\"Enable\":{\"value\":false},\"Volume\":{\"value\":1.0}},"
                          "\"Bgm\":{\"Enable\":{\"value\":true},\"Volume\":{\"value\":1.0}},"
                          "\"IsVibrationOn\":{\"value\":true}}");
}

TEST_F(SoundSettingTest, AFileThatCannotBeReadOrReplacedLeavesWhatWasThere) {
    // A directory at the file's path makes both reading and replacing fail. The entry inside keeps
    // it from being empty, so an attempt to remove it as if it were a file would fail too.
    std::filesystem::create_directory(File());
    std::ofstream(File() / "inside") << "x";
    Apply();
    EXPECT_TRUE(LogContains("could not be read"));
    EXPECT_TRUE(AtDefaults());

    EXPECT_THROW(Settings().Save(), lang::IOException);
    EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
    // A failed save also cleans up its temporary file before the exception reaches the caller.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(SoundSettingTest, ALoadReplacesTheRecordAndBindsTheMixerToTheNewOne) {
    Apply();
    // Held across two loads: the earlier record and one property alone.
    const std::shared_ptr<AudioConfig> before = Settings().Se();
    const std::shared_ptr<rx::ReactiveProperty<bool>> vibration = Settings().IsVibrationEnable();
    std::vector<float> seen;
    bool completed = false;
    auto watch = before->Volume.AsObservable().Subscribe([&](float v) { seen.push_back(v); },
                                                         [&] { completed = true; });
    Write("{\"Se\":{\"Volume\":{\"value\":0.5}},\"IsVibrationOn\":{\"value\":false}}");
    Apply();
    // This file does not mention vibration, so the new record returns to the default true rather
    // than keeping the false loaded just before.
    Write("{\"Se\":{\"Volume\":{\"value\":0.75}}}");
    Apply();
    EXPECT_NE(Settings().Se(), before);
    EXPECT_EQ(Decibel("SeVol"), -20.0f);

    // The earlier record is alive and its subscriptions stay on it; the mixer no longer follows it.
    EXPECT_FALSE(completed);
    EXPECT_EQ(before->Volume.Value(), 1.0f);
    before->Volume.SetValue(0.25f);
    // Subscribing delivers the current value, 1.0, and the direct write adds 0.25. The loaded 0.5
    // and 0.75 are not seen, because loads build new records and do not write into the old one.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.25f}));
    // Still the new record's 0.75, that is 80 * 0.75 - 80 = -20, although the old record was just
    // set to 0.25.
    EXPECT_EQ(Decibel("SeVol"), -20.0f);
    EXPECT_TRUE(vibration->Value());
    vibration->SetValue(false);
    EXPECT_TRUE(Settings().IsVibrationEnable()->Value());

    Settings().Se()->Volume.SetValue(0.25f);
    EXPECT_EQ(Decibel("SeVol"), -60.0f);
}

TEST(SoundLerpTest, VolumesMapLinearlyOntoMinus80To0Decibels) {
    // The rule is 80 * volume - 80 with the volume limited to 0 to 1: 0.25 gives -60, while 1.5
    // and -1 end at the limits 0 and -80.
    for (auto [volume, decibel] : std::vector<std::pair<float, float>>{
             {0, -80}, {0.25f, -60}, {0.5f, -40}, {1, 0}, {1.5f, 0}, {-1, -80}})
        EXPECT_EQ(SoundSetting::SoundLerp(volume), decibel) << volume;
}

}  // namespace
}  // namespace Dravo::Audio::Config
