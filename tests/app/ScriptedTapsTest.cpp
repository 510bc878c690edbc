#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptedTaps.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::client {
namespace {

constexpr int kSettle = ScriptedTaps::SettleFrames;

class ScriptedTapsTest : public qx::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::Canvas& canvas = MakeCanvas("Below", 0);
        button = &MakeButton("OkButton", canvas, {100, 100, 200, 100});
        button->onClick().AddListener([this] { ++clicks; });
        ui::Canvas& upper = MakeCanvas("Upper", 10);
        cover = &MakeImage("Cover", upper, {0, 0, 1080, 1920}).gameObject();
        cover->SetActive(false);
    }

    // Asks once a frame, as a road does, until a tap or `calls` calls; the call that tapped, or 0.
    int AskUntilTapped(int calls) {
        for (int call = 1; call <= calls; ++call) {
            if (taps.TryTap("OkButton")) return call;
        }
        return 0;
    }

    std::vector<std::string> trace;
    ScriptedTaps taps{[this](const std::string& line) { trace.push_back(line); }};
    ui::Button* button = nullptr;
    engine::GameObject* cover = nullptr;
    int clicks = 0;
};

TEST_F(ScriptedTapsTest, AButtonInSightIsTappedOnceItHasTakenTapsForTheSettlingCalls) {
    EXPECT_EQ(AskUntilTapped(kSettle * 3), kSettle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"TAP OkButton: reached 'OkButton'"}));
    // Each object is tapped once: a second ask finds nothing left of the name.
    EXPECT_EQ(AskUntilTapped(kSettle * 3), 0);
    EXPECT_EQ(taps.LastRefusal(), "none exists");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedTapsTest, ACoveredButtonWaitsAndSettlesAfreshOnceTheCoverGoes) {
    cover->SetActive(true);
    EXPECT_EQ(AskUntilTapped(kSettle * 5), 0);
    EXPECT_EQ(taps.LastRefusal(), "blocked by 'Cover'");
    cover->SetActive(false);
    // Seen again within the widest gap between probes, then settled from there, never sooner.
    const int tapped = AskUntilTapped(kSettle * 5);
    EXPECT_GE(tapped, kSettle);
    EXPECT_LT(tapped, kSettle + ScriptedTaps::MaxProbeGap);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedTapsTest, AButtonCoveredWhenItsSettlingEndsIsNotTapped) {
    ASSERT_EQ(AskUntilTapped(kSettle - 1), 0);
    EXPECT_EQ(taps.LastRefusal(), "shown, not yet settled");
    cover->SetActive(true);
    EXPECT_EQ(AskUntilTapped(kSettle * 2), 0);
    EXPECT_EQ(clicks, 0);
    cover->SetActive(false);
    EXPECT_GE(AskUntilTapped(kSettle * 5), kSettle);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qx::client
