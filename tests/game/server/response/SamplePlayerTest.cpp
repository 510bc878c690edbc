// The generated sample player reads whole and refers only to rows of the sample master document.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/data/master/MasterData.h"
#include "game/server/response/UserAllResponse.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Network::Response {
namespace {

// Returns the file's bytes as they are, without newline translation. A path that cannot be opened
// gives an empty string, so a failure shows up later, when the text is read.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Collects the row ids of one table for lookup. The table is dereferenced without a check, so it
// must not be null, and duplicate ids collapse into one entry.
template <typename Table>
std::set<int> Ids(const Table& table) {
    std::set<int> ids;
    for (const auto& row : *table) ids.insert(row.ID());
    return ids;
}

// Reads both sample documents anew for each test: the master tables and the full player answer.
// The tests use them together, since ids in the player's rows are looked up in the master's
// tables.
class SamplePlayerTest : public Testing::RecordTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, so both documents are read with it in place.
        RecordTest::SetUp();
        // The master document goes straight into the table reader, without a response around it,
        // while the player document is read as a complete answer with its envelope.
        master_ = std::make_unique<Database::MasterData>(Parse(ReadFile(QX_SAMPLE_MASTER_JSON)));
        all_ = std::make_unique<UserAllResponse>(ReadFile(QX_SAMPLE_PLAYER_JSON));
    }

    std::unique_ptr<Database::MasterData> master_;
    std::unique_ptr<UserAllResponse> all_;
};

// Every collection present, not empty, and every row read whole.
template <typename Data, typename Rows>
void ExpectWhole(const std::shared_ptr<const Data>& data, Rows rows, const char* name) {
    // A failed ASSERT leaves this helper only. The test goes on with the next collection, and the
    // name tells which one failed.
    ASSERT_TRUE(data && data->IsReadCompleted()) << name;
    // The second argument is a pointer to the getter of the row list. It is called on the data
    // object and its result dereferenced, which lets one helper serve collections whose getters
    // have different names.
    const auto& list = *(data.get()->*rows)();
    // An empty list would pass the row loop below without checking anything, so it is ruled out
    // first.
    EXPECT_FALSE(list.empty()) << name;
    for (const auto& row : list) EXPECT_TRUE(row.IsReadCompleted()) << name;
}

TEST_F(SamplePlayerTest, EveryCollectionReadsWhole) {
    ASSERT_TRUE(all_->IsSuccess());
    ASSERT_TRUE(all_->UserData().has_value());
    EXPECT_TRUE(all_->UserData()->IsReadCompleted());
    EXPECT_EQ(all_->UserData()->TutorialFlg(), 99);

    using namespace Database::Users;
    ExpectWhole(all_->UserCharacterData(), &UserCharacterData::UserCharacters, "characters");
    ExpectWhole(all_->UserLevelData(), &UserLevelData::UserLevels, "levels");
    ExpectWhole(all_->UserItemData(), &UserItemData::UserItems, "items");
    ExpectWhole(all_->UserStaffData(), &UserStaffData::UserStaffs, "staff");
    ExpectWhole(all_->UserWorkData(), &UserWorkData::UserWorks, "works");
    ExpectWhole(all_->UserPresentData(), &UserPresentData::UserPresents, "presents");
    ExpectWhole(all_->UserGameData(), &UserGameData::UserGames, "games");
    ExpectWhole(all_->UserProssessionAvatarData(), &UserProssessionAvatarData::UserProssessionAvatars,
                "costumes");
    ExpectWhole(all_->UserCharacterAvatarData(), &UserCharacterAvatarData::UserCharacterAvatars,
                "worn costumes");
    ExpectWhole(all_->UserMessageData(), &UserMessageData::UserMessages, "messages");
    ExpectWhole(all_->UserTalkData(), &UserTalkData::UserTalks, "talks");
    ExpectWhole(all_->UserOrderMissionData(), &UserOrderMissionData::UserOrderMissions, "order missions");
    ExpectWhole(all_->UserMissionCounterData(), &UserMissionCounterData::UserMissionCounters, "counters");
    ExpectWhole(all_->UserBillingEpisodeData(), &UserBillingEpisodeData::UserBillingEpisodes,
                "extra episodes");
    ExpectWhole(all_->UserStillVoiceData(), &UserStillVoiceData::UserStillVoices, "stills");
    ExpectWhole(all_->UserExCoinData(), &UserExCoinData::UserExCoins, "coins");
    ExpectWhole(all_->UserAdData(), &UserAdData::UserAdSettings, "ads");
    // A collection can be complete and still have logged something while it was read, so the log
    // is checked as well.
    EXPECT_TRUE(Logs().empty());
}

