/*
 * Tests buying items and taking presents in two halves. The first drives the Item calls through
 * StandinCallTest: requests are checked as posted forms, then sent, and the answers are compared
 * with the sample data. What one call changes is still there for the next call of the same test,
 * so the order of steps counts. The second half builds answer objects straight from JSON text, to
 * pin how odd values are read.
 */
#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/items/Item.h"
#include "game/server/response/ItemResponse.h"
#include "tests/game/data/users/RecordTest.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Items = Net::Apis::Items;
namespace Resp = Net::Response;
using Buy = Items::BuyRequest::BuyTypeEnum;
using Mode = Items::GetPresentRequest::ModeTypeEnum;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

using ItemCallsTest = StandinCallTest;

// The two enums are written differently: a buy type goes out in lower case, a mode as it is
// spelled. A value outside the enum is posted as its number, so 7 becomes "7". present_id is
// posted for Mode::One alone; both All and the unnamed 5 leave out the 31 they were given.
TEST_F(ItemCallsTest, EveryRequestPostsItsFieldsInOrder) {
    ExpectForms({
        {"buy in dia: type, value, item", WithBase<Items::BuyRequest>(22, 1, Buy::Dia), "api/items/buy",
         WithIdentity({{"buy_type", "dia"}, {"value", "1"}, {"item_id", "22"}})},
        {"buy in money", WithBase<Items::BuyRequest>(10, 3, Buy::Money), "api/items/buy",
         WithIdentity({{"buy_type", "money"}, {"value", "3"}, {"item_id", "10"}})},
        {"a buy type that names no member", WithBase<Items::BuyRequest>(10, 1, static_cast<Buy>(7)),
         "api/items/buy", WithIdentity({{"buy_type", "7"}, {"value", "1"}, {"item_id", "10"}})},
        {"every present", WithBase<Items::GetPresentRequest>(Mode::All, 31), "api/items/get_present",
         WithIdentity({{"mode", "All"}})},
        {"one present", WithBase<Items::GetPresentRequest>(Mode::One, 31), "api/items/get_present",
         WithIdentity({{"mode", "One"}, {"present_id", "31"}})},
        {"a mode that names no member", WithBase<Items::GetPresentRequest>(static_cast<Mode>(5), 31),
         "api/items/get_present", WithIdentity({{"mode", "5"}})},
    });
}

TEST_F(ItemCallsTest, ABuySpendsTheItemsDiaAndAPresentReceiptMovesThePresents) {
    auto& item = Provided().Item();
    // Item 4 costs 50 dia; the sample holds 1200 free and 300 paid.
    const auto bought = ExpectReadWhole<Resp::UserItemResponse>(
        [&] { return item.BuyAsObservable(Items::BuyRequest(Base(), 4, 2, Buy::Dia)); });
    ASSERT_TRUE(bought && bought->UserData());
    // Two of item 4 at 50 dia make 100, taken from the free dia: 1200 - 100 = 1100. The paid 300
    // stays whole.
    EXPECT_EQ(bought->UserData()->DiaFree(), 1100);
    EXPECT_EQ(bought->UserData()->DiaToll(), 300);
    // The pointer leads into the rows that bought owns, so it is valid while bought lives. Row
    // must be bound by reference, since the address of a copy would dangle.
    const auto* four = [&]() -> const Selvora::VxModule::Database::Users::UserItem* {
        for (const auto& row : *bought->UserItemData()->UserItems())
            if (row.ItemID() == 4) return &row;
        return nullptr;
    }();
    ASSERT_NE(four, nullptr);

    const auto one = ExpectReadWhole<Resp::PresentDataResponse>(
        [&] { return item.GetPresentAsObservable(Items::GetPresentRequest(Base(), Mode::One, 503)); });
    ASSERT_TRUE(one);
    EXPECT_EQ(one->UserPresentData()->UserPresents()->size(), 11u) << "present 503 (costume 63) left the box";
    bool owned = false;
    // The |= keeps a match once found; a plain assignment would leave the result of the last
    // avatar.
    for (const auto& avatar : *one->UserProssessionAvatarData()->UserProssessionAvatars())
        owned |= avatar.AvatarID() == 63;
    EXPECT_TRUE(owned);
    // The id 0 plays no part, because a request for all posts no present_id. It follows the single
    // receipt and so clears the eleven presents left.
    const auto all = ExpectReadWhole<Resp::PresentDataResponse>(
        [&] { return item.GetPresentAsObservable(Items::GetPresentRequest(Base(), Mode::All, 0)); });
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->UserPresentData()->UserPresents()->empty());

    ExpectIndicated("api/items/buy", item.BuyAsObservable(Items::BuyRequest(Base(), 4, 1, Buy::Dia)), true);
    ExpectIndicated("api/items/get_present",
                    item.GetPresentAsObservable(Items::GetPresentRequest(Base(), Mode::All, 0)), true);
}

