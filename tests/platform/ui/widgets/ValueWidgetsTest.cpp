/*
 * Checks that sliders and dropdowns hold their values within range and report only real changes,
 * and that layer names map to indices and mask bits. Widget tests create a bare object with Make,
 * subscribe to its value stream, whose first entry is the current value, and compare the sequence
 * seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class ValueWidgetsTest : public UiTest {
protected:
    template <class W>
    W& Make() {
        return *engine::GameObject::Create("Widget").AddComponent<W>();
    }
};

TEST_F(ValueWidgetsTest, ASliderKeepsItsValueInRangeAndRoundsWholeNumbers) {
    auto& slider = Make<ui::Slider>();
    slider.SetMaxValue(10);
    std::vector<float> seen;
    auto s = slider.OnValueChangedAsObservable().Subscribe([&](float v) { seen.push_back(v); });
    slider.SetValue(12);
    slider.SetValue(-3);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    slider.SetValue(3.4f);  // rounds to the value it has: no change
    // After the initial 0, 12 is clamped to 10, -3 to 0, and 2.6 rounds to 3.
    EXPECT_THAT(seen, ElementsAre(0, 10, 0, 3));
    // 3 within the range 0 to 10 gives 0.3.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);
    slider.SetMaxValue(2);  // a narrower range pulls the value in and says so
    EXPECT_THAT(seen, ElementsAre(0, 10, 0, 3, 2));
}

TEST_F(ValueWidgetsTest, ADropDownValueStaysAmongItsOptions) {
    auto& dropdown = Make<ui::Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"Boot", "Title", "Home"});
    std::vector<int> seen;
    auto s = dropdown.OnValueChangedAsObservable().Subscribe([&](int v) { seen.push_back(v); });
    dropdown.SetValue(5);
    EXPECT_EQ(dropdown.captionText(), "Home");
    dropdown.SetValueWithoutNotify(1);
    dropdown.SetValue(-1);
    // With three options, 5 is clamped to index 2 and -1 to index 0; the silent move to 1 does not
    // appear.
    EXPECT_THAT(seen, ElementsAre(0, 2, 0));
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.captionText(), "");
}

TEST_F(ValueWidgetsTest, LayerNamesResolveBuiltInAndUserLayers) {
    EXPECT_EQ(ui::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(ui::LayerMask::NameToLayer("NoSuchLayer"), -1);
    // Layer 5 is the built-in "UI" layer and refuses a new name, while the user layer 9 accepts
    // one.
    EXPECT_FALSE(ui::LayerMask::SetLayerName(5, "Mine"));
    EXPECT_TRUE(ui::LayerMask::SetLayerName(9, "Popup"));
    EXPECT_EQ(ui::LayerMask::NameToLayer("Popup"), 9);
    // A name without a layer adds no bit, so the mask is 32 + 512 = 544.
    EXPECT_EQ(ui::LayerMask::GetMask("UI", "Popup", "NoSuchLayer"), (1 << 5) | (1 << 9));
}

}  // namespace
}  // namespace qx::testing
