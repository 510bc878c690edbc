/*
 * Tests tables that map command ids to makers, with two tables sitting on the play engine's own
 * object as two independent contributors. Booting a chapter turns its rows into commands by asking
 * the makers, and playing it lets each test command write a line to the log. The tests therefore
 * read the log to see whose maker won, and entries must be added before `Play`, which boots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/CommandTable.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace scenario::testing {
namespace {

// Logs "<who> <Arg1>" and goes on.
class SaysCommand : public Command {
public:
    SaysCommand(const SheetRow& row, std::string who) : Command(row), who_(std::move(who)) {}
    void Run(PlayEngine&) override { engine::Debug::Log(who_ + " " + row_.ParseCellOptional("Arg1", "")); }

private:
    std::string who_;
};

CommandTable::Make Says(std::string who) {
    return [who = std::move(who)](const SheetRow& row, SettingData&) {
        // Each row gets its own copy of the name, so one maker can serve many rows.
        return std::make_unique<SaysCommand>(row, who);
    };
}

class CommandTableTest : public ScenarioEngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because `play` must exist before tables can be attached to
        // its object.
        ScenarioEngineTest::SetUp();
        story = play->gameObject().AddComponent<CommandTable>();
        feature = play->gameObject().AddComponent<CommandTable>();
    }
    void Play(const std::string& rows) {
        // The closing text row proves that playback got past the rows under test. One frame is
        // enough, since the test commands do not wait.
        Boot(Chapter("*Go\n" + rows + "Text\t\t\t\tend\n"));
        play->JumpScenario("Go");
        RunFrames(1);
    }
    CommandTable* story = nullptr;
    CommandTable* feature = nullptr;
};

TEST_F(CommandTableTest, EachTableMakesItsOwnIdsAndTheRestStayTheEnginesOrNobodys) {
    story->Add("Talk", Says("story"));
    feature->Add("Patrol", Says("feature"));
    Play("Talk\ta\nPatrol\tb\npatrol\tc\n");
    EXPECT_TRUE(LogContains("story a"));
    EXPECT_TRUE(LogContains("feature b"));
    // Ids are exact: the lower-case row is no one's, a row error, and the rest still plays.
    EXPECT_TRUE(LogContains("no command has the id \"patrol\""));
    EXPECT_FALSE(LogContains("feature c"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{":end"}));
    EXPECT_TRUE(feature->Has("Patrol"));
    EXPECT_FALSE(feature->Has("Talk"));
}

TEST_F(CommandTableTest, ALaterEntryReplacesAnEarlierOneAndAMakerOfNothingLeavesTheEarlierHandlers) {
    story->Add("Talk", Says("first"));
    story->Add("Talk", Says("second"));
    // This maker knows the id but returns null. That must count as no answer, so the story table's
    // command still runs.
    feature->Add("Talk", [](const SheetRow&, SettingData&) { return std::unique_ptr<Command>(); });
    Play("Talk\ta\n");
    EXPECT_TRUE(LogContains("second a"));
    EXPECT_FALSE(LogContains("first a"));
}

TEST_F(CommandTableTest, AGoneTableMakesNothingAtTheNextBoot) {
    feature->Add("Patrol", Says("feature"));
    Play("Patrol\tb\n");
    ASSERT_TRUE(LogContains("feature b"));
    engine::Destroy(feature);
    // The frame lets the requested destruction take effect before the next boot looks for tables.
    RunFrames(1);
    // The first run has already logged "feature b", which would otherwise fail the check below.
    ClearLog();
    Play("Patrol\tb\n");
    EXPECT_FALSE(LogContains("feature b"));
    EXPECT_TRUE(LogContains("no command has the id \"Patrol\""));
}

}  // namespace
}  // namespace scenario::testing
