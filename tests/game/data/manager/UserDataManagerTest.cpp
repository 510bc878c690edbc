/*
 * Checks the holder of the player's downloaded state. Set merges a profile answer into the held
 * profile and pushes the header values, while each collection setter swaps a whole shared object;
 * the level collection also feeds the level and its progress. For collections the tests separate
 * what an answer says from what it leaves out: a missing key or a failed reading keeps the held
 * object, a key sent as null replaces it with an empty one, and a null pointer clears it.
 * Subscribing delivers the current value at once, so recorded lists begin with the value held
 * before the first write.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/data/manager/UserDataManager.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::VxModule::Database {
namespace {

using lang::DateTime;
using Users::UserData;

// A whole profile, with `overrides` replacing or adding members; a member set to null is removed.
UserData Profile(const std::string& overrides = "{}") {
    boost::json::object profile = boost::json::parse(R"({"ID":7,"Uid":"uid-7","Name":"Mika","CharacterID":3,
        "UrageCharacterID":2,"DiaToll":100,"DiaFree":20,"Money":5000,"CharaTicket":2,
        "TicketConsumptionTime":"2024-01-01 08:00:00","PuzzleNum":4,"PuzzleConsumptionTime":"",
        "OnetimeToken":"token-7","TutorialFlg":99})")
                                      .as_object();
    const boost::json::value changes = boost::json::parse(overrides);
    for (const auto& [key, value] : changes.as_object()) {
        if (value.is_null()) {
            profile.erase(key);
        } else {
            profile[key] = value;
        }
    }
    // The edited object goes back through text because JsonNode::Parse reads a document. An erased
    // member is therefore truly absent for UserData, not present as null.
    return UserData(Dravo::Json::JsonNode::Parse(boost::json::serialize(profile)));
}

class UserDataManagerTest : public Testing::DataTest {};

TEST_F(UserDataManagerTest, BeforeAnyDownload) {
    UserDataManager& user = User();
    EXPECT_FALSE(user.IsTutorialCompleted());
    // The level starts at 1, while its progress and the money start at 0.
    EXPECT_EQ(user.LevelProperty().Value(), 1);
    EXPECT_EQ(user.LevelProgressProperty().Value(), 0);
    EXPECT_EQ(user.MoneyProperty().Value(), 0);
    // The name starts as an empty optional, so "no name yet" differs from a name that is an empty
    // text.
    EXPECT_FALSE(user.UserNameProperty().Value().has_value());
    EXPECT_EQ(user.CharaTicketTimerProperty().Value(), DateTime::MinValue());
    // Data() can be used before any answer and gives a default profile. The collections below are
    // null until they are set, so their users have to check the pointer.
    EXPECT_EQ(user.Data().CharacterID(), 0);
    EXPECT_EQ(user.SpFlg, 1);
    EXPECT_EQ(user.CurrentMaxTicketValue(), 3);
    EXPECT_FALSE(user.IsSpPlayer());
    EXPECT_EQ(user.UserCharacterData(), nullptr);
    EXPECT_EQ(user.UserItemData(), nullptr);
    EXPECT_EQ(user.UserLevelData(), nullptr);
    EXPECT_EQ(user.GachaResultData(), nullptr);
    EXPECT_EQ(user.StageClearData(), nullptr);
    EXPECT_EQ(user.UserAdData(), nullptr);
}

TEST_F(UserDataManagerTest, SetMergesAndTheHeaderFollowsWithEveryWriteNotified) {
    UserDataManager& user = User();
    // Each list records every delivery: one on subscribing, then one per Set. Two calls of Set
    // therefore give three entries, and an entry missing at the end would mean that an unchanged
    // value was not told.
    std::vector<std::optional<std::string>> names;
    std::vector<std::int32_t> money, dia, free, toll, tickets, puzzles;
    std::vector<DateTime> timers;
    auto a =
        user.UserNameProperty().Subscribe([&](const std::optional<std::string>& v) { names.push_back(v); });
    auto b = user.MoneyProperty().Subscribe([&](std::int32_t v) { money.push_back(v); });
    auto c = user.DiaProperty().Subscribe([&](std::int32_t v) { dia.push_back(v); });
    auto d = user.FreeDiaProperty().Subscribe([&](std::int32_t v) { free.push_back(v); });
    auto e = user.TollDiaProperty().Subscribe([&](std::int32_t v) { toll.push_back(v); });
    auto f = user.CharaTicketProperty().Subscribe([&](std::int32_t v) { tickets.push_back(v); });
    auto g = user.PuzzleNumProperty().Subscribe([&](std::int32_t v) { puzzles.push_back(v); });
    auto h = user.CharaTicketTimerProperty().Subscribe([&](const DateTime& v) { timers.push_back(v); });

    user.Set(Profile());
    // The same answer again: every value is unchanged and still told.
    user.Set(Profile());

    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{std::nullopt, "Mika", "Mika"}));
    EXPECT_EQ(money, (std::vector<std::int32_t>{0, 5000, 5000}));
    // The total is DiaToll plus DiaFree, 100 + 20 = 120. It is told once per Set, so a
    // half-updated total of 100 or 20 must not appear between the entries.
    EXPECT_EQ(dia, (std::vector<std::int32_t>{0, 120, 120}));
    EXPECT_EQ(free, (std::vector<std::int32_t>{0, 20, 20}));
    EXPECT_EQ(toll, (std::vector<std::int32_t>{0, 100, 100}));
    EXPECT_EQ(tickets, (std::vector<std::int32_t>{0, 2, 2}));
    EXPECT_EQ(puzzles, (std::vector<std::int32_t>{0, 4, 4}));
    EXPECT_EQ(timers, (std::vector<DateTime>{DateTime::MinValue(), DateTime(2024, 1, 1, 8),
                                             DateTime(2024, 1, 1, 8)}));
    EXPECT_TRUE(user.IsTutorialCompleted());
    // The answer's key is spelled UrageCharacterID while the getter says UrgeCharacterID; the key
    // has to match the document, so the two cannot be aligned on one side alone.
    EXPECT_EQ(user.Data().UrgeCharacterID(), 2);
}

TEST_F(UserDataManagerTest, AnAnswerWithoutNameKeepsTheHeldNameAndStillTellsIt) {
    UserDataManager& user = User();
    user.Set(Profile());
    // Subscribing comes after the first Set, so the first entry is already "Mika" and not the
    // empty optional.
    std::vector<std::optional<std::string>> names;
    auto s =
        user.UserNameProperty().Subscribe([&](const std::optional<std::string>& v) { names.push_back(v); });

    // The null override removes Name from the answer. Money travels in the same answer and shows
    // that the rest of it is still applied.
    user.Set(Profile(R"({"Name":null,"Money":10})"));

    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{"Mika", "Mika"}));
    EXPECT_EQ(user.MoneyProperty().Value(), 10);
}

TEST_F(UserDataManagerTest, TicketTimerFollowsTheAnswer) {
    UserDataManager& user = User();
    user.Set(Profile());

    // An answer read whole without a time: no refill runs, though the merged profile keeps its time.
    user.Set(Profile(R"({"TicketConsumptionTime":""})"));
    EXPECT_EQ(user.CharaTicketTimerProperty().Value(), DateTime::MinValue());
    // Merging passes over an empty time, so the profile still says 08:00 while the timer says
    // MinValue. Whoever needs to know whether a refill runs has to ask the timer property, not
    // Data().
    EXPECT_EQ(user.Data().TicketConsumptionTime(), DateTime(2024, 1, 1, 8));

    user.Set(Profile(R"({"TicketConsumptionTime":"2024-01-01 09:30:00"})"));
    EXPECT_EQ(user.CharaTicketTimerProperty().Value(), DateTime(2024, 1, 1, 9, 30));

    // A reading that stopped before the ticket time says nothing of it: the refill goes on, as
    // do the held tickets.
    user.Set(Profile(R"({"Money":"lots","TicketConsumptionTime":""})"));
    // "lots" is no number, so reading stops at Money and the empty time behind it is never
    // reached. Had it counted, the timer would have dropped to MinValue as in the first step.
    EXPECT_EQ(user.CharaTicketTimerProperty().Value(), DateTime(2024, 1, 1, 9, 30));
    EXPECT_EQ(user.CharaTicketProperty().Value(), 2);
}

TEST_F(UserDataManagerTest, MaxTicketsFromThree) {
    UserDataManager& user = User();
    // The cases sit on both sides of the limit of 3: 2 is not full, 3 is, and 5 shows that holding
    // more than the limit still counts as full.
    const std::pair<std::int32_t, bool> cases[] = {{0, false}, {2, false}, {3, true}, {5, true}};
    for (const auto& [tickets, full] : cases) {
        user.CharaTicketProperty().SetValue(tickets);
        EXPECT_EQ(user.IsMaxCharaTicket(), full) << tickets;
    }
}

TEST_F(UserDataManagerTest, ClearAndPremiumEpisodes) {
    UserDataManager& user = User();
    EXPECT_FALSE(user.CheckClearEpisode(1, 11, 5, 0));  // no characters held yet
    user.SetUserCharacterData(Collection<Users::UserCharacterData>(
        {R"({"CharacterID":1,"PlayScenarioList":"11,12","PremiumList":"5"})",
         R"({"CharacterID":2,"PlayScenarioList":"11","PremiumList":""})"}));

    // The level is looked up in the character's PlayScenarioList, and the episode in its
    // PremiumList only when spFlg is 1. Character 2 has played step 11 but owns no premium
    // episode, so {2, 11, 5} is cleared with spFlg 0 and not with 1.
    struct Case {
        std::int32_t character, level, episode, spFlg;
        bool cleared;
    };
    const Case cases[] = {
        {1, 11, 9, 0, true},                         // not premium: the premium list plays no part
        {1, 11, 5, 1, true},                         // premium and owned
        {2, 11, 5, 1, false},                        // premium, not owned
        {2, 11, 5, 0, true},  {1, 13, 5, 0, false},  // step not played
        {3, 11, 5, 0, false},                        // no such character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(user.CheckClearEpisode(c.character, c.level, c.episode, c.spFlg), c.cleared)
            << c.character << "/" << c.level << "/" << c.spFlg;
    }
    // Only the premium list decides here: character 1 lists episode 5 and character 2 lists
    // nothing. Character 9 has no row at all, which gives false and not a failure.
    EXPECT_TRUE(user.CheckPremiumEpisode(1, 5));
    EXPECT_FALSE(user.CheckPremiumEpisode(2, 5));
    EXPECT_FALSE(user.CheckPremiumEpisode(9, 5));
}

TEST_F(UserDataManagerTest, CollectionsAreReplacedWhole) {
    UserDataManager& user = User();
    auto first = Collection<Users::UserItemData>({R"({"ItemID":1,"Value":2})", R"({"ItemID":2,"Value":3})"});
    user.SetUserItemData(first);
    // Comparing shared pointers tests identity: the holder keeps the very object it was given, not
    // a copy of it.
    EXPECT_EQ(user.UserItemData(), first);

    auto second = Collection<Users::UserItemData>({R"({"ItemID":3,"Value":1})"});
    user.SetUserItemData(second);
    ASSERT_EQ(user.UserItemData(), second);
    // One row, not three: the two rows of the first collection are gone, as nothing is merged
    // here.
    EXPECT_EQ(user.UserItemData()->UserItems()->size(), 1u);

    user.SetUserItemData(second);  // the one held
    EXPECT_EQ(user.UserItemData(), second);
    user.SetUserItemData(nullptr);  // none
    EXPECT_EQ(user.UserItemData(), nullptr);
}

TEST_F(UserDataManagerTest, AnUnreadableCollectionKeepsTheHeldOne) {
    UserDataManager& user = User();
    const auto items = Collection<Users::UserItemData>({R"({"ItemID":1,"Value":2})"});
    const auto staff = Collection<Users::UserStaffData>({R"({"StaffID":4})"});
    // An empty collection still counts as held. The pointer comparison below is what tells this
    // object from any other empty one.
    const auto presents = Collection<Users::UserPresentData>({});
    user.SetUserItemData(items);
    user.SetUserStaffData(staff);
    user.SetUserPresentData(presents);
    // Empties the log so that the lines found below can only come from the three failed
    // replacements.
    ClearLog();

    user.SetUserItemData(Unreadable<Users::UserItemData>());
    user.SetUserStaffData(Unreadable<Users::UserStaffData>());
    user.SetUserPresentData(Unreadable<Users::UserPresentData>());

    EXPECT_EQ(user.UserItemData(), items);
    EXPECT_EQ(user.UserStaffData(), staff);
    EXPECT_EQ(user.UserPresentData(), presents);
    EXPECT_TRUE(LogContains("UserDataManager: UserItemData could not be read; the held one is kept"));
    EXPECT_TRUE(LogContains("UserDataManager: UserPresentData could not be read"));
}

// An answer that leaves a key out says nothing about that collection: the held one stays (logged);
// a key sent as null does empty it. Once, the envelope alone emptied everything the player held.
TEST_F(UserDataManagerTest, AnAnswerWithoutTheKeyKeepsTheHeldCollection) {
    UserDataManager& user = User();
    const auto items = Collection<Users::UserItemData>({R"({"ItemID":1,"Value":2})"});
    const auto levels = Collection<Users::UserLevelData>({R"({"WorkLevel":4,"WorkExp":9})"});
    user.SetUserItemData(items);
    user.SetUserLevelData(levels);
    ClearLog();

    // This answer is a sound object that lacks both keys, so it is neither a failed reading nor a
    // key sent as null.
    const Dravo::Json::JsonNode envelope = Parse(R"({"Result":{"Status":"Success"}})");
    user.SetUserItemData(std::make_shared<const Users::UserItemData>(envelope));
    user.SetUserLevelData(std::make_shared<const Users::UserLevelData>(envelope));
    EXPECT_EQ(user.UserItemData(), items);
    EXPECT_EQ(user.UserLevelData(), levels);
    // Keeping the held rows keeps the level they pushed as well; falling back to the starting
    // level of 1 would be wrong here.
    EXPECT_EQ(user.LevelProperty().Value(), 4);
    EXPECT_TRUE(LogContains("UserDataManager: the answer carries no UserItemData; the held one is kept"));

    user.SetUserItemData(std::make_shared<const Users::UserItemData>(Parse(R"({"UserItems":null})")));
    // The null key yields a new collection object, whose list is present and empty.
    ASSERT_NE(user.UserItemData(), items);
    EXPECT_TRUE(user.UserItemData()->UserItems()->empty());
}

// Every collection the holder keeps, through its own setter: an answer that is the envelope alone
// leaves each in place, and a key sent as null empties it.
TEST_F(UserDataManagerTest, EveryCollectionIsKeptOverAnAnswerWithoutItsKey) {
    UserDataManager& user = User();
    const Dravo::Json::JsonNode envelope = Parse(R"({"Result":{"Status":"Success"}})");
// QX_USER_COLLECTIONS expands this once per collection, and the braces give each expansion its own
// `held`. The held object and its replacement are both empty, so only the pointer comparison shows
// that a null key replaced it. The check against null must come before the list is reached through
// the pointer. #Property puts the collection's name into the failure message.
#define QX_CHECK_KEPT(Property, Type, List, LoginPlace)                                            \
    {                                                                                              \
        const auto held = Collection<Type>({});                                                    \
        user.Set##Property(held);                                                                  \
        user.Set##Property(std::make_shared<const Type>(envelope));                                \
        EXPECT_EQ(user.Property(), held) << #Property;                                             \
        user.Set##Property(                                                                        \
            std::make_shared<const Type>(Parse("{\"" + std::string(Type::RootKey) + "\":null}"))); \
        EXPECT_NE(user.Property(), held) << #Property;                                             \
        ASSERT_NE(user.Property(), nullptr) << #Property;                                          \
        EXPECT_TRUE(user.Property()->List()->empty()) << #Property;                                \
    }
    QX_USER_COLLECTIONS(QX_CHECK_KEPT)
#undef QX_CHECK_KEPT
}

TEST_F(UserDataManagerTest, LevelDataPushesTheFirstRowWithNotice) {
    UserDataManager& user = User();
    std::vector<std::int32_t> levels, progress;
    auto a = user.LevelProperty().Subscribe([&](std::int32_t v) { levels.push_back(v); });
    auto b = user.LevelProgressProperty().Subscribe([&](std::int32_t v) { progress.push_back(v); });

    // Only the first row counts: 4 and 30 are pushed, while 9 and 99 from the second row must not
    // turn up in either list.
    const auto data = Collection<Users::UserLevelData>(
        {R"({"WorkLevel":4,"WorkExp":30})", R"({"WorkLevel":9,"WorkExp":99})"});
    user.SetUserLevelData(data);
    // Setting the object that is already held still notifies, which gives the third entry in each
    // list below.
    user.SetUserLevelData(data);

    EXPECT_EQ(user.UserLevelData(), data);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 4, 4}));
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 30, 30}));
}

TEST_F(UserDataManagerTest, LevelDataWithoutARowKeepsTheLevelShown) {
    UserDataManager& user = User();
    user.SetUserLevelData(Collection<Users::UserLevelData>({R"({"WorkLevel":4,"WorkExp":30})"}));
    ClearLog();

    // An empty collection is a valid answer and does replace the held one. Only the level and
    // progress stay, because there is no row to take new values from.
    const auto empty = Collection<Users::UserLevelData>({});
    user.SetUserLevelData(empty);
    EXPECT_EQ(user.UserLevelData(), empty);
    EXPECT_EQ(user.LevelProperty().Value(), 4);
    EXPECT_EQ(user.LevelProgressProperty().Value(), 30);
    EXPECT_TRUE(LogContains("UserDataManager: no level row; the level shown is kept"));

    // Clearing the collection does not reset the header: the level stays at 4 and does not return
    // to 1.
    user.SetUserLevelData(nullptr);
    EXPECT_EQ(user.UserLevelData(), nullptr);
    EXPECT_EQ(user.LevelProperty().Value(), 4);

    // Nothing is held at this point, so keeping what is held means staying null; the unreadable
    // object must not slip in.
    user.SetUserLevelData(Unreadable<Users::UserLevelData>());
    EXPECT_EQ(user.UserLevelData(), nullptr);
    EXPECT_EQ(user.LevelProperty().Value(), 4);
}

}  // namespace
}  // namespace Selvora::VxModule::Database
