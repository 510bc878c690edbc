/*
 * Runs "SelvoraHeartGauge" rows through a real scenario engine and checks what they do to the
 * heart gauge, to touch input and to the flow of the scenario. A test parses a small sheet, boots
 * it, writes parameters such as Point and Love, and then jumps to the label "Go", so the row finds
 * the values when it runs. Whether a row holds the scenario is read from two sides:
 * IsWaitingCustomInput, and the line "after" that follows the row. The gauge, the event system and
 * the engine come from the fixture, so a test sets the gauge's starting state before it plays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/shared/PrefKey.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/game/story/gauge/HeartGaugeFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

// The heart gauge of the gauge tests, hidden, given to the game's registrar on a scenario engine;
// character 1 stands on step 2 at 70 contribution (of 40..100) and 45 affection (of 20..120).
class SelvoraHeartGaugeCommandTest : public Ui::Testing::HeartGaugeTest {
protected:
    void SetUp() override {
        HeartGaugeTest::SetUp();
        Show(2, 70, 45);
        // Clearing the character by force and emptying the bar leaves a known blank gauge: a fill
        // of 0.5 seen later, (70 - 40) / 60, has to be drawn again after this point.
        gauge->CharacterProperty.SetValueAndForceNotify(nullptr);
        point.fill->SetFillAmount(0);
        gauge->gameObject().SetActive(false);
        // The command turns touch input off through this component while the gauges animate; its
        // enabled flag is what the tests watch.
        events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        play = engines.AddComponent<scenario::PlayEngine>();
        engines.AddComponent<CustomCommandManager>()->_selvoraHeartGauge = &gauge->gameObject();
    }

    // One gauge row, then a line shown once the row lets the scenario go on.
    void Play(const std::string& arg1, const std::string& text = "") {
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
            "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tText\tPageCtrl\n*Go\nSelvoraHeartGauge\t" + arg1 + "\t" +
            text + "\t\nText\t\tafter\tNext\n")));
        play->BootFromExportData(scenarios, "");
        RunFrames(1);
        // Written after the boot and before the jump, so they are in place when the row runs.
        // ActionCount 2 is the number that "CountUp" marks and stores.
        play->GetParam().SetParameterInt("Point", 30);
        play->GetParam().SetParameterInt("Love", 10);
        play->GetParam().SetParameterInt("ActionCount", 2);
        play->JumpScenario("Go");
        RunFrames(1);
    }
    // Searches the engine's whole record, so a line counts as shown even when other events follow
    // it.
    bool LineShown() const {
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Text && e.Text == "after") return true;
        return false;
    }

    ui::EventSystem* events = nullptr;
    scenario::PlayEngine* play = nullptr;
};

// One Arg1 value with the effects expected of it. The flags are independent; a row that must do
// nothing has the three of them false.
struct ArgCase {
    const char* arg1;
    const char* text;
    bool opens;       // the gauge shows character 1 at once
    bool animates;    // the gauges animate, with touch input off meanwhile
    bool countsUp;    // marks 2 used and stores 2
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case with it; without
// it the struct would appear as raw bytes.
void PrintTo(const ArgCase& c, std::ostream* out) { *out << '"' << c.arg1 << "\" text \"" << c.text << '"'; }

class HeartGaugeArgTest : public SelvoraHeartGaugeCommandTest, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(HeartGaugeArgTest, OnlyUpdateWithoutTextHoldsTheScenario) {
    const ArgCase& c = GetParam();
    // Setting the character may fill the bar, so the bar is emptied again afterwards: a fill of
    // 0.5 then comes from the row and not from this preparation.
    gauge->CharacterProperty.SetValueAndForceNotify(Utility::NuvelaData::SelectedUserCharacterData());
    point.fill->SetFillAmount(0);
    Play(c.arg1, c.text);
    // The line is there one frame after the jump, so the row held nothing. The "Update" case owes
    // this to its text, since its gauges are still animating at this moment.
    EXPECT_TRUE(LineShown());
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(gauge->gameObject().activeSelf(), c.opens);
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), c.opens ? 0.5f : 0.0f);
    EXPECT_EQ(events->enabled(), !c.animates);
    EXPECT_EQ(counter->ActionCountProperty.Value(), c.countsUp ? 2 : 0);
    // In the other cases the key must be absent, so a row that stored a count of 0 by mistake
    // would fail here as well.
    EXPECT_EQ(engine::PlayerPrefs::HasKey(Settings::PrefKey::ActionCount), c.countsUp);
    if (c.countsUp) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Settings::PrefKey::ActionCount), 2);
    }
}

// An empty Arg1 acts as "Open", while the lower-case "update" does nothing: the match is
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(Arg1, HeartGaugeArgTest,
                         ::testing::Values(ArgCase{"Open", "", true, false, false},
                                           ArgCase{"", "", true, false, false},
                                           ArgCase{"Update", "a line", false, true, false},
                                           ArgCase{"CountUp", "", false, false, true},
                                           ArgCase{"Reset", "", false, false, false},
                                           ArgCase{"update", "", false, false, false}));

TEST_F(SelvoraHeartGaugeCommandTest, UpdateWithLoveAtTheSmallestNumberAnimatesContributionAloneWithInputOff) {
    gauge->gameObject().SetActive(true);
    gauge->CharacterProperty.SetValueAndForceNotify(Utility::NuvelaData::SelectedUserCharacterData());
    auto scenarios = std::make_shared<scenario::ImportedScenarios>();
    scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
        "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tText\tPageCtrl\n*Go\nSelvoraHeartGauge\tUpdate\t\t\n"
        "Text\t\tafter\tNext\n")));
    play->BootFromExportData(scenarios, "");
    RunFrames(1);
    play->GetParam().SetParameterInt("Point", 30);
    // NoDelta marks a gauge that must not animate. Contribution goes from 70 by 30 to 100, the top
    // of its range, while affection stays at 45 and fills (45 - 20) / 100 = 0.25 of its bar.
    play->GetParam().SetParameterInt("Love", Ui::SelvoraHeartGauge::NoDelta);
    play->JumpScenario("Go");
    RunFrames(1);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_FALSE(events->enabled());
    EXPECT_EQ(ui::EventSystem::current(), nullptr);
    RunFrames(1);
    EXPECT_TRUE(InState(point, "Get"));
    EXPECT_TRUE(InState(love, "Normal"));

    int frames = 0;
    // Input must be off in each frame before the line appears. The bound of 400 frames keeps a
    // wait that does not end from hanging the test.
    while (!LineShown() && frames < 400) {
        EXPECT_FALSE(events->enabled());
        RunFrames(1);
        ++frames;
    }
    ASSERT_TRUE(LineShown());
    // 2.09 s at 60 frames a second is 125.4, so 126 whole frames; the 2 added here are the frames
    // run between the jump and the loop.
    EXPECT_GE(frames + 2, 126);  // the contribution fill ends 2.09 s after the row ran
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(point.text->text(), "MAX");
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 100);
    EXPECT_EQ(gauge->_baseFavorabilityRating, 45);
    EXPECT_FLOAT_EQ(love.fill->fillAmount(), 0.25f);
}

// A stream that yields while the row runs falls before the wait begins: the wait still ends.
TEST_F(SelvoraHeartGaugeCommandTest, UpdateWithNothingToAnimateEndsItsWaitWithInputOnAgain) {
    // A state in which an "Update" row has no animation to wait for: no delta, no character or no
    // gauge.
    struct Case {
        const char* name;
        bool placed;  // the registrar holds the gauge
        bool shown;   // the gauge shows character 1
        std::int32_t point;
        std::int32_t love;
    };
    const Case cases[] = {
        {"both deltas the smallest number", true, true, Ui::SelvoraHeartGauge::NoDelta, Ui::SelvoraHeartGauge::NoDelta},
        {"no character shown", true, false, 30, 10},
        {"no gauge placed", false, true, 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each case, because the cases share one registrar and the last of them
        // takes the gauge away.
        play->gameObject().GetComponent<CustomCommandManager>()->_selvoraHeartGauge =
            c.placed ? &gauge->gameObject() : nullptr;
        gauge->gameObject().SetActive(true);
        gauge->CharacterProperty.SetValueAndForceNotify(c.shown ? Utility::NuvelaData::SelectedUserCharacterData() : nullptr);
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
            "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tText\tPageCtrl\n*Go\nSelvoraHeartGauge\tUpdate\t\t\n"
            "Text\t\tafter\tNext\n")));
        play->BootFromExportData(scenarios, "");
        RunFrames(1);
        play->GetParam().SetParameterInt("Point", c.point);
        play->GetParam().SetParameterInt("Love", c.love);
        play->JumpScenario("Go");
        // Three frames are far fewer than the 126 of a real fill, so the wait ends for lack of
        // work and not because an animation ran out.
        RunFrames(3);
        EXPECT_TRUE(LineShown());
        EXPECT_FALSE(play->IsWaitingCustomInput());
        EXPECT_TRUE(events->enabled());
    }
}

// An "Update" row with text holds nothing; when its gauges are done the scenario waits on a later
// row (here a character row with no avatar, which gives up after 5 s), whose wait it must not end.
// The character row names its speaker: a row whose run step throws ends its wait at once.
TEST_F(SelvoraHeartGaugeCommandTest, AnUpdateRowWithTextLeavesTheWaitOfALaterRowAlone) {
    gauge->gameObject().SetActive(true);
    gauge->CharacterProperty.SetValueAndForceNotify(Utility::NuvelaData::SelectedUserCharacterData());
    auto scenarios = std::make_shared<scenario::ImportedScenarios>();
    scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
        "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tText\tPageCtrl\n*Go\nSelvoraHeartGauge\tUpdate\ta line\tNext\n"
        "Selvora\tmito\t\t\nText\t\tafter\tNext\n")));
    play->BootFromExportData(scenarios, "");
    RunFrames(1);
    play->GetParam().SetParameterInt("Point", 10);
    play->GetParam().SetParameterInt("Love", 10);
    play->JumpScenario("Go");
    // At 3 s the fills are over but the 5 s search of the character row is not, which tells the
    // two waits apart. The 2.5 s run further down bring the total to 5.5 s, past the give-up.
    // Contribution ends at 70 + 10 = 80.
    RunFor(3);
    EXPECT_TRUE(events->enabled()) << "the gauges are done";
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 80);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_FALSE(LineShown()) << "the character row's wait ended with the gauges";
    RunFor(2.5);
    EXPECT_TRUE(LineShown());
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
