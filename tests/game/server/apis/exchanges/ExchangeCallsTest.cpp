#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/exchanges/Exchange.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Exchanges = Net::Apis::Exchanges;
namespace Resp = Net::Response;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

using ExchangeCallsTest = StandinCallTest;

// Both ids of the last row are plain numbers, so the differing values 3 and 17 show a swap of shop
// and line at once.
TEST_F(ExchangeCallsTest, EveryRequestPostsItsFieldsInOrder) {
    ExpectForms({
        {"shops", WithBase<Exchanges::ExchangeListRequest>(), "api/exchanges/index", WithIdentity()},
        {"lines of a shop", WithBase<Exchanges::ExchangeItemRequest>(3), "api/exchanges/item_list",
         WithIdentity({{"exchange_id", "3"}})},
        {"one exchange", WithBase<Exchanges::GetItemRequest>(3, 17), "api/exchanges/get_item",
         WithIdentity({{"exchange_id", "3"}, {"exchange_item_id", "17"}})},
    });
}

TEST_F(ExchangeCallsTest, AnExchangeSpendsTheShopsCoinsAndOnlyTheListIsIndicated) {
    auto& exchange = Provided().Exchange();
    const auto shops = ExpectReadWhole<Resp::ExchangeResponse>(
        [&] { return exchange.ExchangeListAsObservable(Exchanges::ExchangeListRequest(Base())); });
    ASSERT_TRUE(shops);
    EXPECT_EQ(shops->ExchangeData()->Exchanges()->size(), 2u);
    const auto lines = ExpectReadWhole<Resp::ExchangeItemResponse>(
        [&] { return exchange.ExchangeItemListAsObservable(Exchanges::ExchangeItemRequest(Base(), 1)); });
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->ExchangeItemData()->ExchangeItems()->size(), 3u);
    // Line 1 of shop 1: one of item 22 for 10 coins of gacha 1; the sample holds 30.
    const auto got = ExpectReadWhole<Resp::ExchangeGetItemResponse>(
        [&] { return exchange.ExchangeGetItemAsObservable(Exchanges::GetItemRequest(Base(), 1, 1)); });
    ASSERT_TRUE(got);
    // 30 coins less the price of 10 leaves 20.
    EXPECT_EQ(got->UserExCoinData()->UserExCoins()->at(0).Value(), 20);
    // The answer to the exchange brings the shop's lines along, still three, so a line does not
    // vanish when it is used.
    EXPECT_EQ(got->ExchangeItemData()->ExchangeItems()->size(), 3u);

    // These calls come after the balance check, because another exchange takes coins again and the
    // 20 would no longer hold.
    ExpectIndicated("api/exchanges/index",
                    exchange.ExchangeListAsObservable(Exchanges::ExchangeListRequest(Base())), true);
    ExpectIndicated("api/exchanges/item_list",
                    exchange.ExchangeItemListAsObservable(Exchanges::ExchangeItemRequest(Base(), 1)), false);
    ExpectIndicated("api/exchanges/get_item",
                    exchange.ExchangeGetItemAsObservable(Exchanges::GetItemRequest(Base(), 1, 1)), false);
}

TEST_F(ExchangeCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    // The price is 10 coins a time, so the sample's 30 would pay for three exchanges and 1000 pays
    // for a hundred. The world must be changed before the first exchange, so that repeated calls
    // don't fail for lack of coins.
    Server().WithWorld([](qx::standin::World& world) {
        world.Find(SampleId)->data["UserExCoins"].as_array()[0].as_object()["Value"] = 1000;
    });
    auto& manager = NuvelaData::UserDataManager();
    auto store = [&manager](const Resp::ExchangeGetItemResponse& answer) {
        NuvelaExtensions::SetUserData(manager, answer.UserData());
        manager.SetUserExCoinData(answer.UserExCoinData());
        manager.SetUserItemData(answer.UserItemData());
    };
    auto exchange = [&] {
        return Provided().Exchange().ExchangeGetItemAsObservable(Exchanges::GetItemRequest(Base(), 1, 1));
    };
    const auto first = ExpectReadWhole<Resp::ExchangeGetItemResponse>(exchange);
    ASSERT_TRUE(first);
    store(*first);
    // Counts the rows and leaves the amounts alone: the coins go down with each exchange that is
    // stored, but the three rows stay.
    auto held = [&manager] {
        return manager.UserExCoinData() && manager.UserExCoinData()->UserExCoins() &&
               manager.UserExCoinData()->UserExCoins()->size() == 3u;
    };
    ExpectMalformedEndsSilently<Resp::ExchangeGetItemResponse>("api/exchanges/get_item", exchange,
                                                               "UserExCoins", store, held);
}

}  // namespace
}  // namespace qx::testing