TEST_F(ItemCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    auto& manager = NuvelaData::UserDataManager();
    auto store = [&manager](const Resp::UserItemResponse& answer) {
        NuvelaExtensions::SetUserData(manager, answer.UserData());
        manager.SetUserItemData(answer.UserItemData());
    };
    auto buy = [&] {
        return Provided().Item().BuyAsObservable(Items::BuyRequest(Base(), 10, 1, Buy::Money));
    };
    // A good answer is stored first, so that there is something to lose when the malformed ones
    // arrive.
    const auto first = ExpectReadWhole<Resp::UserItemResponse>(buy);
    ASSERT_TRUE(first);
    store(*first);
    // The pointers are tested before the size is asked. The bound is "at least 51", so a purchase
    // that adds a row still passes.
    auto held = [&manager] {
        return manager.UserItemData() && manager.UserItemData()->UserItems() &&
               manager.UserItemData()->UserItems()->size() >= 51u;
    };
    ExpectMalformedEndsSilently<Resp::UserItemResponse>("api/items/buy", buy, "UserItems", store, held);
}

}  // namespace
}  // namespace qx::testing

namespace Selvora::VxModule::Network::Response {
namespace {

using qx::testing::Body;

class ItemAnswersTest : public Testing::RecordTest {};

TEST_F(ItemAnswersTest, ItemResponseReadsTexts) {
    struct Case {
        const char* json;
        std::int32_t itemId, value;
        bool logged;
    };
    // Both members must be JSON texts. ItemID is read first: when it is the bare number 5, reading
    // stops, and Value stays 0 although "3" was fine. A text that is no number, like "x", gives 0
    // without a log line.
    for (const Case& c : std::vector<Case>{{R"({"ItemID":"5","Value":"3"})", 5, 3, false},
                                           {R"({"ItemID":"5","Value":3})", 5, 0, true},
                                           {R"({"ItemID":5,"Value":"3"})", 0, 0, true},
                                           {R"({"ItemID":"x","Value":"1,000"})", 0, 1000, false},
                                           {R"({})", 0, 0, false}}) {
        SCOPED_TRACE(c.json);
        // Without this, the line logged by one case would make the next quiet case look logged.
        ClearLog();
        Dravo::Json::JsonNode node = Parse(c.json);
        const ItemResponse item(node);
        EXPECT_EQ(item.ItemID, c.itemId);
        EXPECT_EQ(item.Value, c.value);
        EXPECT_EQ(!Logs().empty(), c.logged);
        EXPECT_TRUE(node.IsNull()) << "the node is released";
    }
}

TEST_F(ItemAnswersTest, PresentAnswerCollectionsAreEmptyWhenAbsent) {
    const PresentDataResponse taken(Body(R"("UserPresents":[],"UserItems":[{"ItemID":1,"Value":2}])"));
    EXPECT_TRUE(taken.UserStillVoiceData()->UserStillVoices()->empty());
    EXPECT_TRUE(taken.UserStaffData()->UserStaffs()->empty());
    EXPECT_EQ(taken.UserItemData()->UserItems()->size(), 1u);
    // An answer that is a list instead of an object cannot be built at all, unlike one whose
    // members are merely absent.
    EXPECT_ANY_THROW(PresentDataResponse{"[]"});
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