TEST_F(SamplePlayerTest, IdsNameRowsOfTheSampleMaster) {
    // The id sets are built once, before the loops, so each reference below costs one set lookup
    // instead of a walk through the table.
    const auto characters = Ids(master_->Characters()), items = Ids(master_->Items()),
               staffs = Ids(master_->Staffs()), works = Ids(master_->Works()),
               avatars = Ids(master_->Avatars()), levels = Ids(master_->ScenarioLevels()),
               billing = Ids(master_->BillingEpisodes()), stills = Ids(master_->StillVoiceSettings()),
               missions = Ids(master_->OrderMissions()), missionTypes = Ids(master_->MissionTypes()),
               talks = Ids(master_->TalkPoints()), ads = Ids(master_->AdTypes());
    // A set holds an id at most once, so a count of 1 simply means that the row exists.
    const auto in = [](const std::set<int>& ids, int id) { return ids.count(id) == 1; };

    for (const auto& row : *all_->UserCharacterData()->UserCharacters()) {
        EXPECT_TRUE(in(characters, row.CharacterID()));
        EXPECT_TRUE(in(levels, row.ScenarioLevelID()));
        // Zero is accepted without a lookup; any other value must name an avatar row.
        EXPECT_TRUE(row.WearAvatarID() == 0 || in(avatars, row.WearAvatarID()));
        // The level a character stands on must also be one that its own row allows to be played.
        EXPECT_TRUE(row.CheckPlayScenario(row.ScenarioLevelID()));
    }
    for (const auto& row : *all_->UserItemData()->UserItems())
        EXPECT_TRUE(in(items, row.ItemID())) << row.ItemID();
    // Staff rows point at the player's own work rows, not at the master's works. Their ids are
    // therefore gathered here, before the staff loop needs them.
    std::set<int> userWorks;
    for (const auto& row : *all_->UserWorkData()->UserWorks()) {
        EXPECT_TRUE(in(works, row.WorkID()));
        userWorks.insert(row.ID());
    }
    for (const auto& row : *all_->UserStaffData()->UserStaffs()) {
        EXPECT_TRUE(in(staffs, row.StaffID()));
        // Zero is accepted for a staff member without a work row. Any other id must be among those
        // just collected.
        EXPECT_TRUE(row.UserWorkID() == 0 || in(userWorks, row.UserWorkID()));
    }
    for (const auto& row : *all_->UserPresentData()->UserPresents()) {
        // Each line reads as "if the present is of this kind, its id must exist". A present of
        // another kind passes that line without a lookup, so the id fields that do not apply to it
        // may hold anything.
        EXPECT_TRUE(!row.IsItemPresent() || in(items, row.ItemID()));
        EXPECT_TRUE(!row.IsStaffPresent() || in(staffs, row.StaffID()));
        EXPECT_TRUE(!row.IsAvatarPresent() || in(avatars, row.AvatarID()));
        EXPECT_TRUE(!row.IsStillVoicePresent() || in(stills, row.StillVoiceID()));
    }
    for (const auto& row : *all_->UserProssessionAvatarData()->UserProssessionAvatars()) {
        EXPECT_TRUE(in(avatars, row.AvatarID()));
        // The costume rows name their owner, which must be the player of this same answer.
        EXPECT_EQ(row.UserID(), all_->UserData()->ID());
    }
    for (const auto& row : *all_->UserCharacterAvatarData()->UserCharacterAvatars()) {
        EXPECT_TRUE(in(characters, row.CharacterID()));
        EXPECT_TRUE(in(avatars, row.AvatarID()));
    }
    for (const auto& row : *all_->UserTalkData()->UserTalks()) {
        EXPECT_TRUE(in(characters, row.CharacterID()));
        // Released talks are found by asking the row about each number from 1 to 200, because no
        // list of them is read here. A released talk numbered above 200 would not be noticed, so
        // the bound has to grow with the sample.
        for (int talk = 1; talk <= 200; ++talk) EXPECT_TRUE(!row.CheckReleaseTalk(talk) || in(talks, talk));
    }
    for (const auto& row : *all_->UserOrderMissionData()->UserOrderMissions()) {
        EXPECT_TRUE(in(missions, row.OrderMissionID()));
    }
    for (const auto& row : *all_->UserMissionCounterData()->UserMissionCounters()) {
        EXPECT_TRUE(in(missionTypes, row.MissionTypeID()));
    }
    for (const auto& row : *all_->UserBillingEpisodeData()->UserBillingEpisodes()) {
        EXPECT_TRUE(in(billing, row.BillingEpisodeID()));
    }
    for (const auto& row : *all_->UserStillVoiceData()->UserStillVoices()) {
        EXPECT_TRUE(in(stills, row.StillVoiceSettingID()));
    }
    for (const auto& row : *all_->UserAdData()->UserAdSettings()) EXPECT_TRUE(in(ads, row.AdSettingId()));
    // The profile names two characters of its own, outside the collections, so they are looked up
    // separately.
    EXPECT_TRUE(in(characters, all_->UserData()->CharacterID()));
    EXPECT_TRUE(in(characters, all_->UserData()->UrgeCharacterID()));
}

// The expected counts depend on the fixture's clock as well as on the sample's times, so a change
// to either can shift them.
TEST_F(SamplePlayerTest, TimesGiveEveryStateAtTheHarnessClock) {
    // The harness's UTC midnight is 09:00 in Japan.
    const auto& staffs = *all_->UserStaffData()->UserStaffs();
    const auto working =
        std::count_if(staffs.begin(), staffs.end(), [](const auto& s) { return s.IsWorking(); });
    // Finished staff still count as working, so the 8 include this one and leave 7 whose work is
    // still running.
    const auto done = std::count_if(staffs.begin(), staffs.end(),
                                    [](const auto& s) { return s.IsWorking() && s.IsWorkCompleted(); });
    const auto resting =
        std::count_if(staffs.begin(), staffs.end(), [](const auto& s) { return s.IsPuzzleSelected(); });
    EXPECT_EQ(working, 8);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(resting, 1);

    const auto& ads = *all_->UserAdData()->UserAdSettings();
    const auto playable = std::count_if(ads.begin(), ads.end(), [](const auto& a) { return a.DoPlayAd(); });
    // Only the number of playable ads is fixed, not which ones they are.
    EXPECT_EQ(playable, 4);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
