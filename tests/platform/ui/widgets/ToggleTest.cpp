/*
 * Checks toggles that share a group: switching one on switches the other one off, and the last one
 * on stays unless the group allows otherwise. The fixture builds three tabs with Tab0 on, and each
 * listener logs its tab's name with "+" or "-". Tests change tabs by tap, by code or through the
 * group, then compare the log, the value stream and the group's active list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class ToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::Canvas& canvas = MakeCanvas("Tabs");
        group = canvas.gameObject().AddComponent<ui::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            ui::Image& image = MakeImage(name, canvas, {static_cast<float>(i) * 200, 0, 200, 100});
            ui::Toggle* toggle = image.gameObject().AddComponent<ui::Toggle>();
            toggle->SetIsOn(i == 0);
            toggle->SetGroup(group);
            // Added after the initial state and the group are set, so setup leaves no entries in
            // the log. The name is captured by value because it lives for one loop pass.
            toggle->onValueChanged().AddListener(
                [this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
            tabs.push_back(toggle);
        }
    }

    ui::ToggleGroup* group = nullptr;
    std::vector<ui::Toggle*> tabs;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheOthersOffFirstAndTheLastOneOnStays) {
    EXPECT_TRUE(events->Tap(tabs[2]->gameObject()).reached());
    // The old tab reports off before the new one reports on.
    EXPECT_THAT(changes, ElementsAre("Tab0-", "Tab2+"));
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(tabs[2]));

    changes.clear();
    events->Tap(tabs[2]->gameObject());
    // Neither a tap nor code can switch off the group's last active tab, and the refused attempts
    // notify no listener.
    tabs[2]->SetIsOn(false);
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_TRUE(changes.empty());

    group->SetAllowSwitchOff(true);
    events->Tap(tabs[2]->gameObject());
    EXPECT_THAT(changes, ElementsAre("Tab2-"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, TheValueStreamStartsWithTheCurrentValueAndFollowsEveryChange) {
    std::vector<bool> seen;
    auto subscription = tabs[1]->OnValueChangedAsObservable().Subscribe([&](bool on) { seen.push_back(on); });
    tabs[1]->SetIsOn(true);
    tabs[0]->SetIsOn(true);
    tabs[1]->SetIsOnWithoutNotify(true);  // switches Tab0 off silently
    // False is the value at subscription, true comes from Tab1 going on, and false from Tab0
    // replacing it. The silent switch adds nothing.
    EXPECT_THAT(seen, ElementsAre(false, true, false));
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(tabs[1]));

    // Taking off the run-time listeners silences the stream and keeps none of the code's handling.
    tabs[1]->onValueChanged().RemoveAllListeners();
    // Tab1 goes off here, which would have been a fourth entry.
    tabs[0]->SetIsOn(true);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresFingersAndClearingSwitchesEveryMemberOff) {
    tabs[1]->SetInteractable(false);
    EXPECT_EQ(events->Tap(tabs[1]->gameObject()).outcome, ui::TapOutcome::NotInteractable);
    EXPECT_FALSE(tabs[1]->isOn());
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    // Clearing works without SetAllowSwitchOff, and only Tab0 reports because the other tabs were
    // already off.
    EXPECT_THAT(changes, ElementsAre("Tab0-"));
}

}  // namespace
}  // namespace qx::testing
