#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "tests/support/EngineHarness.h"

namespace audio {
namespace {

using AudioMixerTest = qx::testing::EngineTest;

TEST_F(AudioMixerTest, ExposedParametersStayWithinMinus80To0Decibels) {
    AudioMixer mixer("Mixer", {"Se", "Bgm", "Voice"}, {{"SeVol", -10.0f}, {"BgmVol", 6.0f}});
    float value = 1;
    ASSERT_TRUE(mixer.GetFloat("SeVol", value));
    EXPECT_EQ(value, -10.0f);
    ASSERT_TRUE(mixer.GetFloat("BgmVol", value));
    EXPECT_EQ(value, 0.0f);

    for (auto [set, kept] :
         std::vector<std::pair<float, float>>{{-40.0f, -40.0f}, {-95.0f, -80.0f}, {3.0f, 0.0f}}) {
        EXPECT_TRUE(mixer.SetFloat("SeVol", set));
        mixer.GetFloat("SeVol", value);
        EXPECT_EQ(value, kept) << set;
    }
}

TEST_F(AudioMixerTest, ANameThatIsNotExposedChangesNothing) {
    AudioMixer mixer("Mixer", {"Se"}, {{"SeVol", 0.0f}});
    EXPECT_FALSE(mixer.SetFloat("sevol", -20.0f));
    EXPECT_TRUE(LogContains("AudioMixer Mixer: no exposed parameter sevol"));
    float value = 5;
    EXPECT_FALSE(mixer.GetFloat("BgmVol", value));
    EXPECT_EQ(value, 5.0f);
}

TEST_F(AudioMixerTest, GroupsAreFoundByTheirExactName) {
    AudioMixer mixer("Mixer", {"Se", "Bgm", "Voice"}, {});
    ASSERT_EQ(mixer.groups().size(), 3u);
    EXPECT_EQ(mixer.FindGroup("Voice"), mixer.groups()[2]);
    EXPECT_EQ(mixer.FindGroup("voice"), nullptr);
}

}  // namespace
}  // namespace audio
