#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/gachas/Gacha.h"
#include "tests/game/data/users/RecordTest.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Gachas = Net::Apis::Gachas;
namespace Resp = Net::Response;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

using GachaCallsTest = StandinCallTest;

// A mode without a value is still posted, as an empty field. Dropping it would change the number
// of fields in the form.
TEST_F(GachaCallsTest, EveryRequestPostsItsFieldsInOrder) {
    ExpectForms({
        {"line-up", WithBase<Gachas::GachaListRequest>(), "api/gachas/gacha_list", WithIdentity()},
        {"ten draws for dia",
         WithBase<Gachas::GachaExecutionRequest>(2, std::optional<std::string>("Dia"),
                                                 std::optional<std::string>("Continuous")),
         "api/gachas/index", WithIdentity({{"gacha_type_id", "2"}, {"type", "Dia"}, {"mode", "Continuous"}})},
        {"a missing mode",
         WithBase<Gachas::GachaExecutionRequest>(1, std::optional<std::string>("Ticket"),
                                                 std::optional<std::string>()),
         "api/gachas/index", WithIdentity({{"gacha_type_id", "1"}, {"type", "Ticket"}, {"mode", ""}})},
    });
}

TEST_F(GachaCallsTest, ADrawPicksFromTheTableWithTheSeededGenerator) {
    // Ten draws cost 3000, so 5000 free dia cover them completely and leave 2000. With less, part
    // of the price would have to come from DiaToll and the check on it below would fail.
    Server().WithWorld([](qx::standin::World& world) { world.Find(SampleId)->Profile()["DiaFree"] = 5000; });
    auto& gacha = Provided().Gacha();
    const auto lineUp = ExpectReadWhole<Resp::GachaResponse>(
        [&] { return gacha.GachaListAsObservable(Gachas::GachaListRequest(Base())); });
    ASSERT_TRUE(lineUp);
    ASSERT_EQ(lineUp->GachaData()->Gachas()->size(), 2u);
    const auto drawn = ExpectReadWhole<Resp::UserGachaResponse>([&] {
        return gacha.ExecutionAsObservable(Gachas::GachaExecutionRequest(Base(), 1, "Dia", "Continuous"));
    });
    // The profile is tested together with the answer, because the dia checks below read through
    // both.
    ASSERT_TRUE(drawn && drawn->UserData());
    ASSERT_EQ(drawn->GachaResultData()->GachaResults()->size(), 10u);
    EXPECT_EQ(drawn->UserData()->DiaFree(), 2000) << "ten draws cost 3000 dia, free dia first";
    EXPECT_EQ(drawn->UserData()->DiaToll(), 300);
    // The same seed gives the same draws on every run.
    std::vector<std::int32_t> targets;
    // Counts the results flagged as coins, so the balance check further down follows the draw
    // instead of a fixed number.
    int asCoins = 0;
    for (const auto& result : *drawn->GachaResultData()->GachaResults()) {
        targets.push_back(result.TargetID());
        if (result.ExFlg()) {
            ++asCoins;
            EXPECT_EQ(result.TargetType(), "Avatar") << "only a costume held already comes as coins";
        }
    }
    // The values depend on the order in which the generator is used. A change to the seed or the
    // table, or an extra random pick before this draw, shifts the list without any fault in the
    // reading.
    EXPECT_EQ(targets, (std::vector<std::int32_t>{66, 76, 76, 76, 22, 24, 24, 66, 24, 66}));
    const auto& coins = *drawn->UserExCoinData()->UserExCoins();
    // Each flagged result adds 10 coins to the 30 held; two of them, for example, would make 50.
    EXPECT_EQ(coins.at(0).Value(), 30 + 10 * asCoins) << "the sample holds 30 coins of gacha 1";

    // The line-up is indicated and the draw is not. The single draw here comes after the checks on
    // dia and coins, so what it spends can't upset them.
    ExpectIndicated("api/gachas/gacha_list", gacha.GachaListAsObservable(Gachas::GachaListRequest(Base())),
                    true);
    ExpectIndicated("api/gachas/index",
                    gacha.ExecutionAsObservable(Gachas::GachaExecutionRequest(Base(), 1, "Dia", "One")),
                    false);
}

TEST_F(GachaCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    // Raises the free dia before the first draw, since the draw may be repeated in this test and
    // each one costs dia.
    Server().WithWorld([](qx::standin::World& world) { world.Find(SampleId)->Profile()["DiaFree"] = 5000; });
    auto& manager = NuvelaData::UserDataManager();
    // Stores the items and the costumes, the two collections a draw can add to and the ones held
    // looks at.
    auto store = [&manager](const Resp::UserGachaResponse& answer) {
        NuvelaExtensions::SetUserData(manager, answer.UserData());
        manager.SetUserItemData(answer.UserItemData());
        manager.SetUserProssessionAvatarData(answer.UserProssessionAvatarData());
    };
    auto draw = [&] {
        return Provided().Gacha().ExecutionAsObservable(
            Gachas::GachaExecutionRequest(Base(), 1, "Dia", "One"));
    };
    const auto first = ExpectReadWhole<Resp::UserGachaResponse>(draw);
    ASSERT_TRUE(first);
    store(*first);
    // The sizes are lower bounds, because a further draw can add a row but should not remove one.
    // Fewer rows than after the first answer would mean that held data was lost.
    auto held = [&manager] {
        return manager.UserItemData() && manager.UserItemData()->UserItems() &&
               manager.UserItemData()->UserItems()->size() >= 51u && manager.UserProssessionAvatarData() &&
               manager.UserProssessionAvatarData()->UserProssessionAvatars()->size() >= 23u;
    };
    // The key is the costume collection, which store writes and held counts, so a bad list that
    // replaced the good one would show up there.
    ExpectMalformedEndsSilently<Resp::UserGachaResponse>("api/gachas/index", draw, "UserProssessionAvatars",
                                                         store, held);
}

}  // namespace
}  // namespace qx::testing

namespace Selvora::VxModule::Network::Response {
namespace {

using qx::testing::Body;

class GachaAnswersTest : public Testing::RecordTest {};

// A key that is left out gives a list that exists and is empty, so callers can loop over the
// results without a test. The coins in the same answer are read all the same, and the gaps are not
// logged.
TEST_F(GachaAnswersTest, ADrawWithoutResultsHoldsAnEmptyList) {
    const UserGachaResponse drawn(Body(R"("UserExCoins":[{"ID":1,"GachaTypeID":1,"Value":40}])"));
    ASSERT_TRUE(drawn.GachaResultData()->GachaResults());
    EXPECT_TRUE(drawn.GachaResultData()->GachaResults()->empty());
    EXPECT_EQ(drawn.UserExCoinData()->UserExCoins()->at(0).Value(), 40);
    // The line-up follows the same rule when the answer has no members of its own.
    EXPECT_TRUE(GachaResponse(Body("")).GachaData()->Gachas()->empty());
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
