/*
 * Checks what storing an answer does to the data a player already holds. Each case puts a token
 * and some collections in place, builds a response from a body and passes it to Store. It then
 * looks at the player data and at the token kept in the preferences. The main concern is telling a
 * collection that was read as empty, which replaces the held one, from a collection that was never
 * read, which must not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/server/response/AvatarBuyResponse.h"
#include "game/server/response/Store.h"
#include "game/server/response/WorkRecompenseResponse.h"
#include "game/server/response/WorkResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/data/manager/DataTest.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

namespace Db = VxModule::Database;
using namespace VxModule::Network::Response;

class StoreTest : public DataTest {
protected:
    // A player who holds a mission, a mission counter and an item before the answer comes.
    void HoldSome() {
        User().SetUserOrderMissionData(std::make_shared<const Db::Users::UserOrderMissionData>(
            Parse(R"({"UserOrderMissions":[{"ID":1,"OrderMissionID":60,"State":1}]})")));
        User().SetUserMissionCounterData(std::make_shared<const Db::Users::UserMissionCounterData>(
            Parse(R"({"UserMissionCounters":[{"ID":1,"MissionCounterType":2,"Value":5}]})")));
        User().SetUserItemData(
            std::make_shared<const Db::Users::UserItemData>(Parse(R"({"UserItems":[{"ItemID":1,"Value":9}]})")));
    }
    // Reads the token back from the preferences, where storing an answer leaves the one for the
    // next call.
    static std::string Token() {
        return engine::PlayerPrefs::GetString(Scripts::Settings::PrefKey::UserToken);
    }
};

// The answers whose reading stops at a wrong value and keeps what it read before: whatever comes
// after the wrong value was never read, and the held collection stays.
TEST_F(StoreTest, ACollectionTheAnswerNeverReadKeepsTheHeldOne) {
    struct Case {
        const char* name;
        std::function<void()> store;
        // True when reading gets as far as the mission lists. The held missions and counters are
        // then replaced by the empty ones.
        bool missionsRead;
        // False for the released work, whose body holds items as well, yet the held item must keep
        // its value of 9.
        bool itemsCarried;
    };
    // The value 2 differs from the held 9, so the number found afterwards tells which side won.
    const std::string items = R"("UserItems":[{"ItemID":1,"Value":2}])";
    // These lists are empty on purpose: each held collection has one row, so an empty list
    // afterwards can only have come from the answer.
    const std::string missions = R"("UserOrderMissions":[],"UserMissionCounters":[])";
    // The order of keys matters. Items come first and are kept, the reward value in the middle may
    // stop the reading, and the missions come last. With "1500" as text they are never reached;
    // with 1500 as a number they are.
    const Case cases[] = {
        {"collected works, money as text",
         [&] { Store(User(), WorkRecompenseResponse(Answer(items + R"(,"RewardMoney":"1500",)" + missions))); },
         false, true},
        {"collected works, reward items as an object",
         [&] {
             Store(User(), WorkRecompenseResponse(Answer(items + R"(,"RewardItems":{"item_id":1},)" + missions)));
         },
         false, true},
        {"collected works, read whole",
         [&] { Store(User(), WorkRecompenseResponse(Answer(items + R"(,"RewardMoney":1500,)" + missions))); }, true,
         true},
        {"released work, read whole", [&] { Store(User(), WorkResponse(Answer(items + "," + missions))); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the token and the holdings in each pass keeps an earlier row's result from
        // satisfying the checks of a later one.
        engine::PlayerPrefs::SetString(Scripts::Settings::PrefKey::UserToken, "spent");
        HoldSome();
        // The pointers are kept so that the check below can ask for the very same object, not just
        // one with equal content.
        const auto heldMissions = User().UserOrderMissionData();
        const auto heldCounters = User().UserMissionCounterData();
        c.store();
        EXPECT_EQ(Token(), "next") << "the profile is merged whatever was read";
        if (c.missionsRead) {
            ASSERT_TRUE(User().UserOrderMissionData());
            EXPECT_TRUE(User().UserOrderMissionData()->UserOrderMissions()->empty());
            EXPECT_TRUE(User().UserMissionCounterData()->UserMissionCounters()->empty());
        } else {
            EXPECT_EQ(User().UserOrderMissionData(), heldMissions);
            EXPECT_EQ(User().UserMissionCounterData(), heldCounters);
        }
        ASSERT_TRUE(User().UserItemData());
        // The answer brings 2 and the player held 9, so the value shows whether the items were
        // replaced.
        EXPECT_EQ(User().UserItemData()->UserItems()->at(0).Value(), c.itemsCarried ? 2 : 9);
    }
}

// The costume purchase carries its profile in an array of its own: its next token is stored as
// every other answer's is, or the next call goes with a spent one.
TEST_F(StoreTest, ACostumePurchaseStoresItsProfilesNextToken) {
    // Starts from an old token, so that finding "next" afterwards shows that this purchase stored
    // it.
    engine::PlayerPrefs::SetString(Scripts::Settings::PrefKey::UserToken, "spent");
    // Here User is an array with one profile, where other answers have a single object.
    Store(User(), AvatarBuyResponse(Bare(
                      R"("User":[{"ID":1001,"Uid":"u","Name":"n","CharacterID":1,"UrageCharacterID":2,"DiaToll":0,)"
                      R"("DiaFree":0,"Money":4000,"CharaTicket":3,"TicketConsumptionTime":"","PuzzleNum":3,)"
                      R"("PuzzleConsumptionTime":"","OnetimeToken":"next","TutorialFlg":99}],)"
                      R"("UserProssessionAvatars":[{"UserID":1001,"AvatarID":12,"Value":1}])")));
    EXPECT_EQ(Token(), "next");
    // The money comes from the same profile, so more than the token is taken over from the array.
    EXPECT_EQ(User().MoneyProperty().Value(), 4000);
    ASSERT_TRUE(User().UserProssessionAvatarData());
    EXPECT_EQ(User().UserProssessionAvatarData()->UserProssessionAvatars()->at(0).AvatarID(), 12);
}

}  // namespace
}  // namespace Selvora::Testing
