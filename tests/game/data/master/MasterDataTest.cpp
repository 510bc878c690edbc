/*
 * Checks how one master document becomes forty typed tables, first with small handmade documents
 * and then with the sample file. The helpers take the keys and their order from MasterData itself,
 * so the built documents follow the class without a second list of names. Sizes separates an
 * absent table from an empty one, which is the difference between a root that could not be read
 * and a table that was merely missing. Defect is stricter than the reading and names the first
 * table that was no list. The sample tests then require whole rows and resolve the ids that lead
 * from one table to another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"
#include "game/data/shared/AppSettings.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

// The 40 tables with their document keys, in the order they are read.
template <typename Visit>
void ForEachTable(const MasterData& m, Visit visit) {
    // Drops the second text that MasterData passes along. The visitor has to be generic, since the
    // tables hold different row types.
    m.ForEachTable([&](std::string_view key, std::string_view, const auto& table) { visit(key, table); });
}

std::vector<std::string> TableKeys() {
    std::vector<std::string> keys;
    // A MasterData that has read nothing is enough here: absent tables are visited with their keys
    // too.
    ForEachTable(MasterData(), [&](std::string_view key, const auto&) { keys.emplace_back(key); });
    return keys;
}

// Per table: absent (-1) or its row count.
std::vector<long> Sizes(const MasterData& m) {
    std::vector<long> sizes;
    ForEachTable(m, [&](std::string_view, const auto& table) {
        sizes.push_back(table ? static_cast<long>(table->size()) : -1L);
    });
    return sizes;
}

// Gives every table the same value. `extra` is a run of bare members without a trailing comma: the
// text is then longer than the opening brace, so the first table is written with a leading comma.
// Without `extra` the length is 1 and the first table gets none.
std::string Document(const std::string& tableValue, const std::string& extra = "") {
    std::string text = "{" + extra;
    for (const std::string& key : TableKeys()) {
        text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + tableValue;
    }
    return text + "}";
}

class MasterDataTest : public qx::testing::EngineTest {};

TEST_F(MasterDataTest, HasFortyDistinctTablesAndStartsWithAllAbsent) {
    const std::vector<std::string> keys = TableKeys();
    EXPECT_EQ(keys.size(), 40u);
    // A set drops repeats, so 40 here as well means that no two tables share a document key.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 40u);
    EXPECT_EQ(Sizes(MasterData()), std::vector<long>(40, -1));
}

// A table key that is missing or null gives an empty table: reading it as one absent row would
// leave an all-default row with id 0 that lookups by 0 then match. A scalar is logged and empty too.
TEST_F(MasterDataTest, MissingNullOrScalarTablesAreEmpty) {
    struct Case {
        const char* name;
        std::string document;
        std::size_t logLines;
    };
    // The log counts separate silence from complaint: forty scalars give 40 lines and a single
    // text gives 1, while missing, null and empty tables give none. In the last case the row sits
    // under a key that is not read for login bonuses, so it is passed over quietly and every size
    // stays 0.
    const std::vector<Case> cases{
        {"all empty arrays", Document("[]"), 0},
        {"all keys missing", "{}", 0},
        {"all null", Document("null"), 0},
        {"all scalars", Document("5"), 40},
        {"one text scalar", R"({"Items":"none"})", 1},
        {"login bonus under its property name",
         R"({"LoginBonuses":[{"ID":1,"Name":"x","LoginBonusTypeID":1}]})", 0},
    };
    for (const Case& c : cases) {
        // The log carries over between cases, so the 40 lines of the scalar case would otherwise
        // be counted again in the next one.
        ClearLog();
        const MasterData m(JsonNode::Parse(c.document));
        EXPECT_EQ(Sizes(m), std::vector<long>(40, 0)) << c.name;
        EXPECT_EQ(LogLines().size(), c.logLines) << c.name;
    }
}

TEST_F(MasterDataTest, AnObjectTableGivesOneRowPerMember) {
    // The member names "a" and "b" are dropped and their values become rows in order, so index 1
    // is the row with ID 2. The reading accepts this shape, but Defect still reports a table sent
    // as an object, as a later test shows.
    const MasterData m(JsonNode::Parse(
        R"({"TalkPoints":{"a":{"ID":1,"CharacterPoint":5},"b":{"ID":2,"CharacterPoint":6}}})"));
    ASSERT_TRUE(m.TalkPoints());
    ASSERT_EQ(m.TalkPoints()->size(), 2u);
    EXPECT_EQ((*m.TalkPoints())[1].ID(), 2);
    EXPECT_TRUE(LogLines().empty());
}

// Every table an empty list, but `key`, which holds `value` (left out when the value is empty).
std::string DocumentWith(const std::string& key, const std::string& value) {
    std::string text = "{";
    for (const std::string& table : TableKeys()) {
        // Leaving the key out entirely is what makes a table missing rather than null. The comma
        // depends on the text length and not on the position, so the document stays well formed
        // even if the first table is the one skipped.
        if (table == key && value.empty()) continue;
        text += (text.size() > 1 ? ",\"" : "\"") + table + "\":" + (table == key ? value : "[]");
    }
    return text + "}";
}

// The reading above stays as it is for whoever builds a master; the defect tells an answer's
// reader that a table was lost, so that it refuses the master whole.
TEST_F(MasterDataTest, TheFirstTableThatIsNoListIsTheMastersDefect) {
    const std::vector<std::string> keys = TableKeys();
    // Twenty sound tables come before this one, so its defect is found only if the search goes
    // past the first table.
    const std::string middle = keys[20];
    // Where many tables are bad, the first in reading order is named, so "all null" reports
    // keys[0] alone. An empty text means that there is no defect, and additional members such as
    // Result do not count as one. A root that is no object has a message of its own, as there is
    // no table to blame.
    const struct {
        const char* name;
        std::string document;
        std::string defect;
    } cases[] = {
        {"every table a list", Document("[]"), ""},
        {"the sample shape with extra members", Document("[]", R"("Result":{"Status":"Success"})"), ""},
        {"all keys missing", "{}", "master table " + keys[0] + " is missing"},
        {"all null", Document("null"), "master table " + keys[0] + " is null"},
        {"one missing", DocumentWith(middle, ""), "master table " + middle + " is missing"},
        {"one null", DocumentWith(middle, "null"), "master table " + middle + " is null"},
        {"one text", DocumentWith(middle, "\"none\""), "master table " + middle + " is not a list: String"},
        {"one number", DocumentWith(middle, "5"), "master table " + middle + " is not a list: Int64"},
        {"one object", DocumentWith(middle, R"({"a":{"ID":1}})"),
         "master table " + middle + " is not a list: Dictionary<String,Object>"},
        {"a root that is no object", "[1]", "the master document could not be read"},
    };
    for (const auto& c : cases) EXPECT_EQ(MasterData(JsonNode::Parse(c.document)).Defect(), c.defect) << c.name;
    // A master that has read nothing must not pass for a sound one, so its defect is not empty.
    EXPECT_EQ(MasterData().Defect(), "never read");
}

TEST_F(MasterDataTest, ARootThatIsNotAnObjectLeavesEveryTableAbsent) {
    // The last text is not JSON at all; it has to end the same way as valid JSON of the wrong
    // shape.
    for (const char* root : {"[1,2]", "7", "\"text\"", "not json"}) {
        ClearLog();
        const MasterData m(JsonNode::Parse(root));
        // Here the sizes are -1 and not 0: without a readable root the tables are not even set to
        // empty lists.
        EXPECT_EQ(Sizes(m), std::vector<long>(40, -1)) << root;
        ASSERT_EQ(LogLines().size(), 1u) << root;
    }
    ClearLog();
    const MasterData fromArray(JsonNode::Parse("[]"));
    ASSERT_EQ(LogLines().size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a prefix test. The rest
    // of the message is left open and is printed on failure.
    EXPECT_EQ(LogLines()[0].Text.rfind("Object is not IDictionary : ", 0), 0u) << LogLines()[0].Text;
}

TEST_F(MasterDataTest, ABadRowStaysInItsTableAndTheLaterTablesAreRead) {
    const MasterData m(JsonNode::Parse(R"({
        "Items": [{"ID": 1, "Name": "a", "ImageID": "i"}, {"ID": 2, "Name": "b", "ImageID": "j", "ItemTypeID": 1,
                  "Value": 1, "Dia": 0, "Money": 0, "UpPoint": 0, "Description": "d", "ShopFlg": 0}],
        "StillVoiceSettings": [{"ID": 9, "CategoryID": 4}],
        "Result": {"Status": "Success"}})"));
    ASSERT_TRUE(m.Items());
    ASSERT_EQ(m.Items()->size(), 2u);
    EXPECT_EQ((*m.Items())[0].ID(), 1);
    EXPECT_EQ((*m.Items())[0].Name(), "a");
    // The first item has no ItemTypeID, so its reading stops there: ID and Name are kept and this
    // number stays 0. The second item is read afresh and completes.
    EXPECT_EQ((*m.Items())[0].ItemTypeID(), 0);
    EXPECT_FALSE((*m.Items())[0].IsReadCompleted());
    EXPECT_TRUE((*m.Items())[1].IsReadCompleted());
    ASSERT_TRUE(m.StillVoiceSettings());
    ASSERT_EQ(m.StillVoiceSettings()->size(), 1u);
    EXPECT_EQ((*m.StillVoiceSettings())[0].CategoryID(), 4);
    // The single line belongs to the short item row. The 38 tables left out of the document and
    // the Result member add none.
    EXPECT_EQ(LogLines().size(), 1u);
}

// The generated sample document, which the other tests, the benchmark and the stand-in server use.
class SampleMasterTest : public qx::testing::EngineTest {
protected:
    static const std::string& DocumentText() {
        // The file is read on the first call only, and later calls share the text. A file that
        // cannot be opened gives an empty text, which the first test below asserts against and
        // names the path.
        static const std::string text = [] {
            std::ifstream in(QX_SAMPLE_MASTER_JSON, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            return content.str();
        }();
        return text;
    }
};

TEST_F(SampleMasterTest, ListsTheFortyTablesInReadingOrderAndReadsEveryRowWhole) {
    ASSERT_FALSE(DocumentText().empty()) << QX_SAMPLE_MASTER_JSON;
    const JsonNode root = JsonNode::Parse(DocumentText());
    const auto members = root.Get<std::optional<JsonNode::Dictionary>>();
    ASSERT_TRUE(members);
    std::vector<std::string> keys;
    for (const auto& member : *members) {
        // Result is the answer's envelope and not a table. The remaining keys are compared in
        // order, so a table that moved within the sample fails even when all forty are there.
        if (member.first != "Result") keys.push_back(member.first);
    }
    EXPECT_EQ(keys, TableKeys());

    const MasterData m(root);
    EXPECT_TRUE(LogLines().empty());
    ForEachTable(m, [&](std::string_view key, const auto& table) {
        // A failed ASSERT leaves only this lambda, so the remaining tables are still visited and
        // reported.
        ASSERT_TRUE(table) << key;
        const JsonNode rows = root[key];
        ASSERT_EQ(static_cast<int>(table->size()), rows.Count()) << key;
        EXPECT_GT(table->size(), 0u) << key;
        for (std::size_t i = 0; i < table->size(); ++i) {
            const auto& row = (*table)[i];
            EXPECT_TRUE(row.IsReadCompleted()) << key << " row " << i;
            // Row types without an ID getter skip this check at compile time. For the others, row
            // i must carry the ID of element i in the document, which would reveal a dropped or
            // shifted row.
            if constexpr (requires { row.ID(); }) {
                EXPECT_EQ(row.ID(), rows[static_cast<int>(i)]["ID"].template Get<std::int64_t>())
                    << key << " row " << i;
            }
        }
    });
    // These are lower bounds, so the sample may grow without a change here, but one that shrinks
    // too far fails.
    EXPECT_GE(m.Episodes()->size(), 500u);
    EXPECT_GE(m.StaffLimitItems()->size(), 500u);
    EXPECT_GE(m.StaffLevels()->size(), 500u);
    EXPECT_GE(m.Avatars()->size(), 200u);
}

// The table must be present, as it is dereferenced unchecked. Repeated ids collapse in the set, so
// membership shows that a row exists, not that it is unique.
template <typename Table>
std::set<std::int32_t> IdsOf(const Table& table) {
    std::set<std::int32_t> ids;
    for (const auto& row : *table) ids.insert(row.ID());
    return ids;
}

TEST_F(SampleMasterTest, EveryReferenceNamesARowThatExists) {
    const MasterData m(JsonNode::Parse(DocumentText()));
    const auto characters = IdsOf(m.Characters()), items = IdsOf(m.Items()), staffs = IdsOf(m.Staffs());
    const auto has = [](const std::set<std::int32_t>& ids, std::int32_t id) { return ids.count(id) == 1; };

    for (const auto& r : *m.CharacterProfiles()) {
        EXPECT_TRUE(has(characters, r.CharacterID()));
        EXPECT_TRUE(has(IdsOf(m.TalkPoints()), r.TalkID()));
    }
    for (const auto& r : *m.CharacterDetails()) {
        EXPECT_TRUE(has(characters, r.CharacterID()));
        EXPECT_TRUE(has(IdsOf(m.StillVoiceSettings()), r.StillVoiceID()));
    }
    for (const auto& r : *m.OrderMissionItems()) {
        EXPECT_TRUE(has(IdsOf(m.OrderMissions()), r.OrderMissionID()));
        // Such a row leads either to an item or to a staff member. A positive ItemID decides for
        // the item; otherwise StaffID has to name an existing row.
        EXPECT_TRUE(r.ItemID() > 0 ? has(items, r.ItemID()) : has(staffs, r.StaffID())) << r.ID();
    }
    for (const auto& r : *m.Items()) EXPECT_TRUE(has(IdsOf(m.ItemTypes()), r.ItemTypeID()));
    std::set<std::string> typeNames;
    for (const auto& r : *m.ItemTypes()) typeNames.insert(*r.Name());
    // These types are looked up by name and not by id, so the table has to hold the exact texts of
    // the constants.
    for (std::string_view name : {Scripts::Settings::AppSettings::ItemTypeName::PuzzleRecovery,
                                  Scripts::Settings::AppSettings::ItemTypeName::TicketRecovery,
                                  Scripts::Settings::AppSettings::ItemTypeName::GachaTicket}) {
        EXPECT_TRUE(typeNames.count(std::string(name))) << name;
    }
    // These ids are given here as plain numbers, so the loops over the tables would not notice if
    // one of them went missing.
    for (std::int32_t adReward : {2, 12, 22}) EXPECT_TRUE(has(items, adReward));
    for (const auto& r : *m.Staffs()) {
        EXPECT_TRUE(has(IdsOf(m.StaffTypes()), r.StaffTypeID()));
        // A level row is matched by rarity and level together, not by an id. For example, a staff
        // row with Rare 3 and LimitLevel4 80 needs a StaffLevels row with Rare 3 and Level 80.
        bool levelRow = false;
        for (const auto& level : *m.StaffLevels())
            levelRow |= level.Rare() == r.Rare() && level.Level() == r.LimitLevel4();
        EXPECT_TRUE(levelRow) << "staff " << r.ID();
    }
    for (const auto& r : *m.StaffLimitItems()) {
        EXPECT_TRUE(has(staffs, r.StaffID()));
        EXPECT_TRUE(has(items, r.ItemID()));
        EXPECT_TRUE(r.LimitBreakNum() >= 1 && r.LimitBreakNum() <= 4);
    }
    for (const auto& r : *m.LoginBonuses())
        EXPECT_TRUE(has(IdsOf(m.LoginBonusTypes()), r.LoginBonusTypeID()));
    for (const auto& r : *m.LoginBonusItems()) {
        EXPECT_TRUE(has(IdsOf(m.LoginBonuses()), r.LoginBonusID()));
        EXPECT_TRUE(r.ItemID() > 0 ? has(items, r.ItemID()) : has(staffs, r.StaffID())) << r.ID();
    }
    for (const auto& r : *m.Works()) EXPECT_TRUE(has(IdsOf(m.StaffTypes()), r.StaffTypeID()));
    for (const auto& r : *m.WorkItems()) {
        EXPECT_TRUE(has(IdsOf(m.Works()), r.WorkID()));
        EXPECT_TRUE(has(items, r.ItemID()));
    }
    for (const auto& r : *m.Avatars()) {
        // CheckCharacter answers for one character at a time, so the ids are tried in turn, and
        // those the costume accepts must exist.
        for (std::int32_t wearer : {1, 2, 3, 4, 5, 6, 7}) {
            if (r.CheckCharacter(wearer)) {
                EXPECT_TRUE(has(characters, wearer)) << r.ID();
            }
        }
        // A costume that accepts nobody would pass the loop above without a single check, so its
        // list must not be empty.
        EXPECT_FALSE(r.Characters().empty()) << r.ID();
    }
    for (const auto& r : *m.EpisodeAvatars()) {
        EXPECT_TRUE(has(IdsOf(m.Avatars()), r.AvatarID()));
        EXPECT_TRUE(has(IdsOf(m.Episodes()), r.EpisodeBaseID()));
    }
    for (const auto& r : *m.EpisodeAvatarMaterials()) {
        EXPECT_TRUE(has(IdsOf(m.EpisodeAvatars()), r.EpisodeAvatarID()));
        EXPECT_TRUE(has(items, r.ItemID()));
    }
    for (const auto& r : *m.Chapters()) EXPECT_TRUE(has(characters, r.CharacterID()));
    for (const auto& r : *m.Episodes()) EXPECT_TRUE(has(characters, r.CharacterID()));
    for (const auto& r : *m.BillingEpisodes()) EXPECT_TRUE(has(characters, r.CharacterID()));
    using Category = Scripts::Settings::AppSettings::StillVoiceCategory;
    for (const auto& r : *m.StillVoiceSettings()) {
        EXPECT_TRUE(has(characters, r.CharacterID()));
        // ScenarioLevelID changes its target with the category: a ScenarioLevels row for Episode,
        // a BillingEpisodes row for BillingEp. For other categories the number is not checked.
        if (r.CategoryID() == Category::Episode) {
            EXPECT_TRUE(has(IdsOf(m.ScenarioLevels()), r.ScenarioLevelID()));
        }
        if (r.CategoryID() == Category::BillingEp) {
            EXPECT_TRUE(has(IdsOf(m.BillingEpisodes()), r.ScenarioLevelID()));
        }
    }
    // Releases holds chapter numbers and not row ids, so the distinct chapters are gathered from
    // the story steps, several of which may share one.
    const auto chapters = [&] {
        std::set<std::int32_t> numbers;
        for (const auto& r : *m.ScenarioLevels()) numbers.insert(r.Chapter());
        return numbers;
    }();
    for (const auto& r : *m.OrderItems()) {
        // With an empty list the loop below would check nothing and pass.
        EXPECT_FALSE(r.Releases()->empty());
        for (std::int32_t chapter : *r.Releases()) EXPECT_TRUE(has(chapters, chapter)) << r.ID();
    }
    // The ladder runs 1..N without gaps, and its top ends beyond 32 bits.
    std::int32_t expected = 1;
    for (const auto& r : *m.PositionLists()) EXPECT_EQ(r.ID(), expected++);
    // The bound is 2147483648, one more than the largest signed 32-bit number, so a NextWork
    // narrowed to 32 bits could not pass.
    EXPECT_GT(m.PositionLists()->back().NextWork(), std::int64_t{1} << 31);
}

}  // namespace
}  // namespace Selvora::VxModule::Database
