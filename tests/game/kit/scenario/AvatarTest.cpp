/*
 * Runs the eye-blink and lip-sync components on a bare model and judges them by what reaches its
 * blend shapes. MakeAvatar stores the proxy that Weight and the tests read, so it has to run
 * before either. The fixture then advances the frames, and the proxy's write log gives both the
 * weights and the frames they were set in.
 */
#include <gtest/gtest.h>

#include "game/kit/scenario/AvatarEyeBlink.h"
#include "game/kit/scenario/AvatarLipSync.h"
#include "platform/avatar/AvatarMeta.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using avatar::BlendShapePreset;

class AvatarTest : public scenario::testing::ScenarioEngineTest {
protected:
    engine::GameObject& MakeAvatar(const std::string& title) {
        engine::GameObject& object = engine::GameObject::Create("Model");
        proxy = object.AddComponent<avatar::BlendShapeProxy>();
        for (auto p : {BlendShapePreset::Blink, BlendShapePreset::A, BlendShapePreset::I, BlendShapePreset::U,
                       BlendShapePreset::E, BlendShapePreset::O})
            proxy->AddClip(p);
        object.AddComponent<avatar::AvatarMeta>()->Title = title;
        return object;
    }
    float Weight(BlendShapePreset p) const { return proxy->GetValue(avatar::ShapeKey::FromPreset(p)); }
    avatar::BlendShapeProxy* proxy = nullptr;
};

TEST_F(AvatarTest, ABlinkHeldByTheLockHappensWithinASecondOfItsRelease) {
    engine::GameObject& model = MakeAvatar("Aki");
    auto* blink = model.AddComponent<AvatarEyeBlink>();
    blink->IntervalMin = blink->IntervalMax = 0.5f;
    blink->RandomDoubleEyeBlink = 0;
    blink->IsLockEyeBlinking = true;
    // Three seconds is six times the 0.5 s interval, so an empty log shows the lock at work and
    // not a blink still to come.
    RunFor(3);
    EXPECT_TRUE(proxy->Writes().empty());
    blink->IsLockEyeBlinking = false;
    // Only one blink may fit in this span: one write raises Blink to 0.75 and the second returns
    // it to 0.
    RunFor(1.01);
    ASSERT_EQ(proxy->Writes().size(), 2u);
    EXPECT_FLOAT_EQ(proxy->Writes()[0].Weight, 0.75f);
    EXPECT_EQ(proxy->Writes()[1].Frame - proxy->Writes()[0].Frame, 3);  // 0.05 s
    EXPECT_FLOAT_EQ(Weight(BlendShapePreset::Blink), 0);
}

TEST_F(AvatarTest, LipSyncCyclesTheMouthTableForItsOwnOrTheSelectedLabelAndStopsAtZero) {
    engine::GameObject& model = MakeAvatar("Aki");
    model.AddComponent<AvatarLipSync>();
    Boot(Chapter("*Other\nText\tMio\t\t\tA line long enough to type for a second\n"
                 "*Own\nText\tレイヤー\t\t\tA line long enough to type for a second or so\n"));
    RunFrames(1);
    EXPECT_EQ(model.name(), "Aki");

    // Neither speaker is the model's title, Aki: a line by Mio leaves the mouth untouched, while
    // one by レイヤー moves it.
    play->JumpScenario("Other");
    RunFrames(10);
    EXPECT_TRUE(proxy->Writes().empty());

    play->JumpScenario("Own");
    RunFrames(2);  // the line starts in the engine's late step; the mouth the frame after
    ASSERT_FALSE(proxy->Writes().empty());
    EXPECT_FLOAT_EQ(Weight(BlendShapePreset::A), 0.5f);
    EXPECT_FLOAT_EQ(Weight(BlendShapePreset::E), 0.4f);
    const std::int64_t start = proxy->Writes().front().Frame;
    RunFor(0.35);
    // 0.35 s later the next cycle's first shape is on.
    EXPECT_FLOAT_EQ(Weight(BlendShapePreset::A), 0.2f);
    // At 60 frames a second 0.35 s is 21 frames, so the latest write falls exactly on the start of
    // the new cycle.
    EXPECT_EQ(proxy->Writes().back().Frame - start, 21);

    events->Tap(*inputObject);  // the line is typed out: lip sync stops
    RunFrames(1);
    // The tap can cut the cycle with a shape still raised, so all five must read zero.
    for (auto p : {BlendShapePreset::A, BlendShapePreset::I, BlendShapePreset::U, BlendShapePreset::E, BlendShapePreset::O})
        EXPECT_FLOAT_EQ(Weight(p), 0) << avatar::PresetName(p);
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
