/*
 * Checks text entry in an input field: length counting, the character limit, per-unit validation
 * and the change and end-edit streams. The fixture adds the field to an image on a canvas, and
 * tests drive it with SetText, which sets the whole text, or Type, which enters it unit by unit
 * and returns how many units were accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = MakeImage("Name", MakeCanvas("Canvas"), {0, 0, 400, 100})
                    .gameObject()
                    .AddComponent<ui::InputField>();
    }

    ui::InputField* field = nullptr;
};

TEST_F(InputFieldTest, LengthsCountUtf16UnitsAndCharactersBeyondTheBasicPlaneCountTwo) {
    struct Case {
        const char* text;
        int units;
    };
    // Lengths are in UTF-16 units: "a😀" is one unit plus a surrogate pair, so 3.
    for (const Case& c : {Case{"abc", 3}, Case{"名前", 2}, Case{"a😀", 3}, Case{"", 0}}) {
        field->SetText(c.text);
        EXPECT_EQ(field->textLength(), c.units) << c.text;
        EXPECT_EQ(field->text(), c.text);
    }
    field->SetCharacterLimit(2);
    field->SetText("a😀");  // the limit cuts the pair in half
    EXPECT_EQ(field->textLength(), 2);
    // The "a" and the first half of the pair fit in 2 units; the lone half reads back in UTF-8 as
    // U+FFFD, bytes EF BF BD.
    EXPECT_EQ(field->text(), "a\xEF\xBF\xBD");
}

TEST_F(InputFieldTest, TheValidatorSeesEachTypedUnitAndCanRefuseIt) {
    std::vector<std::string> values;
    auto subscription =
        field->OnValueChangedAsObservable().Subscribe([&](const std::string& t) { values.push_back(t); });
    std::vector<int> indices;
    field->SetOnValidateInput([&](const std::string&, std::int32_t index, char16_t added) -> char16_t {
        indices.push_back(index);
        const bool surrogate = added >= 0xD800 && added <= 0xDFFF;
        // Returning 0 refuses the unit.
        return surrogate || added == u'x' ? 0 : added;
    });
    EXPECT_EQ(field->Type("ax😀b"), 2);
    EXPECT_EQ(field->text(), "ab");
    // The five units are a, x, two surrogates and b. Accepting "a" moves the index from 0 to 1;
    // the three refused units leave it there for "b".
    EXPECT_THAT(indices, ElementsAre(0, 1, 1, 1, 1));
    // The leading empty string is the value held at subscription.
    EXPECT_THAT(values, ElementsAre("", "a", "ab"));
}

TEST_F(InputFieldTest, TypingStopsAtTheLimitAndNeedsAnOperableField) {
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->Type("abcdef"), 3);
    EXPECT_EQ(field->text(), "abc");
    field->SetText("");
    field->SetInteractable(false);
    EXPECT_EQ(field->Type("abc"), 0);
    EXPECT_EQ(field->text(), "");

    std::vector<std::string> ended;
    auto subscription =
        field->OnEndEditAsObservable().Subscribe([&](const std::string& t) { ended.push_back(t); });
    // Zero lifts the limit, so the four units of "done" fit where 3 was the maximum before.
    field->SetCharacterLimit(0);
    field->SetTextWithoutNotify("done");
    field->EndEdit();
    EXPECT_THAT(ended, ElementsAre("done"));
}

}  // namespace
}  // namespace qx::testing
