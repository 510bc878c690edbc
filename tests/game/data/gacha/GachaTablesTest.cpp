/*
 * Feeds JSON rows of the draw, exchange and banner tables through ReadRow, and whole draw answers
 * through Parse, then compares the getters, IsReadCompleted and the log. A row is read member by
 * member, and a value of the wrong kind stops it: what was read before stays, the rest keeps its
 * defaults, and one line is logged. Missing, null or empty values that a member accepts do not
 * stop the row.
 */
#include <gtest/gtest.h>

#include "game/data/gacha/BannerData.h"
#include "game/data/gacha/ExchangeData.h"
#include "game/data/gacha/ExchangeItemData.h"
#include "game/data/gacha/GachaData.h"
#include "game/data/gacha/GachaResultData.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database {
namespace {

using lang::DateTime;

class GachaTablesTest : public Testing::RecordTest {};

TEST_F(GachaTablesTest, GachaReadsItsFieldsAndEmptyTimesAreNoTime) {
    const auto gacha = ReadRow<Gacha>(R"({"ID":2,"Name":"Summer","Title":"Summer pick","ImageID":"g02",
        "ContentsUrl":"https://example.test/g02","SelectablePeriod":7,"StartDays":"","EndDays":"2024-08-31 23:59:59"})");
    EXPECT_TRUE(gacha.IsReadCompleted());
    EXPECT_EQ(gacha.ID(), 2);
    EXPECT_EQ(gacha.Name(), "Summer");
    EXPECT_EQ(gacha.Title(), "Summer pick");
    EXPECT_EQ(gacha.ImageID(), "g02");
    EXPECT_EQ(gacha.ContentsUrl(), "https://example.test/g02");
    EXPECT_EQ(gacha.SelectablePeriod(), 7);
    // Empty text counts as no time rather than as a misread, so the row still completes with the
    // EndDays it was given.
    EXPECT_EQ(gacha.StartDays(), DateTime::MinValue());
    EXPECT_EQ(gacha.EndDays(), DateTime(2024, 8, 31, 23, 59, 59));
}

TEST_F(GachaTablesTest, DrawResultsAndTheirExchangeCoins) {
    const GachaResultData data(Parse(R"({"GachaResults":[
        {"TargetType":"Avatar","TargetID":12,"Value":1,"ExFlg":true,"ExCoin":30},
        {"TargetType":"Item","TargetID":3,"Value":5,"ExFlg":"no","ExCoin":0}]})"));
    const auto& results = *data.GachaResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].TargetType(), "Avatar");
    EXPECT_EQ(results[0].TargetID(), 12);
    EXPECT_TRUE(results[0].ExFlg());
    EXPECT_EQ(results[0].ExCoin(), 30);
    // A flag that is not a JSON boolean stops the row there.
    EXPECT_FALSE(results[1].IsReadCompleted());
    // Value is read ahead of the flag, so its 5 survives the stop; the flag itself stays at its
    // default, false.
    EXPECT_EQ(results[1].Value(), 5);
    EXPECT_FALSE(results[1].ExFlg());
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(GachaTablesTest, ADrawAnswerWithoutResultsHasNoPhantomPrize) {
    // A missing key and a null must both give a list that is present but empty. One all-default
    // row in it would look like a prize with target 0.
    for (const char* json : {R"({})", R"({"GachaResults":null})"}) {
        const GachaResultData data(Parse(json));
        ASSERT_TRUE(data.GachaResults().has_value()) << json;
        EXPECT_TRUE(data.GachaResults()->empty()) << json;
    }
    EXPECT_TRUE(Logs().empty());
}

TEST_F(GachaTablesTest, ExchangeShopAndLineWithAFractionalPrice) {
    const auto shop = ReadRow<Exchange>(
        R"({"ID":3,"GachaTypeID":2,"ImageID":"ex3","SelectablePeriod":0,"StartDays":"2024-05-01 00:00:00"})");
    EXPECT_TRUE(shop.IsReadCompleted());
    EXPECT_EQ(shop.GachaTypeID(), 2);
    EXPECT_EQ(shop.ImageID(), "ex3");
    EXPECT_EQ(shop.StartDays(), DateTime(2024, 5, 1));
    // EndDays is left out of this row, which still completes: a missing time reads as MinValue,
    // just as empty text does.
    EXPECT_EQ(shop.EndDays(), DateTime::MinValue());

    const auto line = ReadRow<ExchangeItem>(
        R"({"ID":17,"ExchangeID":3,"TargetType":2,"TargetID":12,"Value":1,"ExCoin":1.5,"AcquisitionLimit":1})");
    // 1.5 does not fit the integer price, so reading stops at ExCoin. The five members before it
    // are kept, while AcquisitionLimit stays 0 although the row gives 1.
    EXPECT_FALSE(line.IsReadCompleted());
    EXPECT_EQ(line.ID(), 17);
    EXPECT_EQ(line.ExchangeID(), 3);
    EXPECT_EQ(line.TargetType(), 2);
    EXPECT_EQ(line.TargetID(), 12);
    EXPECT_EQ(line.Value(), 1);
    EXPECT_EQ(line.ExCoin(), 0);
    EXPECT_EQ(line.AcquisitionLimit(), 0);
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(GachaTablesTest, BannerLinkAndGachaAreOptional) {
    const auto gachaBanner =
        ReadRow<Banner>(R"({"ID":1,"Title":"t","BannerTypeID":2,"GachaTypeID":null,"ImageID":"b1"})");
    // Url is missing and GachaTypeID is null, yet the row completes. The link stays an empty
    // optional, while the gacha number falls back to 0.
    EXPECT_TRUE(gachaBanner.IsReadCompleted());
    EXPECT_FALSE(gachaBanner.Url().has_value());
    EXPECT_EQ(gachaBanner.GachaTypeID(), 0);
    EXPECT_EQ(gachaBanner.ImageID(), "b1");

    const auto webBanner =
        ReadRow<Banner>(R"({"ID":2,"Title":"t","BannerTypeID":1,"Url":"https://example.test",
        "GachaTypeID":4,"ImageID":"b2"})");
    EXPECT_EQ(webBanner.Url(), "https://example.test");
    EXPECT_EQ(webBanner.GachaTypeID(), 4);
}

}  // namespace
}  // namespace Selvora::VxModule::Database
