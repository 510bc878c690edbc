// A master's rows keep their texts in the master until first read: each must read as the same row
// read alone, across the store's blocks, and a copy must keep its texts once the master is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

class MasterTextTest : public qx::testing::EngineTest {};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string AvatarRow(int id, const std::string& nameJson, const std::string& listJson) {
    return "{\"ID\":" + std::to_string(id) + ",\"AvatarType\":1,\"Name\":" + nameJson +
           ",\"ImageID\":\"img\",\"CharacterList\":" + listJson + ",\"Dia\":5,\"ShopFlg\":1}";
}

std::shared_ptr<const MasterData> MasterOf(const std::string& avatarRows) {
    return std::make_shared<const MasterData>(JsonNode::Parse("{\"Avatars\":[" + avatarRows + "]}"));
}

TEST_F(MasterTextTest, AMastersRowReadsItsTextsAsTheRowReadAlone) {
    struct Case {
        const char* what;
        std::string json;  // the Name and CharacterList as written
        std::optional<std::string> expected;
    };
    const std::string blockSized(70 * 1024, 'x');  // longer than a first block of texts
    const std::vector<Case> cases{
        {"absent", "", std::nullopt},
        {"null", "null", std::nullopt},
        {"empty", "\"\"", std::string()},
        {"short", "\"1,3\"", std::string("1,3")},
        {"fifteen bytes", Quoted("1,22,333,4444,5"), std::string("1,22,333,4444,5")},
        {"sixteen bytes", Quoted("1,22,333,4444,55"), std::string("1,22,333,4444,55")},
        {"multibyte", Quoted("\xe6\xb0\xb4\xe7\x84\xa1\xe7\x80\xac \xe3\x81\x82\xe3\x81\x8a\xe3\x81\x84,3"),
         std::string("\xe6\xb0\xb4\xe7\x84\xa1\xe7\x80\xac \xe3\x81\x82\xe3\x81\x8a\xe3\x81\x84,3")},
        {"escaped", "\"a\\\"b,3\\u00e9\"", std::string("a\"b,3\xc3\xa9")},
        {"larger than a block", Quoted(blockSized + ",3"), blockSized + ",3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = c.json.empty() ? "" : "\"Name\":" + c.json + ",";
        const std::string list = c.json.empty() ? "" : ",\"CharacterList\":" + c.json;
        const std::string row = "{\"ID\":1,\"AvatarType\":1," + name + "\"Dia\":5" + list + ",\"ShopFlg\":1}";
        JsonNode node = JsonNode::Parse(row);
        const Avatar alone(node);
        const auto master = MasterOf(row);
        ASSERT_TRUE(master->Avatars() && master->Avatars()->size() == 1u);
        const Avatar& held = master->Avatars()->front();
        EXPECT_TRUE(held.IsReadCompleted());
        // The list is taken apart before its text is ever made, and then read as a text.
        EXPECT_EQ(held.Characters(), alone.Characters());
        EXPECT_EQ(held.CheckCharacter(3), alone.CheckCharacter(3));
        EXPECT_EQ(held.CharacterList(), c.expected);
        EXPECT_EQ(held.Name(), c.expected);
        EXPECT_EQ(alone.Name(), c.expected);
        EXPECT_EQ(held.Info(), std::nullopt);
        EXPECT_EQ(held.ImageID(), alone.ImageID());
    }
}

// Texts spread over several of the store's blocks, read in another order than they were kept; a
// text read first stays where it is while the others are made.
TEST_F(MasterTextTest, EveryTextOfALargeMasterReadsBackWhateverTheOrder) {
    constexpr int rows = 3000;  // about 200 KiB of texts
    auto nameOf = [](int id) { return "costume number " + std::to_string(id) + std::string(40, 'n'); };
    std::string text;
    for (int id = 0; id < rows; ++id) {
        text += (id ? "," : "") + AvatarRow(id, Quoted(nameOf(id)), Quoted(std::to_string(id % 7) + ",9"));
    }
    const auto master = MasterOf(text);
    const std::vector<Avatar>& avatars = *master->Avatars();
    ASSERT_EQ(avatars.size(), static_cast<std::size_t>(rows));
    const std::optional<std::string>& last = avatars.back().Name();
    for (int id = 0; id < rows; id += 2) {
        EXPECT_EQ(avatars[id].Name(), nameOf(id));
        EXPECT_TRUE(avatars[id].CheckCharacter(id % 7));
    }
    for (int id = rows - 1; id > 0; id -= 2) EXPECT_EQ(avatars[id].Name(), nameOf(id));
    EXPECT_EQ(&last, &avatars.back().Name());
    EXPECT_EQ(last, nameOf(rows - 1));
}

// Rows and whole masters copied out of a held master, with texts read and not yet read, are
// read after the master and its store are gone.
TEST_F(MasterTextTest, CopiesKeepTheirTextsOnceTheMasterIsGone) {
    std::string text;
    for (int id = 0; id < 4; ++id) {
        text += (id ? "," : "") + AvatarRow(id, Quoted("a name long enough to need a heap block " + std::to_string(id)),
                                            id == 3 ? "null" : Quoted("1,2"));
    }
    auto master = MasterOf(text);
    (void)(*master->Avatars())[1].Name();  // made before the copies
    const Avatar one = (*master->Avatars())[0];
    const std::vector<Avatar> all = *master->Avatars();
    Avatar assigned = all[3];
    assigned = (*master->Avatars())[2];
    const MasterData whole = *master;
    Avatar copied = (*master->Avatars())[1];
    const Avatar moved = std::move(copied);
    master.reset();

    EXPECT_EQ(one.Name(), "a name long enough to need a heap block 0");
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(all[id].Name(), "a name long enough to need a heap block " + std::to_string(id));
        EXPECT_EQ((*whole.Avatars())[id].Name(), all[id].Name());
        EXPECT_EQ((*whole.Avatars())[id].CharacterList(), all[id].CharacterList());
    }
    EXPECT_EQ(all[3].CharacterList(), std::nullopt);
    EXPECT_EQ(assigned.Name(), "a name long enough to need a heap block 2");
    EXPECT_TRUE(assigned.CheckCharacter(2));
    EXPECT_EQ(moved.Name(), "a name long enough to need a heap block 1");
}

}  // namespace
}  // namespace Selvora::VxModule::Database
